#pragma once

#include "framework/gui/gpluggablevalidator.h"
#include "framework/gui/gpropertywidget.h"
#include "framework/gui/gvalidationstate.h"

#include <QSize>
#include <QWidget>

class GIntComboBox;
class GPopupIcon;
class QHBoxLayout;
class QLabel;

// Width x height as two editable integer boxes offering the powers of two
// from 32 to 16384. Each side must be a positive integer (or empty, -1, when
// allowed); the owner's validators judge the whole size. In squared mode the
// height box is hidden and the height is the width.
class GSizeWidget : public QWidget, public GPluggableValidator<QSize>, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GSizeWidget(QWidget *parent);
    ~GSizeWidget() override;

    // In squared mode (width, width).
    QSize value() const;
    bool isSquared() const { return m_squared; }
    void setError(const QString &text);

    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;

signals:
    // An invalid size while a side is not valid.
    void sizeChanged(const QSize &size);

public slots:
    // Writes the boxes without announcing or writing the property.
    void setValue(const QSize &size);
    void coordinateChanged();
    void setError(const QList<GValidationState> &error);
    void setError();
    void setWidthError(const QList<GValidationState> &error);
    void setWidthError();
    void setHeightError(const QList<GValidationState> &error);
    void setHeightError();
    void setWidthEnabled(bool enabled);
    void setHeightEnabled(bool enabled);
    void setWidthVisible(bool visible);
    void setHeightVisible(bool visible);
    void setAllowEmpty(bool allow);
    void setHeight(int value);
    void setWidth(int value);
    void validate();
    void setSquared(bool squared);
    void reValidate();

private:
    GIntComboBox *createBox();
    QList<GValidationState> validateSide(QObject *source, int value);

    GIntComboBox *m_widthBox;
    GIntComboBox *m_heightBox;
    QLabel *m_timesLabel;
    GPopupIcon *m_popupIcon;
    QHBoxLayout *m_layout;
    bool m_allowEmpty = false;
    bool m_updating = false;
    bool m_squared = false;
};
