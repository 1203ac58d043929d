/*
 * Checks one received packet step by step, testing the length before each read beyond the first
 * byte.
 */
#include "engine/net/internal/echo_reply.h"

#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>

#include <cstddef>

namespace Engine::Internal {

bool IsEchoReply(std::span<const std::uint8_t> packet, EchoSocket socket, bool v6, std::uint16_t ident) {
    std::size_t offset = 0;
    if (socket == EchoSocket::RawV4) {
        if (packet.empty()) return false;
        // The low four bits count 32-bit words: 5 gives 20 bytes, the minimum, while 4 gives 16
        // and is refused.
        const std::size_t header = static_cast<std::size_t>(packet[0] & 0x0F) * 4;
        if (header < 20) return false;  // not an IPv4 header
        offset = header;
    }
    if (packet.size() < offset + 8) return false;
    const std::uint8_t type = packet[offset];
    const bool reply =
        v6 ? type == static_cast<std::uint8_t>(ICMP6_ECHO_REPLY) : type == static_cast<std::uint8_t>(ICMP_ECHOREPLY);
    if (!reply) return false;
    if (socket == EchoSocket::Datagram) return true;
    // The identifier is in network byte order, high byte first.
    const auto id = static_cast<std::uint16_t>(packet[offset + 4] << 8 | packet[offset + 5]);
    return id == ident;
}

}  // namespace Engine::Internal
