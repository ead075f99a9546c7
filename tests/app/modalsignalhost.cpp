// The program, which sends itself a shutdown signal while a modal window is
// open, so that the tests can reach the event loop of each modal window in a
// real process. Once the main window is shown and active, the host gives the
// library a change that is not saved yet (the tag "unsaved"), then opens the
// window HLM_OPEN names the way the user would, through its entry in the
// menu bar's menus, and sends HLM_SIGNAL ("TERM", "INT" or "HUP") as soon as
// a modal window or menu shows:
//   preferences      File > Preferences
//   about            Help > About
//   feedback         Help > Send feedback
//   <action name>    the main window's action (remove-folder asks a question,
//                    create-backup asks for the file, save-catalog-pdf for
//                    the catalog's options)
//   folder menu      the context menu of the first library folder
// It writes "shutdown signal sent in <class>" to standard error.
#include "app/mainwindow.h"
#include "app/program.h"
#include "framework/app/gapplication.h"
#include "framework/gui/gaction.h"
#include "library/project.h"
#include "ui/panels/leftsidebar.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <csignal>
#include <cstdio>

namespace {

const QByteArray Opened = qgetenv("HLM_OPEN");

QAction *actionToOpen(MainWindow &window)
{
    for (QAction *action : GApplication::instance()->findChildren<QAction *>()) {
        if ((Opened == "preferences" && action->menuRole() == QAction::PreferencesRole)
            || (Opened == "about" && action->menuRole() == QAction::AboutRole))
            return action;
    }
    if (Opened == "feedback")
        return GApplication::instance()->feedbackAction();
    if (GAction *action = window.action(QString::fromLatin1(Opened)))
        return action;
    qFatal("nothing to open for \"%s\"", Opened.constData());
}

QMenu *menuBarMenuHolding(MainWindow &window, QAction *action)
{
    for (QAction *entry : window.menuBar()->actions()) {
        if (entry->menu() && entry->menu()->actions().contains(action))
            return entry->menu();
    }
    qFatal("\"%s\" is in no menu", Opened.constData());
}

// Opens the menu and presses Return on the entry, so that the menu is
// beneath the modal window as it is for the user.
void choose(QMenu *menu, QAction *entry, const QPoint &position)
{
    menu->popup(position);
    menu->setActiveAction(entry);
    // Through the window system, as the key comes to the program.
    QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu->windowHandle(), Qt::Key_Return); });
}

void openFolderMenu(MainWindow &window)
{
    auto *tree = window.leftSidebar()->findChild<QTreeView *>();
    if (!tree || tree->model()->rowCount() == 0)
        qFatal("no library folder to open the menu of");
    emit tree->customContextMenuRequested(tree->visualRect(tree->model()->index(0, 0)).center());
}

class ModalSignaller : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        auto *window = qobject_cast<MainWindow *>(widget);
        if (window && event->type() == QEvent::Show) {
            // The user's click makes the window the active one, the parent
            // of the dialogs it opens; no window manager does it here.
            window->activateWindow();
        } else if (window && event->type() == QEvent::WindowActivate && !m_opening) {
            m_opening = true;
            // From the event loop, as the user's click would come.
            QTimer::singleShot(0, window, [this, window] {
                window->project()->addTag(QStringLiteral("unsaved"));
                if (Opened == "folder menu") {
                    openFolderMenu(*window);
                    return;
                }
                QAction *entry = actionToOpen(*window);
                m_menuBarMenu = menuBarMenuHolding(*window, entry);
                choose(m_menuBarMenu, entry, window->mapToGlobal(QPoint(10, 10)));
            });
        } else if (event->type() == QEvent::Show && m_opening && !m_sent && widget->isWindow()
                   && widget != m_menuBarMenu && (widget->isModal() || widget->windowType() == Qt::Popup)) {
            m_sent = true;
            std::fprintf(stderr, "shutdown signal sent in %s\n", widget->metaObject()->className());
            std::raise(qgetenv("HLM_SIGNAL") == "HUP" ? SIGHUP : qgetenv("HLM_SIGNAL") == "INT" ? SIGINT : SIGTERM);
        }
        return false;
    }

private:
    bool m_opening = false;
    bool m_sent = false;
    QMenu *m_menuBarMenu = nullptr;
};

void watchTheWindows()
{
    QCoreApplication::instance()->installEventFilter(new ModalSignaller(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheWindows)

int main(int argc, char **argv)
{
    return runProgram(argc, argv);
}
