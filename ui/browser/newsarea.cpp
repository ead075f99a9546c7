/*
 * Stacks a help zone in a widget, gives it two providers of help items and shows the widget only
 * while the zone has something in it. Whenever a provider or the ignore list signals a change,
 * updateVisibility asks the zone again. A repeating timer drives the fetch of the feed.
 */
#include "ui/browser/newsarea.h"

#include "framework/help/gglobalignorelist.h"
#include "framework/help/ghelpzone.h"
#include "framework/help/issuesfromwebpagereceiver.h"
#include "ui/browser/backgroundimporthelpprovider.h"
#include "ui/browser/plaintextnoticefilter.h"

#include <QTimer>
#include <QVBoxLayout>

NewsArea::NewsArea(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    helpZone = new GHelpZone(this, nullptr);
    layout->addWidget(helpZone);

    // The zone connects first, so it has rebuilt its boxes by the time
    // updateVisibility asks whether it is empty.
    issuesReceiver = new IssuesFromWebpageReceiver;
    // Static, since the receiver is given only the address: a plain local would be gone once the
    // constructor returns.
    static PlainTextNoticeFilter plainText;
    issuesReceiver->setIssueFilter(&plainText);
    helpZone->addProvider(issuesReceiver);
    connect(issuesReceiver, &GHelpItemProvider::updateHelpItems, this, &NewsArea::updateVisibility);

    connect(GGlobalIgnoreList::instance(), &GGlobalIgnoreList::ignoredWarningsChanged, this,
            &NewsArea::updateVisibility);

    auto *backgroundImport = new BackgroundImportHelpProvider;
    helpZone->addProvider(backgroundImport);
    connect(backgroundImport, &GHelpItemProvider::updateHelpItems, this, &NewsArea::updateVisibility);

    fetchTimer = new QTimer(this);
    fetchTimer->setInterval(fetchIntervalMs);
    connect(fetchTimer, &QTimer::timeout, this, &NewsArea::fetchNews);
    fetchTimer->start();

    // Hidden before the state is published: afterwards, this call would undo a show that
    // publishing had led to.
    hide();
    backgroundImport->publishCurrentState();
    // The first fetch need not wait for the first period.
    QTimer::singleShot(0, this, &NewsArea::fetchNews);
}

NewsArea::~NewsArea() = default;

void NewsArea::fetchNews()
{
    issuesReceiver->fetch(QString(), feedApi);
}

void NewsArea::updateVisibility()
{
    setVisible(!helpZone->isEmpty());
}
