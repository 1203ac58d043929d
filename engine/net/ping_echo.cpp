/*
 * Sends a single ICMP echo request and polls for its answer without blocking, and turns host names
 * into address texts. The constructor of SocketPingEcho does the whole sending; IsDone then reads
 * what has arrived until IsEchoReply accepts a packet. A failure to parse, open or send marks the
 * echo done with the time still at -1. There is no timeout here, so the caller has to bound its
 * polling.
 */
#include "engine/net/ping_echo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/net/internal/echo_reply.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

// The Internet checksum: the ones' complement of the sum of 16-bit big-endian words. An IPv4
// request with identifier 0x1234 sums 0x0800 + 0x1234 + 0x0001 = 0x1A35 and yields 0xE5CA. The
// checksum field must still be zero when this runs.
std::uint16_t Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    }
    // An odd last byte counts as the high half of a word padded with zero.
    if (size % 2 != 0) {
        sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    }
    // Folding can carry again, hence the loop: 0x1FFFF becomes 0x10000 and then 1.
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

class SocketPingEcho final : public PingEcho {
public:
    explicit SocketPingEcho(const std::string& address) {
        sockaddr_storage target{};
        socklen_t length = 0;
        bool v6 = false;
        // Both pointers view the same storage; the family that parses decides which layout is
        // filled in and how long it is.
        auto* v4addr = reinterpret_cast<sockaddr_in*>(&target);
        auto* v6addr = reinterpret_cast<sockaddr_in6*>(&target);
        if (inet_pton(AF_INET, address.c_str(), &v4addr->sin_addr) == 1) {
            v4addr->sin_family = AF_INET;
            length = sizeof(sockaddr_in);
        } else if (inet_pton(AF_INET6, address.c_str(), &v6addr->sin6_addr) == 1) {
            v6addr->sin6_family = AF_INET6;
            length = sizeof(sockaddr_in6);
            v6 = true;
        } else {
            _done = true;
            return;
        }
        const int family = v6 ? AF_INET6 : AF_INET;
        const int protocol = v6 ? static_cast<int>(IPPROTO_ICMPV6) : static_cast<int>(IPPROTO_ICMP);
        // The datagram socket is tried first, as it can work without privileges. Both kinds are
        // non-blocking, which lets IsDone return at once when nothing is waiting.
        _fd = socket(family, SOCK_DGRAM | SOCK_NONBLOCK, protocol);
        _raw = false;
        if (_fd < 0) {
            _fd = socket(family, SOCK_RAW | SOCK_NONBLOCK, protocol);
            _raw = true;
        }
        if (_fd < 0) {
            _done = true;
            return;
        }
        _v6 = v6;
        // Eight bytes of ICMP header followed by eight zero bytes of payload.
        std::uint8_t packet[16] = {};
        packet[0] = static_cast<std::uint8_t>(v6 ? static_cast<int>(ICMP6_ECHO_REQUEST) : static_cast<int>(ICMP_ECHO));
        // The low 16 bits of the process id, so 70000 gives 4464; raw sockets need it to tell this
        // ping's replies from others.
        _ident = static_cast<std::uint16_t>(getpid() & 0xFFFF);
        packet[4] = static_cast<std::uint8_t>(_ident >> 8);
        packet[5] = static_cast<std::uint8_t>(_ident & 0xFF);
        packet[7] = 1;
        // The ICMPv6 checksum also covers the IP addresses, and the kernel fills it in.
        if (!v6) {
            const std::uint16_t sum = Checksum(packet, sizeof(packet));
            packet[2] = static_cast<std::uint8_t>(sum >> 8);
            packet[3] = static_cast<std::uint8_t>(sum & 0xFF);
        }
        // Taken before sending, so that a fast answer cannot arrive ahead of the start time.
        _start = Clock::now();
        if (sendto(_fd, packet, sizeof(packet), 0, reinterpret_cast<sockaddr*>(&target), length) < 0) {
            _done = true;
        }
    }

    ~SocketPingEcho() override {
        if (_fd >= 0) {
            close(_fd);
        }
    }

    bool IsDone() override {
        if (_done) {
            return true;
        }
        std::uint8_t buffer[1500];
        // Reads on past packets that are not the answer, since a raw socket also receives other
        // ICMP traffic.
        for (;;) {
            const ssize_t got = recv(_fd, buffer, sizeof(buffer), 0);
            // Nothing waiting and a receive error both end this poll as not done.
            if (got <= 0) {
                return false;
            }
            // A raw IPv4 socket delivers the IP header before the message; the other two kinds
            // start at the ICMP header.
            const auto socket = !_raw ? Internal::EchoSocket::Datagram
                                : _v6 ? Internal::EchoSocket::RawV6
                                      : Internal::EchoSocket::RawV4;
            if (Internal::IsEchoReply(std::span(buffer, static_cast<std::size_t>(got)), socket, _v6, _ident)) {
                // Whole milliseconds, rounded down: an answer after 0.4 ms gives 0, which is still
                // an answer, unlike -1.
                _timeMs = static_cast<int>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - _start).count());
                _done = true;
                return true;
            }
        }
    }

    int TimeMs() const override { return _timeMs; }

private:
    int _fd = -1;
    bool _raw = false;
    bool _v6 = false;
    bool _done = false;
    std::uint16_t _ident = 0;
    int _timeMs = -1;
    Clock::time_point _start;
};

}  // namespace

std::unique_ptr<PingEcho> StartPingEcho(const std::string& address) {
    return std::make_unique<SocketPingEcho>(address);
}

std::vector<std::string> ResolveHostAddresses(const std::string& host) {
    std::vector<std::string> addresses;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps getaddrinfo from listing an address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) {
        return addresses;
    }
    for (addrinfo* it = list; it != nullptr; it = it->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void* raw = it->ai_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(it->ai_addr)->sin6_addr)
                              : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(it->ai_addr)->sin_addr);
        // Repeated addresses are dropped and the resolver's order is kept.
        if (inet_ntop(it->ai_family, raw, text, sizeof(text)) != nullptr &&
            std::find(addresses.begin(), addresses.end(), text) == addresses.end()) {
            addresses.emplace_back(text);
        }
    }
    freeaddrinfo(list);
    return addresses;
}

bool IsIpAddress(const std::string& text) {
    // Large enough for either family; only the parse result matters.
    in6_addr buffer{};
    return inet_pton(AF_INET, text.c_str(), &buffer) == 1 || inet_pton(AF_INET6, text.c_str(), &buffer) == 1;
}

}  // namespace Engine
