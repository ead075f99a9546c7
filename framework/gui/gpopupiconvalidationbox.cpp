/*
 * Builds one row of the validation popup: icon on the left, text and action buttons in a column
 * beside it. A click runs the action through its GValidateButton, whose revalidate signal is
 * passed on to the popup that owns the row. Links in the text hide that popup and go to the link
 * dispatcher. The row uses the owner without a null check, so it must be given a popup.
 */
#include "framework/gui/gpopupiconvalidationbox.h"

#include "framework/gui/giconwidget.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/gvalidatebutton.h"
#include "framework/gui/gvalidatingpopup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

QString levelIconPath(int level)
{
    switch (level) {
    case GValidationState::Information:
        return QStringLiteral(":vlm_icons/small-colored/info.svg");
    case GValidationState::Warning:
        return QStringLiteral(":vlm_icons/small-colored/warning.svg");
    case GValidationState::Error:
        return QStringLiteral(":vlm_icons/small-colored/error.svg");
    // Level 0, the worst level of an empty list, also ends here; callers test for the empty path
    // before they create an icon.
    default:
        return QString();
    }
}

GPopupIconValidationBox::GPopupIconValidationBox(GValidationState state, GValidatingPopup *owner)
    : QWidget(owner)
    , m_owner(owner)
    , m_state(state)
{
    auto *row = new QHBoxLayout(this);
    auto *icon = new GIconWidget(this);
    const QString iconPath = levelIconPath(state.level());
    if (!iconPath.isEmpty())
        icon->setIcon(createSvgIcon(iconPath));
    // Set even when no icon was found, so the texts of different rows line up.
    icon->setFixedSize(16, 16);
    row->addWidget(icon, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    row->addLayout(column);
    auto *label = new QLabel(state.text(), this);
    connect(label, &QLabel::linkActivated, this, &GPopupIconValidationBox::linkActivated);
    column->addWidget(label);

    if (state.hasButtons()) {
        auto *bar = new QHBoxLayout;
        // The expanding spacer takes the free width and pushes the buttons to the right edge.
        bar->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
        for (QObject *object : state.buttons()) {
            // The list holds plain QObjects; the cast gives null for one that is not a
            // GValidateButton, and it gets no push button.
            auto *action = qobject_cast<GValidateButton *>(object);
            if (!action)
                continue;
            auto *button = new QPushButton(action->text(), this);
            button->setStyleSheet(QStringLiteral("padding:5 10 5 10"));
            // The action runs from the event loop, after this click is handled:
            // it usually rebuilds the popup that holds this row.
            connect(button, &QPushButton::clicked, action, &GValidateButton::triggerExecution);
            // Signal to signal: the popup announces the change itself, and whoever listens to it
            // need not know the buttons.
            connect(action, &GValidateButton::revalidate, owner, &GValidatingPopup::revalidate);
            bar->addWidget(button);
        }
        column->addLayout(bar);
    }
    row->setSpacing(15);
    column->setSpacing(12);
}

GPopupIconValidationBox::~GPopupIconValidationBox() = default;

void GPopupIconValidationBox::linkActivated(const QString &url)
{
    m_owner->hide();
    GLinkDispatcher::openLink(QUrl(url));
}
