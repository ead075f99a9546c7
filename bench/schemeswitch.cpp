// A switch between the light and the dark scheme with many icons and themed
// widgets alive: every icon engine recolours or swaps its SVG, the palette
// and the theme colours are rebuilt and every themed widget gets its style
// sheet again. Compared in the same run with the parts alone.
#include "bench/runtimes.h"
#include "framework/gui/colorschemesource.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <vector>

namespace {

// A line icon of the size the tool bar uses, with colours from the table.
QByteArray toolIcon(int variant)
{
    // Only the end of the second line varies, from x = 10 to 16: variant 9 gives 10 + 9 % 7 = 12.
    // The 500 icons therefore share seven different contents, each under a path of its own.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
               "<path d=\"M3 6 L10 6 L12 8 L21 8 L21 19 L3 19 Z\" fill=\"#f3d77d\" stroke=\"#806848\" stroke-width=\"1.5\"/>"
               "<path d=\"M7 12 L17 12 M7 15 L%1 15\" stroke=\"#301466\" stroke-width=\"1.5\"/>"
               "<circle cx=\"18\" cy=\"17\" r=\"3\" fill=\"#fff\" stroke=\"#444\"/></svg>")
        .arg(10 + variant % 7)
        .toUtf8();
}

void setScheme(ColorScheme scheme)
{
    ColorSchemeSource::instance().setOverride(scheme);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // come first; with it the bench needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setScheme(ColorScheme::Light);
    installApplicationStyle(&application, toolTipStyleSheet);

    // Declared before the icons, so it is destroyed after them and the SVG files outlast every
    // icon.
    QTemporaryDir dir;
    std::vector<QIcon> icons;
    for (int i = 0; i < 500; ++i) {
        const QString path = dir.filePath(QStringLiteral("icon%1.svg").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(toolIcon(i)) < 0)
            return 1;
        // QFile buffers its writes: without closing first, the icon made from this path could find
        // an empty or partial file.
        file.close();
        icons.push_back(createSvgIcon(path));
    }

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    for (int i = 0; i < 1000; ++i) {
        auto *label = new QLabel(QStringLiteral("Design %1").arg(i));
        layout->addWidget(label);
        // Passed as a function, not a finished string, so that each call reads the theme colours
        // current at that moment.
        setThemedStyleSheet(label, [] {
            return QStringLiteral("QLabel { border-bottom: 1px solid %1; background: %2; }")
                .arg(ThemeColors::strong, ThemeColors::soft);
        });
    }
    window.show();
    // Handles the first show and its pending events here, so the first timed run doesn't pay for
    // them.
    QCoreApplication::processEvents();

    // Starts opposite to the light scheme set above, so every flip is a real change. After 11
    // flips the scheme is dark, and the two partial measurements below run in it.
    ColorScheme next = ColorScheme::Dark;
    auto flip = [&next] {
        setScheme(next);
        next = next == ColorScheme::Dark ? ColorScheme::Light : ColorScheme::Dark;
    };
    // An odd count gives a true middle: timeRuns takes index 11 / 2 = 5, the sixth of the sorted
    // times.
    const int runs = 11;
    const RunTimes whole = timeRuns(runs, [&] {
        flip();
        QCoreApplication::processEvents();
    });
    const RunTimes iconsOnly = timeRuns(runs, [] {
        for (GSvgIconEngine *engine : GSvgIconEngine::liveEngines())
            engine->reload();
    });
    // Finds the window's descendants, not the window itself, which has no themed sheet.
    QList<QWidget *> labels = window.findChildren<QWidget *>();
    const RunTimes sheetsOnly = timeRuns(runs, [&labels] {
        for (QWidget *label : labels)
            label->setStyleSheet(QStringLiteral("QLabel { border-bottom: 1px solid %1; background: %2; }")
                                     .arg(ThemeColors::strong, ThemeColors::soft));
        QCoreApplication::processEvents();
    });

    std::printf("scheme switch with %d icon engines and %d themed widgets (%d runs)\n",
                int(GSvgIconEngine::liveEngines().size()), themedStyleSheetCount(), runs);
    std::printf("%-32s %10s %10s\n", "step", "best ms", "median ms");
    std::printf("%-32s %10.2f %10.2f\n", "whole switch", whole.bestMs, whole.medianMs);
    std::printf("%-32s %10.2f %10.2f\n", "icon reloads alone", iconsOnly.bestMs, iconsOnly.medianMs);
    std::printf("%-32s %10.2f %10.2f\n", "style sheets alone", sheetsOnly.bestMs, sheetsOnly.medianMs);
    return 0;
}
