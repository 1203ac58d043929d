/*
 * Checks how the active font set follows the language, and which bundles load from disk. The
 * fixture joins a real localization controller for en, de and ja to a fonts controller whose
 * content service is a fake, so a test decides when a download completes and can read back
 * requests and invalidations. A language change enters through Localization, the fonts controller
 * moves to the set that lists the code, and Updates counts the notifications it raises. The
 * FontBundle tests need no controller: they write packages with Build into a per-process temporary
 * folder and call Load on them.
 */
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/platform/testing/full_disk.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/fonts/font_bundle.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/testing/test_files.h"

namespace Quillfern::Localization {
namespace {

namespace fs = std::filesystem;
using Testing::BinaryFile;
using Testing::Lang;

// The content service as the fonts see it: resources that are cached, and requests answered by the test.
class Resources : public IFontResourcesProvider {
public:
    // Cached means present in Paths, so a test that fills Paths before switching language gets a
    // load without a download.
    bool IsResourceCached(const std::string& id) const override { return Paths.contains(id); }
    bool GetResourcePath(const std::string& id, std::optional<std::string>& path) override {
        if (!Paths.contains(id)) return false;
        path = Paths.at(id);
        return true;
    }
    // Keeps just the success callback and drops the other two, so a request stays pending until
    // the test calls Complete for its id.
    void GetResourcePathAsync(const std::string& id, PathCallback onSuccess, std::function<void()>, PathCallback,
                              int priority) override {
        Requests.emplace_back(id, onSuccess);
        EXPECT_EQ(priority, 0);
    }
    void InvalidateResource(const std::string& id) override {
        Invalidated.push_back(id);
        // Forgetting the path as well makes the resource count as not cached, so the rejected file
        // isn't handed out again.
        Paths.erase(id);
    }
    // The download of `id` completes with the file at `path`.
    void Complete(const std::string& id, const std::string& path) {
        // The path is stored before the callbacks run, so one that asks for the resource again
        // already finds it cached.
        Paths[id] = path;
        // Answered requests stay in the list, which lets tests count the requests made; completing
        // the same id twice would call its callbacks twice.
        for (auto& [rid, cb] : Requests) {
            if (rid == id) cb(path);
        }
    }
    std::map<std::string, std::string> Paths;
    std::vector<std::pair<std::string, PathCallback>> Requests;
    std::vector<std::string> Invalidated;
};

// Gives each style its own asset, all carrying the file's name, so Name() is enough to tell in a
// test which set is active.
std::shared_ptr<RichTextFontFile> FontFile(const std::string& name, std::vector<ProjectFontStyle> styles) {
    std::vector<std::shared_ptr<RichTextFont>> fonts;
    for (auto s : styles)
        fonts.push_back(
            std::make_shared<RichTextFont>(s, std::make_shared<FontAsset>(FontAsset{name, name, 0, ""}), 30, 0, 0));
    return std::make_shared<RichTextFontFile>(name, std::move(fonts));
}

// en and de share the set "latin", while ja has a bundle set with "cjk_fallback" as its stand-by.
// Settings, provider, localization and fonts are built in that order because each takes the one
// before it.
class FontsTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        auto latin = std::make_shared<RichTextFontFileMeta>();
        latin->Languages = {"en", "de"};
        latin->FontFileReference = LazyFontFile(FontFile("latin", {ProjectFontStyle::BodyDefault}));
        auto cjk = std::make_shared<RichTextFontFileMeta>();
        cjk->Languages = {"ja"};
        cjk->isDynamic = false;  // served as a bundle
        // The id the fake service is asked for; tests must use the same string in Paths and
        // Complete.
        cjk->VexaLink = "fonts_cjk";
        cjk->FontFileReference = LazyFontFile(FontFile("cjk_fallback", {ProjectFontStyle::BodyDefault}));
        // The order matters to the tests, which reach the bundle set as _fonts[1].
        Settings->_fonts = {latin, cjk};
        auto files = Testing::FileSet({BinaryFile("en", {Lang("en")}, {{"k", "v"}}, true),
                                       BinaryFile("de", {Lang("de")}, {{"k", "v"}}),
                                       BinaryFile("ja", {Lang("ja")}, {{"k", "v"}})});
        auto provider = std::make_shared<LocalizationTextFileProvider>(
            nullptr, files, nullptr, std::make_shared<LocalizationSettingsChecker>(files, Settings));
        // The localization controller reads the provider for number formats and digits while it
        // initializes, so the provider has to be ready first.
        provider->Initialize();
        Localization = std::make_unique<LocalizationControllerBase>(provider);
        Localization->Initialize();
        Fonts = std::make_unique<RichTextFontsController>(Localization.get(), Settings,
                                                          RichTextFontsControllerSetup{Service});
        // Subscribing before Initialize lets the first load count, which is why tests start with
        // Updates at 1.
        subscriptions.push_back(Fonts->FontsUpdated().Subscribe([this] { ++Updates; }));
        Fonts->Initialize();
    }
    void TearDown() override {
        // The fonts controller was given a raw pointer to Localization, so it is destroyed while
        // that object still exists and before the base fixture tears down.
        Fonts.reset();
        NativeSdkFixture::TearDown();
    }
    // An empty string stands for having no current font file at all.
    std::string Current() { return Fonts->CurrentFontFile() ? Fonts->CurrentFontFile()->Name() : std::string(); }
    fs::path WriteBundle(std::vector<std::uint8_t> bytes) {
        const auto path = Folder / "bundle.qfr";
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // The face is 100 filler bytes instead of a real typeface, which is enough because these tests
    // load and look up fonts but draw nothing.
    std::vector<std::uint8_t> GoodBundle() {
        return FontBundle::Build("cjk_bundle", R"({"Fonts":[{"Style":"BodyDefault","Font":"face.ttf","FontSize":34}]})",
                                 {{"face.ttf", std::vector<std::uint8_t>(100, 7)}});
    }

    std::shared_ptr<RichTextFontsControllerSettings> Settings = std::make_shared<RichTextFontsControllerSettings>();
    std::shared_ptr<Resources> Service = std::make_shared<Resources>();
    std::unique_ptr<LocalizationControllerBase> Localization;
    std::unique_ptr<RichTextFontsController> Fonts;
    int Updates = 0;
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(FontsTest, TheFirstLanguageLoadsItsSetAndCodesOfOneSetReloadNothing) {
    EXPECT_EQ(RichTextFontsControllerBase::Instance(), Fonts.get());
    EXPECT_EQ(Current(), "latin");
    EXPECT_EQ(Updates, 1);
    // The fonts loaded for en also list de, so the language changes but no font update is raised
    // and the count stays at 1.
    Localization->SetLanguage("de");
    EXPECT_EQ(Updates, 1);
    EXPECT_NE(Fonts->GetFont(ProjectFontStyle::BodyDefault), nullptr);
    // The set holds just BodyDefault; a style it lacks gives null, not a substitute.
    EXPECT_EQ(Fonts->GetFont(ProjectFontStyle::Title1Bold), nullptr);
    EXPECT_FALSE(Fonts->Provider().IsSameFonts("", "en"));
    EXPECT_TRUE(Fonts->Provider().IsSameFonts("en", "de"));
    EXPECT_FALSE(Fonts->Provider().IsSameFonts("en", "ja"));
    // Two codes that no set lists don't count as sharing fonts, even though neither finds a set.
    EXPECT_FALSE(Fonts->Provider().IsSameFonts("xx", "yy"));
}

TEST_F(FontsTest, ABundleSetServesItsFallbackUntilTheDownloadArrives) {
    Localization->SetLanguage("ja");
    EXPECT_EQ(Current(), "cjk_fallback");
    ASSERT_EQ(Service->Requests.size(), 1u);
    // One update came from the start in en and one from showing the fallback; the finished bundle
    // adds the third.
    EXPECT_EQ(Updates, 2);
    Service->Complete("fonts_cjk", WriteBundle(GoodBundle()).string());
    EXPECT_EQ(Updates, 3);
    EXPECT_EQ(Current(), "cjk_bundle");
    const auto font = Fonts->GetFont(ProjectFontStyle::BodyDefault);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Asset()->ShaderName, FontBundle::ShaderName);
    // The asset points to a font file extracted on disk, not to the bundle itself.
    EXPECT_TRUE(fs::exists(font->Asset()->Path));
    EXPECT_TRUE(Fonts->Provider().External()->IsLoaded(*Settings->_fonts[1]));
    // Moving to a packaged set unloads the bundle.
    Localization->SetLanguage("en");
    EXPECT_EQ(Current(), "latin");
    EXPECT_FALSE(Fonts->Provider().External()->IsLoaded(*Settings->_fonts[1]));
}

TEST_F(FontsTest, ADownloadThatArrivesAfterTheLanguageMovedOnChangesNothing) {
    Localization->SetLanguage("ja");
    Localization->SetLanguage("en");
    const int before = Updates;
    // The fake still holds the callback from the switch to ja, so it does run here. Its result
    // must be ignored because en is current by now; otherwise the Asian bundle would replace the
    // latin fonts.
    Service->Complete("fonts_cjk", WriteBundle(GoodBundle()).string());
    EXPECT_EQ(Updates, before);
    EXPECT_EQ(Current(), "latin");
}

TEST_F(FontsTest, ADamagedBundleIsInvalidatedAndReported) {
    auto bytes = GoodBundle();
    // Inverting one byte in the middle keeps the file's length and its beginning as built, so the
    // damage has to be found in the contents.
    bytes[bytes.size() / 2] ^= 0xFF;
    // With the path present before the switch, the load is tried within SetLanguage and no
    // Complete call is needed.
    Service->Paths["fonts_cjk"] = WriteBundle(bytes).string();
    Localization->SetLanguage("ja");
    // Unlike a pending download, a cached bundle that can't be parsed leaves no current font file,
    // not the fallback.
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(Service->Invalidated, (std::vector<std::string>{"fonts_cjk"}));
    bool reported = false;
    // Other events may have been sent too, so one exact match is enough. The whole text is
    // compared, including the order of the fields.
    for (const auto& [id, json] : Events()) {
        reported = reported ||
                   json == R"({"module":"localization","version":"2.3.5","source":"RichTextFontsProviderExternal",)"
                           R"("reason":"parse_error","subject":"Can't parse font bundle with VEXA id: fonts_cjk"})";
    }
    EXPECT_TRUE(reported);
}

TEST(FontBundle, OnlyWellFormedBundlesLoad) {
    const fs::path dir = fs::temp_directory_path() / ("fontbundle_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string fonts = R"({"Fonts":[{"Style":"BodyBold","Font":"a.ttf","FontSize":34}]})";
    const std::vector<std::uint8_t> face(64, 1);
    // Build packs names and JSON without checking them, so the same helper makes the bad bundles
    // and the rejection is left to Load.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool ok;
    } cases[] = {
        {"well formed", FontBundle::Build("set", fonts, {{"a.ttf", face}}), true},
        {"not a package", std::vector<std::uint8_t>(200, 0x41), false},
        {"font names a missing file", FontBundle::Build("set", fonts, {{"b.ttf", face}}), false},
        {"path in a file name",
         FontBundle::Build("set", R"({"Fonts":[{"Style":"BodyBold","Font":"../a.ttf"}]})", {{"../a.ttf", face}}),
         false},
        {"unknown style", FontBundle::Build("set", R"({"Fonts":[{"Style":"Huge","Font":"a.ttf"}]})", {{"a.ttf", face}}),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / "b.qfr";
        // The cases reuse one path, so the file is truncated to keep a longer earlier bundle from
        // leaving its tail behind.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        std::string error;
        const auto file = FontBundle::Load(path, dir / "out", error);
        EXPECT_EQ(file != nullptr, c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(file->Fonts().front()->Style(), ProjectFontStyle::BodyBold);
        }
    }
    // Seen from dir/out, the name ../a.ttf means dir/a.ttf, so that is where the file would be if
    // the bad path had been followed.
    EXPECT_FALSE(fs::exists(dir / "a.ttf"));  // nothing left the extract folder
    fs::remove_all(dir);
}

// A bundle loaded again over the fonts an earlier start extracted, on a disk that fills up: the
// load fails and the earlier font file stays whole for the next try.
TEST(FontBundle, ALoadThatCannotWriteKeepsTheEarlierFontWhole) {
    const fs::path dir = fs::temp_directory_path() / ("fontrefill_" + std::to_string(::getpid()));
    // Process ids are reused, so leftovers of an earlier run are cleared before the test relies on
    // what is in the folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string fonts = R"({"Fonts":[{"Style":"BodyBold","Font":"a.ttf","FontSize":34}]})";
    const auto put = [&](const fs::path& path, std::uint8_t fill, std::size_t size) {
        const auto bytes = FontBundle::Build("set", fonts, {{"a.ttf", std::vector<std::uint8_t>(size, fill)}});
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    const auto extracted = [&] {
        std::ifstream in(dir / "out" / "a.ttf", std::ios::binary);
        // A file that can't be opened reads as an empty vector, so a deleted font fails the
        // comparison just as a damaged one does.
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    };
    // The two fonts differ in both fill and size, 200 bytes of 'o' against 400 of 'n', so a cut,
    // mixed or replaced file can't pass for the earlier one.
    put(dir / "earlier.qfr", 'o', 200);
    put(dir / "later.qfr", 'n', 400);
    std::string error;
    ASSERT_NE(FontBundle::Load(dir / "earlier.qfr", dir / "out", error), nullptr) << error;
    {
        // Both bundles and the first extraction are written before this scope, so the second load
        // alone meets the full disk, and the limit ends before the result is read back.
        const Engine::Testing::FullDisk full(100);
        EXPECT_EQ(FontBundle::Load(dir / "later.qfr", dir / "out", error), nullptr);
    }
    EXPECT_EQ(extracted(), std::vector<std::uint8_t>(200, 'o'));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Quillfern::Localization
