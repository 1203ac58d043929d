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
    bool operator==(const LocalizationItem&) const = default;
};
QUILL_CLASS(LocalizationItem, 2, QUILL_FIELD(1, Key), QUILL_FIELD(2, Value));

struct LocalizationData {
    std::vector<LocalizationItem> LocalizationList;
};
QUILL_CONTAINER(LocalizationData, 1, 1, Generation::LenientV1, QUILL_FIELD(1, LocalizationList));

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

// Offsets of kHiYo's header fields (after the version byte), little-endian; the marker is at 30.
constexpr size_t PayloadTypeAt = 1, PayloadVersionAt = 3, DescriptionPointerAt = 5, ContentPointerAt = 11,
                 ContentLengthAt = 15;

// kHiYo with the `width` bytes at `at` holding `value`.
Bytes WithHeaderField(size_t at, uint32_t value, size_t width) {
    Bytes bytes = kHiYo;
    for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

TEST(LocalizationContainer, AHeaderThatDoesNotDescribeItsBytesIsRefused) {
    const struct {
        const char* Name;
        Bytes Input;
        const char* Message;  // empty: read normally
    } cases[] = {
        {"description past the end", WithHeaderField(DescriptionPointerAt, 31, 4),
         "LocalizationDataGeneratedContainer. DeserializeContainer. header blocks outside the 41 bytes. description "
         "31+11, content 30+1+10"},
        {"content past the end", WithHeaderField(ContentLengthAt, 11, 4),
         "LocalizationDataGeneratedContainer. DeserializeContainer. header blocks outside the 41 bytes. description "
         "19+11, content 30+1+11"},
        {"content pointer far out", WithHeaderField(ContentPointerAt, 0x01010101, 4),
         "LocalizationDataGeneratedContainer. DeserializeContainer. header blocks outside the 41 bytes. description "
         "19+11, content 16843009+1+10"},
        {"pointers at the 32-bit limit", WithHeaderField(ContentPointerAt, 0xFFFFFFFF, 4),
         "LocalizationDataGeneratedContainer. DeserializeContainer. header blocks outside the 41 bytes. description "
         "19+11, content 4294967295+1+10"},
        {"every byte 0x01", Bytes(4096, 0x01),
         "LocalizationDataGeneratedContainer. DeserializeContainer. header blocks outside the 4096 bytes. description "
         "16843009+257, content 16843009+1+16843009"},
        // The header is judged only once the record has been read: bytes cut short or of
        // another record keep the failure of where the read stopped.
        {"cut inside the last text", Bytes(kHiYo.begin(), kHiYo.end() - 1),
         "[Serializer] Access of 2 bytes at position 39 is outside the buffer of 40 bytes"},
        {"another root marker", WithHeaderField(30, 2, 1),
         "LocalizationDataGeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1"},
        // Values that still fit are read as they stand: reading runs on from the header.
        {"another container id", WithHeaderField(PayloadTypeAt, 2, 2), ""},
        {"another payload version", WithHeaderField(PayloadVersionAt, 7, 2), ""},
        {"smaller pointers that fit", WithHeaderField(ContentPointerAt, 20, 4), ""},
        {"trailing bytes",
         [] {
             Bytes bytes = kHiYo;
             bytes.resize(bytes.size() + 5, 0xEE);
             return bytes;
         }(),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<LocalizationData> item;
        SerializerError error;
        const bool read = GeneratedContainer<LocalizationData>::DeserializeContainerSafe(c.Input, item, error);
        if (*c.Message) {
            EXPECT_FALSE(read);
            EXPECT_FALSE(item.has_value());
            EXPECT_EQ(error.Message, c.Message);
        } else {
            ASSERT_TRUE(read) << error.Message;
            ASSERT_TRUE(item && item->LocalizationList.size() == 1u);
            EXPECT_EQ(item->LocalizationList[0].Value, "yo");
        }
    }
}

TEST(LocalizationContainer, AnyOtherVersionByteIsRefusedFirst) {
    for (uint8_t version : {0, 2, 255}) {
        SCOPED_TRACE(static_cast<int>(version));
        Bytes bytes = {version};  // nothing after it: the header is never looked at
        std::optional<LocalizationData> item;
        SerializerError error;
        EXPECT_FALSE(GeneratedContainer<LocalizationData>::DeserializeContainerSafe(bytes, item, error));
        EXPECT_FALSE(item.has_value());
        EXPECT_EQ(error.Kind, SerializerErrorKind::UnsupportedOperation);
        EXPECT_EQ(error.Message,
                  "[Serializer] Required version not equal to supported. required " + std::to_string(version));
    }
}

TEST(LocalizationContainer, EveryTruncatedPrefixFailsWithoutARecord) {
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
