/*
 * Checks ApplicationUtils and StreamingAssetPathAttribute, mostly through tables of inputs and
 * expected results, with SCOPED_TRACE naming the failing case. The directory and link tests change
 * process-wide state: the configured data folder, the cached directories and the two URL openers.
 * They clear the openers and the cache again before ending, because the installed lambdas capture
 * locals of the test by reference and the cached paths point into a folder the test deletes.
 */
#include "sdk/core/app/application_utils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/app_paths.h"

namespace Quillfern::Core {
namespace {

TEST(ApplicationUtilsTest, CompareVersionsRanksEmptyAndUnparsablePartsLowest) {
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    // Parts compare as numbers, so 1.2 is below 1.10 although it sorts above it as text. A missing
    // part equals 0 (1.2.0 against 1.2), while an unparsable one ranks below 0 (1.a against 1.0)
    // and ties with another unparsable one.
    const std::vector<Case> cases = {
        {"1.2", "1.10", 1}, {"1.10", "1.2", -1}, {"1.2.0", "1.2", 0},  {"1.a", "1.0", 1},
        {"1.0", "1.a", -1}, {"1.a", "1.b", 0},   {"", "", 0},          {"", "1.0", 1},
        {"1.0", "", -1},    {"2", "1.9.9", -1},  {"1.0.1", "1.0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " vs " + c.second);
        EXPECT_EQ(ApplicationUtils::CompareVersions(c.first, c.second), c.expected);
    }
}

TEST(ApplicationUtilsTest, ChecksumsWrapAtAByte) {
    const std::vector<std::uint8_t> bytes = {200, 100};
    // 200 + 100 = 300, and 300 - 256 = 44.
    EXPECT_EQ(ApplicationUtils::CalculateChecksum(bytes), 44);
    EXPECT_EQ(ApplicationUtils::CalculateChecksum(std::span<const std::uint8_t>()), 0);
    // "A" is 41 00 00 00; U+20AC (euro sign) is AC 20 00 00.
    EXPECT_EQ(ApplicationUtils::CalculateChecksum(std::string_view("A")), 0x41);
    // 0xAC + 0x20 is 0xCC, still below 256, so the mask changes nothing here. Summing the three
    // UTF-8 bytes instead would give 0x210, or 0x10 after wrapping, so this case tells the two
    // encodings apart.
    EXPECT_EQ(ApplicationUtils::CalculateChecksum(std::string_view("\xE2\x82\xAC")), (0xAC + 0x20) & 0xFF);
}

TEST(ApplicationUtilsTest, DirectoriesHangOffThePersistentFolder) {
    // The process id keeps parallel runs of the test out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("app_utils_" + std::to_string(::getpid()));
    Engine::AppPaths::Configure((root / "data").string(), (root / "app").string());
    // The getters cache their first answer, so without this reset a path cached earlier in the
    // process would hide the folder just configured.
    ApplicationUtils::ResetCachedDirectories();
    EXPECT_EQ(ApplicationUtils::SaveDirectory(), (root / "data" / "save").string());
    EXPECT_EQ(ApplicationUtils::OpsSaveDirectory(), (root / "data" / "save/ops").string());
    EXPECT_EQ(ApplicationUtils::AssetsDirectory(), (root / "data" / "QuillfernData").string());
    EXPECT_EQ(ApplicationUtils::OpsResources(), (root / "data" / "QuillfernData" / "resources/ops").string());
    EXPECT_EQ(ApplicationUtils::GameResources(), (root / "data" / "QuillfernData" / "resources/game").string());

    // The leftover text shows that success clears the error rather than leaving it untouched.
    std::string error = "stale";
    EXPECT_TRUE(ApplicationUtils::CreateDirectory((root / "a" / "b").string(), error));
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    EXPECT_TRUE(ApplicationUtils::CreateDirectory((root / "a" / "b").string(), error));
    // A file in the way: false with the reason.
    std::filesystem::create_directories(root / "f");
    {
        std::FILE* f = std::fopen((root / "f" / "file").c_str(), "w");
        std::fclose(f);
    }
    EXPECT_FALSE(ApplicationUtils::CreateDirectory((root / "f" / "file" / "sub").string(), error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(root);
    ApplicationUtils::ResetCachedDirectories();
}

TEST(ApplicationUtilsTest, OpenUrlHandsTheWebLinkToTheOpener) {
    std::vector<std::string> opened;
    ApplicationUtils::SetUrlOpener([&](const std::string& url, const auto&) { opened.push_back(url); });
    ApplicationUtils::OpenURL("app://x", "https://example.org/x");
    // Removed before the next call: y then takes the engine's route, and the list must still hold
    // x alone.
    ApplicationUtils::SetUrlOpener(nullptr);
    ApplicationUtils::OpenURL("app://y", "https://example.org/y");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/x"});
    EXPECT_THROW(ApplicationUtils::TestNonfatal(), std::runtime_error);
}

TEST(ApplicationUtilsTest, OnlyWebLinksReachTheOpener) {
    struct Case {
        std::string link;
        bool opened;
    };
    // The scheme matches in either case, and the opener receives the link as written, capitals
    // included.
    const std::vector<Case> cases = {
        {"https://example.org/terms", true},  {"http://example.org", true},
        {"HTTPS://Example.org/x", true},      {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},       {"ftp://example.org/x", false},
        {"intent://x#Intent;end", false},     {"https://", false},
        {"example.org/no-scheme", false},     {"", false},
        {"https://example.org/a\nb", false},  {"https://example.org/a\x01", false},
        {"https://example.org/a\x7f", false},
    };
    std::vector<std::string> opened;
    ApplicationUtils::SetUrlOpener([&](const std::string& url, const auto&) { opened.push_back(url); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        opened.clear();
        std::vector<std::string> notOpened;
        // The reason must have arrived by the time OpenURL returns, as the lists are compared
        // right after the call.
        ApplicationUtils::OpenURL("", c.link, [&](const std::string& why) { notOpened.push_back(why); });
        EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        // A dropped link is told to the caller, who says so to the player.
        EXPECT_EQ(notOpened, c.opened ? std::vector<std::string>{} : std::vector<std::string>{"not a web link"});
    }
    ApplicationUtils::SetUrlOpener(nullptr);

    // Without an opener of its own a web link goes to the engine's, the desktop browser in the running app.
    // Its answer that no browser opened it reaches the caller.
    std::vector<std::string> engine;
    Engine::Application::SetUrlOpener([&](const std::string& url, const Engine::Application::UrlNotOpened& failed) {
        engine.push_back(url);
        // OpenURL may be called without a callback, and calling an empty std::function throws
        // std::bad_function_call.
        if (failed) failed("no browser");
    });
    std::string told;
    ApplicationUtils::OpenURL("app://x", "https://example.org/about", [&](const std::string& why) { told = why; });
    // Dropped before it reaches the engine's opener, so the engine list keeps its single entry.
    ApplicationUtils::OpenURL("", "file:///etc/passwd");
    Engine::Application::SetUrlOpener({});
    EXPECT_EQ(engine, std::vector<std::string>{"https://example.org/about"});
    EXPECT_EQ(told, "no browser");
}

TEST(StreamingAssetPathAttributeTest, PathAndIdAroundTheFirstComma) {
    struct Case {
        const char* value;
        bool hasPath;
        const char* path;
        bool hasGuid;
        const char* guid;
    };
    // The split is at the first comma, so a,b,c yields path a and id b,c. An empty half counts as
    // absent: a value ending in its comma has a path but no id.
    const std::vector<Case> cases = {
        {"levels/a.qfr,123abc", true, "levels/a.qfr", true, "123abc"},
        {"levels/a.qfr,", true, "levels/a.qfr", false, ""},
        {",123", false, "", true, "123"},
        {"nocomma", false, "", false, ""},
        {"a,b,c", true, "a", true, "b,c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string path;
        std::string guid;
        EXPECT_EQ(StreamingAssetPathAttribute::TryGetPath(c.value, path), c.hasPath);
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(StreamingAssetPathAttribute::TryGetGuid(c.value, guid), c.hasGuid);
        EXPECT_EQ(guid, c.guid);
    }
    EXPECT_EQ(StreamingAssetPathAttribute::ValueFromPathAndGuid("p", "g"), "p,g");
}

}  // namespace
}  // namespace Quillfern::Core
