#include "previews/verifyfiles.h"

#include "embroidery/embroideryio.h"
#include "framework/core/error.h"
#include "framework/core/filetools.h"
#include "previews/designfile.h"
#include "previews/quarantinelist.h"
#include "previews/rendercrashguard.h"

#include <QCryptographicHash>

namespace {

enum { ListUnreadableExitCode = 2 };

} // namespace

void writeVerifyLine(FILE *out, const char *tag, const QString &value)
{
    const QByteArray line = QByteArray(tag) + ' ' + value.toUtf8() + '\n';
    std::fputs(line.constData(), out);
    std::fflush(out);
}

int runVerifyFiles(const QString &listPath, FILE *out, const VerifyDesignReader &readDesign)
{
    QByteArray list;
    try {
        list = FileTools::readFile(listPath);
    } catch (const Error &) {
        return ListUnreadableExitCode;
    }
    // Nothing is trimmed: blanks and carriage returns belong to the paths.
    const QStringList paths = QString::fromUtf8(list).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &path : paths) {
        writeVerifyLine(out, "FILE", path);
        // The list names whatever the library held: a FIFO would block the
        // child for ever and a device or a huge file would fill its memory.
        const std::optional<QByteArray> read = readDesign ? readDesign(path) : readDesignFileWithinLimit(path);
        if (!read) {
            writeVerifyLine(out, "ERR", path);
            continue;
        }
        const QByteArray &bytes = *read;
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
        if (QuarantineList::instance().containsHash(digest)) {
            writeVerifyLine(out, "SKIP", path);
            continue;
        }
        writeVerifyLine(out, "HASH", QString::fromLatin1(digest.toHex()));
        RenderCrashGuard::simulateCrashIfListed(path);
        try {
            Embroidery::EmbroideryIO::readByteArray(path, bytes);
        } catch (...) {
            // Only a crash or a hang counts here; whatever the reader says
            // about the design does not.
        }
        writeVerifyLine(out, "OK", path);
    }
    return 0;
}
