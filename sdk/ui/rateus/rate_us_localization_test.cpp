// The prompt's own texts and fonts, downloaded from the content service on
// the stand-in server: which pair the windows take, the language choice, the
// font sets and the fallback to the app's texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/fonts/rate_us_font_bundles.h"
#include "devserver/lib/vexa_service.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hd_source_dir.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/net/vexa/resources_provider.h"
#include "sdk/net/vexa/testing/vexa_stand_in.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/fonts/font_bundle.h"
#include "sdk/services/localization/packaged_settings.h"
#include "sdk/ui/rateus/feedback_window_input_field.h"
#include "sdk/ui/rateus/rate_us_fonts_controller.h"
#include "sdk/ui/rateus/rate_us_localization_config.h"
#include "sdk/ui/rateus/rate_us_localization_controller.h"
#include "sdk/ui/rateus/rate_us_localized_rich_text_field.h"
#include "sdk/ui/rateus/rate_us_localized_text.h"
#include "sdk/ui/rateus/testing/rate_prompt_fixture.h"

namespace Quillfern::RateUs {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Mode = RateUsConfig::RateUsMode;

// The JSON texts, the built bundle, content.json and fonts.json that these tests load all sit in
// this one folder.
const std::filesystem::path FixtureDir = std::filesystem::path(HD_SOURCE_DIR) / "devserver/fixtures/rateus";

// A file that cannot be opened reads as an empty string, so a missing fixture shows up later, as
// text that does not parse or a bundle that does not match, and not here.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Packs the text as the single asset of a bundle, under the name rate_us_texts and the given type.
// Passing a type other than BundleAssetType gives a bundle that opens well but holds no texts for
// the prompt.
Bytes BundleOf(const std::string& type, const std::string& text) {
    return Bundles::EventAssetBundle::Build({{{"rate_us_texts", type}, Bytes(text.begin(), text.end())}});
}

// The texts' bundle as the stand-in server keeps it, built from its texts.
Bytes FixtureBundle() {
    return BundleOf(std::string(RateUsLocalizationConfig::BundleAssetType), ReadFile(FixtureDir / "rate_us_loc.json"));
}

// A font set of one real face, so that the window draws with it.
std::string FontBundle(const std::string& name) {
    const auto face = Localization::PackagedSettings::FindSystemFont("NotoSans-Regular.ttf");
    const auto bytes = ReadFile(face);
    // The set lists only BodyDefault, the style RateUsLocalizedText asks for, and its Font entry
    // names the face exactly as it is packed below.
    const auto built =
        Localization::FontBundle::Build(name, R"({"Fonts":[{"Style":"BodyDefault","Font":"face.ttf","FontSize":34}]})",
                                        {{"face.ttf", Bytes(bytes.begin(), bytes.end())}});
    return {built.begin(), built.end()};
}

// The codes are read at each call, so a test may change them between two prompts. GetLanguages
// stays empty, which leaves the codes as the only device languages on offer.
struct DeviceLanguages final : Localization::ILanguageDetector {
    std::vector<std::string> codes;
    std::vector<std::string> GetLocalizationCodes() override { return codes; }
    std::vector<Localization::LocalizationLanguage> GetLanguages() override { return {}; }
};

// The prompt over the real content-service client, talking to the stand-in
// server that serves the fixture bundle "rate_us_loc".
class RateUsOwnTextsTest : public Testing::RatePromptTest {
protected:
    void SetUp() override {
        RatePromptTest::SetUp();
        Net.Headers.appVersion = "1.0.0";
        Net.Headers.resolution = "400x720";
        Net.Headers.locale = "en";
        ASSERT_TRUE(Net.Start());
        std::string error;
        ASSERT_EQ(Vexa.LoadFixtures((FixtureDir / "content.json").string(), error), 1) << error;
        Resources = Net.MakeProvider((Folder / "vexa/").string(), {{}, nullptr, "1.0.0", [] { return true; }, {}});
        // These are only the sets the prompt knows of. A test that needs one of them on the server
        // publishes it with PublishFont first.
        Fonts->Fonts = {Latin, Cyrillic};
        LocalizationSetup.Content = Resources;
        LocalizationSetup.LanguageDetector = Device;
        LocalizationSetup.FontsSettings = Fonts;
        // The app's controller is handed over through a callback, so it is looked up when the
        // prompt asks for it and not once here.
        LocalizationSetup.AppLocalization = [this] { return texts.get(); };
        // Drops the events of the set-up, so that the first call of Reports sees only what the
        // test itself caused.
        TakeEvents();
    }
    void TearDown() override {
        // The base is torn down first, while the provider still exists. LocalizationSetup outlives
        // the members of this class, so it is emptied here and does not keep a provider beyond the
        // end of Net.
        RatePromptTest::TearDown();
        LocalizationSetup = {};
        Resources.reset();
    }
    void PublishFont(const RateUsRichTextFontFileMeta& meta) {
        // The bundle's name, the resource's key and its path all come from the set's link. Latin
        // and Cyrillic are therefore separate downloads, although both carry the same face.
        Vexa.SetResource(meta.VexaLink, {FontBundle(meta.VexaLink), "f1", "fonts/" + meta.VexaLink + ".bin", 3600,
                                         std::nullopt, std::nullopt});
    }
    void Frame() {
        // The provider's frame runs before the screen's step, so the screen steps on what the
        // network brought in this frame.
        Net.Frame(*Resources);
        screen->Step();
    }
    bool PumpUntil(const std::function<bool()>& done) {
        // The screen steps along while a test waits, so the windows and the prompt keep running.
        // Callers check the result to tell a wait that was met from one that was not.
        return Net.PumpUntil(*Resources, done, 0.02f, [this] { screen->Step(); });
    }
    RateUsLocalizationFacade& Facade() { return controller->LocalizationFacade(); }
    // The prompt made in `mode` with its texts loaded from the server.
    void MakeLoaded(Mode mode = Mode::CustomRate) {
        // Only the texts are waited for here. The language's font may still be on its way, so a
        // test that needs it waits for IsFontReady as well.
        Make(mode);
        ASSERT_TRUE(PumpUntil([this] { return Facade().IsModuleLocalizationInitialized(); }));
    }
    std::string OpenRateWindowTitle() {
        EXPECT_TRUE(controller->ShowRateDialogForced(RateUsAnalytics::Placement::core));
        screen->Step();
        // A missing view or title becomes a visible string, so the caller's comparison fails with
        // a readable value and needs no null check.
        auto* view = manager->GetController<RateUsWindowController>()->View();
        auto* title = view ? Engine::FindPart<Engine::UI::Text>(*view, "Title") : nullptr;
        return title ? title->GetText() : "<no title>";
    }
    void CloseAll() {
        manager->CloseAll();
        screen->Step();
    }
    // The failure reports sent since the last call.
    std::vector<Testing::Event> Reports() {
        std::vector<Testing::Event> out;
        // TakeEvents hands over the events of every name, so the ones filtered out here are gone
        // as well. Keep the returned list when the same reports are needed twice.
        for (auto& e : TakeEvents())
            if (e.first == "game_handled_exception" || e.first == "download_error") out.push_back(e);
        return out;
    }

    // The frames until the first failure report; what was reported by then.
    std::vector<Testing::Event> UntilReported() {
        std::vector<Testing::Event> reports;
        // Each round drains the events, so they are gathered in one list outside the lambda. The
        // wait ends with the first round that brings a report; a report from a later frame is left
        // for the next call of Reports.
        EXPECT_TRUE(PumpUntil([&] {
            auto fresh = Reports();
            reports.insert(reports.end(), fresh.begin(), fresh.end());
            return !reports.empty();
        }));
        return reports;
    }

    // The order of these members matters: Vexa refers into Net, so Net must be declared before it,
    // and Resources comes after Net so that it is destroyed first.
    VEXA::Testing::VexaStandIn Net;
    Harrowdeck::DevServer::VexaService& Vexa = Net.Vexa;
    std::shared_ptr<VEXA::ResourcesProvider> Resources;
    std::shared_ptr<DeviceLanguages> Device = std::make_shared<DeviceLanguages>();
    // The two sets share no language, and th is in neither of them.
    // TheFontSetFollowsThePromptsLanguage relies on both facts.
    std::shared_ptr<RateUsRichTextFontFileMeta> Latin = std::make_shared<RateUsRichTextFontFileMeta>(
        RateUsRichTextFontFileMeta{{"en", "de", "fr"}, "rate_us_font_latin"});
    std::shared_ptr<RateUsRichTextFontFileMeta> Cyrillic =
        std::make_shared<RateUsRichTextFontFileMeta>(RateUsRichTextFontFileMeta{{"ru"}, "rate_us_font_cyrillic"});
    std::shared_ptr<RateUsFontsSettings> Fonts = std::make_shared<RateUsFontsSettings>();
};

// Compares the kept bundle byte for byte with one built from the JSON, so texts edited without
// writing the bundle again fail here.
TEST(RateUsOwnTextsFixture, TheStandInServersFixtureBundleIsBuiltFromItsTexts) {
    const auto built = FixtureBundle();
    ASSERT_FALSE(built.empty());
    const auto file = FixtureDir / "rate_us_loc.bundle";
    // Only the exact value 1 writes the file; with another value, or with the variable unset, the
    // test just compares.
    if (const char* write = std::getenv("HD_WRITE_FIXTURES"); write && std::string(write) == "1") {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before it is read back below.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(built.data()), static_cast<std::streamsize>(built.size()));
    }
    const auto kept = ReadFile(file);
    EXPECT_EQ(Bytes(kept.begin(), kept.end()), built) << "run with HD_WRITE_FIXTURES=1 to write the fixture again";
    std::string error;
    const auto texts = ReadFile(FixtureDir / "rate_us_loc.json");
    // The reader gets the JSON text itself here, not a bundle around it.
    auto config = RateUsLocalizationConfig::FromBundleBytes(Bytes(texts.begin(), texts.end()), error);
    ASSERT_TRUE(config) << error;
    // One file per language: adding a language to rate_us_loc.json or removing one changes this
    // number.
    EXPECT_EQ(config->Files().size(), 5u);
}

// Every text key of the prompt's window templates, and the field's placeholder, has its text in every language of
// the served bundle.
TEST(RateUsOwnTextsFixture, EveryKeyOfThePromptsWindowsIsInEveryLanguageOfTheBundle) {
    // The placeholder's key is a constant of the input field and is not collected from the
    // templates, so it is put in by hand.
    std::set<std::string> keys{FeedbackWindowInputField::PlaceholderKey};
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            // The empty default lets objects without a type pass. A text without a key has nothing
            // to look up and is skipped, and an object that matches is still walked, so keys
            // nested below it are found too.
            if (j.value("type", "") == "RateUsLocalizedText" && j.contains("key"))
                keys.insert(j["key"].get<std::string>());
            for (const auto& [_, v] : j.items()) walk(v);
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v);
        }
    };
    for (const char* name : {"RateUs", "RateUsFiltered", "RateUsFeedback", "RateUsThanks"})
        walk(nlohmann::json::parse(
            ReadFile(std::filesystem::path(HD_SOURCE_DIR) / "data/templates" / (std::string(name) + ".json"))));
    // Guards the loop below: if the walk found hardly any keys, for instance after the component's
    // type was renamed in the templates, the test would otherwise pass while checking almost
    // nothing.
    EXPECT_GE(keys.size(), 13u);
    const auto texts = ReadFile(FixtureDir / "rate_us_loc.json");
    std::string error;
    auto config = RateUsLocalizationConfig::FromBundleBytes(Bytes(texts.begin(), texts.end()), error);
    ASSERT_TRUE(config) << error;
    for (const auto& file : config->FilesList) {
        SCOPED_TRACE(file->LanguageCodeFull());
        const auto data = file->CreateData();
        ASSERT_TRUE(data);
        for (const auto& key : keys) EXPECT_TRUE(data->LocalizationDictionary.contains(key)) << key;
    }
}

// The first window comes before the language's font is on the device: it takes the app's texts. The font then
// downloads, and the next window shows the bundle's own texts in the bundle's font.
TEST_F(RateUsOwnTextsTest, TheBundlesTextsAndFontServeTheWindowsOnceTheFontIsOnTheDevice) {
    // The first device language is de-DE, for which the prompt settles on de. That language is in
    // the Latin set, so the Latin bundle is the only one that has to be published.
    Device->codes = {"de-DE", "en"};
    PublishFont(*Latin);
    MakeLoaded();
    auto* own = Facade().ModuleController();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetActual(), "de");
    EXPECT_TRUE(Facade().ModuleHasLanguage());
    ASSERT_NE(Facade().ModuleFontsController(), nullptr);
    EXPECT_FALSE(Facade().ModuleFontsController()->IsFontReady()) << "the font is not cached yet";

    EXPECT_EQ(OpenRateWindowTitle(), "Enjoying the game?");
    EXPECT_EQ(Facade().CurrentController(), texts.get());
    EXPECT_EQ(Facade().LocalizationListener()->GetLanguageCode(), "en");
    // The window is closed before the wait, so that the next title is read from a window opened
    // with the font in place.
    CloseAll();

    ASSERT_TRUE(PumpUntil([this] { return Facade().ModuleFontsController()->IsFontReady(); }));
    EXPECT_EQ(OpenRateWindowTitle(), "Macht Harrowdeck Spaß?");
    EXPECT_EQ(Facade().CurrentController(), own);
    EXPECT_EQ(Facade().CurrentFontsController(), Facade().ModuleFontsController());
    EXPECT_EQ(Facade().LocalizationListener()->GetLanguageCode(), "de");
    auto* view = manager->GetController<RateUsWindowController>()->View();
    auto* title = Engine::FindPart<Engine::UI::Text>(*view, "Title");
    const auto font = Facade().ModuleFontsController()->GetFont(Localization::ProjectFontStyle::BodyDefault);
    ASSERT_TRUE(font && font->Asset());
    EXPECT_EQ(font->Asset()->ShaderName, Localization::FontBundle::ShaderName);
    // The fonts are compared by pointer, so this holds only while EngineFont gives the same engine
    // font for the same asset.
    EXPECT_EQ(title->font, Localization::UiRichText::EngineFont(*font->Asset())) << "the bundle's font draws the title";
    EXPECT_TRUE(Reports().empty());

    // A text of the app's kind that takes the prompt's pair instead of the app-wide one.
    auto object = Engine::UI::RectTransform::Create("Field");
    object->AddComponent<Engine::UI::Text>();
    object->AddComponent<Localization::UiRichText>();
    auto field = object->AddComponent<RateUsLocalizedRichTextField>();
    field->Key = "rate_us_thanks_title";
    // Comes before OnStarted: the field is not initialised yet, so the call only stores the pair,
    // and the start then picks it up through the field's two Create methods.
    field->SetLocalization(own, Facade().ModuleFontsController());
    field->OnStarted();
    ASSERT_TRUE(field->Text());
    EXPECT_EQ(field->Text()->Text(), "Vielen Dank!");
    EXPECT_EQ(object->GetComponent<Engine::UI::Text>()->font, title->font);
}

// A bundle that downloads but cannot serve the prompt is invalidated and reported; the app's texts serve.
TEST_F(RateUsOwnTextsTest, ADamagedBundleLeavesThePromptOnTheAppsTexts) {
    Device->codes = {"de"};
    // The Latin set is on the server, so a missing font cannot be the reason why the app's texts
    // are shown.
    PublishFont(*Latin);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const std::string config(RateUsLocalizationConfig::BundleAssetType);
    // The cases go from the outside in: bytes that are no bundle, a bundle without the asset type
    // the prompt looks for, and then three bundles that have the asset but get no usable texts out
    // of it.
    const std::vector<Case> cases{
        {"not a package", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"no texts asset", BundleOf("Text", ReadFile(FixtureDir / "rate_us_loc.json"))},
        {"texts without files", BundleOf(config, R"({"Files":[]})")},
        {"texts that are not JSON", BundleOf(config, "{\"Files\":[")},
        {"an entry without texts", BundleOf(config, R"({"Files":[{"LanguageCode":"de"}]})")},
    };
    int version = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has a version of its own, bad1 to bad5, so that the resource counts as
        // changed from one case to the next.
        Vexa.SetResource("rate_us_loc", {std::string(c.bytes.begin(), c.bytes.end()), "bad" + std::to_string(++version),
                                         "rateus/rate_us_loc.bundle", 3600, std::nullopt, std::nullopt});
        Make(Mode::CustomRate);
        // The report shows that the download has arrived and been refused, so the cache and the
        // texts are looked at only after it.
        const auto reports = UntilReported();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, "game_handled_exception");
        EXPECT_EQ(
            reports[0].second,
            R"({"module":"com.quillfern.rateus","version":"1.11.4","source":"rate_us_loc","reason":"read_exception","message":"Failed to read RateUs localization file rate_us_loc"})");
        EXPECT_FALSE(Resources->IsResourceCached("rate_us_loc")) << "the unreadable copy is dropped";
        EXPECT_FALSE(Facade().IsModuleLocalizationInitialized());
        EXPECT_EQ(OpenRateWindowTitle(), "Enjoying the game?");
        EXPECT_EQ(Facade().CurrentController(), texts.get());
        CloseAll();
    }
}

TEST_F(RateUsOwnTextsTest, AFailedDownloadIsReportedOnceAndTheAppsTextsServe) {
    Vexa.RemoveResource("rate_us_loc");
    Make(Mode::CustomRate);
    auto reports = UntilReported();
    // Twenty more frames give a repeated report the time to turn up. Both lists are then joined,
    // because the first drain already took its events, and together they must still hold one
    // report.
    for (int i = 0; i < 20; ++i) Frame();
    auto later = Reports();
    reports.insert(reports.end(), later.begin(), later.end());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "download_error");
    EXPECT_EQ(
        reports[0].second,
        R"({"module":"com.quillfern.rateus","version":"1.11.4","source":"rate_us_loc","reason":"download_error","message":"Failed to download RateUs localization file"})");
    EXPECT_EQ(OpenRateWindowTitle(), "Enjoying the game?");
}

// The saved language wins when the prompt has texts for it; else the first device language it has texts for (the
// language and country joined in lower case, or the language alone); else the provider's choice stays and the
// prompt has no language for this player.
TEST_F(RateUsOwnTextsTest, ThePromptsLanguageIsTheSavedOneElseTheFirstDeviceLanguageItHasTextsFor) {
    struct Case {
        const char* preferred;
        std::vector<std::string> device;
        const char* actual;
        bool hasLanguage;
    };
    // In the second case pt-BR finds no texts, and de_AT falls back to de, so an underscore
    // separates as a hyphen does. EN-gb gives en whatever its case. The saved xx has no texts and
    // neither has pt, so fr is taken. With ja and ko-KR nothing fits: en stays as the provider's
    // choice and hasLanguage is false.
    const std::vector<Case> cases{
        {"", {"fr-CA", "de"}, "fr", true}, {"", {"pt-BR", "de_AT"}, "de", true},
        {"", {"EN-gb"}, "en", true},       {"ru", {"de", "fr"}, "ru", true},
        {"xx", {"pt", "fr"}, "fr", true},  {"", {"ja", "ko-KR"}, "en", false},
        {"", {"", ""}, "en", false},       {"", {}, "en", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.preferred) + " / " + (c.device.empty() ? "" : c.device[0]));
        Device->codes = c.device;
        Make(Mode::CustomRate);
        // Written after Make and before the texts are loaded, so the saved code is in the record
        // by the time the loaded texts are matched to a language.
        Record->Data().PreferredLanguageCode = c.preferred;
        ASSERT_TRUE(PumpUntil([this] { return Facade().IsModuleLocalizationInitialized(); }));
        EXPECT_EQ(Facade().ModuleController()->GetActual(), c.actual);
        EXPECT_EQ(Facade().ModuleHasLanguage(), c.hasLanguage);
    }

    Device->codes = {"de"};
    MakeLoaded();
    // The switch takes effect within the call, with no frames in between, and the record is
    // written to disk as well.
    Facade().SetPreferredLanguage("fr");
    EXPECT_EQ(Facade().ModuleController()->GetActual(), "fr");
    EXPECT_EQ(Record->Data().PreferredLanguageCode, "fr");
    EXPECT_TRUE(Record->IsExistsOnDisk()) << "the record is saved";
    // Clearing the saved code runs the device choice again: the result is de from the device, not
    // the fr that was in use.
    Facade().ResetPreferredLanguage();
    EXPECT_EQ(Record->Data().PreferredLanguageCode, "");
    EXPECT_EQ(Facade().ModuleController()->GetActual(), "de");
}

// Between two languages of one font set the set's bundle stays loaded; another set's language unloads it first
// and waits for its own font; a language no set lists leaves the prompt on the app's pair.
TEST_F(RateUsOwnTextsTest, TheFontSetFollowsThePromptsLanguage) {
    Device->codes = {"en"};
    PublishFont(*Latin);
    PublishFont(*Cyrillic);
    MakeLoaded();
    auto& fonts = *Facade().ModuleFontsController();
    ASSERT_TRUE(PumpUntil([&] { return fonts.IsFontReady(); }));
    // Asked directly, because IsFontReady speaks of the current set only and cannot tell whether
    // the previous one was unloaded.
    auto& external = fonts.Provider().External();
    EXPECT_TRUE(external.IsLoaded(*Latin));

    Facade().SetPreferredLanguage("de");
    EXPECT_EQ(fonts.CurrentMeta(), Latin);
    EXPECT_TRUE(external.IsLoaded(*Latin)) << "the same set stays";
    EXPECT_TRUE(fonts.IsFontReady());

    // Publishing only put the Cyrillic bundle on the server. It is fetched once a language of that
    // set is chosen, so right after the switch neither set can serve.
    Facade().SetPreferredLanguage("ru");
    EXPECT_EQ(fonts.CurrentMeta(), Cyrillic);
    EXPECT_FALSE(external.IsLoaded(*Latin)) << "the old set is unloaded";
    EXPECT_FALSE(fonts.IsFontReady()) << "the Cyrillic set is not downloaded yet";
    // Chooses the pair again without opening a window. The Russian texts are there but their font
    // is not, and so the app's controller is taken.
    Facade().SelectLocalizationController();
    EXPECT_EQ(Facade().CurrentController(), texts.get());
    ASSERT_TRUE(PumpUntil([&] { return fonts.IsFontReady(); }));
    EXPECT_EQ(OpenRateWindowTitle(), "Нравится Harrowdeck?");
    CloseAll();

    // The bundle has Thai texts, so the language does change, but no set lists th: there is no
    // current set to wait for, and the window shows the app's text.
    Facade().SetPreferredLanguage("th");
    EXPECT_EQ(Facade().ModuleController()->GetActual(), "th");
    EXPECT_EQ(fonts.CurrentMeta(), nullptr);
    EXPECT_FALSE(fonts.IsFontReady());
    EXPECT_EQ(fonts.GetFont(Localization::ProjectFontStyle::BodyDefault), nullptr);
    EXPECT_EQ(OpenRateWindowTitle(), "Enjoying the game?");
}

// The stand-in server's own font bundles serve the app's font settings: the feedback window of a Latin and of
// the Thai language draws its bundle texts in the downloaded font.
TEST_F(RateUsOwnTextsTest, TheStandInServersFontBundlesServeTheFeedbackWindow) {
    Harrowdeck::DevServer::RateUsFontBundles served;
    std::string error;
    ASSERT_TRUE(served.Load(FixtureDir / "fonts.json", std::filesystem::path(HD_SOURCE_DIR) / "data/localization/fonts",
                            &Localization::PackagedSettings::FindSystemFont, error))
        << error;
    served.Publish(Vexa);
    Fonts = RateUsFontsSettings::FromJson(
        ReadFile(std::filesystem::path(HD_SOURCE_DIR) / "data/templates/RateUsFontsSettings.json"), error);
    ASSERT_TRUE(Fonts) << error;
    // The setup still holds the settings object given to it in SetUp. Assigning Fonts alone would
    // not reach the prompt, so the new object is handed over before the prompt is made.
    LocalizationSetup.FontsSettings = Fonts;
    struct Case {
        const char* language;
        const char* title;
    };
    Device->codes = {"de"};
    MakeLoaded(Mode::FilteredRate);
    for (const auto& c : {Case{"de", "Was sollen wir verbessern?"}, Case{"th", "เราควรปรับปรุงอะไร?"}}) {
        SCOPED_TRACE(c.language);
        Facade().SetPreferredLanguage(c.language);
        ASSERT_TRUE(PumpUntil([this] { return Facade().ModuleFontsController()->IsFontReady(); }));
        // The pair is chosen only after the font is ready. Chosen earlier, it would be the app's
        // pair, and the feedback window would show neither the bundle's title nor its font.
        Facade().SelectLocalizationController();
        controller->OpenFeedbackWindow();
        screen->Step();
        screen->Step();
        ASSERT_EQ(TopId(), "rate_us_feedback");
        auto* view = manager->GetController<FeedbackWindowController>()->View();
        auto* title = Engine::FindPart<Engine::UI::Text>(*view, "Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetText(), c.title);
        const auto font = Facade().ModuleFontsController()->GetFont(Localization::ProjectFontStyle::BodyDefault);
        ASSERT_TRUE(font && font->Asset());
        ASSERT_EQ(title->font, Localization::UiRichText::EngineFont(*font->Asset())) << "the bundle's font draws it";
        // The title's "?" is drawn by the bundle's face or, where it lacks one, by the game's chain.
        const auto& drawing = *title->font->Family(title->font->FamilyFor(U'?')).regular;
        EXPECT_NE(drawing.GlyphOf(U'?'), 0u) << "no missing-glyph box";
        // Saves one picture per language to be looked at by eye; no expectation here compares its
        // pixels.
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_TRUE(shot);
        ASSERT_TRUE(
            Engine::UI::Testing::SaveScreenshot(*shot, std::string("RateUsFeedback-served-") + c.language, error))
            << error;
        EXPECT_TRUE(Reports().empty());
        CloseAll();
    }
}

// A font bundle that cannot be read is dropped from the cache and reported with its path; the prompt stays on
// the app's pair.
TEST_F(RateUsOwnTextsTest, AnUnreadableFontBundleIsDroppedAndReported) {
    Device->codes = {"en"};
    // The download itself succeeds, since the server does have this resource; it is the reading of
    // its content that fails.
    Vexa.SetResource(Latin->VexaLink, {"not a font bundle", "f1", "fonts/latin.bin", 3600, std::nullopt, std::nullopt});
    MakeLoaded();
    // The font is looked at again when it arrives.
    const auto reports = UntilReported();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "game_handled_exception");
    // Only the fixed start of the message is checked, because the path after it varies with the
    // folder the test runs in.
    EXPECT_NE(reports[0].second.find("Failed to read RateUs font file from "), std::string::npos) << reports[0].second;
    EXPECT_FALSE(Resources->IsResourceCached(Latin->VexaLink));
    EXPECT_FALSE(Facade().ModuleFontsController()->IsFontReady());
    EXPECT_EQ(OpenRateWindowTitle(), "Enjoying the game?");
}

// A listener that was given no controller answers with empty codes and false, so it can be asked
// before one is chosen.
TEST(RateUsLocalizationListener, WithoutAControllerItAnswersEmpty) {
    RateUsLocalizationListener listener;
    EXPECT_EQ(listener.GetLanguageCode(), "");
    EXPECT_EQ(listener.GetDefaultLanguageCode(), "");
    EXPECT_FALSE(listener.IsArabic());
}

TEST(RateUsFontsSettings, ReadsItsSetsAndRefusesOtherText) {
    std::string error;
    auto settings = RateUsFontsSettings::FromJson(
        R"({"Fonts":[{"Languages":["en","de"],"VexaLink":"latin"},{"Languages":[],"VexaLink":"none"}]})", error);
    ASSERT_TRUE(settings) << error;
    // The set with an empty language list is kept, so an empty list is valid while a list of the
    // wrong type, as below, is not.
    ASSERT_EQ(settings->Fonts.size(), 2u);
    EXPECT_EQ(settings->Fonts[0]->Languages, (std::vector<std::string>{"en", "de"}));
    EXPECT_FALSE(settings->UseLocalBundles());
    // The prefix is written into the existing entries: latin becomes u6_latin.
    settings->AddLinksPrefix();
    EXPECT_EQ(settings->Fonts[0]->VexaLink, "u6_latin");
    // Refused are empty text, an array at the top, Fonts as an object, Languages as a plain
    // string, and a number among the languages.
    for (const char* bad : {"", "[]", R"({"Fonts":{}})", R"({"Fonts":[{"Languages":"en","VexaLink":"x"}]})",
                            R"({"Fonts":[{"Languages":[1],"VexaLink":"x"}]})"}) {
        SCOPED_TRACE(bad);
        // Cleared in each turn, so that the message of an earlier case cannot stand in for a
        // missing one.
        error.clear();
        EXPECT_EQ(RateUsFontsSettings::FromJson(bad, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    // The app's packaged settings read.
    error.clear();
    EXPECT_TRUE(RateUsFontsSettings::FromJson(
        ReadFile(std::filesystem::path(HD_SOURCE_DIR) / "data/templates/RateUsFontsSettings.json"), error))
        << error;
}

}  // namespace
}  // namespace Quillfern::RateUs
