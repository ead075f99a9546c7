#pragma once

#include "framework/gui/gfancypopup.h"
#include "framework/gui/gvalidationstate.h"

class QVBoxLayout;

// A popup that lists validation messages, one row each, with a separator
// between two rows.
class GValidatingPopup : public GFancyPopup
{
    Q_OBJECT

public:
    explicit GValidatingPopup(QWidget *anchor);
    ~GValidatingPopup() override;

    void addWidget(QWidget *widget);
    void clearWidgets();
    void setValidationStates(const QList<GValidationState> &states);
    const QList<QWidget *> &rows() const { return m_rows; }

Q_SIGNALS:
    // A button of a message asks whoever shows it to validate again.
    void revalidate();

private:
    QVBoxLayout *m_layout;
    QList<QWidget *> m_rows;
};
