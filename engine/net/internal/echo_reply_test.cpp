/*
 * Feeds IsEchoReply hand-built ICMP packets and checks which ones count as the answer to a ping
 * with a given identifier. Echo builds the bare eight-byte message, and BehindIpv4 puts it after
 * an IPv4 header, the form in which a raw IPv4 socket delivers it. The table pairs packets with a
 * socket kind, because the kind decides whether a header comes first and whether the identifier
 * has to match.
 */
#include "engine/net/internal/echo_reply.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Internal {
namespace {

// An ICMP echo message: type, code, checksum, identifier, sequence.
std::vector<std::uint8_t> Echo(std::uint8_t type, std::uint16_t ident) {
    // The identifier goes in high byte first, so 0x1234 becomes 0x12, 0x34.
    return {type, 0, 0, 0, static_cast<std::uint8_t>(ident >> 8), static_cast<std::uint8_t>(ident), 0, 1};
}

// The length is in 32-bit words: 5 gives 20 bytes and a first byte of 0x45, 7 gives 28 bytes and
// 0x47, a header with options.
std::vector<std::uint8_t> BehindIpv4(std::vector<std::uint8_t> icmp, std::uint8_t headerWords = 5) {
    std::vector<std::uint8_t> packet(static_cast<std::size_t>(headerWords) * 4, 0);
    packet[0] = static_cast<std::uint8_t>(0x40 | headerWords);
    packet.insert(packet.end(), icmp.begin(), icmp.end());
    return packet;
}

TEST(EchoReplyTest, OnlyTheAnswerToOurOwnRequestCounts) {
    constexpr std::uint16_t ours = 0x1234;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> packet;
        EchoSocket socket;
        bool v6;
        bool reply;
    };
    // Datagram replies pass with identifier 7 although ours is 0x1234. In the 0x41 row the header
    // claims 4 bytes; reading on from there would find type 0 and identifier 0x1234, so the
    // 20-byte minimum has to reject it.
    const Case cases[] = {
        {"datagram reply", Echo(0, 7), EchoSocket::Datagram, false, true},
        {"datagram request", Echo(8, ours), EchoSocket::Datagram, false, false},
        {"datagram v6 reply", Echo(129, 7), EchoSocket::Datagram, true, true},
        {"raw v4 reply to us", BehindIpv4(Echo(0, ours)), EchoSocket::RawV4, false, true},
        {"raw v4 reply with options", BehindIpv4(Echo(0, ours), 7), EchoSocket::RawV4, false, true},
        {"raw v4 reply to another ping", BehindIpv4(Echo(0, 0x4321)), EchoSocket::RawV4, false, false},
        {"raw v4 our own request", BehindIpv4(Echo(8, ours)), EchoSocket::RawV4, false, false},
        {"raw v4 header length below 20",
         {0x41, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0, 1},
         EchoSocket::RawV4,
         false,
         false},
        {"raw v4 cut in the ICMP header",
         {0x45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         EchoSocket::RawV4,
         false,
         false},
        {"raw v4 header longer than the packet", {0x4F, 0, 0, 0}, EchoSocket::RawV4, false, false},
        {"raw v6 reply to us", Echo(129, ours), EchoSocket::RawV6, true, true},
        {"raw v6 reply to another ping", Echo(129, 1), EchoSocket::RawV6, true, false},
        {"empty", {}, EchoSocket::RawV4, false, false},
        {"short", {0, 0, 0}, EchoSocket::Datagram, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsEchoReply(c.packet, c.socket, c.v6, ours), c.reply);
    }
}

}  // namespace
}  // namespace Engine::Internal
