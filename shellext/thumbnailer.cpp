// The desktop's thumbnailer command: loads the extension module beside it as
// a file manager loads it (the exports, the class factory, the thumbnail
// provider, a stream over the design) and saves the bitmap it returns as a
// PNG, made smaller to fit the size asked for. Links no Qt; the render
// helper the extension may start is a process of its own.
//
//   hemloomZidididaz-thumbnailer <design> <output.png> <size>
//
// Exits 0 with the PNG written; otherwise prints the reason on standard
// error, leaves no output behind and exits 1 (no thumbnail for the design)
// or 2 (a usage, loading or writing error).
#include "interop/regularfile.h"
#include "interop/utf16text.h"
#include "shellext/comtypes.h"

#include <png.h>

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char commandName[] = "hemloomZidididaz-thumbnailer";
constexpr char moduleFileName[] = "hemloomShellExt.so";

int fail(int exitCode, const char *format, const std::string &detail = {}, const std::string &more = {})
{
    std::fprintf(stderr, "%s: ", commandName);
    std::fprintf(stderr, format, detail.c_str(), more.c_str());
    std::fputc('\n', stderr);
    return exitCode;
}

// The design file as the extension reads it: its name and size from Stat,
// its bytes read as asked, never more than the file holds.
class FileStream final : public Com::IStream
{
public:
    FileStream(int fd, std::u16string name, std::uint64_t size)
        : m_fd(fd), m_name(std::move(name)), m_size(size)
    {
    }

    Com::HRESULT QueryInterface(Com::REFIID riid, void **ppv) override
    {
        if (!ppv)
            return Com::E_POINTER;
        if (riid == Com::IID_IUnknown || riid == Com::IID_IStream) {
            *ppv = static_cast<Com::IStream *>(this);
            AddRef();
            return Com::S_OK;
        }
        *ppv = nullptr;
        return Com::E_NOINTERFACE;
    }
    Com::ULONG AddRef() override { return ++m_references; }
    Com::ULONG Release() override
    {
        const Com::ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    Com::HRESULT Read(void *buffer, Com::ULONG size, Com::ULONG *read) override
    {
        std::size_t total = 0;
        while (total < size) {
            const ssize_t got = ::read(m_fd, static_cast<char *>(buffer) + total, size - total);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return Com::E_FAIL;
            if (got == 0)
                break;
            total += std::size_t(got);
        }
        if (read)
            *read = Com::ULONG(total);
        return total == size ? Com::S_OK : Com::S_FALSE;
    }

    Com::HRESULT Stat(Com::STATSTG *statistics, Com::DWORD flags) override
    {
        if (!statistics)
            return Com::E_POINTER;
        statistics->pwcsName = nullptr;
        if (flags != Com::STATFLAG_NONAME) {
            const std::size_t bytes = (m_name.size() + 1) * sizeof(char16_t);
            statistics->pwcsName = static_cast<char16_t *>(Com::taskMemAlloc(bytes));
            if (!statistics->pwcsName)
                return Com::E_OUTOFMEMORY;
            std::memcpy(statistics->pwcsName, m_name.c_str(), bytes);
        }
        statistics->cbSize = m_size;
        return Com::S_OK;
    }

private:
    ~FileStream() { ::close(m_fd); }

    std::atomic<Com::ULONG> m_references{1};
    int m_fd;
    std::u16string m_name;
    std::uint64_t m_size;
};

std::string moduleBesideThisProgram()
{
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || std::size_t(length) >= path.size())
        return moduleFileName;
    path.resize(std::size_t(length));
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash + 1) + moduleFileName;
}

// The size asked for: a whole number of pixels from 1 to 16384.
int parseSize(const char *text)
{
    char *end = nullptr;
    errno = 0;
    const long size = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || size < 1 || size > 16384)
        return 0;
    return int(size);
}

// The bitmap made smaller, never larger, so that its longer side fits
// `size`: each pixel is the average of the source pixels it covers, taken
// with premultiplied alpha so that transparent pixels lend no colour.
std::vector<std::uint8_t> fitInto(const Com::Bitmap &bitmap, int size, int &width, int &height)
{
    const int sourceWidth = bitmap.width;
    const int sourceHeight = bitmap.height;
    const int longer = std::max(sourceWidth, sourceHeight);
    const std::uint8_t *source = bitmap.pixels;
    if (longer <= size) {
        width = sourceWidth;
        height = sourceHeight;
        return {source, source + std::size_t(width) * std::size_t(height) * 4};
    }
    width = std::max(1, int((std::int64_t(sourceWidth) * size + longer / 2) / longer));
    height = std::max(1, int((std::int64_t(sourceHeight) * size + longer / 2) / longer));
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        const int top = int(std::int64_t(y) * sourceHeight / height);
        const int bottom = std::max(top + 1, int((std::int64_t(y) + 1) * sourceHeight / height));
        for (int x = 0; x < width; ++x) {
            const int left = int(std::int64_t(x) * sourceWidth / width);
            const int right = std::max(left + 1, int((std::int64_t(x) + 1) * sourceWidth / width));
            std::uint64_t blue = 0, green = 0, red = 0, alpha = 0;
            for (int sy = top; sy < bottom; ++sy) {
                const std::uint8_t *pixel = source + (std::size_t(sy) * std::size_t(sourceWidth) + std::size_t(left)) * 4;
                for (int sx = left; sx < right; ++sx, pixel += 4) {
                    blue += std::uint64_t(pixel[0]) * pixel[3];
                    green += std::uint64_t(pixel[1]) * pixel[3];
                    red += std::uint64_t(pixel[2]) * pixel[3];
                    alpha += pixel[3];
                }
            }
            const std::uint64_t count = std::uint64_t(bottom - top) * std::uint64_t(right - left);
            std::uint8_t *out = pixels.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
            if (alpha != 0) {
                out[0] = std::uint8_t((blue + alpha / 2) / alpha);
                out[1] = std::uint8_t((green + alpha / 2) / alpha);
                out[2] = std::uint8_t((red + alpha / 2) / alpha);
            }
            out[3] = std::uint8_t((alpha + count / 2) / count);
        }
    }
    return pixels;
}

// Encodes the PNG in memory, then writes it into `output`. A file manager
// may have made that file already and read it through the handle it keeps,
// so the file is written in place, never replaced. A file this command made
// is removed again when writing fails.
bool writePng(const std::string &output, int width, int height, const std::vector<std::uint8_t> &pixels,
              std::string &error)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), width * 4, nullptr)) {
        error = image.message;
        return false;
    }
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), width * 4, nullptr)) {
        error = image.message;
        return false;
    }

    // A FIFO in its place (which would wait for a reader) fails at once.
    const Interop::OpenedFile opened = Interop::openRegularFileForWriting(output, Interop::WriteStart::Empty, 0600);
    if (opened.fd < 0) {
        error = opened.error ? std::strerror(opened.error) : "not a regular file";
        return false;
    }
    const bool created = opened.created;
    const int fd = opened.fd;
    std::size_t written = 0;
    while (written < size) {
        const ssize_t count = ::write(fd, png.data() + written, size - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        written += std::size_t(count);
    }
    if (written != size) {
        // Half a PNG is no thumbnail: a file this command made goes, the
        // caller's own is emptied.
        error = std::strerror(errno);
        if (created)
            ::unlink(output.c_str());
        else if (::ftruncate(fd, 0) != 0)
            error += ", and the output could not be emptied";
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        if (created)
            ::unlink(output.c_str());
        return false;
    }
    return true;
}

// A sandbox (GNOME runs thumbnailers in one) may pass the session's runtime
// folder on without showing it. The extension and the render helper it
// starts then meet in a private folder of this run instead, in the
// sandbox's own /tmp; the folder is removed again at the end, and the
// helper, which no later run can reach there, ends once its socket is gone.
class SandboxRuntimeFolder
{
public:
    SandboxRuntimeFolder()
    {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        struct stat status{};
        if (!runtime || runtime[0] != '/' || (::stat(runtime, &status) == 0 && S_ISDIR(status.st_mode)))
            return;
        std::string folder = "/tmp/hemloom-thumbnailer-XXXXXX";
        if (::mkdtemp(folder.data()) && ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1) == 0)
            m_folder = folder;
    }
    ~SandboxRuntimeFolder()
    {
        if (!m_folder.empty())
            removeTree(m_folder);
    }

private:
    static void removeTree(const std::string &path)
    {
        if (DIR *folder = ::opendir(path.c_str())) {
            while (const dirent *entry = ::readdir(folder)) {
                const std::string name = entry->d_name;
                if (name == "." || name == "..")
                    continue;
                const std::string child = path + '/' + name;
                struct stat status{};
                if (::lstat(child.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
                    removeTree(child);
                else
                    ::unlink(child.c_str());
            }
            ::closedir(folder);
        }
        ::rmdir(path.c_str());
    }

    std::string m_folder;
};

// What the provider says about why it gave no thumbnail (the reader's
// message, nothing to draw); empty when it says nothing.
std::string reasonForNoThumbnail(Com::IThumbnailProvider *provider)
{
    Com::IHemloomFailureDescription *failure = nullptr;
    if (!Com::succeeded(provider->QueryInterface(Com::IID_IHemloomFailureDescription,
                                                 reinterpret_cast<void **>(&failure)))
        || !failure)
        return {};
    char16_t *description = nullptr;
    std::string reason;
    if (failure->GetDescription(&description) == Com::S_OK && description)
        reason = Interop::utf16ToUtf8(description);
    Com::taskMemFree(description);
    failure->Release();
    return reason;
}

// Asks a new thumbnail provider of the module for the design's bitmap;
// null with the reason in `error` when there is none.
Com::HBITMAP thumbnailOf(Com::IClassFactory *factory, Com::IStream *stream, int size, std::string &error)
{
    Com::IInitializeWithStream *object = nullptr;
    Com::HRESULT result = factory->CreateInstance(nullptr, Com::IID_IInitializeWithStream,
                                                  reinterpret_cast<void **>(&object));
    char code[16];
    if (!Com::succeeded(result) || !object) {
        std::snprintf(code, sizeof code, "0x%08x", unsigned(result));
        error = std::string("the extension made no thumbnail provider (") + code + ")";
        return nullptr;
    }
    result = object->Initialize(stream, 0);
    Com::IThumbnailProvider *provider = nullptr;
    if (Com::succeeded(result))
        result = object->QueryInterface(Com::IID_IThumbnailProvider, reinterpret_cast<void **>(&provider));
    object->Release();
    if (!Com::succeeded(result) || !provider) {
        std::snprintf(code, sizeof code, "0x%08x", unsigned(result));
        error = std::string("the extension refused the design (") + code + ")";
        return nullptr;
    }
    Com::HBITMAP bitmap = nullptr;
    Com::WTS_ALPHATYPE alpha = Com::WTSAT_UNKNOWN;
    result = provider->GetThumbnail(std::uint32_t(size), &bitmap, &alpha);
    if (!Com::succeeded(result) || !bitmap || bitmap->width < 1 || bitmap->height < 1) {
        if (bitmap)
            Com::deleteBitmap(bitmap);
        error = reasonForNoThumbnail(provider);
        if (error.empty()) {
            std::snprintf(code, sizeof code, "0x%08x", unsigned(result));
            error = std::string("the extension gave no thumbnail (") + code + ")";
        }
        bitmap = nullptr;
    }
    provider->Release();
    return bitmap;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return fail(2, "usage: %s <design> <output.png> <size>", commandName);
    const std::string input = argv[1];
    const std::string output = argv[2];
    const int size = parseSize(argv[3]);
    if (size == 0)
        return fail(2, "the size \"%s\" is no number of pixels from 1 to 16384", argv[3]);

    const Interop::OpenedFile design = Interop::openRegularFile(input);
    if (design.fd < 0)
        return fail(1, "cannot read %s: %s", input, design.error ? std::strerror(design.error) : "not a regular file");
    auto *stream = new FileStream(design.fd, Interop::utf8ToUtf16(input), design.size);
    const SandboxRuntimeFolder runtimeFolder;

    const std::string modulePath = moduleBesideThisProgram();
    void *module = ::dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        stream->Release();
        return fail(2, "cannot load the extension: %s", ::dlerror());
    }
    auto getClassObject = reinterpret_cast<DllGetClassObjectFunction *>(::dlsym(module, "DllGetClassObject"));
    auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction *>(::dlsym(module, "DllCanUnloadNow"));
    Com::IClassFactory *factory = nullptr;
    if (!getClassObject || !canUnloadNow
        || !Com::succeeded(getClassObject(Interop::thumbnailProviderClassId, Com::IID_IClassFactory,
                                          reinterpret_cast<void **>(&factory)))
        || !factory) {
        stream->Release();
        ::dlclose(module);
        return fail(2, "%s offers no thumbnail provider", modulePath);
    }

    std::string error;
    Com::HBITMAP bitmap = thumbnailOf(factory, stream, size, error);
    factory->Release();
    stream->Release();
    int exitCode = 0;
    if (!bitmap) {
        exitCode = fail(1, "no thumbnail for %s: %s", input, error);
    } else {
        int width = 0;
        int height = 0;
        const std::vector<std::uint8_t> pixels = fitInto(*bitmap, size, width, height);
        Com::deleteBitmap(bitmap);
        if (!writePng(output, width, height, pixels, error))
            exitCode = fail(2, "cannot write %s: %s", output, error);
    }
    // Objects left alive would be a fault of the module; it stays loaded then.
    if (canUnloadNow() == Com::S_OK)
        ::dlclose(module);
    return exitCode;
}
