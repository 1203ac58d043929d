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

TEST(LocalizationContainer, HeaderPointersOtherThanTheDescriptionLengthAreIgnored) {
    Bytes bytes = kHiYo;
    // PayloadType, PayloadVersion, DescriptionPointer, ContentPointer, ContentLength.
    for (size_t at : {1u, 3u, 5u, 11u, 15u}) {
        bytes[at] = 0x77;
    }
    const auto back = GeneratedContainer<LocalizationData>::DeserializeContainer(bytes);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->LocalizationList.size(), 1u);
    EXPECT_EQ(back->LocalizationList[0].Value, "yo");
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
