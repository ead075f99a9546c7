/*
 * Starts the built program as a separate process on a virtual X display and judges its opening
 * window from a screen grab. The test first writes a project with one design per format, then lays
 * out the same window inside the test process to learn where the tiles lie. Only after that does
 * it start the program and count white and dark pixels in those rectangles. The two windows must
 * therefore agree in position, size and content, which is why the project and the window's closed
 * state are left in place between the steps.
 */
#include "app/mainwindow.h"
#include "interop/organization.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "previews/previewcache.h"
#include "tests/support/designsamples.h"
#include "tests/support/paintedpicture.h"
#include "tests/support/programoutput.h"
#include "tests/support/programwait.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"
#include "tests/support/virtualdisplay.h"
#include "ui/browser/gridlistview.h"
#include "ui/browser/statusbar.h"
#include "ui/panels/leftsidebar.h"
#include "ui/panels/rightsidebar.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QStringList Formats = {QStringLiteral("pes"), QStringLiteral("dst"), QStringLiteral("jef"),
                             QStringLiteral("exp"), QStringLiteral("vp3"), QStringLiteral("hus")};

// A tile's preview is drawn on white; its stitches are whatever is clearly
// not white (the threads of some formats are black or grey).
bool isWhite(QRgb pixel)
{
    // The weakest channel decides, so all three must be above 245. Pure yellow (255, 255, 0) has a
    // minimum of 0 and is not white.
    return qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) > 245;
}

// Strong colours count as well as dark ones: pure red has a minimum of 0. Pixels from 160 to 245
// are neither ink nor white, so the two counts need not add up to the area.
bool isInk(QRgb pixel)
{
    // Darker than the light grey of the waiting placeholder.
    return qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) < 160;
}

int countIn(const QImage &image, const QRect &rect, bool (*test)(QRgb))
{
    int count = 0;
    // Clipping keeps pixel() inside the image. A rectangle wholly outside it, or a null image,
    // leaves nothing to visit and gives 0.
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}


} // namespace

class TestMainWindowScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programShowsTheWindowWithItsPreviews();

private:
    std::unique_ptr<SettingsSandbox> m_sandbox;
};

void TestMainWindowScreen::initTestCase()
{
    // Qt derives its default settings and data locations from these names, so they are set before
    // anything reads settings.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    m_sandbox = std::make_unique<SettingsSandbox>();
}

void TestMainWindowScreen::programShowsTheWindowWithItsPreviews()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        QSKIP("Xvfb is not installed (package xvfb)");

    // Declared before the process, so that at scope end the process object goes first and the
    // folders it uses are removed afterwards.
    QTemporaryDir data;
    GlobalSettings().setApplicationDataPath(data.path());
    TemporaryTree tree;
    for (const QString &suffix : Formats)
        tree.file(QStringLiteral("Designs/design.") + suffix, DesignSamples::sampleOf(suffix));
    const QString folder = tree.path(QStringLiteral("Designs"));
    {
        // The inner scope ends the writer before the window below opens the same project.
        ProjectController writer;
        writer.loadOrCreateProject();
        writer.addDirectories({folder});
        QCOMPARE(writer.project()->files().size(), Formats.size());
    }

    // Where the tiles lie in the window: the same window, laid out here. Its
    // closed state (at the screen's top left) is the one the program opens with.
    QList<QRect> tiles;
    {
        auto *window = new MainWindow;
        window->move(0, 0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *grid = window->findChild<GridListView *>();
        QVERIFY(grid);
        QTRY_COMPARE(grid->model()->rowCount(), int(Formats.size()));
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            // visualRect() answers in viewport coordinates; with the window at 0,0, its own
            // coordinates are also those of the screen. Tiles cut off by the viewport's edge are
            // left out because their previews could not be measured whole.
            const QRect tile = grid->visualRect(grid->model()->index(row, 0));
            if (!tile.isEmpty() && grid->viewport()->rect().contains(tile))
                tiles.append(QRect(grid->viewport()->mapTo(window, tile.topLeft()), tile.size()));
        }
        window->close();
        PreviewCache::instance().clear();
    }
    QVERIFY2(tiles.size() >= 2, "at least two whole tiles are visible");

    VirtualDisplay display;
    QVERIFY(display.start(server));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A private run folder: the program must not hand over to another
    // instance running on this machine.
    QVERIFY(QDir().mkpath(tree.path(QStringLiteral("run"))));
    QFile::setPermissions(tree.path(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tree.path(QStringLiteral("run")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), tree.path(QStringLiteral("share")));
    environment.insert(QStringLiteral("TMPDIR"), data.path());

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--disable-tracking")});
    QVERIFY(program.waitForStarted(ProgramWaitMs));

    const QString artefacts = QStringLiteral(HLM_ARTEFACTS_DIR);
    QVERIFY(QDir().mkpath(artefacts));
    // Each tile's preview, above its name: mostly white paper, with
    // stitches on it.
    QList<int> inks;
    // A tile of 200 by 240 is measured over 192 by 176 pixels: it needs more than 100 ink pixels
    // and more than 16896 white ones. The loop goes on after a failing tile so that the failure
    // message has a count for each.
    const auto inked = [&](const QImage &screen) {
        inks.clear();
        bool all = true;
        for (const QRect &tile : tiles) {
            const QRect preview = tile.adjusted(4, 4, -4, -tile.height() / 4);
            const int area = preview.width() * preview.height();
            inks.append(countIn(screen, preview, isInk));
            all = all && inks.last() > 100 && countIn(screen, preview, isWhite) > area / 2;
        }
        return all;
    };
    // Grabbed in the test's own folder; the picture measured is kept.
    QImage screen;
    // The outcome is judged only at the end, after the picture has been saved and the program
    // stopped.
    const QString notInked = waitForPaintedPicture(program, [&] {
        return grabScreen(QStringLiteral(HLM_SCREENGRAB_PATH), environment, data.filePath(QStringLiteral("screen.png")));
    }, inked, screen);
    screen.save(artefacts + QStringLiteral("/mainwindow-screen.png"));
    HLM_VERIFY_RUNNING(program);
    // On Unix this sends SIGTERM, so the exit code 0 below also requires the program to turn that
    // signal into an ordinary quit.
    program.terminate();
    HLM_VERIFY_FINISHED(program, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(program, 0);

    QStringList inkCounts;
    for (int ink : inks)
        inkCounts.append(QString::number(ink));
    QVERIFY2(notInked.isEmpty(), qPrintable(notInked + QStringLiteral("; coloured pixels per tile: ")
                                            + inkCounts.join(QLatin1Char(','))));
    // Between the first two tiles lies the grid's background, not a tile.
    const QRect first = tiles.first();
    const QRect second = tiles.at(1);
    // Tiles in different rows or nearly touching have no gap to measure. With a right edge at 203
    // and the next left edge at 216, columns 205 to 214 are checked.
    if (second.top() == first.top() && second.left() > first.right() + 4) {
        const QRect gap(first.right() + 2, first.top() + first.height() / 4, second.left() - first.right() - 3,
                        first.height() / 2);
        QCOMPARE(countIn(screen, gap, isWhite), 0);
    }
}

QTEST_MAIN(TestMainWindowScreen)
#include "tst_mainwindowscreen.moc"
