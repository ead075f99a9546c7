// Loads the extension module as a file manager would (dlopen, the two
// exports, the class factory), hands it one design file as a stream and
// saves the bitmap it returns as a PNG.
//
//   shellexthost <module> thumbnail <design> <output.png>
//   shellexthost <module> preview <design> <output.png> <pane width> <pane height>
//
// Prints the result codes, the bitmap's size and how many child processes
// the host has once the extension returned (a file manager must not be left
// with any); exits 0 when a bitmap was saved, 1 when the extension gave none,
// 2 on a usage or loading error.
#include "interop/utf16text.h"
#include "shellext/comtypes.h"
#include "shellext/hostwindow.h"
#include "shellext/memorystream.h"

#include <png.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool savePng(const char *path, int width, int height, const std::uint8_t *pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&image, path, 0, pixels, width * 4, nullptr) != 0;
}

// Processes whose parent is this one, running or ended but not collected.
int childProcessCount()
{
    DIR *processes = opendir("/proc");
    if (!processes)
        return -1;
    int count = 0;
    while (const dirent *entry = readdir(processes)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        // A process may end while it is read, which fails the read (ESRCH):
        // read plainly and pass over what could not be read.
        const int fd = ::open((std::string("/proc/") + entry->d_name + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char buffer[1024];
        const ssize_t length = ::read(fd, buffer, sizeof buffer - 1);
        ::close(fd);
        if (length <= 0)
            continue;
        const std::string line(buffer, std::size_t(length));
        // "pid (name) state ppid ...": the name may hold anything, even ")".
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos)
            continue;
        char state = 0;
        long parent = 0;
        if (std::sscanf(line.c_str() + nameEnd + 1, " %c %ld", &state, &parent) == 2 && parent == long(getpid()))
            ++count;
    }
    closedir(processes);
    return count;
}

ShellExt::MemoryStream *openDesign(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return new ShellExt::MemoryStream(Interop::utf8ToUtf16(path), std::move(bytes));
}

int thumbnail(Com::IClassFactory *factory, Com::IStream *stream, const char *output)
{
    Com::IInitializeWithStream *object = nullptr;
    Com::HRESULT result = factory->CreateInstance(nullptr, Com::IID_IInitializeWithStream,
                                                  reinterpret_cast<void **>(&object));
    if (!Com::succeeded(result))
        return std::printf("create 0x%08x\n", unsigned(result)), 2;
    result = object->Initialize(stream, 0);
    std::printf("initialize 0x%08x\n", unsigned(result));
    Com::IThumbnailProvider *provider = nullptr;
    object->QueryInterface(Com::IID_IThumbnailProvider, reinterpret_cast<void **>(&provider));
    object->Release();
    Com::HBITMAP bitmap = nullptr;
    Com::WTS_ALPHATYPE alpha = Com::WTSAT_UNKNOWN;
    result = provider->GetThumbnail(256, &bitmap, &alpha);
    provider->Release();
    std::printf("thumbnail 0x%08x alpha %u\n", unsigned(result), unsigned(alpha));
    if (!bitmap)
        return 1;
    std::printf("size %dx%d\n", bitmap->width, bitmap->height);
    const bool saved = savePng(output, bitmap->width, bitmap->height, bitmap->pixels);
    Com::deleteBitmap(bitmap);
    return saved ? 0 : 2;
}

int preview(Com::IClassFactory *factory, Com::IStream *stream, const char *output, int width, int height)
{
    Com::IPreviewHandler *handler = nullptr;
    Com::HRESULT result = factory->CreateInstance(nullptr, Com::IID_IPreviewHandler,
                                                  reinterpret_cast<void **>(&handler));
    if (!Com::succeeded(result))
        return std::printf("create 0x%08x\n", unsigned(result)), 2;
    Com::IInitializeWithStream *initialize = nullptr;
    handler->QueryInterface(Com::IID_IInitializeWithStream, reinterpret_cast<void **>(&initialize));
    result = initialize->Initialize(stream, 0);
    initialize->Release();
    std::printf("initialize 0x%08x\n", unsigned(result));

    const Com::RECT pane{0, 0, width, height};
    ShellExt::HostWindow parent(pane);
    handler->SetWindow(&parent, &pane);
    result = handler->DoPreview();
    std::printf("preview 0x%08x\n", unsigned(result));
    int exitCode = 1;
    if (Com::succeeded(result) && !parent.children().empty()) {
        ShellExt::HostWindow &child = *parent.children().front();
        std::vector<std::uint8_t> pixels(std::size_t(child.width()) * std::size_t(child.height()) * 4);
        Com::PaintSurface surface{child.width(), child.height(), pixels.data()};
        child.paint(surface);
        std::printf("size %dx%d\n", surface.width, surface.height);
        exitCode = savePng(output, surface.width, surface.height, pixels.data()) ? 0 : 2;
    }
    handler->Unload();
    handler->Release();
    return exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <module> thumbnail|preview <design> <output.png> [width height]\n", argv[0]);
        return 2;
    }
    void *module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror()), 2;
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction *>(dlsym(module, "DllGetClassObject"));
    auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction *>(dlsym(module, "DllCanUnloadNow"));
    if (!getClassObject || !canUnloadNow)
        return std::fprintf(stderr, "the module lacks its exports\n"), 2;

    const std::string mode = argv[2];
    const bool isPreview = mode == "preview";
    if (!isPreview && mode != "thumbnail")
        return std::fprintf(stderr, "unknown mode %s\n", argv[2]), 2;
    Com::IClassFactory *factory = nullptr;
    const Com::HRESULT result = getClassObject(isPreview ? Interop::previewHandlerClassId
                                                         : Interop::thumbnailProviderClassId,
                                               Com::IID_IClassFactory, reinterpret_cast<void **>(&factory));
    if (!Com::succeeded(result))
        return std::printf("factory 0x%08x\n", unsigned(result)), 2;
    ShellExt::MemoryStream *stream = openDesign(argv[3]);
    if (!stream)
        return std::fprintf(stderr, "cannot read %s\n", argv[3]), 2;

    int exitCode;
    if (isPreview) {
        if (argc < 7)
            return std::fprintf(stderr, "preview needs the pane's width and height\n"), 2;
        exitCode = preview(factory, stream, argv[4], std::atoi(argv[5]), std::atoi(argv[6]));
    } else {
        exitCode = thumbnail(factory, stream, argv[4]);
    }
    stream->Release();
    std::printf("children %d\n", childProcessCount());
    std::printf("unload 0x%08x\n", unsigned(canUnloadNow()));
    dlclose(module);
    return exitCode;
}
