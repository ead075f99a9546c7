#pragma once

#include "framework/gui/gpropertywidget.h"
#include "framework/gui/gvalidationstate.h"

#include <QSpinBox>

class GPopupIcon;

// A spin box that can show validation errors given from outside (red text,
// the icon inside its right end) and takes whole numbers only. The kinds
// below bind it to an int or unsigned property.
class GSpinBox : public QSpinBox, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GSpinBox(QWidget *parent);
    ~GSpinBox() override;

    bool isValid() const { return m_valid; }
    GPopupIcon *icon() const { return m_icon; }
    QSize sizeHint() const override;

public Q_SLOTS:
    void setError(const QList<GValidationState> &list);
    void setError();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QValidator::State validate(QString &text, int &pos) const override;

private:
    void applyMargin();

    GPopupIcon *m_icon;
    bool m_valid = true;
};
