/*
 * Runs LoadFixtures on the source tree's folders, which must give one event each, and then on
 * broken files in a temporary folder, which must return -1 and name the file.
 */
#include "devserver/lib/liveops_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Harrowdeck::DevServer {
namespace {

TEST(LiveOpsServiceTest, FixturesLoadTheEventsAndPackagesOrNameTheFile) {
    Server server;
    LiveOpsService liveops(server);
    std::string error;
    // Without HD_SOURCE_DIR the fixtures are looked up from the parent of the working directory.
    const std::string source = std::getenv("HD_SOURCE_DIR") ? std::getenv("HD_SOURCE_DIR") : "..";
    for (const char* folder : {"", "/map", "/postcard"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(liveops.LoadFixtures(source + "/devserver/fixtures/liveops" + folder, error), 1) << error;
    }

    const auto dir = std::filesystem::temp_directory_path() / "hd_liveops_fixture_test";
    std::filesystem::create_directories(dir);
    // The last text is cut off, so it checks that a parse failure is reported and not thrown.
    const std::pair<const char*, const char*> broken[] = {
        {"{\"events\": 3}", "not an object with an \"events\" array"},
        {"{\"events\": [], \"files\": {\"a\": \"missing.bin\"}}", "package file missing.bin cannot be read"},
        {"{\"events\": [", "not an object"},
    };
    for (const auto& [text, message] : broken) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadFixtures opens the file.
        std::ofstream(dir / "liveops.json") << text;
        error.clear();
        EXPECT_EQ(liveops.LoadFixtures(dir.string(), error), -1);
        EXPECT_NE(error.find((dir / "liveops.json").string()), std::string::npos) << error;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Harrowdeck::DevServer
