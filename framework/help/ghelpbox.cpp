/*
 * Builds the strip for one help item and carries out what the user does with it. Closing, a menu
 * choice or a solution hides the box first; the ignore lists or the solution's action follow, from
 * the menu and the solution buttons only through queued calls. Each slot reports by signal before
 * it acts, and holds a BusyScope meanwhile, because its effects can make the zone rebuild and
 * discard this very box.
 */
#include "framework/help/ghelpbox.h"

#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "framework/help/gglobalignorelist.h"
#include "framework/help/helpusagesink.h"
#include "framework/help/iprojectignorelist.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// Counts the box's own slots on the call stack.
class GHelpBox::BusyScope
{
public:
    explicit BusyScope(GHelpBox *box)
        : m_box(box)
    {
        // A counter rather than a flag, because slots nest: closeClicked() calling
        // ignoreGlobally() directly makes it 2, and the inner return must not mark the box as
        // free.
        ++m_box->m_busy;
    }
    ~BusyScope() { --m_box->m_busy; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    GHelpBox *m_box;
};

GHelpBox::GHelpBox(const GHelpItem &item, IProjectIgnoreList *projectIgnoreList, QWidget *parent)
    : QFrame(parent)
    , m_item(item)
    , m_projectIgnoreList(projectIgnoreList)
{
    // Captured by value, so the style function does not refer to the constructor's item, which may
    // be gone when it is called again.
    const int type = item.type();
    setThemedStyleSheet(this, [type] { return helpBoxStyleSheet(type); });

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);

    addMessageLabel();
    if (!m_item.solutions().isEmpty())
        addSolutionButtons();
    if (m_item.type() != GHelpItem::Error)
        addCloseButton();
    recordDisplay();
}

GHelpBox::~GHelpBox() = default;

bool GHelpBox::isOpenableLink(const QUrl &url)
{
    // A relative link has an empty scheme and is refused, as is plain http.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

void GHelpBox::addMessageLabel()
{
    QString text = m_item.message();
    // Only anchors written exactly as "<a " get the colour, and it is fixed in the text when the
    // box is built.
    text.replace(QStringLiteral("<a "), QStringLiteral("<a style='color: %1' ").arg(linkColor()));

    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    label->setMinimumWidth(200);
    label->setTextFormat(Qt::RichText);
    label->setContentsMargins(12, 12, 12, 12);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    // The label must not open links itself: linkActivated() reports the click and checks the
    // scheme first.
    label->setOpenExternalLinks(false);
    m_layout->addWidget(label);
    connect(label, &QLabel::linkActivated, this, &GHelpBox::linkActivated);
}

void GHelpBox::addSolutionButtons()
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(6);
    m_layout->addLayout(column);

    const QList<GHelpItem::Solution> solutions = m_item.solutions();
    for (int index = 0; index < solutions.size(); ++index) {
        auto *button = new QPushButton(solutions.at(index).title(), this);
        button->setFocusPolicy(Qt::NoFocus);
        column->addWidget(button);
        // The button's id is the solution's index, which idClicked hands to
        // solutionButtonClicked().
        m_solutionButtons.addButton(button, index);
    }
    column->addStretch(100);

    // The box disappears at once, while the solution waits for the event loop. By then the button
    // has finished handling its click, and if the box is deleted in between, Qt drops the queued
    // call.
    connect(&m_solutionButtons, &QButtonGroup::idClicked, this, &QWidget::hide);
    connect(&m_solutionButtons, &QButtonGroup::idClicked, this, &GHelpBox::solutionButtonClicked,
            Qt::QueuedConnection);
}

void GHelpBox::addCloseButton()
{
    m_closeButton = new QPushButton(createSvgIcon(QStringLiteral(":vlm_icons/small/clear.svg")), QString(), this);
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; } "
                                                "QPushButton:hover { border: none; background: rgba(0,0,0,0.1); }"));
    m_closeButton->setFixedSize(22, 22);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(m_closeButton, 0, Qt::AlignTop);
    connect(m_closeButton, &QPushButton::clicked, this, &GHelpBox::closeClicked);
}

// Building a box counts as displaying it. Since every rebuild of the zone makes new boxes, the
// settings are asked whether the id is still new, and an id they already know is not reported
// again.
void GHelpBox::recordDisplay()
{
    GSettings settings;
    if (!settings.isHelpItemNew(m_item.id()))
        return;
    HelpUsageSink::instance().submitEvent(QStringLiteral("help item displayed"), {{QStringLiteral("id"), m_item.id()}});
    settings.addDisplayedHelpItem(m_item.id());
}

void GHelpBox::closeClicked()
{
    BusyScope busy(this);
    switch (m_item.ignoreAction()) {
    case GHelpItem::IgnoreGloballyOrInProject:
        // Without a project list only one of the two choices remains, so no menu is needed and the
        // case falls through to ignoring globally.
        if (m_projectIgnoreList) {
            popUpMenu(tr("Ignore in project"), &GHelpBox::ignoreInProject, tr("Ignore always"),
                      &GHelpBox::ignoreGlobally);
            break;
        }
        [[fallthrough]];
    case GHelpItem::IgnoreGlobally:
        hide();
        ignoreGlobally();
        break;
    case GHelpItem::IgnoreGloballyOrRemindMeLater:
        popUpMenu(tr("Remind me later"), &GHelpBox::remindMeLater, tr("Don't show again"),
                  &GHelpBox::ignoreGlobally);
        break;
    // An ignore action outside the enum leaves the box as it is.
    default:
        break;
    }
}

void GHelpBox::popUpMenu(const QString &firstText, void (GHelpBox::*firstSlot)(), const QString &secondText,
                         void (GHelpBox::*secondSlot)())
{
    // The menu is a child of the box and goes with it. popup() returns at once, so closeClicked()
    // ends and the box is no longer busy while the menu is open.
    auto *menu = new QMenu(this);
    QAction *first = menu->addAction(firstText);
    QAction *second = menu->addAction(secondText);
    // Queued: a box that the zone deletes before the call arrives takes the
    // call with it, so a stale choice never reaches the ignore lists.
    for (auto [action, slot] : {std::pair{first, firstSlot}, std::pair{second, secondSlot}}) {
        connect(action, &QAction::triggered, this, &QWidget::hide);
        connect(action, &QAction::triggered, this, slot, Qt::QueuedConnection);
    }
    menu->popup(QCursor::pos());
}

void GHelpBox::ignoreGlobally()
{
    BusyScope busy(this);
    // Listeners hear of the dismissal before the list changes and sends its own signal.
    emit dismissed(m_item.id(), QStringLiteral("global"));
    GGlobalIgnoreList::instance()->ignore(m_item.id());
}

void GHelpBox::ignoreInProject()
{
    BusyScope busy(this);
    emit dismissed(m_item.id(), QStringLiteral("project"));
    if (m_projectIgnoreList)
        m_projectIgnoreList->ignore(m_item.id());
}

void GHelpBox::remindMeLater()
{
    BusyScope busy(this);
    emit dismissed(m_item.id(), QStringLiteral("later"));
    GGlobalIgnoreList::instance()->remindLater(m_item.id());
}

void GHelpBox::solutionButtonClicked(int index)
{
    // solution.trigger() may make a provider announce, which rebuilds the zone inside this call.
    // The busy count makes the zone use deleteLater(); a plain delete would destroy the box under
    // its running slot.
    BusyScope busy(this);
    const QList<GHelpItem::Solution> solutions = m_item.solutions();
    if (index < 0 || index >= solutions.size())
        return;
    emit solutionTriggered(m_item.id(), index);
    const GHelpItem::Solution solution = solutions.at(index);
    solution.trigger();
}

void GHelpBox::linkActivated(const QString &url)
{
    BusyScope busy(this);
    // The signal and the usage event go out before the scheme check, so a click on an http link is
    // reported although it is not opened.
    emit urlClicked(m_item.id(), url);
    HelpUsageSink::instance().submitEvent(QStringLiteral("help item url clicked"),
                                          {{QStringLiteral("id"), m_item.id()}, {QStringLiteral("url"), url}});
    const QUrl target(url, QUrl::TolerantMode);
    if (!isOpenableLink(target)) {
        gWarning("GHelpBox") << "link not opened, only https and mailto are allowed:" << url;
        return;
    }
    GLinkDispatcher::openLink(target);
}
