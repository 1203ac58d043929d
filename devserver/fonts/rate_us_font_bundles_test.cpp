/*
 * Checks what RateUsFontBundles::Load makes of three kinds of input: the repository's own list
 * must yield bundles that the client's FontBundle loader opens, a bundle with an unresolved font
 * must be skipped and reported, and an unusable list must fail with nothing built. The system font
 * lookup is passed in as a function, so the last two tests decide themselves which fonts exist.
 * Files go to a temporary folder that the fixture creates before each test and removes after it.
 */
#include "devserver/fonts/rate_us_font_bundles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "hd_source_dir.h"
#include "sdk/services/localization/fonts/font_bundle.h"
#include "sdk/services/localization/packaged_settings.h"

namespace Harrowdeck::DevServer {
namespace {

const std::filesystem::path Source(HD_SOURCE_DIR);
const std::filesystem::path FontList = Source / "devserver/fixtures/rateus/fonts.json";
const std::filesystem::path AppSets = Source / "data/localization/fonts";

class RateUsFontBundlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the folder name, so tests of this fixture do not share a
        // folder.
        Folder = std::filesystem::temp_directory_path() /
                 ("rate_us_font_bundles_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left files here, and they would be taken for
        // this test's input.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete when the path is returned. Binary mode keeps bundle bytes unchanged.
        std::ofstream(Folder / name, std::ios::binary) << text;
        return Folder / name;
    }
    std::filesystem::path Folder;
};

TEST_F(RateUsFontBundlesTest, EveryBundleTheAppsSettingsNameIsBuiltAndReadableByTheClient) {
    RateUsFontBundles bundles;
    std::string error;
    ASSERT_TRUE(bundles.Load(FontList, AppSets, &Quillfern::Localization::PackagedSettings::FindSystemFont, error))
        << error;
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(bundles.Skipped.empty()) << bundles.Skipped.front();
    std::map<std::string, VexaResource> byId(bundles.Bundles.begin(), bundles.Bundles.end());
    for (const char* id : {"rate_us_font_latin", "rate_us_font_arabic", "rate_us_font_thai", "rate_us_font_cjk"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(byId.contains(id));
        const auto& resource = byId[id];
        EXPECT_EQ(resource.Url, std::string("rateus/") + id + ".bin");
        EXPECT_FALSE(resource.Etag.empty());
        const auto file = Write(std::string(id) + ".bin", resource.Bytes);
        std::string loadError;
        auto loaded = Quillfern::Localization::FontBundle::Load(file, Folder / (std::string(id) + ".fonts"), loadError);
        ASSERT_TRUE(loaded) << loadError;
        EXPECT_EQ(loaded->Name(), id);
        EXPECT_FALSE(loaded->RichTextFonts().empty());
    }
}

TEST_F(RateUsFontBundlesTest, ABundleWhoseFontIsNotOnTheMachineIsLeftOutAndNamed) {
    const auto list = Write("fonts.json", R"({"fonts":[
        {"id":"a","etag":"a1","url":"rateus/a.bin","Fonts":[{"Style":"BodyDefault","Font":"present.ttf","FontSize":34}]},
        {"id":"b","etag":"b1","url":"rateus/b.bin","Fonts":[{"Style":"BodyDefault","Font":"present.ttf","FontSize":34},
                                                          {"Style":"BodyBold","Font":"absent.ttf","FontSize":34}]}]})");
    const auto present = Write("present.ttf", "not really a face");
    RateUsFontBundles bundles;
    std::string error;
    // An empty path from the lookup means the font was not found. One such font drops all of
    // bundle b, although its BodyDefault font resolves, and Load still returns true.
    ASSERT_TRUE(bundles.Load(
        list, Folder,
        [&](const std::string& name) { return name == "present.ttf" ? present : std::filesystem::path(); }, error))
        << error;
    ASSERT_EQ(bundles.Bundles.size(), 1u);
    EXPECT_EQ(bundles.Bundles.front().first, "a");
    // The list gives no expiration, so this value is supplied by the loader.
    EXPECT_EQ(bundles.Bundles.front().second.ExpirationTime, 3600);
    EXPECT_EQ(bundles.Skipped, std::vector<std::string>{"b: absent.ttf is not on this machine"});
}

TEST_F(RateUsFontBundlesTest, AMalformedListOrASetOutsideTheAppsFolderBuildsNothing) {
    Write("latin.json", R"({"Fonts":[]})");
    struct Case {
        const char* name;
        std::string text;  // empty: no list file at all
        const char* errorPart;
    };
    for (const auto& c : std::vector<Case>{
             {"no list", "", "cannot be read"},
             {"not json", "{fonts", "fonts.json"},
             {"no fonts member", R"({"resources":[]})", "fonts"},
             {"path as set", R"({"fonts":[{"id":"x","etag":"1","url":"u","set":"../latin"}]})", "names no set file"},
             {"unknown set", R"({"fonts":[{"id":"x","etag":"1","url":"u","set":"greek"}]})", "cannot be read"},
         }) {
        SCOPED_TRACE(c.name);
        // Drops the list of the case before, so a case with empty text runs with no list file.
        std::filesystem::remove(Folder / "fonts.json");
        if (!c.text.empty()) Write("fonts.json", c.text);
        RateUsFontBundles bundles;
        bundles.Skipped = {"stale"};
        std::string error;
        EXPECT_FALSE(bundles.Load(
            Folder / "fonts.json", Folder, [](const std::string&) { return std::filesystem::path(); }, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_TRUE(bundles.Bundles.empty());
    }
}

}  // namespace
}  // namespace Harrowdeck::DevServer
