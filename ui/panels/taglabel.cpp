/*
 * Draws a tag name beside its remove button and keeps the style sheet and both tool tips in step
 * with the name and the selection state. A click on the button only emits removeTag, with the chip
 * itself as the argument.
 */
#include "ui/panels/taglabel.h"

#include "framework/gui/elidedlabel.h"
#include "framework/gui/theme.h"
#include "ui/stylesheets/appstylesheets.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

TagLabel::TagLabel(const QString &text, MultiSelection state, QWidget *parent)
    : QFrame(parent)
    , m_removeButton(new QToolButton(this))
    , m_label(new ElidedLabel(text, this, Qt::ElideRight))
    , m_removeAction(new QAction(QStringLiteral("X"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_removeButton->setDefaultAction(m_removeAction);
    m_removeButton->setFocusPolicy(Qt::NoFocus);
    m_removeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_label, 128);
    layout->addWidget(m_removeButton, 128);
    connect(m_removeButton, &QToolButton::triggered, this, &TagLabel::removeTriggered);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Comes last, because it reads the label's text and sets the action's tool tip, so both must
    // be in place.
    setMultiSelect(state);
}

TagLabel::~TagLabel() = default;

void TagLabel::setText(const QString &text)
{
    m_label->setText(text);
    // Both tool tips quote the name; without this they would keep the old one.
    updateToolTips();
}

QString TagLabel::text() const
{
    return m_label->text();
}

void TagLabel::setMultiSelect(const MultiSelection &state)
{
    m_state = state;
    const bool onAll = state == OnAllSelected;
    // The function holds its own copy of the flag, so it stays valid after this method returns.
    setThemedStyleSheet(this, [onAll] { return tagLabelStyleSheet(onAll); });
    updateToolTips();
}

void TagLabel::removeTriggered()
{
    emit removeTag(this);
}

void TagLabel::updateToolTips()
{
    // The name is the user's text: escaped so that it shows as typed.
    const QString name = m_label->text().toHtmlEscaped();
    m_label->setExplicitToolTip(m_state == OnAllSelected
                                    ? tr("The tag <b>%1</b> is set on all selected files.").arg(name)
                                    : tr("The tag <b>%1</b> is set on some of the selected files.").arg(name));
    m_removeAction->setToolTip(tr("Remove tag <b>%1</b> from all selected files").arg(name));
}
