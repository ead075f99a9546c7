// A stand-in for the program's own processes in the crash-guard and
// quarantine tests: renders a design under the crash guard, reports what the
// guard saw of the previous session, or works on the quarantine list, all in
// the settings store named by VLM_TEST_SETTINGS_INI. Answers on standard
// error (the listed hashes on standard output); the exit code tells the
// outcome.

#include "embroidery/embroideryio.h"
#include "framework/core/gsettingsbase.h"
#include "previews/previewrenderer.h"
#include "previews/quarantinelist.h"
#include "previews/rendercrashguard.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

int render(const QString &path)
{
    RenderCrashGuard::beginRender();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        RenderCrashGuard::endRender();
        return 2;
    }
    const QByteArray bytes = file.readAll();
    RenderCrashGuard::simulateCrashIfListed(path);
    const QImage image = PreviewRenderer().render(Embroidery::EmbroideryIO::readByteArray(path, bytes), 400.0);
    RenderCrashGuard::endRender();
    std::fprintf(stderr, "rendered %dx%d\n", image.width(), image.height());
    return image.isNull() ? 1 : 0;
}

// Adds `count` entries whose hashes start with `prefix`.
int addEntries(const QString &prefix, int count)
{
    bool allStored = true;
    for (int i = 0; i < count; ++i) {
        QuarantineList::Entry entry;
        entry.hash = prefix + QString::number(i).rightJustified(32 - prefix.size(), QLatin1Char('0'));
        entry.path = QStringLiteral("/designs/%1-%2.pes").arg(prefix).arg(i);
        entry.size = 100 + i;
        entry.mtime = 1700000000 + i;
        allStored = QuarantineList::instance().add(entry) && allStored;
    }
    return allStored ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    GSettingsBase::setIniFile(qEnvironmentVariable("VLM_TEST_SETTINGS_INI"));
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);

    if (mode == QLatin1String("render") && args.size() == 2)
        return render(args.at(1));
    if (mode == QLatin1String("previous-session")) {
        std::fprintf(stderr, "%s\n", RenderCrashGuard::previousSessionCrashed() ? "crashed" : "clean");
        return 0;
    }
    if (mode == QLatin1String("quarantine-add") && args.size() == 3)
        return addEntries(args.at(1), args.at(2).toInt());
    if (mode == QLatin1String("quarantine-has") && args.size() == 2)
        return QuarantineList::instance().containsHash(QByteArray::fromHex(args.at(1).toLatin1())) ? 0 : 3;
    if (mode == QLatin1String("quarantine-list") && args.size() == 1) {
        // The stored hashes on standard output, one a line, for counting.
        for (const QuarantineList::Entry &entry : QuarantineList::instance().entries())
            std::printf("%s\n", qPrintable(entry.hash));
        return 0;
    }
    std::fprintf(stderr, "usage: render <design> | previous-session | quarantine-add <prefix> <count> | "
                         "quarantine-has <hex digest> | quarantine-list\n");
    return 64;
}
