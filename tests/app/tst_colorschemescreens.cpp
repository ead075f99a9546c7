// The program as a user sees it under a desktop's light and dark colour
// scheme: started under a virtual X server with the scheme announced the way
// a KDE desktop does (a kdeglobals in the user's configuration folder), the
// window's screenshot is measured: every tool-bar icon stands out 3:1 from
// the tool bar, every hint text 4.5:1 from its background. The screenshots
// (main window, its Folders and Tags panels, the feedback dialog) stay in the
// build folder.
#include "tests/support/contrast.h"
#include "tests/support/paintedpicture.h"
#include "tests/support/programwait.h"
#include "tests/support/virtualdisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <signal.h>

namespace {

struct Scheme
{
    QByteArray window, view, text, selection;
};

const Scheme darkScheme{"49,54,59", "35,38,41", "239,240,241", "61,174,233"};
const Scheme lightScheme{"239,240,241", "252,252,252", "35,38,41", "61,174,233"};

QByteArray kdeglobals(const Scheme &scheme)
{
    QByteArray text;
    for (const char *group : {"Window", "Button", "Tooltip"})
        text += QByteArray("[Colors:") + group + "]\nBackgroundNormal=" + scheme.window
                + "\nForegroundNormal=" + scheme.text + "\n\n";
    text += "[Colors:View]\nBackgroundNormal=" + scheme.view + "\nForegroundNormal=" + scheme.text + "\n\n";
    text += "[Colors:Selection]\nBackgroundNormal=" + scheme.selection + "\nForegroundNormal=" + scheme.text + "\n";
    return text;
}


// The id of a window at least `minimumWidth` pixels wide with the title,
// other than `except`, from xwininfo; empty when there is none.
QString windowId(const QProcessEnvironment &environment, const QRegularExpression &title, int minimumWidth,
                 const QString &except = QString())
{
    QProcess info;
    info.setProcessEnvironment(environment);
    info.start(QStringLiteral("xwininfo"), {"-root", "-tree"});
    if (!info.waitForFinished(ProgramWaitMs))
        return QString();
    const QRegularExpression line(QStringLiteral("^\\s*(0x[0-9a-f]+) \"([^\"]*)\": \\(\"[^)]*\\)\\s+(\\d+)x(\\d+)"));
    for (const QString &text : QString::fromLocal8Bit(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch() && title.match(match.captured(2)).hasMatch()
            && match.captured(3).toInt() >= minimumWidth && match.captured(1) != except)
            return match.captured(1);
    }
    return QString();
}

// Runs xdotool on the display; whether it succeeded.
bool xdotool(const QProcessEnvironment &environment, const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(ProgramWaitMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Leaves the windows mapped but unpainted for `ms`, as busy cores may leave
// a program that has just mapped them: the program is stopped, its windows
// (the top one first) are unmapped, which lets the screen's black background
// in where they were, and mapped again, which asks for a paint that the
// program makes only when it goes on, `ms` later.
bool holdUnpainted(QProcess &program, const QProcessEnvironment &environment, const QStringList &windows, int ms)
{
    ::kill(pid_t(program.processId()), SIGSTOP);
    QTimer::singleShot(ms, &program, [&program] {
        if (program.state() == QProcess::Running)
            ::kill(pid_t(program.processId()), SIGCONT);
    });
    for (const QString &id : windows)
        if (!xdotool(environment, {"windowunmap", "--sync", id}))
            return false;
    for (auto id = windows.crbegin(); id != windows.crend(); ++id)
        if (!xdotool(environment, {"windowmap", "--sync", *id}))
            return false;
    return true;
}

// Whether a row (or column) of the region holds anything that differs
// visibly from the background.
bool rowHasInk(const QImage &image, int y, int left, int right, const QColor &against)
{
    for (int x = left; x <= right; ++x)
        if (Contrast::ratio(QColor(image.pixel(x, y)), against) > 1.3)
            return true;
    return false;
}

bool columnHasInk(const QImage &image, int x, int top, int bottom, const QColor &against)
{
    for (int y = top; y <= bottom; ++y)
        if (Contrast::ratio(QColor(image.pixel(x, y)), against) > 1.3)
            return true;
    return false;
}

// Runs of rows (or columns) with ink, as [first, last] pairs.
QList<QPair<int, int>> inkRuns(int from, int to, const std::function<bool(int)> &hasInk, int gap = 1)
{
    QList<QPair<int, int>> runs;
    int start = -1;
    int last = -1;
    for (int i = from; i <= to; ++i) {
        if (!hasInk(i))
            continue;
        if (start >= 0 && i - last > gap) {
            runs.append({start, last});
            start = -1;
        }
        if (start < 0)
            start = i;
        last = i;
    }
    if (start >= 0)
        runs.append({start, last});
    return runs;
}

// The parts of the main window's picture that the checks measure. A window
// that is not painted yet shows none of them.
struct MainWindowParts
{
    explicit MainWindowParts(const QImage &window)
    {
        if (window.width() < 800 || window.height() < 500)
            return;
        windowColor = Contrast::surface(window, QRect(0, 0, window.width(), 20));
        // Below the menu bar's text, a band of icons above their labels.
        topRows = inkRuns(0, 100, [&](int y) { return rowHasInk(window, y, 0, window.width() - 1, windowColor); });
        // The hint page of a first start in the middle of the window.
        grid = QRect(window.width() / 4, 120, window.width() / 2, window.height() - 130);
        gridColor = Contrast::surface(window, grid);
        hintLines = inkRuns(grid.top(), grid.bottom(), [&](int y) {
            return rowHasInk(window, y, grid.left(), grid.right(), gridColor);
        });
        if (topRows.size() < 3)
            return;
        // The Folders panel below its title, which ends some 35 pixels under
        // the tool bar.
        folders = QRect(4, topRows.at(2).second + 45, window.width() / 6, 150);
        foldersColor = Contrast::surface(window, folders);
        folderLines = inkRuns(folders.top(), folders.bottom(), [&](int y) {
            return rowHasInk(window, y, folders.left(), folders.right(), foldersColor);
        });
    }

    bool shown() const { return topRows.size() >= 3 && hintLines.size() >= 5 && !folderLines.isEmpty(); }

    QColor windowColor;
    // Runs of rows with ink: menu bar, tool-bar icons, their labels.
    QList<QPair<int, int>> topRows;
    QRect grid;
    QColor gridColor;
    QList<QPair<int, int>> hintLines;
    QRect folders;
    QColor foldersColor;
    QList<QPair<int, int>> folderLines;
};

// The feedback dialog's e-mail field below its pages: its label is the
// first line of text on the left under the page frame. A dialog that is
// not painted yet shows there the black screen or the empty middle of the
// hint page below it.
struct FeedbackDialogParts
{
    explicit FeedbackDialogParts(const QImage &dialog)
    {
        dialogColor = Contrast::surface(dialog, dialog.rect());
        labelLines = inkRuns(dialog.height() * 74 / 100, dialog.height() - 1, [&](int y) {
            return rowHasInk(dialog, y, 2, dialog.width() / 6, dialogColor);
        });
    }

    bool shown() const { return !labelLines.isEmpty(); }

    QColor dialogColor;
    QList<QPair<int, int>> labelLines;
};

} // namespace

class TestColorSchemeScreens : public QObject
{
    Q_OBJECT

private slots:
    void iconsAndHintsStandOut_data();
    void iconsAndHintsStandOut();
};

void TestColorSchemeScreens::iconsAndHintsStandOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("globals");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("heldUpMs"); // each window stays unpainted for so long once it is mapped
    QTest::newRow("dark") << "dark" << kdeglobals(darkScheme) << true << 0;
    QTest::newRow("light") << "light" << kdeglobals(lightScheme) << false << 0;
    // As busy cores may hold the program up: the pictures are measured once
    // the windows are painted, however late.
    QTest::newRow("dark, windows painted four seconds late") << "dark-late" << kdeglobals(darkScheme) << true << 4000;
}

void TestColorSchemeScreens::iconsAndHintsStandOut()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, globals);
    QFETCH(bool, dark);
    QFETCH(int, heldUpMs);
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs Xvfb, xwininfo and xdotool (packages xvfb, x11-utils, xdotool)");

    // A user of their own: home, configuration, data, run and temporary folders.
    QTemporaryDir user;
    for (const char *folder : {"config", "data", "cache", "run", "tmp"})
        QVERIFY(QDir(user.path()).mkpath(QString::fromLatin1(folder)));
    QFile::setPermissions(user.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        QFile file(user.filePath("config/kdeglobals"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(globals);
    }

    VirtualDisplay display;
    QVERIFY(display.start(server));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"WAYLAND_DISPLAY", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "VLM_TEST_SETTINGS_INI",
                                 "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert("DISPLAY", display.display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("HOME", user.path());
    environment.insert("XDG_CONFIG_HOME", user.filePath("config"));
    environment.insert("XDG_DATA_HOME", user.filePath("data"));
    environment.insert("XDG_CACHE_HOME", user.filePath("cache"));
    environment.insert("XDG_RUNTIME_DIR", user.filePath("run"));
    environment.insert("TMPDIR", user.filePath("tmp"));
    // How a Plasma session announces itself; Qt's desktop integration then
    // reads the colours of kdeglobals.
    environment.insert("XDG_CURRENT_DESKTOP", "KDE");
    environment.insert("KDE_SESSION_VERSION", "5");
    environment.insert("KDE_FULL_SESSION", "true");

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(HLM_PROGRAM_PATH), {"--disable-tracking"});
    QVERIFY(program.waitForStarted(ProgramWaitMs));
    const auto stop = qScopeGuard([&program] {
        // A program that is held up ends only once it goes on.
        if (program.state() == QProcess::Running)
            ::kill(pid_t(program.processId()), SIGCONT);
        program.terminate();
        if (!program.waitForFinished(20000))
            program.kill();
    });

    const QString artefacts = QStringLiteral(HLM_ARTEFACTS_DIR);
    QVERIFY(QDir().mkpath(artefacts));
    const QString prefix = artefacts + QStringLiteral("/scheme-") + name + QLatin1Char('-');
    // Grabbed in the test's own folder; the pictures measured are kept.
    const auto grab = [&](const QString &id) {
        return grabScreen(QStringLiteral(HLM_SCREENGRAB_PATH), environment, user.filePath("grab.png"), id);
    };
    // The main window, once the splash screen (500 pixels wide) has given
    // way to it.
    QString mainId;
    const QString noWindow = waitWhileRunning(program, ProgramWaitMs, [&] {
        return !(mainId = windowId(environment, QRegularExpression("^hemloomZidididaz$"), 800)).isEmpty();
    });
    QVERIFY2(noWindow.isEmpty(), qPrintable(QStringLiteral("no main window: ") + noWindow));
    if (heldUpMs > 0)
        QVERIFY(holdUnpainted(program, environment, {mainId}, heldUpMs));
    QImage window;
    const QString unpainted = waitForPaintedPicture(program, [&] { return grab(mainId); }, [](const QImage &picture) {
        return MainWindowParts(picture).shown();
    }, window);
    window.save(prefix + QStringLiteral("mainwindow.png"));
    QVERIFY2(unpainted.isEmpty(), qPrintable(QStringLiteral("main window not painted: ") + unpainted));
    const MainWindowParts parts(window);

    // The window is dark in the dark scheme and light in the light one.
    QCOMPARE(Contrast::luminance(parts.windowColor) < 0.2, dark);

    // The tool bar: each icon is a run of columns with ink in the band of
    // the icons.
    const QPair<int, int> iconRows = parts.topRows.at(1);
    QVERIFY2(iconRows.second - iconRows.first >= 14 && iconRows.second - iconRows.first <= 26,
             qPrintable(QStringLiteral("icon band %1-%2").arg(iconRows.first).arg(iconRows.second)));
    const QList<QPair<int, int>> icons = inkRuns(0, window.width() - 1, [&](int x) {
        return columnHasInk(window, x, iconRows.first, iconRows.second, parts.windowColor);
    }, 3);
    // Add folder, Remove folder, Rescan, Zoom out, Zoom in, Copy to USB, Save
    // as PDF, Print catalog, Tutorials, Feedback.
    QCOMPARE(icons.size(), 10);
    for (int index = 0; index < icons.size(); ++index) {
        // "Remove folder" is disabled while no folder is chosen; inactive
        // controls need no contrast.
        if (index == 1)
            continue;
        const QRect icon(icons[index].first, iconRows.first, icons[index].second - icons[index].first + 1,
                         iconRows.second - iconRows.first + 1);
        const double ratio = Contrast::strongest(window, icon, parts.windowColor);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("tool-bar icon %1 is %2:1").arg(index).arg(ratio)));
    }

    // The hint page: its title and subtitle come first, the footnote last.
    // The lines between belong to the illustration and its button.
    for (const QPair<int, int> &line : {parts.hintLines.at(0), parts.hintLines.at(1), parts.hintLines.last()}) {
        const QRect text(parts.grid.left(), line.first, parts.grid.width(), line.second - line.first + 1);
        const double ratio = Contrast::strongest(window, text, parts.gridColor);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("hint line at %1 is %2:1").arg(line.first).arg(ratio)));
    }

    // The Folders panel's empty text, its first line below the panel title.
    const QRect emptyText(parts.folders.left(), parts.folderLines.first().first, parts.folders.width(),
                          parts.folderLines.first().second - parts.folderLines.first().first + 1);
    QVERIFY(Contrast::strongest(window, emptyText, parts.foldersColor) >= 4.5);
    const int toolBarEnd = parts.topRows.at(2).second;
    window.copy(0, toolBarEnd, window.width() / 5, window.height() - toolBarEnd)
        .save(prefix + QStringLiteral("folders-and-tags.png"));

    // The feedback dialog, opened from the last tool-bar button.
    const int feedbackX = (icons.last().first + icons.last().second) / 2;
    const int feedbackY = (iconRows.first + iconRows.second) / 2;
    QVERIFY(xdotool(environment, {"mousemove", "--window", mainId, QString::number(feedbackX),
                                  QString::number(feedbackY), "click", "1"}));
    QString dialogId;
    const QString noDialog = waitWhileRunning(program, ProgramWaitMs, [&] {
        return !(dialogId = windowId(environment, QRegularExpression(".*"), 100, mainId)).isEmpty();
    });
    QVERIFY2(noDialog.isEmpty(), qPrintable(QStringLiteral("no feedback dialog: ") + noDialog));
    if (heldUpMs > 0)
        QVERIFY(holdUnpainted(program, environment, {dialogId, mainId}, heldUpMs));
    QImage dialog;
    const QString dialogUnpainted = waitForPaintedPicture(program, [&] { return grab(dialogId); },
                                                          [](const QImage &picture) {
        return FeedbackDialogParts(picture).shown();
    }, dialog);
    dialog.save(prefix + QStringLiteral("feedback.png"));
    QVERIFY2(dialogUnpainted.isEmpty(), qPrintable(QStringLiteral("feedback dialog not painted: ") + dialogUnpainted));
    const FeedbackDialogParts dialogParts(dialog);
    QCOMPARE(Contrast::luminance(dialogParts.dialogColor) < 0.2, dark);

    // The e-mail field right of its label: its empty field shows the
    // placeholder, which must read as text does.
    const QPair<int, int> label = dialogParts.labelLines.first();
    const QRect field(dialog.width() / 5, label.first, dialog.width() * 3 / 4, label.second - label.first + 1);
    const QColor fieldColor = Contrast::surface(dialog, field);
    const double placeholder = Contrast::strongest(dialog, field, fieldColor);
    QVERIFY2(placeholder >= 4.5, qPrintable(QStringLiteral("e-mail placeholder is %1:1").arg(placeholder)));
}

QTEST_MAIN(TestColorSchemeScreens)
#include "tst_colorschemescreens.moc"
