#include "tests/support/otheruserconnection.h"

#include "tests/support/childprocess.h"

#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// Runs in the child; the outcome travels as its exit code.
int connectAndSend(const QByteArray &socketPath, const QByteArray &bytes, uid_t uid)
{
    if (seteuid(uid) != 0)
        return int(OtherUserOutcome::NoIdentity);
    setfsuid(0);
    if (int(setfsuid(-1)) != 0)
        return int(OtherUserOutcome::NoIdentity);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return int(OtherUserOutcome::NotConnected);
    // The server may already have closed the connection.
    [[maybe_unused]] const ssize_t sent = send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    char byte;
    // End of stream, or a reset for the unread request.
    return int(read(fd, &byte, 1) <= 0 ? OtherUserOutcome::Closed : OtherUserOutcome::Answered);
}

} // namespace

OtherUserOutcome sendAsOtherUser(const QByteArray &socketPath, const QByteArray &bytes, uid_t uid)
{
    const ChildResult child = runInChild([&] { std::_Exit(connectAndSend(socketPath, bytes, uid)); });
    if (!child.exitedNormally || child.exitCode < 0 || child.exitCode > int(OtherUserOutcome::NoIdentity))
        return OtherUserOutcome::NotConnected;
    return OtherUserOutcome(child.exitCode);
}
