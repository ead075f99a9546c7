#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

class QLayout;

// A frameless tool-tip window drawn as a rounded box with a caret at its top
// edge, shown under its anchor widget (also its Qt parent).
class GFancyPopup : public QWidget
{
    Q_OBJECT

public:
    explicit GFancyPopup(QWidget *anchor);
    ~GFancyPopup() override;

    void setPen(const QPen &pen) { m_pen = pen; }
    void setBrush(const QBrush &brush) { m_brush = brush; }
    void setContentLayout(QLayout *layout);
    QWidget *contentWidget() const { return m_content; }
    QWidget *anchor() const { return m_anchor; }
    // The caret's shift from the popup's centre once placed.
    int arrowOffset() const { return m_arrowOffset; }

    // Shows the popup centred under the anchor (given by its top-left in
    // global coordinates and its size), keeping 10 pixels from the screen's
    // edges; the caret stays above the anchor's centre.
    void showBelow(const QPoint &anchorTopLeft, const QSize &anchorSize);

Q_SIGNALS:
    void enterWidget();
    void leaveWidget();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_anchor;
    QWidget *m_content;
    int m_arrowOffset = 0;
    QBrush m_brush;
    QPen m_pen;
};
