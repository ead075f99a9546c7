/*
 * Drives the extension's class factory and the thumbnail and preview objects it makes, in-process
 * and through their COM interfaces. initTestCase first points the settings and runtime folders
 * into a temporary home; storePreview then puts PNGs there under the digest of a design's bytes,
 * which is where the objects look for a finished picture. One test instead lets a FakeRenderServer
 * answer, to provoke a failure. The module's object and lock counts are shared by the whole
 * process, so a test that leaks a reference also breaks the unload checks of later ones.
 */
#include "fakerenderserver.h"
#include "shellext/hostwindow.h"
#include "shellext/memorystream.h"
#include "shellext/module.h"
#include "shellext/renderhelperclient.h"
#include "shellext/shellextsettings.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The fill's red value of 200 is what previewRendersOncePerStream looks for in the painted pane.
std::vector<std::uint8_t> pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(200, 0, 0));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {data.begin(), data.end()};
}

// Returns an object whose one reference belongs to the caller, or null when the class or the
// interface is refused. Interface must be the type that iid names, since the cast through void **
// checks nothing. The factory is not released here: it is static and ignores its reference count.
template<typename Interface>
Interface *create(const Com::GUID &clsid, const Com::GUID &iid)
{
    Com::IClassFactory *factory = nullptr;
    if (ShellExt::getClassObject(clsid, Com::IID_IClassFactory, reinterpret_cast<void **>(&factory)) != Com::S_OK)
        return nullptr;
    Interface *object = nullptr;
    factory->CreateInstance(nullptr, iid, reinterpret_cast<void **>(&object));
    return object;
}

// Gives the object its stream through IInitializeWithStream, which it must offer, as the pointer
// is used unchecked. The stream reference made here is dropped straight after the call, so an
// object that wants the stream later has to hold its own.
template<typename Interface>
Com::HRESULT initialize(Interface *object, const std::vector<std::uint8_t> &bytes, std::u16string name = u"rose.pes")
{
    Com::IInitializeWithStream *initialize = nullptr;
    object->QueryInterface(Com::IID_IInitializeWithStream, reinterpret_cast<void **>(&initialize));
    auto *stream = new ShellExt::MemoryStream(std::move(name), bytes);
    const Com::HRESULT result = initialize->Initialize(stream, 0);
    stream->Release();
    initialize->Release();
    return result;
}

// A site that counts its references and answers as a preview frame.
class Site final : public Com::IPreviewHandlerFrame
{
public:
    // Starts at 1 for the test's own hold, so a reading of 1 means that the handler has given
    // everything back.
    int references = 1;
    int translated = 0;
    Com::HRESULT QueryInterface(Com::REFIID riid, void **ppv) override
    {
        if (riid == Com::IID_IUnknown || riid == Com::IID_IPreviewHandlerFrame) {
            *ppv = this;
            ++references;
            return Com::S_OK;
        }
        *ppv = nullptr;
        return Com::E_NOINTERFACE;
    }
    Com::ULONG AddRef() override { return Com::ULONG(++references); }
    // Deletes nothing at zero, because a Site lives on the test's stack; the number is only there
    // to be compared.
    Com::ULONG Release() override { return Com::ULONG(--references); }
    Com::HRESULT TranslateAccelerator(Com::MSG *) override { return ++translated, Com::S_OK; }
};

} // namespace

class TestClassFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void getClassObject_data();
    void getClassObject();
    void factoryIsStaticAndAnswersItsInterfaces();
    void createInstanceOfAnUnknownInterfaceLeavesNothing();
    void canUnloadFollowsObjectsAndLocks();
    void unlockWithoutLockChangesNothing();
    void interfacesOfOneObjectAnswerAlike();
    void thumbnailIsTheCachedPreviewWithBorder();
    void failureIsToldOnlyThroughItsOwnInterface_data();
    void failureIsToldOnlyThroughItsOwnInterface();
    void previewRendersOncePerStream();
    void releasingAShowingPreviewFreesEverything();
    void siteAndAccelerators();

private:
    void storePreview(const std::vector<std::uint8_t> &design, const std::vector<std::uint8_t> &png);

    // Shared by all tests and removed with the test object. Previews stored by one test stay for
    // the next, so each test uses design bytes of its own.
    QTemporaryDir m_home;
};

void TestClassFactory::initTestCase()
{
    // Both variables are set before the first call into the module, so that whatever it derives
    // from them lies in the temporary home and not in the user's folders.
    setenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/config").constData(), 1);
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()).constData(), 1);
    QSettings settings(QString::fromStdString(ShellExt::settingsFilePath()), QSettings::IniFormat);
    // Reaches the disk when settings is destroyed at the end of this function, before the first
    // test runs.
    settings.setValue("applicationDataPath", m_home.path() + "/data");
    // QFile creates files but not folders, so storePreview relies on this one being there.
    QVERIFY(QDir().mkpath(m_home.path() + "/data/previews"));
}

void TestClassFactory::storePreview(const std::vector<std::uint8_t> &design, const std::vector<std::uint8_t> &png)
{
    // The name comes from the content alone, so a stream with the same bytes finds this picture
    // whatever the stream is called.
    QFile file(m_home.path() + "/data/previews/" + QString::fromStdString(ShellExt::contentDigest(design)) + ".png");
    // On failure this leaves only storePreview; the calling test runs on without its picture.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(png.data()), qint64(png.size()));
}

void TestClassFactory::getClassObject_data()
{
    // An index into the ids array of the test: 0 is an interface id that names no class, 1 the
    // thumbnail class, 2 the preview class.
    QTest::addColumn<int>("clsid");
    QTest::addColumn<bool>("withPointer");
    QTest::addColumn<int>("result");
    // With both arguments wrong the class is reported, not the pointer, so the class has to be
    // checked first.
    QTest::newRow("unknown class without pointer") << 0 << false << int(Com::CLASS_E_CLASSNOTAVAILABLE);
    QTest::newRow("unknown class") << 0 << true << int(Com::CLASS_E_CLASSNOTAVAILABLE);
    QTest::newRow("thumbnail class without pointer") << 1 << false << int(Com::E_POINTER);
    QTest::newRow("preview class without pointer") << 2 << false << int(Com::E_POINTER);
    QTest::newRow("thumbnail class") << 1 << true << int(Com::S_OK);
}

void TestClassFactory::getClassObject()
{
    QFETCH(int, clsid);
    QFETCH(bool, withPointer);
    QFETCH(int, result);
    const Com::GUID ids[] = {Com::IID_IStream, Interop::thumbnailProviderClassId, Interop::previewHandlerClassId};
    // Starts non-null so that a refusal which leaves the pointer untouched is caught: the module
    // must write null on failure.
    void *object = reinterpret_cast<void *>(1);
    QCOMPARE(ShellExt::getClassObject(ids[clsid], Com::IID_IClassFactory, withPointer ? &object : nullptr),
             Com::HRESULT(result));
    if (withPointer)
        QCOMPARE(object != nullptr, result == Com::S_OK);
}

void TestClassFactory::factoryIsStaticAndAnswersItsInterfaces()
{
    void *first = nullptr;
    void *second = nullptr;
    QCOMPARE(ShellExt::getClassObject(Interop::previewHandlerClassId, Com::IID_IClassFactory, &first), Com::S_OK);
    QCOMPARE(ShellExt::getClassObject(Interop::previewHandlerClassId, Com::IID_IUnknown, &second), Com::S_OK);
    QCOMPARE(first, second);
    auto *factory = static_cast<Com::IClassFactory *>(first);
    // Only two references were handed out above, yet five releases leave the count at 1. The
    // factory is never destroyed by its callers.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(factory->Release(), Com::ULONG(1));
    void *other = reinterpret_cast<void *>(1);
    QCOMPARE(factory->QueryInterface(Com::IID_IStream, &other), Com::E_NOINTERFACE);
    QCOMPARE(other, nullptr);
    QCOMPARE(ShellExt::getClassObject(Interop::previewHandlerClassId, Com::IID_IStream, &other), Com::E_NOINTERFACE);
    // A non-null first argument asks for aggregation, which the factory refuses; any object would
    // do as the outer one, so it is handed itself.
    QCOMPARE(factory->CreateInstance(factory, Com::IID_IUnknown, &other), Com::CLASS_E_NOAGGREGATION);
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_OK);
}

void TestClassFactory::createInstanceOfAnUnknownInterfaceLeavesNothing()
{
    Com::IClassFactory *factory = nullptr;
    ShellExt::getClassObject(Interop::thumbnailProviderClassId, Com::IID_IClassFactory, reinterpret_cast<void **>(&factory));
    void *object = reinterpret_cast<void *>(1);
    // The thumbnail class does not offer this interface. Whatever was built to answer the request
    // must be destroyed again, which the count of 0 below confirms.
    QCOMPARE(factory->CreateInstance(nullptr, Com::IID_IPreviewHandler, &object), Com::E_NOINTERFACE);
    QCOMPARE(object, nullptr);
    QCOMPARE(ShellExt::objectCount().load(), 0);
}

void TestClassFactory::canUnloadFollowsObjectsAndLocks()
{
    Com::IClassFactory *factory = nullptr;
    ShellExt::getClassObject(Interop::thumbnailProviderClassId, Com::IID_IClassFactory, reinterpret_cast<void **>(&factory));
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_OK);
    factory->LockServer(true);
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_FALSE);
    auto *object = create<Com::IThumbnailProvider>(Interop::thumbnailProviderClassId, Com::IID_IThumbnailProvider);
    QVERIFY(object);
    factory->LockServer(false);
    // The lock is gone, so from here the living object alone keeps the module loaded.
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_FALSE);
    QCOMPARE(object->AddRef(), Com::ULONG(2));
    QCOMPARE(object->Release(), Com::ULONG(1));
    // Dropping the extra reference is not the end of the object; only the release that reaches 0
    // makes the module unloadable.
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_FALSE);
    QCOMPARE(object->Release(), Com::ULONG(0));
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_OK);
}

void TestClassFactory::unlockWithoutLockChangesNothing()
{
    Com::IClassFactory *factory = nullptr;
    ShellExt::getClassObject(Interop::previewHandlerClassId, Com::IID_IClassFactory, reinterpret_cast<void **>(&factory));
    // Nothing held: surplus unlocks leave the module unloadable.
    QCOMPARE(factory->LockServer(false), Com::S_OK);
    QCOMPARE(factory->LockServer(false), Com::S_OK);
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_OK);
    // and do not cancel an object that is still alive,
    auto *object = create<Com::IPreviewHandler>(Interop::previewHandlerClassId, Com::IID_IPreviewHandler);
    QVERIFY(object);
    factory->LockServer(false);
    // If locks and objects shared one plain counter, the surplus unlock would take it from 1 to 0
    // and the module could be unloaded under a live object.
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_FALSE);
    QCOMPARE(object->Release(), Com::ULONG(0));
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_OK);
    // nor a later lock.
    factory->LockServer(true);
    // Three surplus unlocks came before this lock. A counter that had followed them to -3 would
    // now stand at -2 instead of 1.
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_FALSE);
    factory->LockServer(false);
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_OK);
}

void TestClassFactory::interfacesOfOneObjectAnswerAlike()
{
    auto *handler = create<Com::IPreviewHandler>(Interop::previewHandlerClassId, Com::IID_IPreviewHandler);
    Com::IOleWindow *window = nullptr;
    Com::IObjectWithSite *withSite = nullptr;
    Com::IUnknown *identity = nullptr;
    Com::IUnknown *identityAgain = nullptr;
    QCOMPARE(handler->QueryInterface(Com::IID_IOleWindow, reinterpret_cast<void **>(&window)), Com::S_OK);
    // Asked through window rather than handler, since every interface of an object must lead to
    // all the others.
    QCOMPARE(window->QueryInterface(Com::IID_IObjectWithSite, reinterpret_cast<void **>(&withSite)), Com::S_OK);
    QCOMPARE(handler->QueryInterface(Com::IID_IUnknown, reinterpret_cast<void **>(&identity)), Com::S_OK);
    QCOMPARE(withSite->QueryInterface(Com::IID_IUnknown, reinterpret_cast<void **>(&identityAgain)), Com::S_OK);
    // COM promises equal pointers only for IUnknown, which makes this the test for two interfaces
    // belonging to one object.
    QCOMPARE(identity, identityAgain);
    void *none = reinterpret_cast<void *>(1);
    QCOMPARE(withSite->QueryInterface(Com::IID_IThumbnailProvider, &none), Com::E_NOINTERFACE);
    QCOMPARE(none, nullptr);
    // Each of the four successful queries added a reference to the same object. With these
    // returned, the handler's own is the last and its release gives 0.
    for (Com::IUnknown *part : std::initializer_list<Com::IUnknown *>{window, withSite, identity, identityAgain})
        part->Release();
    QCOMPARE(handler->Release(), Com::ULONG(0));
    QCOMPARE(ShellExt::objectCount().load(), 0);
}

void TestClassFactory::thumbnailIsTheCachedPreviewWithBorder()
{
    const std::vector<std::uint8_t> design = {'c', 'a', 'c', 'h', 'e', 'd'};
    storePreview(design, pngOf(40, 30));
    auto *provider = create<Com::IThumbnailProvider>(Interop::thumbnailProviderClassId, Com::IID_IThumbnailProvider);
    QCOMPARE(initialize(provider, design), Com::S_OK);
    // A thumbnail object takes one stream for life, even when the second has the same bytes.
    QCOMPARE(initialize(provider, design), Com::E_ALREADY_INITIALIZED);
    QCOMPARE(provider->GetThumbnail(32, nullptr, nullptr), Com::E_POINTER);
    // One size below and one above the picture. Both give 44 x 34, the 40 x 30 preview with two
    // pixels added on each side, so the requested size does not scale it.
    for (std::uint32_t cx : {32u, 1024u}) {
        Com::HBITMAP bitmap = nullptr;
        Com::WTS_ALPHATYPE alpha = Com::WTSAT_UNKNOWN;
        QCOMPARE(provider->GetThumbnail(cx, &bitmap, &alpha), Com::S_OK);
        QCOMPARE(alpha, Com::WTSAT_ARGB);
        QCOMPARE(bitmap->width, 40 + 2 * 2);
        QCOMPARE(bitmap->height, 30 + 2 * 2);
        // Every successful call hands over a bitmap that the caller must free, hence inside the
        // loop.
        Com::deleteBitmap(bitmap);
    }
    provider->Release();
}

void TestClassFactory::failureIsToldOnlyThroughItsOwnInterface_data()
{
    QTest::addColumn<bool>("systemInterface");
    QTest::addColumn<int>("result");
    // Its first slot is GetGUID and its texts are BSTRs: a host that called
    // it on the thumbnail object would call the wrong method.
    QTest::newRow("the system's IErrorInfo") << true << int(Com::E_NOINTERFACE);
    QTest::newRow("the failure description of our own") << false << int(Com::S_OK);
}

void TestClassFactory::failureIsToldOnlyThroughItsOwnInterface()
{
    QFETCH(bool, systemInterface);
    QFETCH(int, result);
    auto *provider = create<Com::IThumbnailProvider>(Interop::thumbnailProviderClassId, Com::IID_IThumbnailProvider);
    // No preview is stored for these bytes, so the object has to turn to the render helper.
    QCOMPARE(initialize(provider, {'n', 'o', 't', 'h', 'i', 'n', 'g'}), Com::S_OK);
    {
        // The helper of the module's folder answers "nothing to draw".
        FakeRenderServer helper(Interop::renderSocketName(ShellExt::helperPath()), {1, 2, 1, 0, 0, 0, 2});
        // The socket must accept connections before GetThumbnail asks for a render. Leaving this
        // block joins the server's thread and removes the socket; the failure is then read from
        // the object alone.
        QVERIFY(helper.listening());
        Com::HBITMAP bitmap = nullptr;
        Com::WTS_ALPHATYPE alpha = Com::WTSAT_UNKNOWN;
        QCOMPARE(provider->GetThumbnail(64, &bitmap, &alpha), Com::E_FAIL);
        QCOMPARE(bitmap, nullptr);
    }

    const Com::GUID &iid = systemInterface ? Com::IID_IErrorInfo : Com::IID_IHemloomFailureDescription;
    void *answered = reinterpret_cast<void *>(1);
    QCOMPARE(provider->QueryInterface(iid, &answered), Com::HRESULT(result));
    if (result != Com::S_OK) {
        QCOMPARE(answered, nullptr);
    } else {
        // A plain cast from void * is right only because the query was made for exactly this
        // interface.
        auto *failure = static_cast<Com::IHemloomFailureDescription *>(answered);
        char16_t *description = nullptr;
        QCOMPARE(failure->GetDescription(&description), Com::S_OK);
        QCOMPARE(QString::fromStdU16String(description), QStringLiteral("the design has nothing to draw"));
        // The text belongs to the caller, and the query's reference below does too; without that
        // release the provider would not reach 0 at the end.
        Com::taskMemFree(description);
        failure->Release();
    }
    QCOMPARE(provider->Release(), Com::ULONG(0));
}

void TestClassFactory::previewRendersOncePerStream()
{
    const std::vector<std::uint8_t> first = {'f', 'i', 'r', 's', 't'};
    const std::vector<std::uint8_t> second = {'s', 'e', 'c', 'o', 'n', 'd'};
    storePreview(first, pngOf(40, 30));
    storePreview(second, pngOf(20, 20));
    auto *handler = create<Com::IPreviewHandler>(Interop::previewHandlerClassId, Com::IID_IPreviewHandler);
    QCOMPARE(initialize(handler, first), Com::S_OK);
    // A stream alone is not enough: until SetWindow has named a parent there is nowhere to put the
    // preview.
    QCOMPARE(handler->DoPreview(), Com::E_UNEXPECTED);

    const Com::RECT pane{0, 0, 300, 200};
    ShellExt::HostWindow parent(pane);
    QCOMPARE(handler->SetWindow(nullptr, &pane), Com::E_INVALIDARG);
    QCOMPARE(handler->SetWindow(&parent, &pane), Com::S_OK);
    Com::HWND window = nullptr;
    QCOMPARE(handler->DoPreview(), Com::S_OK);
    QCOMPARE(parent.children().size(), std::size_t(1));
    // The parent owns the child, so this pointer is good only until Unload removes it.
    ShellExt::HostWindow *child = parent.children().front().get();
    // Once rendered, the preview no longer needs its file.
    QFile::remove(m_home.path() + "/data/previews/" + QString::fromStdString(ShellExt::contentDigest(first)) + ".png");
    // The picture's file is gone now, so success shows that the first rendering was kept. The same
    // child is used again and merely invalidated, which brings its count to 2.
    QCOMPARE(handler->DoPreview(), Com::S_OK);
    QCOMPARE(parent.children().size(), std::size_t(1));
    QCOMPARE(child->invalidations(), 2);
    // A RECT holds edges, not a size: 110 - 10 gives a width of 100 and 60 - 10 a height of 50.
    const Com::RECT smaller{10, 10, 110, 60};
    QCOMPARE(handler->SetRect(&smaller), Com::S_OK);
    QCOMPARE(child->width(), 100);
    QCOMPARE(child->invalidations(), 3);

    QCOMPARE(handler->SetFocus(), Com::S_OK);
    QCOMPARE(handler->QueryFocus(&window), Com::S_OK);
    QCOMPARE(window, child);

    QCOMPARE(handler->Unload(), Com::S_OK);
    QVERIFY(parent.children().empty());
    QCOMPARE(handler->QueryFocus(&window), Com::E_FAIL);
    QCOMPARE(handler->DoPreview(), Com::E_FAIL); // nothing to show until the next stream
    // Unload lets go of the stream as well, so a preview handler accepts another one, unlike a
    // thumbnail object in use.
    QCOMPARE(initialize(handler, second), Com::S_OK);
    // No new SetWindow is needed: the parent and the smaller rectangle outlast Unload, and the new
    // child is painted at 100 x 50 below.
    QCOMPARE(handler->DoPreview(), Com::S_OK);
    QCOMPARE(parent.children().size(), std::size_t(1));
    std::vector<std::uint8_t> pixels(100 * 50 * 4);
    Com::PaintSurface surface{100, 50, pixels.data()};
    parent.children().front()->paint(surface);
    // The 20 x 20 preview sits unscaled in the middle of the 100 x 50 pane.
    const std::uint8_t *centre = pixels.data() + (25 * 100 + 50) * 4;
    // Pixels are stored blue, green, red, alpha, so index 2 is red. The picture covers columns 40
    // to 59 and rows 15 to 34, and the point at column 50, row 25 lies inside it.
    QCOMPARE(int(centre[2]), 200);
    QCOMPARE(int(centre[1]), 0);
    // The top left corner lies outside the picture and shows the pane's background, whose red is
    // 255 and not 200.
    QCOMPARE(int(pixels[2]), 255);
    QCOMPARE(handler->Release(), Com::ULONG(0));
    QVERIFY(parent.children().empty());
}

void TestClassFactory::releasingAShowingPreviewFreesEverything()
{
    const std::vector<std::uint8_t> design = {'s', 'h', 'o', 'w', 'n'};
    storePreview(design, pngOf(8, 8));
    auto *handler = create<Com::IPreviewHandler>(Interop::previewHandlerClassId, Com::IID_IPreviewHandler);
    Site site;
    Com::IObjectWithSite *withSite = nullptr;
    handler->QueryInterface(Com::IID_IObjectWithSite, reinterpret_cast<void **>(&withSite));
    QCOMPARE(withSite->SetSite(&site), Com::S_OK);
    withSite->Release();
    // withSite is already released, so the second reference is the one the handler keeps on its
    // site.
    QCOMPARE(site.references, 2);
    QCOMPARE(initialize(handler, design), Com::S_OK);
    const Com::RECT pane{0, 0, 50, 50};
    ShellExt::HostWindow parent(pane);
    handler->SetWindow(&parent, &pane);
    QCOMPARE(handler->DoPreview(), Com::S_OK);
    QCOMPARE(parent.children().size(), std::size_t(1));
    // Unload is left out on purpose of the check: the last release alone must remove the child
    // window and give the site back.
    QCOMPARE(handler->Release(), Com::ULONG(0));
    QVERIFY(parent.children().empty());
    QCOMPARE(site.references, 1);
    QCOMPARE(ShellExt::canUnloadNow(), Com::S_OK);
}

void TestClassFactory::siteAndAccelerators()
{
    auto *handler = create<Com::IPreviewHandler>(Interop::previewHandlerClassId, Com::IID_IPreviewHandler);
    Com::IObjectWithSite *withSite = nullptr;
    Com::IOleWindow *window = nullptr;
    handler->QueryInterface(Com::IID_IObjectWithSite, reinterpret_cast<void **>(&withSite));
    handler->QueryInterface(Com::IID_IOleWindow, reinterpret_cast<void **>(&window));
    Com::MSG message;
    // Without a site there is no frame to pass the key to, and S_FALSE tells the host that it was
    // not handled.
    QCOMPARE(handler->TranslateAccelerator(&message), Com::S_FALSE);
    void *got = reinterpret_cast<void *>(1);
    QCOMPARE(withSite->GetSite(Com::IID_IUnknown, &got), Com::E_FAIL);
    QCOMPARE(got, nullptr);
    QCOMPARE(withSite->GetSite(Com::IID_IUnknown, nullptr), Com::E_POINTER);
    // Starts non-null to show that GetWindow writes null, and still succeeds, when no parent
    // window has been set.
    Com::HWND parentWindow = reinterpret_cast<Com::HWND>(1);
    QCOMPARE(window->GetWindow(&parentWindow), Com::S_OK);
    QCOMPARE(parentWindow, nullptr);
    QCOMPARE(window->ContextSensitiveHelp(true), Com::E_NOTIMPL);

    Site site;
    withSite->SetSite(&site);
    QCOMPARE(handler->TranslateAccelerator(&message), Com::S_OK);
    QCOMPARE(site.translated, 1);
    QCOMPARE(site.references, 2); // the frame reference was given back
    // GetSite passes the query on to the site, so the pointer comes with a reference that the test
    // must release.
    QCOMPARE(withSite->GetSite(Com::IID_IPreviewHandlerFrame, &got), Com::S_OK);
    QCOMPARE(got, static_cast<void *>(&site));
    static_cast<Com::IUnknown *>(got)->Release();
    // Clears the site while it still exists; the handler is released later and must not hold a
    // pointer into this stack frame.
    withSite->SetSite(nullptr);
    QCOMPARE(site.references, 1);
    withSite->Release();
    window->Release();
    handler->Release();
}

// Creates no application object, so the module is tested without one, as in a host that does not
// use Qt.
QTEST_APPLESS_MAIN(TestClassFactory)
#include "tst_classfactory.moc"
