/*
 * Reads recorded container bodies as typed records, checks chosen fields and expects serialization
 * to give the same bytes again. Recorded builds one such check per file as a closure, and the test
 * runs the closures in turn.
 */
#include "sdk/net/vexa/records/vexa_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/testing/hex_bytes.h"

namespace Quillfern::VEXA {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Serializer::GeneratedContainer;

// Reads a body recorded as hexadecimal pairs as T, checks what was read and
// expects it written back to the same bytes.
template <typename T>
std::function<void()> Recorded(const char* file, std::function<void(const T&)> check) {
    // The closure returns void, which the ASSERT macros need. A failed ASSERT leaves only this
    // closure, so the next recorded file is still tested.
    return [file, check] {
        SCOPED_TRACE(file);
        const Bytes recorded = Serializer::Testing::ReadHexBytes(std::string("testdata/") + file);
        const std::optional<T> record = GeneratedContainer<T>::DeserializeContainer(recorded);
        ASSERT_TRUE(record);
        check(*record);
        // Comparing whole bodies also covers fields that check does not look at: a value lost or
        // changed in reading would alter the bytes.
        EXPECT_EQ(GeneratedContainer<T>::SerializeContainer(*record), recorded);
    };
}

// Answers recorded from the stand-in service before it wrote the client's
// records: each reads and is written back byte for byte.
TEST(VexaRecords, RecordedServiceAnswersReadAndAreWrittenBackByteForByte) {
    const std::vector<std::function<void()>> answers{
        Recorded<CoordResponseModelV2>("recorded_coord.hex",
                                       [](const CoordResponseModelV2& coord) {
                                           EXPECT_TRUE(coord.Success);
                                           // Errors must be nullopt here, not an empty array, as
                                           // an empty collection reads back that way.
                                           EXPECT_FALSE(coord.Errors);
                                           ASSERT_TRUE(coord.Content && coord.Content->Cdns);
                                           EXPECT_EQ(coord.Content->Cdns->at(1), "http://127.0.0.1:8080/cdn2");
                                       }),
        Recorded<ResourcesResponseModelV2>("recorded_content.hex",
                                           [](const ResourcesResponseModelV2& content) {
                                               // The size is asserted first because the indexing
                                               // below does not check its range.
                                               ASSERT_TRUE(content.Value && content.Value->size() == 2);
                                               const auto& texts = (*content.Value)[0];
                                               EXPECT_EQ(texts.ResourceId, "rate_us_loc");
                                               EXPECT_EQ(texts.ExpirationTime, 3600);
                                               const auto& bundle = (*content.Value)[1];
                                               EXPECT_EQ(bundle.Url, "tournaments/winter.bundle");
                                               // A negative time must come through with its sign;
                                               // the download code later turns it into 0 for the
                                               // cache.
                                               EXPECT_EQ(bundle.ExpirationTime, -1);
                                               EXPECT_EQ(bundle.Crc, 0x0BADF00Du);
                                           }),
    };
    for (const auto& answer : answers) answer();
}

}  // namespace
}  // namespace Quillfern::VEXA
