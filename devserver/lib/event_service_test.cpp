/*
 * Pins the bytes of both encoders against hand-written hex, then runs the fixture loader over one
 * good folder and three bad ones. No server is started: the encoders are static, and loading only
 * stores files and events. Because the expected bytes are literals, a changed field order, width
 * or default in the records shows up here.
 */
#include "devserver/lib/event_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "devserver/lib/record_encoder.h"
#include "hd_source_dir.h"

namespace Harrowdeck::DevServer {
namespace {

using RecordEncoder::Hex;

// The answers are written out by hand from the published layout: version 1,
// container id, payload version 1, description at 19, its length, content
// place and length, the descriptions, marker 1 and the content.
TEST(EventService, AnswersFollowTheRecordsByteLayout) {
    // The header numbers follow from the parts: descriptions start at 19 (13) and take 14 bytes
    // (0e), so the content place is 19 + 14 = 33 (21), where the marker stands. The content length
    // of 12 (0c) leaves the marker out.
    EXPECT_EQ(Hex(EventService::EncodeCdnResponse(true, {"ab"}, {"x"})),
              "01 02 00 01 00 13 00 00 00 0e 00 21 00 00 00 0c 00 00 00 "  // header
              "01 03 01 c8 02 02 03 d1 d0 02 01 01 d1 d0 "                 // descriptions 1, 2
              "01 "                                                        // marker
              "01 01 00 02 00 61 62 01 00 01 00 78");                      // true, ["ab"], ["x"]

    EventServiceEvent e;
    e.EventType = 106;
    e.EventId = 7;
    // Four different bytes make the byte order visible: they must come out as 04 03 02 01.
    e.UpdatedAtUnix = 0x01020304;
    e.AnalyticsId = "q";
    e.DurationSec = 60;
    e.StartConditions = {{4, 2}};
    // The size is left open and must come out as 3, the length of "abc". The checksum is set, so
    // it must appear as given and not be computed.
    e.Packages.push_back({1, 3, 9, "u", "abc", std::nullopt, 0x11223344});
    e.Awards = {{5, 6}};
    e.SpecificConfigData = "Z";
    // False with no error texts shows that the encoder writes the flag it is handed.
    const std::string config = EventService::EncodeMasterConfig(false, {e}, {});
    // Stops the test before the slices below: substr throws when its start lies past the end. The
    // sum is header, descriptions and marker, 88 bytes.
    ASSERT_GE(config.size(), 19u + 68u + 1u);
    EXPECT_EQ(Hex(config.substr(0, 19)), "01 01 00 01 00 13 00 00 00 44 00 57 00 00 00 4a 00 00 00");
    // Class sizes 10, 16, 16, 14, 6, 6.
    EXPECT_EQ(Hex(config.substr(19, 68)),
              "01 03 01 c8 02 d1 02 03 d1 d0 "
              "02 05 01 03 02 d1 04 03 d1 05 04 d1 c9 05 d1 06 "
              "03 06 01 cd 02 cd 03 cd 04 d0 05 cd 06 d3 cd cd "
              "04 06 01 cd 02 cd 03 cd 04 cd 05 d0 06 cd "
              "05 02 01 cd 02 cd "
              "06 02 01 cd 02 cd");
    // Starts at 87 = 19 + 68, the content place (57) in the header. After the marker come 74
    // bytes, the 4a given there.
    EXPECT_EQ(Hex(config.substr(87)),
              "01 "                                                                          // marker
              "00 01 00 "                                                                    // Success false, one event
              "6a 00 00 00 07 00 00 00 04 03 02 01 "                                         // type, id, updated
              "01 00 71 3c 00 00 00 "                                                        // "q", duration
              "01 00 04 00 00 00 02 00 00 00 "                                               // start conditions {4: 2}
              "01 00 01 00 00 00 03 00 00 00 09 00 00 00 03 00 00 00 01 00 75 44 33 22 11 "  // package
              "01 00 05 00 00 00 06 00 00 00 "                                               // awards
              "01 00 5a "                                                                    // specific data
              "00 00 "                                                                       // avatars
              "00 00");                                                                      // errors
    // 0xCBF43926 is the well-known check value of the common CRC-32 for these nine digits.
    EXPECT_EQ(EventService::Crc32("123456789"), 0xCBF43926u);
}

TEST(EventService, FixturesLoadOrNameTheFileThatCannotBeUsed) {
    namespace fs = std::filesystem;
    Server server;
    EventService events(server);
    std::string error;
    EXPECT_EQ(events.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events", error), 1) << error;

    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("hd_event_fixtures_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Case {
        const char* name;
        const char* json;  // nullptr: no file
        const char* message;
    };
    // Each case fails at a later stage: opening events.json, parsing it, then opening a package
    // file. The last one needs its "url", since that is read before "file" and would throw first.
    const Case cases[] = {
        {"no file", nullptr, "events.json: cannot be read"},
        {"damaged", "{\"events\": [", "events.json: "},
        {"package file missing", R"({"events": [{"packages": [{"url": "a", "file": "none.pkg"}]}]})", "package file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "events.json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader opens the file.
        if (c.json) std::ofstream(dir / "events.json") << c.json;
        // Otherwise a message left by the previous case could satisfy the checks below.
        error.clear();
        EXPECT_EQ(events.LoadFixtures(dir.string(), error), -1);
        EXPECT_NE(error.find((dir / "events.json").string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Harrowdeck::DevServer
