/*
 * Sorts the files of a library scan by suffix and reports the totals through Metrics. A walk
 * begins with setDesignExtensions(), which empties the results and starts the timer; addFiles()
 * may then be called repeatedly, and submit() reads what has gathered without resetting it. A
 * suffix is counted as a tracked type or as an unlisted one, not as both, while the list of design
 * files is filled independently of these counts.
 */
#include "tracking/filetypestatistics.h"

#include "tracking/bucketlabel.h"
#include "tracking/metrics.h"

#include <QVariantHash>

#include <algorithm>

namespace {

// Embroidery formats (the thirteen the program reads first) and archives
// that often carry designs.
const char *const TrackedTypes[] = {
    "pes", "pec", "dst", "xxx", "exp", "sew", "jef", "hus", "vp3", "vip", "pcs", "shv", "emd", "emb",
    "cnd", "art", "csd", "dsz", "tap", "exp+", "jdx", "phb", "phc", "jpx", "pcd", "pcm", "pcq", "max",
    "ksm", "u01", "u00", "dsb", "dat", "100", "10o", "stx", "stc", "zhs", "zxy", "bro", "inb", "mit",
    "exy", "fxy", "gt",  "new", "tbf", "pmv", "ofm", "zip", "pdf", "rar", "7z",
};

// Familiar types that say nothing about embroidery; never reported.
const char *const CommonTypes[] = {
    "jpg", "jpeg", "png", "gif", "bmp", "tif", "tiff", "webp", "heic", "ico", "svg", "txt", "rtf",
    "doc", "docx", "odt", "xls", "xlsx", "ods", "ppt", "pptx", "csv", "mp3", "mp4", "mov", "avi",
    "wmv", "wav", "m4a", "exe", "dll", "msi", "app", "dmg", "iso", "ttf", "otf", "ini", "db",
    "lnk", "url", "tmp", "bak", "log", "cfg", "xml", "json", "html", "htm", "css", "js",
};

// Limits on what is reported of unlisted types: the suffix has at most 8 characters, at least 10
// files carry it, and no more than 10 such types go out per submit.
constexpr int MaxUnlistedTypeLength = 8;
constexpr int MinReportedUnlistedCount = 10;
constexpr int MaxReportedUnlistedTypes = 10;

// Ascending and not empty, as bucketLabel() demands. With these bounds 7 becomes "2-9", 1000
// becomes "1000-4999" and 2000000 becomes ">999999".
const QList<int> &sizeBounds()
{
    static const QList<int> bounds{0, 1, 9, 49, 99, 499, 999, 4999, 9999, 49999, 99999, 499999, 999999};
    return bounds;
}

// Short, plain ASCII letters and digits: anything else is not a file type
// worth reporting.
bool qualifiesAsUnlistedType(const QString &suffix)
{
    if (suffix.isEmpty() || suffix.size() > MaxUnlistedTypeLength)
        return false;
    // Capitals are refused, so the suffix must already be in lower case, as suffixOf() returns it.
    return std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
    });
}

} // namespace

FileTypeStatistics::FileTypeStatistics()
{
    // Each tracked type gets an entry at zero, so addFiles() can recognise it by its key and
    // submit() also reports the types that were not found.
    for (const char *type : TrackedTypes)
        m_typeCounts.insert(QLatin1String(type), 0);
    for (const char *type : CommonTypes)
        m_commonTypes.insert(QLatin1String(type));
}

void FileTypeStatistics::setDesignExtensions(const QStringList &patterns)
{
    // mid(2) drops the "*." of the pattern. Suffixes from earlier calls stay in the set.
    for (const QString &pattern : patterns)
        m_designExtensions.insert(pattern.mid(2).toLower());
    m_foundDesignFiles.clear();
    m_unlistedTypeCounts.clear();
    // Set to zero instead of cleared, because the keys are what marks a type as tracked.
    for (auto it = m_typeCounts.begin(); it != m_typeCounts.end(); ++it)
        it.value() = 0;
    m_syncTimer.start();
}

QString FileTypeStatistics::suffixOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // True without a dot, for a dot only in a folder name, and for a leading dot: in "a/.cfg" the
    // separator is at 1 and the dot at 2, so the result is empty. "a/rose.PES" passes and gives
    // "pes".
    if (separator + 1 >= dot)
        return QString();
    return path.mid(dot + 1).toLower();
}

void FileTypeStatistics::addFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QString suffix = suffixOf(path);
        // No continue here: a design file is also counted by its type below.
        if (m_designExtensions.contains(suffix))
            m_foundDesignFiles.append(path);
        const auto tracked = m_typeCounts.find(suffix);
        if (tracked != m_typeCounts.end()) {
            ++tracked.value();
            continue;
        }
        if (qualifiesAsUnlistedType(suffix) && !m_commonTypes.contains(suffix))
            ++m_unlistedTypeCounts[suffix];
    }
}

void FileTypeStatistics::submit(int numFolders, int numFiles) const
{
    // The timer is invalid until a walk has begun, and the time is then reported as 0.
    const qint64 syncTime = m_syncTimer.isValid() ? m_syncTimer.elapsed() : 0;
    Metrics::submitEvent(QStringLiteral("hlm project info"), {{QStringLiteral("num smartfolders"), numFolders},
                                                              {QStringLiteral("num files"), numFiles},
                                                              {QStringLiteral("sync time"), syncTime}});

    QVariantHash typeCounts;
    for (auto it = m_typeCounts.cbegin(); it != m_typeCounts.cend(); ++it)
        typeCounts.insert(it.key(), it.value());
    Metrics::submitEvent(QStringLiteral("hlm found file types"), typeCounts);

    submitUnlistedTypes();

    Metrics::submitProperty(QStringLiteral("num smartfolders"), bucketLabel(numFolders, sizeBounds()));
    Metrics::submitProperty(QStringLiteral("num files"), bucketLabel(numFiles, sizeBounds()));
}

void FileTypeStatistics::submitUnlistedTypes() const
{
    QList<std::pair<int, QString>> frequent;
    for (auto it = m_unlistedTypeCounts.cbegin(); it != m_unlistedTypeCounts.cend(); ++it) {
        if (it.value() >= MinReportedUnlistedCount)
            frequent.append({it.value(), it.key()});
    }
    // Highest count first, then by name. The hash has no fixed order, so without the second key
    // equal counts could change places between runs, and with them the types that make the cut.
    std::sort(frequent.begin(), frequent.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const qsizetype reported = std::min<qsizetype>(frequent.size(), MaxReportedUnlistedTypes);
    for (qsizetype i = 0; i < reported; ++i) {
        Metrics::submitEvent(QStringLiteral("hlm unknown file type"),
                             {{QStringLiteral("name"), frequent.at(i).second},
                              {QStringLiteral("count"), frequent.at(i).first}});
    }
}
