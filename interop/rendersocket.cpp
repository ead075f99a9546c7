/*
 * Builds the names and paths by which a render helper and its clients meet, and checks whose
 * process is at the other end of a connection. Names carry the effective user id, and validity is
 * judged against that same id. A path request checks the name, then ensures the folder, then
 * checks the length; a failure at any step gives an empty string. Nothing is cached here, so the
 * environment and user id are read afresh on each call.
 */
#include "interop/rendersocket.h"

#include "interop/md5.h"
#include "interop/privatefolder.h"
#include "interop/utf16text.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Interop {

namespace {

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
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
    // The dash test keeps user ids apart: for id 100, a name ending in 1000 starts with the
    // default name but has '0' where the dash must be. The size test keeps that index in range and
    // refuses a bare trailing dash.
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
    if (runtimeFolder && runtimeFolder[0] == '/') {
        std::string folder = std::string(runtimeFolder) + "/hemloom";
        // A runtime folder too deep for the sockets' names would leave no
        // way to reach the helper: the private folder in /tmp serves then.
        const std::size_t longestName = std::max(renderSocketName({}).size(), longestInstanceSocketName);
        // The 1 is the slash, and the strict comparison leaves room for the terminating null. For
        // id 1000 the longest name has 45 characters, so "/run/user/1000/hemloom" needs 22 + 1 +
        // 45 = 68.
        if (folder.size() + 1 + longestName < sizeof(sockaddr_un::sun_path))
            return folder;
    }
    return "/tmp/hemloom-" + std::to_string(geteuid());
}

std::string ensureRenderSocketFolder()
{
    std::string path = renderSocketFolderPath();
    return ensurePrivateFolder(path) ? path : std::string();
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
    // Credentials that cannot be read in full count as another user's.
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return false;
    return credentials.uid == geteuid();
}

} // namespace Interop
