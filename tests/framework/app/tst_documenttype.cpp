/*
 * Checks the registry of document types: lookup by path, the open and save filters, and the
 * creation of windows from a type's meta-object. initTestCase first checks the empty registry and
 * then registers four types, which the later tests share and do not change. The window classes
 * differ in whether a type names them and whether they can be built without arguments.
 */
#include "framework/gui/documenttype.h"
#include "framework/gui/gmainwindow.h"

#include <QtTest>

namespace {

class EditorWindow : public GMainWindow
{
    Q_OBJECT

public:
    // Q_INVOKABLE puts the constructor into the meta-object. A type is registered with the
    // meta-object alone, so createWindow can build the class only through such a constructor.
    Q_INVOKABLE EditorWindow() = default;
    bool saveFile(const QString &) override { return true; }
    bool loadFile(const QString &) override { return true; }
};

// No invokable default constructor: the registry cannot build it.
class FixedWindow : public GMainWindow
{
    Q_OBJECT

public:
    explicit FixedWindow(int) {}
    bool saveFile(const QString &) override { return true; }
    bool loadFile(const QString &) override { return true; }
};

// No registered type names this class.
class OtherWindow : public GMainWindow
{
    Q_OBJECT

public:
    bool saveFile(const QString &) override { return true; }
    bool loadFile(const QString &) override { return true; }
};

} // namespace

class TestDocumentType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lookupIgnoresCaseAndKeepsOrder_data();
    void lookupIgnoresCaseAndKeepsOrder();
    void openFiltersListOpenableTypes();
    void windowsAreCreatedOnlyForDefaultConstructibleClasses();
    void saveFiltersFollowTheWindowClass();
};

void TestDocumentType::initTestCase()
{
    QVERIFY(!defaultDocumentType());
    QVERIFY(!findDocumentType(QStringLiteral("design.abc")));
    QVERIFY(openFileFilters().suffixes.isEmpty());
    QVERIFY(openFileFilters().descriptions.isEmpty());
    // The order of the four calls matters: lower comes before upper, so .abc in any case finds
    // lower, and again comes after fixed, so its description wins. The first flag puts a type
    // among the open filters and the third among the save filters.
    registerDocumentType(QStringLiteral("lower"), QStringLiteral("Lower"), QStringLiteral(".abc"), QString(), true,
                         false, false, EditorWindow::staticMetaObject);
    registerDocumentType(QStringLiteral("upper"), QStringLiteral("Upper"), QStringLiteral(".ABC"), QString(), false,
                         false, true, EditorWindow::staticMetaObject);
    registerDocumentType(QStringLiteral("fixed"), QStringLiteral("Fixed"), QStringLiteral(".fix"), QString(), true,
                         false, true, FixedWindow::staticMetaObject);
    registerDocumentType(QStringLiteral("again"), QStringLiteral("Fixed again"), QStringLiteral(".fix"), QString(),
                         true, false, false, FixedWindow::staticMetaObject);
}

void TestDocumentType::lookupIgnoresCaseAndKeepsOrder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("documentId");
    QTest::newRow("mixed case finds the first of two spellings") << QStringLiteral("design.Abc") << QStringLiteral("lower");
    QTest::newRow("upper case too") << QStringLiteral("DESIGN.ABC") << QStringLiteral("lower");
    QTest::newRow("suffix must end the path") << QStringLiteral("design.abc.bak") << QString();
    QTest::newRow("empty path") << QString() << QString();
}

void TestDocumentType::lookupIgnoresCaseAndKeepsOrder()
{
    QFETCH(QString, path);
    QFETCH(QString, documentId);
    const DocumentType *type = findDocumentType(path);
    // A lookup that finds nothing reads as an empty id, which is what the rows without a match
    // expect.
    QCOMPARE(type ? type->documentId : QString(), documentId);
    QCOMPARE(defaultDocumentType()->documentId, QStringLiteral("lower"));
}

void TestDocumentType::openFiltersListOpenableTypes()
{
    const DocumentFilters filters = openFileFilters();
    // A suffix registered twice is listed twice and described by the later type.
    QCOMPARE(filters.suffixes, (QStringList{QStringLiteral(".abc"), QStringLiteral(".fix"), QStringLiteral(".fix")}));
    QCOMPARE(filters.description(QStringLiteral(".fix")), QStringLiteral("Fixed again"));
    QCOMPARE(filters.description(QStringLiteral(".none")), QString());
}

void TestDocumentType::windowsAreCreatedOnlyForDefaultConstructibleClasses()
{
    std::unique_ptr<GMainWindow> editor(findDocumentType(QStringLiteral("a.abc"))->createWindow());
    QVERIFY(qobject_cast<EditorWindow *>(editor.get()));
    QVERIFY(!editor->isVisible());
    QVERIFY(isDocumentWindowFor(editor.get(), QStringLiteral("b.ABC")));
    // The .fix types belong to FixedWindow, so an editor does not fit them although the suffix is
    // known.
    QVERIFY(!isDocumentWindowFor(editor.get(), QStringLiteral("b.fix")));
    QVERIFY(!isDocumentWindowFor(editor.get(), QStringLiteral("b.txt")));
    // The type is found, but its class has no invokable default constructor, so the result is
    // null.
    QVERIFY(!findDocumentType(QStringLiteral("a.fix"))->createWindow());
}

void TestDocumentType::saveFiltersFollowTheWindowClass()
{
    EditorWindow editor;
    const DocumentFilters filters = documentFileFilters(&editor);
    // lower has the same window class but is not marked for saving, so only the suffix of upper is
    // listed, in the spelling it was registered with.
    QCOMPARE(filters.suffixes, QStringList{QStringLiteral(".ABC")});
    QCOMPARE(filters.description(QStringLiteral(".ABC")), QStringLiteral("Upper"));

    OtherWindow other;
    QVERIFY(documentFileFilters(&other).suffixes.isEmpty());
    QVERIFY(documentFileFilters(&other).descriptions.isEmpty());
}

QTEST_MAIN(TestDocumentType)
#include "tst_documenttype.moc"
