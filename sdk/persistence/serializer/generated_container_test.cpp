/*
 * Pins the exact bytes a container write produces and checks what a read accepts or refuses. A
 * fixed 41-byte localization container is the reference: one test ties it to the writer, and later
 * tests cut it short or overwrite one field and expect a given failure. Two more record types take
 * the same header changes through the strict and second-generation readers. Failing reads go
 * through DeserializeContainerSafe, which turns the exception into an error value and leaves the
 * item absent.
 */
#include "sdk/persistence/serializer/generated_container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillfern::Serializer {
namespace {

using Bytes = std::vector<uint8_t>;

// The localization table: container 1, root class 1, list of class 2.
struct LocalizationItem {
    std::string Key;
    std::string Value;
    // EXPECT_EQ on the list compares its elements through this, so a member added later joins the
    // round-trip check by itself.
    bool operator==(const LocalizationItem&) const = default;
};
QUILL_CLASS(LocalizationItem, 2, QUILL_FIELD(1, Key), QUILL_FIELD(2, Value));

struct LocalizationData {
    std::vector<LocalizationItem> LocalizationList;
    bool operator==(const LocalizationData&) const = default;
};
QUILL_CONTAINER(LocalizationData, 1, 1, Generation::LenientV1, QUILL_FIELD(1, LocalizationList));

// 41 bytes: 20 for the version byte, header and marker, 11 of description and 10 of root record.
// The description starts at 19, so the marker sits at 19 + 11 = 30, which is also the content
// pointer; the content length leaves the marker out. Tests below patch and cut by these positions,
// so a change of layout here moves their offsets and expected messages.
const Bytes kHiYo = {0x01, 0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x1E, 0x00, 0x00,
                     0x00, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0xD2, 0x02, 0x02, 0x02, 0x01, 0xD0,
                     0x02, 0xD0, 0x01, 0x01, 0x00, 0x02, 0x00, 0x68, 0x69, 0x02, 0x00, 0x79, 0x6F};

TEST(LocalizationContainer, WritesTheDocumentedBytesAndReadsThemBack) {
    LocalizationData data;
    data.LocalizationList.push_back({"hi", "yo"});
    const Bytes bytes = GeneratedContainer<LocalizationData>::SerializeContainer(data);
    EXPECT_EQ(bytes, kHiYo);

    const auto back = GeneratedContainer<LocalizationData>::DeserializeContainer(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->LocalizationList, data.LocalizationList);
}

// A game record (strict first generation) and a service record (second
// generation), to read with the localization table's wrong headers.
struct StrictBadge {
    int32_t Tier = 0;
    std::string Title;
    bool operator==(const StrictBadge&) const = default;
};
QUILL_CLASS(StrictBadge, 4, QUILL_FIELD(1, Tier), QUILL_FIELD(2, Title));

struct StrictShelf {
    std::vector<StrictBadge> Badges;
    uint16_t Count = 0;
    bool operator==(const StrictShelf&) const = default;
};
QUILL_CONTAINER(StrictShelf, 12, 3, Generation::StrictV1, QUILL_FIELD(1, Badges), QUILL_FIELD(2, Count));

struct ServiceNote {
    std::string Text;
    int64_t At = 0;
    bool operator==(const ServiceNote&) const = default;
};
// V2 sends the read through DeserializeHeaderV2 and DeserializeDescriptionV2; the two V1
// generations share the other branch.
QUILL_CONTAINER(ServiceNote, 33, 5, Generation::V2, QUILL_FIELD(1, Text), QUILL_FIELD(2, At));

// Offsets of the header fields (after the version byte), little-endian.
constexpr size_t PayloadTypeAt = 1, PayloadVersionAt = 3, DescriptionPointerAt = 5, DescriptionLengthAt = 9,
                 ContentPointerAt = 11, ContentLengthAt = 15;

// `bytes` with the `width` bytes at `at` holding `value`.
Bytes WithHeaderField(Bytes bytes, size_t at, uint32_t value, size_t width) {
    // Low byte first: 0xBEEF at 1 with width 2 puts 0xEF at 1 and 0xBE at 2. The width must stay
    // at 4 or less, as a larger shift of a 32-bit value is undefined, and at + width must lie
    // inside the vector, since operator[] does not check. The vector is taken by value, so the
    // caller's bytes stay intact.
    for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

// Every header field but the description length, holding values that are
// wrong, past the end or at their limits: the record reads as written.
template <typename T>
void ExpectReadNormallyWithWrongHeaderValues(const T& record) {
    const Bytes written = GeneratedContainer<T>::SerializeContainer(record);
    // One more than the size, so as a pointer or a length it cannot fit this buffer: 42 for a
    // 41-byte container.
    const uint32_t past = static_cast<uint32_t>(written.size()) + 1;
    const struct {
        const char* Name;
        size_t At;
        size_t Width;
        uint32_t Value;
    } cases[] = {
        {"description pointer 0", DescriptionPointerAt, 4, 0},
        {"description pointer past the end", DescriptionPointerAt, 4, past},
        {"description pointer at its limit", DescriptionPointerAt, 4, 0xFFFFFFFF},
        {"content pointer before the description", ContentPointerAt, 4, 19},
        {"content pointer past the end", ContentPointerAt, 4, past},
        {"content pointer at its limit", ContentPointerAt, 4, 0xFFFFFFFF},
        {"content length 0", ContentLengthAt, 4, 0},
        {"content length past the end", ContentLengthAt, 4, past},
        {"content length at its limit", ContentLengthAt, 4, 0xFFFFFFFF},
        {"another container id", PayloadTypeAt, 2, 0xBEEF},
        {"another payload version", PayloadVersionAt, 2, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<T> item;
        SerializerError error;
        // A fresh copy of the written bytes is patched for each case, so exactly one field is
        // wrong at a time.
        ASSERT_TRUE(GeneratedContainer<T>::DeserializeContainerSafe(WithHeaderField(written, c.At, c.Value, c.Width),
                                                                    item, error))
            << error.Message;
        // Must stop the helper here, because the next line dereferences the optional.
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(*item, record);
    }
    // Every stale value at once, with bytes after the record.
    Bytes stale = written;
    for (size_t at : {DescriptionPointerAt, ContentPointerAt, ContentLengthAt})
        stale = WithHeaderField(stale, at, past, 4);
    // The bytes after the record are not an error: reading ends with the root record and nothing
    // compares the position with the buffer size.
    stale.resize(stale.size() + 5, 0xEE);
    // An absent optional compares unequal to the record, so this also fails if no root record is
    // found.
    EXPECT_EQ(GeneratedContainer<T>::DeserializeContainer(stale), record);
}

TEST(ContainerHeader, OnlyTheDescriptionLengthIsUsedInEveryGeneration) {
    {
        SCOPED_TRACE("lenient first generation");
        LocalizationData data;
        data.LocalizationList = {{"hi", "yo"}, {"a", "b"}};
        ExpectReadNormallyWithWrongHeaderValues(data);
    }
    {
        SCOPED_TRACE("strict first generation");
        ExpectReadNormallyWithWrongHeaderValues(StrictShelf{{{3, "gold"}, {1, "tin"}}, 2});
    }
    {
        SCOPED_TRACE("second generation");
        ExpectReadNormallyWithWrongHeaderValues(ServiceNote{"note", -5});
    }
}

// The reads themselves stay bounded: bytes that end before what is read, a
// description length that runs past them, or another root marker fail.
TEST(LocalizationContainer, ReadsThatRunPastTheBytesOrMeetAnotherMarkerFail) {
    // The first case leaves 40 bytes, so the two-byte text at 39 runs one past the end. In the
    // second, the description reader carries on through the marker and record until it asks for a
    // byte at 41; the length is not refused up front. The third writes 2 at position 30: that is
    // the list element's class id, yet a class that the description holds is still no valid root.
    const struct {
        const char* Name;
        Bytes Input;
        const char* Message;
    } cases[] = {
        {"cut inside the last text", Bytes(kHiYo.begin(), kHiYo.end() - 1),
         "[Serializer] Access of 2 bytes at position 39 is outside the buffer of 40 bytes"},
        {"description length past the end", WithHeaderField(kHiYo, DescriptionLengthAt, 0xFFFF, 2),
         "[Serializer] Access of 1 bytes at position 41 is outside the buffer of 41 bytes"},
        {"another root marker", WithHeaderField(kHiYo, 30, 2, 1),
         "LocalizationDataGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<LocalizationData> item;
        SerializerError error;
        EXPECT_FALSE(GeneratedContainer<LocalizationData>::DeserializeContainerSafe(c.Input, item, error));
        EXPECT_FALSE(item.has_value());
        EXPECT_EQ(error.Message, c.Message);
    }
}

TEST(LocalizationContainer, AnyOtherVersionByteIsRefusedFirst) {
    for (uint8_t version : {0, 2, 255}) {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(version));
        Bytes bytes = {version};  // nothing after it: the header is never looked at
        std::optional<LocalizationData> item;
        SerializerError error;
        EXPECT_FALSE(GeneratedContainer<LocalizationData>::DeserializeContainerSafe(bytes, item, error));
        EXPECT_FALSE(item.has_value());
        // Kind and message together show that the version check failed, not a header read running
        // out of input.
        EXPECT_EQ(error.Kind, SerializerErrorKind::UnsupportedOperation);
        EXPECT_EQ(error.Message,
                  "[Serializer] Required version not equal to supported. required " + std::to_string(version));
    }
}

TEST(LocalizationContainer, EveryTruncatedPrefixFailsWithoutARecord) {
    // Lengths 0 to 40. Length 0 already fails on the version byte, and 40 lacks just the last
    // character; the whole container is left out because it reads successfully.
    for (size_t length = 0; length < kHiYo.size(); ++length) {
        SCOPED_TRACE(length);
        std::optional<LocalizationData> item;
        SerializerError error;
        EXPECT_FALSE(GeneratedContainer<LocalizationData>::DeserializeContainerSafe(std::span(kHiYo.data(), length),
                                                                                    item, error));
        EXPECT_FALSE(item.has_value());
    }
}

}  // namespace
}  // namespace Quillfern::Serializer
