#pragma once

#include "framework/gui/gpluggablevalidator.h"
#include "framework/gui/gpropertywidget.h"
#include "framework/gui/gvalidationstate.h"

#include <QCheckBox>
#include <QPointer>

class GPopupIcon;

// A check box bound to a bool (or "true"/other text) property, with pluggable
// checks of its state (0 unchecked, 1 partially, 2 checked) and the
// validation icon beside it. A state with an error is shown but not written.
// Create it with its parent: the icon is its sibling.
class GCheckBox : public QCheckBox, public GPluggableValidator<int>, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GCheckBox(QWidget *parent);
    ~GCheckBox() override;

    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;
    void bindStringProperty(QObject *object, const char *propertyName, bool writeOnly);
    GPopupIcon *icon() const { return m_icon.data(); }

public Q_SLOTS:
    // Shown beside the checks' messages; blocks nothing.
    void setError(const QList<GValidationState> &list);
    void reValidate();
    void setValue(bool value);
    void setValue(const QString &value);

protected Q_SLOTS:
    void updateProperty(int state);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshIcon();
    void placeIcon();

    // A sibling: it goes with the check box, or earlier with their parent.
    QPointer<GPopupIcon> m_icon;
    QList<GValidationState> m_validatorStates;
    QList<GValidationState> m_errorStates;
};
