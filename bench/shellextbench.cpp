// Time to a bitmap in the file-manager extension: a design whose preview is
// in the previews folder (digest + read + PNG decode) and one rendered by the
// render helper over its socket, beside MD5 and PNG decoding alone.
//
//   bench_shellext [helper executable]
//
// Without an argument the test's fake helper answers (it replies a stored
// PNG, so the figure is the round trip without rendering); with the
// program's executable the helper renders the design for real.
#include "runtimes.h"
#include "shellext/designbitmap.h"
#include "shellext/renderhelperclient.h"
#include "shellext/shellextsettings.h"
#include "tests/support/designsamples.h"
#include "interop/rendersocket.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

std::vector<std::uint8_t> pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y)
        for (int x = (y * 7) % 13; x < width; x += 13)
            image.setPixelColor(x, y, QColor::fromHsv((x + y) % 360, 200, 200));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {data.begin(), data.end()};
}

void print(const char *step, const RunTimes &times)
{
    std::printf("%-44s %10.3f %10.3f\n", step, times.bestMs, times.medianMs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir root;
    setenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + "/config").constData(), 1);
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(root.path()).constData(), 1);
    QDir().mkpath(root.path() + "/data/previews");
    QDir().mkpath(root.path() + "/app");
    {
        QSettings settings(QString::fromStdString(ShellExt::settingsFilePath()), QSettings::IniFormat);
        settings.setValue("applicationDataPath", root.path() + "/data");
    }

    const QByteArray sample = DesignSamples::allFormats(20000).constFirst().bytes;
    ShellExt::StreamData cached;
    cached.name = u"cached." + QString(DesignSamples::allFormats(1).constFirst().suffix).toStdU16String();
    cached.bytes.assign(sample.begin(), sample.end());
    cached.initialized = true;
    ShellExt::StreamData uncached = cached;
    uncached.bytes.push_back(0); // another digest: never in the previews folder

    const std::vector<std::uint8_t> png = pngOf(400, 300);
    QFile preview(root.path() + "/data/previews/" + QString::fromStdString(ShellExt::contentDigest(cached.bytes)) + ".png");
    preview.open(QIODevice::WriteOnly);
    preview.write(reinterpret_cast<const char *>(png.data()), qint64(png.size()));
    preview.close();

    const QString helper = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(FAKE_RENDER_HELPER);
    const QString installedHelper = root.path() + "/app/hemloomZidididaz";
    QFile::copy(helper, installedHelper);
    QFile reply(root.path() + "/app/reply.png");
    reply.open(QIODevice::WriteOnly);
    reply.write(reinterpret_cast<const char *>(png.data()), qint64(png.size()));
    reply.close();
    const std::string helperPath = installedHelper.toStdString();
    const std::string socketName = Interop::renderSocketName(helperPath);

    std::printf("design %zu bytes, preview PNG %zu bytes (400 x 300)\n", cached.bytes.size(), png.size());
    std::printf("%-44s %10s %10s\n", "step", "best ms", "median ms");
    const int runs = 30;
    print("MD5 of the design", timeRuns(runs, [&] { ShellExt::contentDigest(cached.bytes); }));
    print("PNG decode", timeRuns(runs, [&] { Com::deleteBitmap(ShellExt::decodePngToBitmap(png, false)); }));
    print("bitmap of a cached design", timeRuns(runs, [&] {
              Com::deleteBitmap(ShellExt::renderDesignBitmap(cached, false));
          }));
    // The first request starts the helper; the table shows the warm path.
    ShellExt::requestRenderFromHelper(helperPath, socketName, uncached, {});
    int failures = 0;
    print("bitmap of an uncached design (helper)", timeRuns(runs, [&] {
              const ShellExt::HelperReply answer = ShellExt::requestRenderFromHelper(helperPath, socketName, uncached, {});
              Com::HBITMAP bitmap = answer.complete && answer.status == 0
                  ? ShellExt::decodePngToBitmap(answer.png, false)
                  : nullptr;
              failures += bitmap ? 0 : 1;
              Com::deleteBitmap(bitmap);
          }));
    if (failures)
        std::printf("%d helper requests gave no bitmap\n", failures);
    return 0;
}
