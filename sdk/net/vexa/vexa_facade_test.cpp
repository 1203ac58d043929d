/*
 * Pins down the stored format of the container records and how reading reacts to other input.
 * Exact bytes and sizes guard the writing side, round trips show which differences the format
 * loses, and hand-built or damaged containers check skipping and error messages. A failing byte
 * comparison means that data written earlier may no longer be readable.
 */
#include "sdk/net/vexa/vexa_facade.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Quillfern::VEXA {
namespace {

// Turns hex pairs separated by white space into bytes: "0B 00" gives 11 and 0. The spaces are
// required, as each word becomes one byte.
Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    }
    return bytes;
}

TEST(VEXAFacadeTest, WritesTheKnownBytes) {
    ResourcesRequest request;
    request.Resources = {{{"fonts/ar", ""}, {"rate_us_loc", "abc"}}};
    EXPECT_EQ(VEXAFacade::TrySerialize(request).Value(),
              Hex("01 05 00 01 00 13 00 00 00 06 00 19 00 00 00 20 00 00 00 06 01 01 D3 D0 D0 06 02 00 08 00 66 6F "
                  "6E 74 73 2F 61 72 00 00 0B 00 72 61 74 65 5F 75 73 5F 6C 6F 63 03 00 61 62 63"));

    ResourcesResponseModelV2 response;
    response.Value = {{ResourceResponseModel{"rate_us_loc", "v2", "res/rate_us_loc.bin", 3600, 0x3610A686}}};
    EXPECT_EQ(VEXAFacade::TrySerialize(response).Value(),
              Hex("01 04 00 01 00 13 00 00 00 11 00 24 00 00 00 30 00 00 00 04 01 01 D1 05 05 05 01 D0 02 D0 03 D0 "
                  "04 CC 05 CD 04 01 00 0B 00 72 61 74 65 5F 75 73 5F 6C 6F 63 02 00 76 32 13 00 72 65 73 2F 72 61 "
                  "74 65 5F 75 73 5F 6C 6F 63 2E 62 69 6E 10 0E 00 00 86 A6 10 36"));

    const auto nothing = VEXAFacade::TrySerialize(ResourcesResponseModelV2{}).Value();
    // 19 header bytes, 17 of the two joined descriptions and 3 of content: the class marker and a
    // 16-bit count of 0.
    EXPECT_EQ(nothing.size(), 39u);
    EXPECT_EQ(Bytes(nothing.end() - 3, nothing.end()), Hex("04 00 00"));

    const auto meta =
        VEXAFacade::TrySerialize(CachedResourceMetaV2{"v2", 3600, "06/15/2024 13:45:30", 0x3610A686}).Value();
    EXPECT_EQ(meta.size(), 63u);
    // The content starts at 29, after 19 header bytes and the 10 of the description. Behind its
    // marker follow 33 bytes: 4 for the etag with its length, 4 for the expiry, 21 for the time
    // and 4 for the checksum. That makes 29 + 1 + 33 = 63 in all.
    EXPECT_EQ(meta[11], 0x1D);
    EXPECT_EQ(meta[15], 0x21);

    CoordResponseModelV2 coord;
    coord.Success = true;
    coord.Content = CoordContentResponseModelV2{Strings{"http://127.0.0.1:8081/cdn", "http://127.0.0.1:8082/cdn"}};
    const auto coordBytes = VEXAFacade::TrySerialize(coord).Value();
    // 19 header bytes, 14 of description, 1 marker, 2 for the empty error list, 1 for the flag, 2
    // for the address count and twice 2 + 25 for the addresses.
    EXPECT_EQ(coordBytes.size(), 93u);
    EXPECT_EQ(Bytes(coordBytes.begin(), coordBytes.begin() + 19),
              Hex("01 02 00 01 00 13 00 00 00 0E 00 21 00 00 00 3B 00 00 00"));
}

TEST(VEXAFacadeTest, ReadsBackWhatItWrites) {
    ResourcesRequest request;
    request.Resources = {{{"a", "tag"}, {"b", ""}}};
    const auto back = VEXAFacade::TryDeserialize<ResourcesRequest>(VEXAFacade::TrySerialize(request).Value()).Value();
    ASSERT_TRUE(back.Resources);
    EXPECT_EQ(back.Resources->at("a"), "tag");
    EXPECT_EQ(back.Resources->at("b"), std::nullopt) << "a zero-length string reads back as none";

    ResourcesResponseModelV2 response;
    // The negative expiry checks that the sign survives, and the missing etag in the second entry
    // that the url after it is still read from the right place.
    response.Value = {{{"x", "e1", "p/x", -5, 7}, {"y", std::nullopt, "p/y", 60, 0}}};
    const auto read =
        VEXAFacade::TryDeserialize<ResourcesResponseModelV2>(VEXAFacade::TrySerialize(response).Value()).Value();
    ASSERT_TRUE(read.Value);
    ASSERT_EQ(read.Value->size(), 2u);
    EXPECT_EQ((*read.Value)[0].Url, "p/x");
    EXPECT_EQ((*read.Value)[0].ExpirationTime, -5);
    EXPECT_EQ((*read.Value)[1].Etag, std::nullopt);

    CoordContentResponseModelV2 empty;
    // Written as a count of 0, so the empty list comes back as no list.
    empty.Cdns = Strings{};
    EXPECT_FALSE(
        VEXAFacade::TryDeserialize<CoordContentResponseModelV2>(VEXAFacade::TrySerialize(empty).Value()).Value().Cdns);

    // A default response has no content, which the writer refuses.
    CoordResponseModelV2 coord;
    EXPECT_EQ(VEXAFacade::TrySerialize(coord).ErrorMessage(),
              "[Serializer] Try serialize null object of type 'CoordContentResponseModelV2'");
}

TEST(VEXAFacadeTest, UnknownFieldsAreSkippedByTheirStoredType) {
    // A meta record from a newer writer: field 5 is an array of strings.
    const Bytes newer =
        Hex("01 01 00 01 00 13 00 00 00 0D 00 20 00 00 00 00 00 00 00 "
            "01 05 01 D0 05 D1 D0 02 CC 03 D0 04 CD "
            "01 02 00 76 32 01 00 02 00 61 62 10 0E 00 00 00 00 2A 00 00 00");
    // The extra field is stored between the etag and the expiry, so 3600 and 42 come out right
    // only if the skip ends exactly behind it.
    const auto meta = VEXAFacade::TryDeserialize<CachedResourceMetaV2>(newer);
    ASSERT_TRUE(meta.Ok()) << meta.ErrorMessage();
    EXPECT_EQ(meta->ETag, "v2");
    EXPECT_EQ(meta->ExpirationSeconds, 3600);
    EXPECT_EQ(meta->LastAccessTimeUtc, std::nullopt);
    EXPECT_EQ(meta->Crc, 42u);
}

TEST(VEXAFacadeTest, DamagedContainersFailWithTheirMessage) {
    const Bytes coord = VEXAFacade::TrySerialize(CoordContentResponseModelV2{Strings{"http://a"}}).Value();
    Bytes badVersion = coord;
    badVersion[0] = 2;
    // The marker fits the requested class, but no class description is stored, so the failure
    // comes from looking up the fields.
    Bytes noClass = Hex("01 03 00 01 00 13 00 00 00 00 00 13 00 00 00 00 00 00 00 03");
    const std::pair<Bytes, std::string> cases[] = {
        {badVersion, "[Serializer] Required version not equal to supported. required 2"},
        {noClass, "[Serializer] Can't find deserialization description for type 'CoordContentResponseModelV2'"},
        {Bytes(coord.begin(), coord.end() - 3),
         "[Serializer] Access of 8 bytes at position 29 is outside the buffer of 34 bytes"},
        {Bytes{}, "[Serializer] Access of 1 bytes at position 0 is outside the buffer of 0 bytes"},
    };
    for (const auto& [data, message] : cases) {
        SCOPED_TRACE(message);
        const auto result = VEXAFacade::TryDeserialize<CoordContentResponseModelV2>(data);
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.ErrorMessage(), message);
    }
    // The container itself is intact, with content present so that it can be written; only the
    // class asked for differs.
    const auto wrong = VEXAFacade::TryDeserialize<CachedResourceMetaV2>(
        VEXAFacade::TrySerialize(CoordResponseModelV2{{}, true, CoordContentResponseModelV2{}}).Value());
    EXPECT_EQ(wrong.ErrorMessage(),
              "CachedResourceMetaV2GeneratedContainer. DeserializeContent. wrong marker. has: 2, wait: 1");
}

TEST(VEXAFacadeTest, IsTheFacadeOfTheFiveContainerRecords) {
    const VEXAFacade facade;
    EXPECT_EQ(facade.SupportedTypes().size(), 5u);
    EXPECT_TRUE(facade.IsTypeSupported(typeid(ResourcesRequest)));
    EXPECT_FALSE(facade.IsTypeSupported(typeid(ResourceResponseModel))) << "only nested, no container";
    std::optional<ResourceResponseModel> nested;
    Serializer::SerializerError error;
    // The buffer is empty, yet the error speaks of the type: an unsupported type is refused before
    // any data is read.
    EXPECT_FALSE(facade.TryDeserializeGeneric(Serializer::ReadBuffer(), nested, error));
    EXPECT_EQ(error.Message, "Type 'ResourceResponseModel' is not supported by 'VEXAFacade' facade");
}

}  // namespace
}  // namespace Quillfern::VEXA
