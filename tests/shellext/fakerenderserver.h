// A render server inside the test: listens on the render socket of a name,
// takes one connection, reads the request (or not), answers with the bytes
// it was given and closes.
#pragma once

#include "interop/renderprotocol.h"
#include "interop/rendersocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <vector>

// The socket is bound and listening before the constructor returns, so a client on the test's own
// thread can connect at once while m_thread answers it. Check listening() first; a failed bind is
// reported nowhere else.
class FakeRenderServer
{
public:
    FakeRenderServer(const std::string &name, std::vector<std::uint8_t> reply, bool readRequest = true)
        : m_reply(std::move(reply)), m_readRequest(readRequest)
    {
        const std::string path = Interop::renderSocketPath(name);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        unlink(path.c_str());
        m_server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_listening = bind(m_server, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && listen(m_server, 4) == 0;
        m_path = path;
        // Started last, because serve() reads m_server and m_listening without a lock and both
        // must be set by then.
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeRenderServer()
    {
        // The thread still uses the socket and the members, so it is joined before either goes. If
        // no client ever connects, this takes up to the ten seconds serve() polls for.
        wait();
        close(m_server);
        unlink(m_path.c_str());
    }

    bool listening() const { return m_listening; }
    // Waits until the one connection is over.
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    // What arrived on the connection; call after wait().
    const std::vector<std::uint8_t> &received() const { return m_received; }

private:
    void serve()
    {
        pollfd waiting{m_server, POLLIN, 0};
        if (!m_listening || poll(&waiting, 1, 10000) <= 0)
            return;
        const int connection = accept(m_server, nullptr, nullptr);
        if (connection < 0)
            return;
        Interop::RenderRequest request;
        std::uint8_t buffer[65536];
        // The whole of m_received is parsed again after each read, so a request may arrive in
        // pieces.
        while (m_readRequest && Interop::parseRenderRequest(m_received, request) == Interop::RenderParse::NeedMore) {
            const ssize_t got = read(connection, buffer, sizeof buffer);
            if (got <= 0)
                break;
            m_received.insert(m_received.end(), buffer, buffer + got);
        }
        // send() may take only part of the reply, so the loop resumes at sent. MSG_NOSIGNAL turns
        // a client that hung up into an error instead of a SIGPIPE that would end the test
        // process.
        for (std::size_t sent = 0; sent < m_reply.size();) {
            const ssize_t done = send(connection, m_reply.data() + sent, m_reply.size() - sent, MSG_NOSIGNAL);
            if (done <= 0)
                break;
            sent += std::size_t(done);
        }
        close(connection);
    }

    std::vector<std::uint8_t> m_reply;
    bool m_readRequest;
    int m_server = -1;
    bool m_listening = false;
    std::string m_path;
    std::vector<std::uint8_t> m_received;
    std::thread m_thread;
};
