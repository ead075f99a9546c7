// The program as a user sees it under a desktop's light and dark colour
// scheme: started under a virtual X server with the scheme announced the way
// a KDE desktop does (a kdeglobals in the user's configuration folder), the
// window's screenshot is measured: every tool-bar icon stands out 3:1 from
// the tool bar, every hint text 4.5:1 from its background. The screenshots
// (main window, its Folders and Tags panels, the feedback dialog) stay in the
// build folder.
#include "tests/support/contrast.h"
#include "tests/support/programwait.h"
#include "tests/support/virtualdisplay.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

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


// The id of a window wider than 100 pixels with the title, other than
// `except`, from xwininfo; empty when there is none.
QString windowId(const QProcessEnvironment &environment, const QRegularExpression &title,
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
        if (match.hasMatch() && title.match(match.captured(2)).hasMatch() && match.captured(3).toInt() > 100
            && match.captured(1) != except)
            return match.captured(1);
    }
    return QString();
}

QImage grab(const QProcessEnvironment &environment, const QString &id, const QString &file)
{
    QProcess grabber;
    grabber.setProcessEnvironment(environment);
    grabber.start(QStringLiteral(HLM_SCREENGRAB_PATH), {file, id});
    if (!grabber.waitForFinished(ProgramWaitMs) || grabber.exitCode() != 0) {
        qWarning() << "screengrab" << id << grabber.exitCode() << grabber.readAllStandardError();
        return QImage();
    }
    return QImage(file).convertToFormat(QImage::Format_RGB32);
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
    QTest::newRow("dark") << "dark" << kdeglobals(darkScheme) << true;
    QTest::newRow("light") << "light" << kdeglobals(lightScheme) << false;
}

void TestColorSchemeScreens::iconsAndHintsStandOut()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, globals);
    QFETCH(bool, dark);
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
        program.terminate();
        if (!program.waitForFinished(20000))
            program.kill();
    });

    const QString artefacts = QStringLiteral(HLM_ARTEFACTS_DIR);
    QVERIFY(QDir().mkpath(artefacts));
    const QString prefix = artefacts + QStringLiteral("/scheme-") + name + QLatin1Char('-');
    // The main window, once the splash screen has given way to it and it has
    // been painted.
    QString mainId;
    QImage window;
    const auto mainWindowShown = [&] {
        mainId = windowId(environment, QRegularExpression("^hemloomZidididaz$"));
        if (mainId.isEmpty())
            return false;
        QTest::qWait(2000);
        window = grab(environment, mainId, prefix + QStringLiteral("mainwindow.png"));
        return window.width() >= 800 && window.height() >= 500;
    };
    const QString noWindow = waitWhileRunning(program, ProgramWaitMs, mainWindowShown);
    QVERIFY2(noWindow.isEmpty(), qPrintable(QStringLiteral("no main window: ") + noWindow));

    // The window is dark in the dark scheme and light in the light one.
    const QColor windowColor = Contrast::surface(window, QRect(0, 0, window.width(), 20));
    QCOMPARE(Contrast::luminance(windowColor) < 0.2, dark);

    // The tool bar: below the menu bar's text, a band of icons above their
    // labels. Each icon is a run of columns with ink in that band.
    const QList<QPair<int, int>> topRows = inkRuns(0, 100, [&](int y) {
        return rowHasInk(window, y, 0, window.width() - 1, windowColor);
    });
    QVERIFY2(topRows.size() >= 3, "menu bar, tool bar icons and their labels");
    const QPair<int, int> iconRows = topRows.at(1);
    QVERIFY2(iconRows.second - iconRows.first >= 14 && iconRows.second - iconRows.first <= 26,
             qPrintable(QStringLiteral("icon band %1-%2").arg(iconRows.first).arg(iconRows.second)));
    const QList<QPair<int, int>> icons = inkRuns(0, window.width() - 1, [&](int x) {
        return columnHasInk(window, x, iconRows.first, iconRows.second, windowColor);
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
        const double ratio = Contrast::strongest(window, icon, windowColor);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("tool-bar icon %1 is %2:1").arg(index).arg(ratio)));
    }

    // The hint page of a first start in the middle of the window: its title
    // and subtitle come first, the footnote last. The lines between belong
    // to the illustration and its button.
    const QRect grid(window.width() / 4, 120, window.width() / 2, window.height() - 130);
    const QColor gridColor = Contrast::surface(window, grid);
    const QList<QPair<int, int>> lines = inkRuns(grid.top(), grid.bottom(), [&](int y) {
        return rowHasInk(window, y, grid.left(), grid.right(), gridColor);
    });
    QVERIFY2(lines.size() >= 5, qPrintable(QString::number(lines.size())));
    for (const QPair<int, int> &line : {lines.at(0), lines.at(1), lines.last()}) {
        const QRect text(grid.left(), line.first, grid.width(), line.second - line.first + 1);
        const double ratio = Contrast::strongest(window, text, gridColor);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("hint line at %1 is %2:1").arg(line.first).arg(ratio)));
    }

    // The Folders panel's empty text, the first line of the left column below
    // the panel title.
    // Below the panel title, which ends some 35 pixels under the tool bar.
    const QRect folders(4, topRows.at(2).second + 45, window.width() / 6, 150);
    const QColor foldersColor = Contrast::surface(window, folders);
    const QList<QPair<int, int>> folderLines = inkRuns(folders.top(), folders.bottom(), [&](int y) {
        return rowHasInk(window, y, folders.left(), folders.right(), foldersColor);
    });
    QVERIFY(!folderLines.isEmpty());
    const QRect emptyText(folders.left(), folderLines.first().first, folders.width(),
                          folderLines.first().second - folderLines.first().first + 1);
    QVERIFY(Contrast::strongest(window, emptyText, foldersColor) >= 4.5);
    window.copy(0, topRows.at(2).second, window.width() / 5, window.height() - topRows.at(2).second)
        .save(prefix + QStringLiteral("folders-and-tags.png"));

    // The feedback dialog, opened from the last tool-bar button.
    const int feedbackX = (icons.last().first + icons.last().second) / 2;
    const int feedbackY = (iconRows.first + iconRows.second) / 2;
    QProcess click;
    click.setProcessEnvironment(environment);
    click.start(QStringLiteral("xdotool"), {"mousemove", "--window", mainId, QString::number(feedbackX),
                                            QString::number(feedbackY), "click", "1"});
    QVERIFY(click.waitForFinished(ProgramWaitMs));
    QString dialogId;
    const QString noDialog = waitWhileRunning(program, ProgramWaitMs, [&] {
        return !(dialogId = windowId(environment, QRegularExpression(".*"), mainId)).isEmpty();
    });
    QVERIFY2(noDialog.isEmpty(), qPrintable(QStringLiteral("no feedback dialog: ") + noDialog));
    QTest::qWait(1500);
    const QImage dialog = grab(environment, dialogId, prefix + QStringLiteral("feedback.png"));
    QVERIFY(!dialog.isNull());
    const QColor dialogColor = Contrast::surface(dialog, dialog.rect());
    QCOMPARE(Contrast::luminance(dialogColor) < 0.2, dark);

    // The e-mail field below the pages: its label is the first line of text
    // on the left under the page frame, its empty field shows the
    // placeholder, which must read as text does.
    const int labelRight = dialog.width() / 6;
    const QList<QPair<int, int>> labelLines = inkRuns(dialog.height() * 74 / 100, dialog.height() - 1, [&](int y) {
        return rowHasInk(dialog, y, 2, labelRight, dialogColor);
    });
    QVERIFY(!labelLines.isEmpty());
    const QRect field(dialog.width() / 5, labelLines.first().first, dialog.width() * 3 / 4,
                      labelLines.first().second - labelLines.first().first + 1);
    const QColor fieldColor = Contrast::surface(dialog, field);
    const double placeholder = Contrast::strongest(dialog, field, fieldColor);
    QVERIFY2(placeholder >= 4.5, qPrintable(QStringLiteral("e-mail placeholder is %1:1").arg(placeholder)));
}

QTEST_MAIN(TestColorSchemeScreens)
#include "tst_colorschemescreens.moc"
