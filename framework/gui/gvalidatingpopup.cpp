/*
 * Shows a list of validation messages as stacked widgets and rebuilds the whole stack whenever new
 * states arrive. Separators are recorded as rows too, so that clearing removes them along with the
 * messages.
 */
#include "framework/gui/gvalidatingpopup.h"

#include "framework/gui/gpopupiconvalidationbox.h"
#include "framework/gui/gseparatorwidget.h"

#include <QVBoxLayout>

GValidatingPopup::GValidatingPopup(QWidget *anchor)
    : GFancyPopup(anchor)
    , m_layout(new QVBoxLayout)
{
    setContentLayout(m_layout);
    hide();
}

GValidatingPopup::~GValidatingPopup() = default;

void GValidatingPopup::addWidget(QWidget *widget)
{
    m_layout->addWidget(widget);
    m_rows.append(widget);
}

void GValidatingPopup::clearWidgets()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

void GValidatingPopup::setValidationStates(const QList<GValidationState> &states)
{
    clearWidgets();
    // Three states give five rows: box, separator, box, separator, box.
    for (qsizetype i = 0; i < states.size(); ++i) {
        if (i > 0)
            addWidget(new GSeparatorWidget(this));
        addWidget(new GPopupIconValidationBox(states.at(i), this));
    }
}
