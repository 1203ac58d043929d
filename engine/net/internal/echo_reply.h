#pragma once
// Reading what an ICMP socket received while waiting for the answer to one
// echo request. Kept apart from the socket so that any bytes can be tried.

#include <cstdint>
#include <span>

namespace Engine::Internal {

enum class EchoSocket {
    Datagram,  // unprivileged: the kernel hands over this socket's ICMP answers only, without the IP header
    RawV4,     // every ICMPv4 packet of the host, behind its IPv4 header
    RawV6,     // every ICMPv6 packet of the host, without the IP header
};

// Whether `packet`, as one receive gave it, is an echo reply to the request
// sent with `ident`. A raw socket sees every host's pings and their answers,
// so its packets count only with that identifier; a datagram socket's
// identifier is the kernel's own. A packet too short for its headers, or
// with an IPv4 header length below the minimum, is not a reply.
[[nodiscard]] bool IsEchoReply(std::span<const std::uint8_t> packet, EchoSocket socket, bool v6, std::uint16_t ident);

}  // namespace Engine::Internal
