#pragma once
// ICMP echo with round-trip time, polled from the main thread, and blocking
// host-name resolution. Used only by the request queue's optional
// reachability gate.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class PingEcho {
public:
    virtual ~PingEcho() = default;
    // Polls the socket; true once an answer came or the echo could not be sent.
    [[nodiscard]] virtual bool IsDone() = 0;
    // The round-trip time in milliseconds; negative when there was no answer.
    [[nodiscard]] virtual int TimeMs() const = 0;
};

// Sends one echo request to an IPv4 or IPv6 address (unprivileged ICMP
// datagram socket, or a raw one when allowed). When neither can be opened the
// echo is done at once with no answer.
[[nodiscard]] std::unique_ptr<PingEcho> StartPingEcho(const std::string& address);

// The distinct addresses of a host, as text; empty when it does not resolve.
[[nodiscard]] std::vector<std::string> ResolveHostAddresses(const std::string& host);

// True when text parses as an IPv4 or IPv6 address.
[[nodiscard]] bool IsIpAddress(const std::string& text);

}  // namespace Engine
