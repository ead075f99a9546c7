// Stands in for the program's render helper in the extension's tests: it
// serves the render socket named on its command line, answering every
// request with the bytes of "reply.raw" beside it when that file exists,
// else with the PNG in "reply.png" (status 0) or, when that file is missing
// too, status 2. On every start it appends a line to "starts.log" beside it
// naming what its standard input, output and error are, and one to
// "runtime-folders.log" naming the runtime folder it was started in. It
// waits ProgramWaitMs for its first connection, whose host may be held up
// on busy cores, and exits after two idle seconds from then on.
#include "interop/renderprotocol.h"
#include "interop/rendersocket.h"
#include "tests/support/programwaitms.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 3 || std::string(argv[1]) != "--render-server")
        return 1;
    const std::string self = argv[0];
    const std::string folder = self.substr(0, self.find_last_of('/') + 1);
    std::string streams = "start";
    for (int fd = 0; fd < 3; ++fd) {
        char target[PATH_MAX] = "closed";
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        if (length >= 0)
            target[length] = 0;
        streams += ' ';
        streams += target;
    }
    std::ofstream(folder + "starts.log", std::ios::app) << streams << '\n';
    const char *runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    std::ofstream(folder + "runtime-folders.log", std::ios::app) << (runtimeFolder ? runtimeFolder : "") << '\n';
    std::ifstream pngFile(folder + "reply.png", std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(pngFile), std::istreambuf_iterator<char>()};
    std::ifstream rawFile(folder + "reply.raw", std::ios::binary);
    const std::vector<std::uint8_t> raw{std::istreambuf_iterator<char>(rawFile), std::istreambuf_iterator<char>()};

    const std::string path = Interop::renderSocketPath(argv[2]);
    if (path.empty())
        return 1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    unlink(path.c_str());
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || listen(server, 8) != 0)
        return 1;
    int idleMilliseconds = ProgramWaitMs;
    for (;;) {
        pollfd waiting{server, POLLIN, 0};
        if (poll(&waiting, 1, idleMilliseconds) <= 0)
            break;
        idleMilliseconds = 2000;
        const int connection = accept(server, nullptr, nullptr);
        if (connection < 0)
            continue;
        std::vector<std::uint8_t> received;
        Interop::RenderRequest request;
        Interop::RenderParse parse = Interop::RenderParse::NeedMore;
        std::uint8_t buffer[65536];
        while (parse == Interop::RenderParse::NeedMore) {
            const ssize_t got = read(connection, buffer, sizeof buffer);
            if (got <= 0)
                break;
            received.insert(received.end(), buffer, buffer + got);
            parse = Interop::parseRenderRequest(received, request);
        }
        const auto status = png.empty() ? Interop::RenderReplyStatus::Failed : Interop::RenderReplyStatus::Ok;
        auto reply = Interop::encodeRenderReply(status, png);
        if (rawFile.is_open())
            reply = raw;
        if (parse == Interop::RenderParse::Complete && reply)
            (void)!write(connection, reply->data(), reply->size());
        close(connection);
    }
    unlink(path.c_str());
    return 0;
}
