// Every resource the program asks for must be compiled into it: a path that
// no resource set holds shows as a blank button or an empty page, and nothing
// else reports it. The test links what the program links and checks two
// lists: the resource paths written in the product sources (read from the
// source tree at test time, so a new path is checked as soon as it is
// written) and the resources the program ships whatever the code says today.

#include "framework/gui/gsvgiconengine.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// Paths named in the code that need no file, with the reason.
const QHash<QString, QString> &optionalPaths()
{
    static const QHash<QString, QString> paths{
        // The consent text may also come as plain text; the HTML page is
        // read when it is absent.
        {QStringLiteral(":/tracking.txt"), QStringLiteral("optional plain-text consent")},
    };
    return paths;
}

// The product's own folders; tests, benchmarks and fuzz targets name
// resources of their own.
const QStringList productFolders{QStringLiteral("app"),     QStringLiteral("export"),   QStringLiteral("framework"),
                                 QStringLiteral("library"), QStringLiteral("platform"), QStringLiteral("previews"),
                                 QStringLiteral("tracking"), QStringLiteral("ui"),      QStringLiteral("interop"),
                                 QStringLiteral("embroidery")};

struct NamedPath
{
    QString path;
    QString where;
};

// The resource paths in the string literals of one source text: ":/x.y" or
// ":prefix/x.y". A path built from arguments ("%1") is left to the list of
// shipped resources. A path handed to loadHiDpiPixmap is looked up in its
// "@2x" form when the plain one is absent, so the "@2x" form must exist.
QList<NamedPath> resourcePathsIn(const QString &text, const QString &fileName)
{
    static const QRegularExpression literal(QStringLiteral(R"re("(:/?[A-Za-z0-9_][^"\s]*\.[A-Za-z0-9]+)")re"));
    static const QRegularExpression hiDpiCall(QStringLiteral(R"re(loadHiDpiPixmap\s*\(\s*(?:QStringLiteral\s*\(\s*)?"$)re"));
    QList<NamedPath> found;
    QRegularExpressionMatchIterator matches = literal.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString path = match.captured(1);
        if (path.contains(QLatin1Char('%')) || optionalPaths().contains(path))
            continue;
        const qsizetype start = match.capturedStart(0);
        const QString before = text.mid(std::max<qsizetype>(0, start - 60), std::min<qsizetype>(60, start) + 1);
        if (hiDpiCall.match(before).hasMatch()) {
            const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
            path = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        }
        const int line = int(text.left(start).count(QLatin1Char('\n'))) + 1;
        found.append({path, QStringLiteral("%1:%2").arg(fileName).arg(line)});
    }
    return found;
}

QStringList withLanguages(const QString &pattern, const QStringList &languages)
{
    QStringList paths;
    for (const QString &language : languages)
        paths.append(pattern.arg(language));
    return paths;
}

// What the program ships: its own set at the root and in icons/, the
// framework's icons and tools that it uses, and the translations.
QStringList shippedResources()
{
    QStringList paths{
        QStringLiteral(":/about.html"),
        QStringLiteral(":/AboutBox@2x.png"),
        QStringLiteral(":/SplashScreen@2x.png"),
        QStringLiteral(":/full@2x.png"),
        QStringLiteral(":/loading.png"),
        QStringLiteral(":/render-error.png"),
        QStringLiteral(":/first-start-folder-hint.svg"),
        QStringLiteral(":/first-start-folder-hint-dark.svg"),
        QStringLiteral(":/missing-folder.svg"),
        QStringLiteral(":/missing-folder-dark.svg"),
        QStringLiteral(":/tracking.html"),
        QStringLiteral(":/icons/small_favorite_overlay_off-colored.svg"),
        QStringLiteral(":/icons/small_favorite_overlay_on-colored.svg"),
        QStringLiteral(":/icons/small_menu_overlay-colored.svg"),
    };
    const QStringList programLanguages{"de", "es", "fr", "it", "ja", "nl", "pt_BR"};
    paths += withLanguages(QStringLiteral(":/tracking.%1.html"), programLanguages);
    paths += withLanguages(QStringLiteral(":/about.%1.html"), programLanguages);
    for (const char *icon : {"folder_gray", "folder_yellow", "small_add", "small_all", "small_clear", "small_clear_alt",
                             "small_favorite_off", "small_favorite_on", "small_refresh", "small_rename", "small_tag",
                             "small_tag_off", "small_trash"}) {
        paths.append(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon)));
        paths.append(QStringLiteral(":/icons/%1-dark.svg").arg(QLatin1String(icon)));
    }
    for (const char *icon :
         {"messagebox/critical", "messagebox/info", "messagebox/question", "messagebox/warning", "small/spinner18",
          "small/pen", "small/tree", "small/clear", "small/folder", "small/zoom-1", "small/zoom-fit", "small/zoom-minus",
          "small/zoom-plus", "small-colored/error", "small-colored/info", "small-colored/warning", "toolbar/save",
          "toolbar/new", "toolbar/open", "toolbar/comments", "toolbar/tutorials", "toolbar/add-folder",
          "toolbar/remove-folder", "toolbar/sync", "toolbar/pdf", "toolbar/print", "toolbar/usb-stick",
          "toolbar/zoom-in", "toolbar/zoom-out"})
        paths.append(QStringLiteral(":vlm_icons/%1.svg").arg(QLatin1String(icon)));
    for (const char *page : {"question", "bug", "feedback", "idea"})
        paths.append(QStringLiteral(":/vlm_tools/feedback/%1.svg").arg(QLatin1String(page)));
    paths += withLanguages(QStringLiteral(":/translations/%1.qm"), QStringList{"en"} + programLanguages);
    const QStringList frameworkLanguages{"de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt_BR", "zh_CN", "zh_TW"};
    paths += withLanguages(QStringLiteral(":/vlm_translations/%1.qm"), frameworkLanguages);
    paths += withLanguages(QStringLiteral(":/vlm_translations/qt_%1.qm"), frameworkLanguages);
    return paths;
}

// An SVG that Qt cannot read draws nothing, like a missing one.
void verifyResource(const QString &path, const QString &where)
{
    QVERIFY2(QFile::exists(path), qPrintable(QStringLiteral("%1 (%2) is not compiled in").arg(path, where)));
    if (path.endsWith(QLatin1String(".svg")))
        QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(QStringLiteral("%1 is no valid SVG").arg(path)));
}

} // namespace

class TestProgramResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scannerFindsWhatTheCodeAsksFor();
    void namedByTheCode_data();
    void namedByTheCode();
    void shipped_data();
    void shipped();
    void darkIconsFollowTheRecolouringRule_data();
    void darkIconsFollowTheRecolouringRule();
};

// The scanner itself, on a small text: a blind spot here would let every
// missing resource through.
void TestProgramResources::scannerFindsWhatTheCodeAsksFor()
{
    const QString text = QStringLiteral(R"(
        createSvgIcon(QStringLiteral(":/icons/a.svg"));
        {"x", ":vlm_icons/toolbar/b.svg"},
        loadHiDpiPixmap(QStringLiteral(":/Box.png"), ratio, 1, 2);
        QStringLiteral(":/translations/%1.qm");
        QStringLiteral(":/tracking.txt");
        QStringLiteral("https://example.org/a.html");
        QStringLiteral("a:b.c");
    )");
    QStringList paths;
    for (const NamedPath &named : resourcePathsIn(text, QStringLiteral("x.cpp")))
        paths.append(named.path + QLatin1Char(' ') + named.where);
    QCOMPARE(paths, (QStringList{":/icons/a.svg x.cpp:2", ":vlm_icons/toolbar/b.svg x.cpp:3", ":/Box@2x.png x.cpp:4"}));
}

void TestProgramResources::namedByTheCode_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("where");
    const QString sourceRoot = qEnvironmentVariable("HLM_TEST_SOURCE_DIR");
    QVERIFY2(!sourceRoot.isEmpty(), "HLM_TEST_SOURCE_DIR names no source tree");
    int found = 0;
    for (const QString &folder : productFolders) {
        QDirIterator files(sourceRoot + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString relative = file.fileName().mid(sourceRoot.size() + 1);
            for (const NamedPath &named : resourcePathsIn(QString::fromUtf8(file.readAll()), relative)) {
                QTest::newRow(qPrintable(named.where + QLatin1Char(' ') + named.path)) << named.path << named.where;
                ++found;
            }
        }
    }
    // A wrong source folder would otherwise pass with nothing to check.
    QVERIFY2(found > 0, qPrintable(QStringLiteral("no resource paths found under %1").arg(sourceRoot)));
}

void TestProgramResources::namedByTheCode()
{
    QFETCH(QString, path);
    QFETCH(QString, where);
    verifyResource(path, where);
}

void TestProgramResources::shipped_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : shippedResources())
        QTest::newRow(qPrintable(path)) << path;
}

void TestProgramResources::shipped()
{
    QFETCH(QString, path);
    verifyResource(path, QStringLiteral("shipped resource"));
}

void TestProgramResources::darkIconsFollowTheRecolouringRule_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("dark");
    QDirIterator icons(QStringLiteral(":/icons"), {QStringLiteral("*-dark.svg")}, QDir::Files);
    int found = 0;
    while (icons.hasNext()) {
        const QString dark = icons.next();
        QString light = dark;
        light.replace(QStringLiteral("-dark.svg"), QStringLiteral(".svg"));
        QTest::newRow(qPrintable(dark)) << light << dark;
        ++found;
    }
    QVERIFY2(found > 0, "no dark icons compiled in");
}

// The hand-drawn dark variant of an icon carries the colours that the
// recolouring table gives its light drawing, so that icons with and without
// a dark file look alike in the dark scheme.
void TestProgramResources::darkIconsFollowTheRecolouringRule()
{
    QFETCH(QString, light);
    QFETCH(QString, dark);
    QFile lightFile(light);
    QFile darkFile(dark);
    QVERIFY2(lightFile.open(QIODevice::ReadOnly), qPrintable(light));
    QVERIFY(darkFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(darkFile.readAll()),
             QString::fromUtf8(GSvgIconEngine::recolored(lightFile.readAll(), true, GSvgIconEngine::accentColor())));
}

QTEST_MAIN(TestProgramResources)
#include "tst_programresources.moc"
