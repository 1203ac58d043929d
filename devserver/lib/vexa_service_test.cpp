/*
 * Loads resource lists through VexaService and checks over HTTP what the server then hands out.
 * One test compares a listed bundle with the file on disk on both CDN folders; the other feeds in
 * lists that have to fail and checks that the error names the problem and that no file was
 * published. Lists are loaded before Start, and files are fetched between Start and Stop.
 */
#include "devserver/lib/vexa_service.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Harrowdeck::DevServer {
namespace {

// An outcome other than 200 becomes a marker in angle brackets, "<404>" for an unknown path or
// "<0>" when no answer came, so one string comparison covers status and body.
std::string Get(const Server& server, const std::string& path) {
    httplib::Client client(server.BaseUrl());
    auto answer = client.Get(path);
    return answer && answer->status == 200 ? answer->body
                                           : std::string("<" + std::to_string(answer ? answer->status : 0) + ">");
}

TEST(VexaServiceFixtures, TheTournamentBundleIsServedOnEveryCdn) {
    Server server;
    VexaService vexa(server);
    const std::string source = std::getenv("HD_SOURCE_DIR") ? std::getenv("HD_SOURCE_DIR") : "..";
    const std::string folder = source + "/devserver/fixtures/tournaments";
    std::string error;
    ASSERT_EQ(vexa.LoadFixtures(folder + "/content.json", error), 1) << error;
    ASSERT_TRUE(server.Start());
    std::ifstream in(folder + "/tournament_winter_cup.bundle", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading a missing file gives empty bytes without an error, so this stops the test before the
    // comparison loses its meaning.
    ASSERT_FALSE(bytes.empty());
    for (const char* cdn : {"/cdn1/", "/cdn2/"}) {
        EXPECT_EQ(Get(server, std::string(cdn) + "tournaments/tournament_winter_cup.bundle"), bytes) << cdn;
    }
    server.Stop();
}

TEST(VexaServiceFixtures, ABadListRegistersNothingAndNamesTheProblem) {
    const auto dir = std::filesystem::temp_directory_path() / "hd_vexa_fixture_test";
    std::filesystem::create_directories(dir / "inner");
    std::ofstream(dir / "inner" / "ok.bin") << "ok";
    // This file really exists, so the two outside cases fail on the path check and not on a
    // missing file.
    std::ofstream(dir / "outside.bin") << "secret";
    // The first entry is valid in itself and the second carries the bad path, so a loader that
    // registered as it went would leave a.bin behind.
    const auto entry = [](const std::string& file) {
        return R"({"resources": [{"id": "a", "file": "ok.bin", "etag": "1", "url": "a.bin"},
                                 {"id": "b", "file": ")" +
               file + R"(", "etag": "1", "url": "b.bin"}]})";
    };
    const struct {
        const char* what;
        std::string text;
        const char* named;
    } cases[] = {
        {"outside the folder", entry("../outside.bin"), "inside the fixture folder"},
        {"an absolute path", entry((dir / "outside.bin").string()), "inside the fixture folder"},
        {"a missing file", entry("missing.bin"), "missing.bin cannot be read"},
        {"no etag", R"({"resources": [{"id": "a", "file": "ok.bin", "url": "a.bin"}]})", "content.json"},
        {"damaged JSON", R"({"resources": [)", "content.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh server per case keeps one case's files from showing up in the next.
        Server server;
        VexaService vexa(server);
        std::ofstream(dir / "inner" / "content.json") << c.text;
        std::string error;
        EXPECT_EQ(vexa.LoadFixtures((dir / "inner" / "content.json").string(), error), -1);
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        ASSERT_TRUE(server.Start());
        EXPECT_EQ(Get(server, "/cdn1/a.bin"), "<404>");
        EXPECT_EQ(Get(server, "/cdn1/b.bin"), "<404>");
        server.Stop();
    }
    std::string error;
    Server server;
    VexaService vexa(server);
    EXPECT_EQ(vexa.LoadFixtures((dir / "none.json").string(), error), -1);
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Harrowdeck::DevServer
