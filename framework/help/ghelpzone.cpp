/*
 * Turns the announcements of its providers into a stack of boxes. Each announcement replaces one
 * category in the hash; then all boxes are thrown away and built again from every category,
 * leaving out ignored ids. Finally the ids now shown are compared with those of the previous
 * rebuild, and the differences go to the usage sink and the listeners.
 */
#include "framework/help/ghelpzone.h"

#include "framework/help/gglobalignorelist.h"
#include "framework/help/ghelpbox.h"
#include "framework/help/ghelpitemprovider.h"
#include "framework/help/helpusagesink.h"
#include "framework/help/iprojectignorelist.h"

#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

GHelpZone::GHelpZone(QWidget *parent, IProjectIgnoreList *projectIgnoreList)
    : QWidget(parent)
    , m_projectIgnoreList(projectIgnoreList)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

GHelpZone::~GHelpZone()
{
    // Providers are created without a QObject parent, so the zone deletes them itself; the boxes
    // are child widgets and go with it.
    qDeleteAll(m_providers);
}

void GHelpZone::addProvider(GHelpItemProvider *provider)
{
    if (!provider || m_providers.contains(provider))
        return;
    // The rebuild runs inside the provider's emit, so a box whose slot caused the announcement can
    // still be on the call stack.
    connect(provider, &GHelpItemProvider::updateHelpItems, this, &GHelpZone::onHelpItemsUpdated,
            Qt::DirectConnection);
    m_providers.append(provider);
}

void GHelpZone::onHelpItemsUpdated(const QString &category, const QList<GHelpItem> &items)
{
    // An empty list stays as an entry that yields no boxes.
    m_itemsByCategory.insert(category, items);
    rebuild();
}

void GHelpZone::rebuild()
{
    setUpdatesEnabled(false);

    // The member is emptied first, so boxes() never hands out a box that is being deleted.
    const QList<GHelpBox *> oldBoxes = std::exchange(m_boxes, {});
    for (GHelpBox *box : oldBoxes) {
        if (box->isBusy()) {
            // One of the box's own slots is on the call stack (a solution
            // that made a provider announce): it goes once that slot returns.
            m_layout->removeWidget(box);
            box->hide();
            box->deleteLater();
        } else {
            delete box;
        }
    }

    // QHash has no stable order; sorting keeps the boxes from changing places between rebuilds.
    // Within a category the announced order holds.
    QStringList categories = m_itemsByCategory.keys();
    std::sort(categories.begin(), categories.end());

    // Keyed by id: one announced in two categories gets two boxes but a single entry, with the
    // type of the later one.
    QHash<QString, int> shown;
    for (const QString &category : std::as_const(categories)) {
        for (const GHelpItem &item : m_itemsByCategory.value(category)) {
            if (showItem(item))
                shown.insert(item.id(), item.type());
        }
    }

    setUpdatesEnabled(true);
    updateShownItems(shown);

    // The zone's height may have changed, so the layout around it must drop its cached sizes.
    if (QWidget *surrounding = parentWidget(); surrounding && surrounding->layout())
        surrounding->layout()->invalidate();
}

bool GHelpZone::showItem(const GHelpItem &item)
{
    // An ignored item gets no box and is left out of the shown ids, so one visible before is then
    // reported as hidden.
    if (GGlobalIgnoreList::instance()->isIgnored(item.id()))
        return false;
    if (m_projectIgnoreList && m_projectIgnoreList->isIgnored(item.id()))
        return false;

    auto *box = new GHelpBox(item, m_projectIgnoreList, this);
    m_layout->addWidget(box);
    m_boxes.append(box);
    connect(box, &GHelpBox::solutionTriggered, this, &GHelpZone::helpItemSolutionTriggered);
    connect(box, &GHelpBox::dismissed, this, &GHelpZone::helpItemDismissed);
    connect(box, &GHelpBox::urlClicked, this, &GHelpZone::helpItemUrlClicked);
    return true;
}

void GHelpZone::updateShownItems(const QHash<QString, int> &shown)
{
    // The usage statistics learn which notices people get to see and for
    // how long, through the same events the listeners receive. The member
    // changes first, so a listener that makes a provider announce again
    // compares against this rebuild.
    const QHash<QString, int> previous = std::exchange(m_shownItems, shown);
    HelpUsageSink &usage = HelpUsageSink::instance();
    // With a and b before and b and c now, a is reported hidden and c shown. Nothing is sent for
    // b, even if its type changed.
    for (auto it = previous.cbegin(); it != previous.cend(); ++it) {
        if (!shown.contains(it.key())) {
            usage.submitEvent(QStringLiteral("help item hidden"), {{QStringLiteral("id"), it.key()}});
            emit helpItemHidden(it.key());
        }
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (!previous.contains(it.key())) {
            usage.submitEvent(QStringLiteral("help item shown"),
                              {{QStringLiteral("id"), it.key()}, {QStringLiteral("type"), it.value()}});
            emit helpItemShown(it.key(), it.value());
        }
    }
}
