#include "devserver/lib/dev_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace Harrowdeck::DevServer {
namespace {

// A burst of connections opened at once (a request queue starting its
// requests in one frame) must all be taken in by the listening socket: a
// dropped handshake costs the client a one-second SYN retry.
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

}  // namespace
}  // namespace Harrowdeck::DevServer
