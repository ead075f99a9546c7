#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QCheckBox;
class QPushButton;
class GIntEdit;

// The row of zoom controls of an editor view: a percentage editor with
// slider, zoom out, zoom in, 1:1 and fit buttons, an "Auto Zoom" box and
// four keyboard actions. It turns clicks, keys, slider moves and wheel
// steps into a zoom factor and tells the view through signals; the view
// reports its own zoom back. It never touches a view itself.
class ZoomWidget : public QWidget
{
    Q_OBJECT

public:
    enum ZoomOrigin {
        // The wheel: the view keeps the scene point under the cursor.
        ZoomOriginMouse = 0,
        // Controls and keys: the view keeps its centre.
        ZoomOriginCenter = 1,
    };
    Q_ENUM(ZoomOrigin)

    explicit ZoomWidget(QWidget *parent = nullptr, bool extendedRange = false);
    ~ZoomWidget() override;

    double zoom() const { return m_zoom; }
    QList<double> zoomSteps() const { return m_zoomSteps; }
    void setAutoFitVisible(bool visible);
    // The shortcuts act only where the actions were added.
    void addActionsTo(QWidget *widget);

signals:
    void zoomScaleChanged(double zoomValue, ZoomWidget::ZoomOrigin origin = ZoomOriginCenter);
    void autoFitChanged(bool enabled);
    void fitInView();

public slots:
    // The view's factor; emits nothing.
    void setZoom(double zoom);
    void setAutoFit(bool autoFit);
    // A wheel step of the view, in wheel angle units (120 a notch).
    void mouseZoom(int delta);
    void zoomIn();
    void zoomOut();
    void zoom100();
    void zoomFit();
    void sliderValueChanged(int value);

private:
    QPushButton *makeButton(const QString &icon, const QString &objectName, const QString &accessibleName);
    QAction *makeAction(const QString &text, const QList<QKeySequence> &shortcuts, void (ZoomWidget::*slot)());
    void showZoom(double zoom);
    void uncheckAutoFit();
    QString toolTipTable() const;

    QList<double> m_zoomSteps;
    double m_zoom = 1.0;
    bool m_updating = false;
    GIntEdit *m_percentEdit;
    QPushButton *m_zoomOutButton;
    QPushButton *m_zoomInButton;
    QPushButton *m_zoom100Button;
    QPushButton *m_zoomFitButton;
    QCheckBox *m_autoFitBox;
    QList<QAction *> m_actions;
};

Q_DECLARE_METATYPE(ZoomWidget::ZoomOrigin)
