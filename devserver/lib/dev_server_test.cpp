#include "devserver/lib/dev_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

namespace Harrowdeck::DevServer {
namespace {

// A burst of connections opened at once (a request queue starting its
// requests in one frame) must all be taken in by the listening socket: a
// dropped handshake costs the client a one-second SYN retry.
// A second server on a port the first listens on must fail to start: the
// system would otherwise split the game's connections between the two.
TEST(DevServer, APortAnotherServerListensOnIsRefused) {
    Server first;
    ASSERT_TRUE(first.Start());
    const int port = first.Port();
    Server second;
    EXPECT_FALSE(second.Start("127.0.0.1", port));
    // Once the first one stops, the port can be taken again at once.
    first.Stop();
    Server third;
    EXPECT_TRUE(third.Start("127.0.0.1", port));
}

TEST(DevServer, ABurstOfConnectionsIsAcceptedWithoutHandshakeRetries) {
    Server server;
    ASSERT_TRUE(server.Start());
    constexpr int Burst = 64;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> sockets;
    for (int i = 0; i < Burst; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0);
        sockets.push_back(fd);
        const int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ASSERT_TRUE(rc == 0 || errno == EINPROGRESS);
    }
    // Wait until every handshake has completed (a dropped SYN completes a
    // second later on its retry).
    std::vector<pollfd> waiting;
    for (const int fd : sockets) waiting.push_back({fd, POLLOUT, 0});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::size_t connected = 0;
    while (connected < waiting.size() && std::chrono::steady_clock::now() < deadline) {
        ASSERT_GE(::poll(waiting.data(), waiting.size(), 100), 0);
        connected = 0;
        for (auto& p : waiting) {
            if (p.revents & POLLOUT) p.events = 0;
            if (p.events == 0) ++connected;
        }
    }
    ASSERT_EQ(connected, waiting.size());
    int retried = 0;
    for (const int fd : sockets) {
        tcp_info info{};
        socklen_t size = sizeof info;
        ASSERT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size), 0);
        if (info.tcpi_total_retrans > 0) ++retried;
        ::close(fd);
    }
    EXPECT_EQ(retried, 0) << "connections whose handshake was retried";
}

// An idle kept-alive connection is closed by the server well within the library's default five
// seconds, so stopping the server (which waits for each idle connection to time out) is quick.
// The wait is bounded below those five seconds.
TEST(DevServer, AnIdleKeptAliveConnectionIsClosedSoon) {
    Server server;
    server.SetRoute("GET", "/ping", [](const RecordedRequest&) {
        Reply reply;
        reply.Body = "pong";
        return reply;
    });
    ASSERT_TRUE(server.Start());
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string request = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
    ASSERT_EQ(::send(fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    // Reads until the answer is in, then until the server closes the connection or the bound passes.
    std::string received;
    bool closed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(4000);
    while (!closed && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closed = true;
        } else {
            received.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // The answer kept the connection (HTTP/1.1 keeps it unless told otherwise), else its closing
    // would say nothing.
    std::string lower = received;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(lower.find("connection: close"), std::string::npos) << received;
    EXPECT_NE(received.find("pong"), std::string::npos) << received;
    EXPECT_TRUE(closed) << "the idle connection was still open after 4 s";
}

}  // namespace
}  // namespace Harrowdeck::DevServer
