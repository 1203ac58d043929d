/*
 * Tests AwardsService over HTTP, with curl as the client and a server started for each fixture
 * test. The first test pins the encoders to literal bytes and sizes, which lets the later ones
 * build their expected bodies with those same encoders. Catalog and migration requests are
 * assembled by RecordEncoder instead, so the service's decoders are checked against bytes its own
 * encoders did not make. Push bodies come from EncodeClaimed, as that container serves both
 * directions.
 */
#include "devserver/lib/awards_service.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "devserver/lib/record_encoder.h"
#include "hd_source_dir.h"

namespace Harrowdeck::DevServer {
namespace {

using RecordEncoder::Hex;

// The status stays 0 when no response arrives, so a failed connection shows up as a wrong status
// in the test. The headers are kept as one raw text to be searched.
struct Answer {
    long status = 0;
    std::string body;
    std::string headers;
};

// One HTTP exchange with the server.
Answer Send(const std::string& method, const std::string& url, const std::vector<std::string>& headers,
            const std::string& body = {}) {
    Answer answer;
    CURL* curl = curl_easy_init();
    curl_slist* list = nullptr;
    for (const auto& h : headers) list = curl_slist_append(list, h.c_str());
    // The plus turns the lambda into a plain function pointer, which curl_easy_setopt needs
    // because it takes variadic arguments. Returning anything but the full byte count would make
    // curl abort the transfer.
    auto write = +[](char* data, size_t size, size_t count, void* out) {
        static_cast<std::string*>(out)->append(data, size * count);
        return size * count;
    };
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, write);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer.headers);
    if (method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl keeps only this pointer, so the body must stay alive until the transfer is done.
        // The size is given explicitly because the containers hold zero bytes, at which curl would
        // otherwise stop.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    // The handle refers to the list during the transfer, so it can be freed only afterwards.
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return answer;
}

// The request bodies a client sends, written out by hand.
std::string CatalogRequest(const std::vector<std::string>& groups) {
    using namespace RecordEncoder;
    std::string content;
    // A list is a 16-bit count followed by its strings.
    U16(content, static_cast<std::uint16_t>(groups.size()));
    for (const auto& g : groups) Str(content, g);
    U16(content, 0);
    return Container(1, Bytes({1, 2, 1, 209, 208, 2, 209, 208}), 1, content);
}
std::string MigrationRequest(const std::vector<std::string>& ids) {
    using namespace RecordEncoder;
    std::string content;
    U16(content, static_cast<std::uint16_t>(ids.size()));
    for (const auto& id : ids) Str(content, id);
    return Container(6, Bytes({12, 1, 1, 209, 208}), 12, content);
}

// The answers follow the published layouts: version 1, container id, payload
// version 1, description at 19, its length, content place and length, the
// class records, the root's marker, the content.
TEST(AwardsService, AnswersFollowTheContainersByteLayout) {
    // The time has eight different bytes to show their order: they come out from 08 down to 01,
    // lowest first. The content takes 2 for the award count, 4 for the id, 8 for the time, 2 for
    // the parameter count, 2 for the key and 4 for the value: 22 bytes, the 16 hex in the header.
    EXPECT_EQ(Hex(AwardsService::EncodeClaimed({{7, "", 0x0102030405060708ull, {{1, 200}}}})),
              "01 04 00 01 00 13 00 00 00 0f 00 22 00 00 00 16 00 00 00 "  // header
              "07 01 01 d1 0b 0b 03 01 cd 02 cf 03 d3 cb cd "              // classes 7, 11
              "07 "                                                        // marker
              "01 00 07 00 00 00 08 07 06 05 04 03 02 01 01 00 01 00 c8 00 00 00");
    // Here the content is 2 for the count, 4 for the id, 2 for the text length and 1 for the text,
    // so 9 bytes.
    EXPECT_EQ(Hex(AwardsService::EncodeMigrationAnswer({{9, "a"}})),
              "01 07 00 01 00 13 00 00 00 0b 00 1e 00 00 00 09 00 00 00 "
              "0e 01 01 d1 0d 0d 02 01 cd 02 d0 "
              "0e "
              "01 00 09 00 00 00 01 00 61");
    // The fixed parts: what lies before each root record.
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t beforeRoot;
        std::size_t contentLength;
    };
    AwardsServiceAward award;
    award.AwardId = 5;
    award.Type = "dc";
    award.Crc = {1};
    award.Localization = {{"title", "T"}};
    // The user awards' 10 bytes are the 8-byte time stamp and a 16-bit count of zero.
    const Case cases[] = {
        {"empty catalog", AwardsService::EncodeCatalog({}, {}), 57, 4},
        // res 2, crc 6, version 1, ids 8, weight 2, type 4, texts 2+2+5+2+1, params 2.
        {"one catalog entry", AwardsService::EncodeCatalog({}, {award}), 57, 4 + 37},
        {"user awards", AwardsService::EncodeUserAwards({}, 5), 39, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must stop the test on failure, since the next check reads a byte by position.
        ASSERT_EQ(c.bytes.size(), c.beforeRoot + c.contentLength);
        // Byte 15 is the lowest of the content length field, which is enough while the expected
        // lengths stay below 256; the largest here is 41.
        EXPECT_EQ(static_cast<unsigned char>(c.bytes[15]), c.contentLength);
    }
}

class AwardsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no request is sent to a
        // server that did not start.
        ASSERT_TRUE(server.Start());
        AwardsServiceAward cup;
        cup.AwardId = 5;
        cup.Type = "dc";
        awards.SetCatalog({"https://cdn1/"}, {cup}, "etag-1");
    }
    Server server;
    // Declared after the server because its constructor registers routes there; members are
    // destroyed in reverse, so the server outlives it.
    AwardsService awards{server};
};

TEST_F(AwardsServiceTest, CatalogAnswersItsETagAndNotModifiedForIt) {
    const auto full = Send("POST", awards.CatalogUrl(), {}, CatalogRequest({"ab_x", "ab_y"}));
    EXPECT_EQ(full.status, 200);
    EXPECT_NE(full.headers.find("x-quill-etag: etag-1"), std::string::npos);
    AwardsServiceAward cup;
    cup.AwardId = 5;
    cup.Type = "dc";
    EXPECT_EQ(full.body, AwardsService::EncodeCatalog({"https://cdn1/"}, {cup}));
    EXPECT_EQ(awards.LastCatalogGroups(), (std::vector<std::string>{"ab_x", "ab_y"}));

    EXPECT_EQ(Send("POST", awards.CatalogUrl(), {"If-None-Match: etag-1"}, CatalogRequest({})).status, 304);
    EXPECT_EQ(Send("POST", awards.CatalogUrl(), {"If-None-Match: old"}, CatalogRequest({})).status, 200);
    // The hex escape ends at "g", which is not a hex digit, so the body is the byte 1 followed by
    // the word.
    EXPECT_EQ(Send("POST", awards.CatalogUrl(), {}, "\x01garbage").status, 400);
}

// The fixture names its picture folder relative to the server, so the
// pictures come from whatever port the server was started on.
TEST_F(AwardsServiceTest, CdnBasesWithoutASchemeAreAnsweredOnTheServersOwnAddress) {
    AwardsServiceAward cup;
    cup.AwardId = 5;
    cup.Type = "dc";
    // The three forms are a plain folder, one with a leading slash, which must not lead to a
    // double slash, and an absolute address, which must pass unchanged.
    awards.SetCatalog({"awards/cdn1/", "/pictures/", "https://cdn2/"}, {cup}, "");
    const auto answer = Send("POST", awards.CatalogUrl(), {}, CatalogRequest({}));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body,
              AwardsService::EncodeCatalog(
                  {server.BaseUrl() + "/awards/cdn1/", server.BaseUrl() + "/pictures/", "https://cdn2/"}, {cup}));
    // The fixture's pictures are served where the answer points.
    std::string error;
    // Replaces the catalog set above with the fixture's, while the next call makes the server
    // serve the pictures themselves.
    ASSERT_GT(awards.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/awards", error), 0) << error;
    server.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/cdn");
    const auto picture = Send("GET", server.BaseUrl() + "/awards/cdn1/dc/month_03/thumbnail", {});
    EXPECT_EQ(picture.status, 200);
    const auto catalog = Send("POST", awards.CatalogUrl(), {}, CatalogRequest({}));
    EXPECT_NE(catalog.body.find(server.BaseUrl() + "/awards/cdn1/"), std::string::npos);
}

TEST_F(AwardsServiceTest, MigrateMapsTheKnownLegacyIds) {
    awards.SetMigration({{"0124", 31}, {"0224", 32}});
    const auto answer =
        Send("POST", server.BaseUrl() + awards.MigratePath(), {}, MigrationRequest({"0224", "x", "0124"}));
    EXPECT_EQ(answer.status, 200);
    // The order is that of the request; the migration map's own order would put 31 first. The
    // unknown "x" is missing from the answer.
    EXPECT_EQ(answer.body, AwardsService::EncodeMigrationAnswer({{32, "0224"}, {31, "0124"}}));
}

// A push records the awards and acknowledges all but the refused ones; the
// pull then answers what was recorded after the client's time stamp, with
// the catalog's kind, and 304 when nothing is newer.
TEST_F(AwardsServiceTest, PushedAwardsComeBackOnThePullAfterTheClientsTimestamp) {
    // The clock is set first so that award 9 is recorded at 100, which the pulls below depend on.
    awards.SetTimestamp(100);
    awards.SetUserAwards({{9, "liveops", 50, {{1, 100}, {2, 1}}}});
    awards.SetRefusedIds({6});
    const std::vector<AwardsServiceUserAward> posted = {{5, "", 70, {}}, {6, "", 71, {{1, 300}}}};
    const auto push = Send("POST", awards.ProfileUrl(), {}, AwardsService::EncodeClaimed(posted));
    EXPECT_EQ(push.status, 200);
    // Award 6 is refused and so not acknowledged, yet the pulls below still return it.
    EXPECT_EQ(push.body, AwardsService::EncodeClaimed({posted[0]}));
    EXPECT_EQ(awards.Timestamp(), 101);

    struct Case {
        std::optional<std::string> from;
        long status;
        std::vector<AwardsServiceUserAward> awards;
    };
    // Award 9 carries stamp 100 and the pushed ones 101, so a pull from 100 leaves out 9 and a
    // pull from 101 finds nothing. Award 5 gets its kind "dc" from the fixture's catalog; 6 is not
    // listed there and keeps an empty one.
    const Case cases[] = {
        {std::nullopt, 200, {{5, "dc", 70, {}}, {6, "", 71, {{1, 300}}}, {9, "liveops", 50, {{1, 100}, {2, 1}}}}},
        {"100", 200, {{5, "dc", 70, {}}, {6, "", 71, {{1, 300}}}}},
        {"101", 304, {}},
        {"soon", 400, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.value_or("no header"));
        std::vector<std::string> headers;
        if (c.from) headers.push_back("x-quill-from: " + *c.from);
        const auto pull = Send("GET", awards.ProfileUrl(), headers);
        EXPECT_EQ(pull.status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(pull.body, AwardsService::EncodeUserAwards(c.awards, 101));
        }
    }
}

TEST_F(AwardsServiceTest, FaultsOfOneKindLeaveTheOthersAlone) {
    // The fields are status, garbage, empty body and times: the first pull gets 503 and uses the
    // fault up, while the catalog fault stays for all requests.
    awards.SetFault(AwardsRequest::Pull, {503, false, false, 1});
    awards.SetFault(AwardsRequest::Catalog, {0, true, false, -1});
    EXPECT_EQ(Send("GET", awards.ProfileUrl(), {}).status, 503);
    // The push shares its path with the pull but not its fault. Being empty, it records nothing.
    EXPECT_EQ(Send("POST", awards.ProfileUrl(), {}, AwardsService::EncodeClaimed({})).status, 200);
    EXPECT_EQ(Send("GET", awards.ProfileUrl(), {}).status, 200);
    const auto catalog = Send("POST", awards.CatalogUrl(), {}, CatalogRequest({}));
    EXPECT_EQ(catalog.status, 200);
    EXPECT_EQ(catalog.body.substr(0, 1), "\x02");
}

TEST_F(AwardsServiceTest, FixturesLoadOrNameTheFileThatCannotBeUsed) {
    std::string error;
    // Five listed awards, and a cup for each month of 2024 to 2035 but the two listed ones.
    EXPECT_EQ(awards.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/awards", error), 5 + 12 * 12 - 2);
    // A successful load does not touch the error text.
    EXPECT_EQ(error, "");
    const auto answer = Send("POST", awards.CatalogUrl(), {}, CatalogRequest({}));
    EXPECT_NE(answer.headers.find("x-quill-etag: catalog-1"), std::string::npos);
    // A generated cup names its month's picture and title.
    EXPECT_NE(answer.body.find("December 2026"), std::string::npos);
    EXPECT_NE(answer.body.find("dc/month_12"), std::string::npos);
    // The inner search finds the first title and the outer one starts a character later, so a hit
    // would be a second cup for that month.
    EXPECT_EQ(answer.body.find("January 2024", answer.body.find("January 2024") + 1), std::string::npos)
        << "the listed January 2024 cup is not generated again";
    EXPECT_EQ(awards.LoadFixtures("/nonexistent", error), -1);
    // The message starts with the full path of the file, not just the folder that was passed in.
    EXPECT_EQ(error, "/nonexistent/awards.json: cannot be read");
}

}  // namespace
}  // namespace Harrowdeck::DevServer
