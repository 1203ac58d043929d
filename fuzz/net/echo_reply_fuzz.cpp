// What an ICMP socket may receive while the queue's reachability gate waits
// for its echo: the first byte picks the socket kind and the family, the rest
// is the packet. Any crash, sanitizer report or hang is a fault, and so is a
// reply found in a packet too short to hold an ICMP header where it was read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/net/internal/echo_reply.h"

using Engine::Internal::EchoSocket;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const EchoSocket sockets[] = {EchoSocket::Datagram, EchoSocket::RawV4, EchoSocket::RawV6};
    const EchoSocket socket = sockets[data[0] % 3];
    const bool v6 = socket == EchoSocket::RawV6 || (socket == EchoSocket::Datagram && (data[0] & 0x80) != 0);
    const std::span<const std::uint8_t> packet(data + 1, size - 1);
    const bool reply = Engine::Internal::IsEchoReply(packet, socket, v6, 0x1234);
    if (reply) {
        const std::size_t offset = socket == EchoSocket::RawV4 ? static_cast<std::size_t>(packet[0] & 0x0F) * 4 : 0;
        if (packet.size() < offset + 8) std::abort();
    }
    return 0;
}
