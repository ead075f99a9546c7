#include "interop/rendersocket.h"

#include "interop/md5.h"
#include "interop/utf16text.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace Interop {

namespace {

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isPrivateFolder(const std::string &path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // Check through a descriptor, so that what is checked is what gets
    // tightened even if the name is swapped meanwhile.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status{};
    bool ok = fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
    if (ok && (status.st_mode & 077) != 0)
        ok = fchmod(fd, 0700) == 0;
    close(fd);
    return ok;
}

std::string pathInSocketFolder(std::string_view name, std::string_view suffix)
{
    if (!isValidRenderSocketName(name))
        return {};
    const std::string folder = ensureRenderSocketFolder();
    if (folder.empty())
        return {};
    std::string path = folder + '/';
    path += name;
    path += suffix;
    // The lock file must fit as well as the socket, so both are held to the
    // socket's limit.
    if (path.size() - suffix.size() >= sizeof(sockaddr_un::sun_path))
        return {};
    return path;
}

} // namespace

std::string userSidText()
{
    return "S-1-22-1-" + std::to_string(geteuid());
}

std::string defaultRenderSocketName()
{
    return std::string(renderSocketPrefix) + userSidText();
}

std::string renderSocketName(std::string_view helperPath)
{
    const std::u16string units = utf8ToUtf16(helperPath);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * units.size());
    for (char16_t unit : units) {
        bytes.push_back(std::uint8_t(unit));
        bytes.push_back(std::uint8_t(unit >> 8));
    }
    return defaultRenderSocketName() + '-' + Md5::hexDigest(bytes).substr(0, 16);
}

bool isValidRenderSocketName(std::string_view name)
{
    const std::string defaultName = defaultRenderSocketName();
    if (name == defaultName)
        return true;
    if (name.size() <= defaultName.size() + 1 || name.substr(0, defaultName.size()) != defaultName
        || name[defaultName.size()] != '-')
        return false;
    for (char c : name.substr(defaultName.size() + 1)) {
        if (!isAsciiLetterOrDigit(c))
            return false;
    }
    return true;
}

std::string renderSocketFolderPath()
{
    const char *runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeFolder && runtimeFolder[0] == '/')
        return std::string(runtimeFolder) + "/hemloom";
    return "/tmp/hemloom-" + std::to_string(geteuid());
}

std::string ensureRenderSocketFolder()
{
    std::string path = renderSocketFolderPath();
    return isPrivateFolder(path) ? path : std::string();
}

std::string renderSocketPath(std::string_view name)
{
    return pathInSocketFolder(name, {});
}

std::string renderLockFilePath(std::string_view name)
{
    return pathInSocketFolder(name, ".lock");
}

bool peerIsSameUser(int fd)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return false;
    return credentials.uid == geteuid();
}

} // namespace Interop
