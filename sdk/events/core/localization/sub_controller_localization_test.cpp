/*
 * Runs the event text controller against a localization controller made for a chosen language,
 * with text sets read back from a package bundle. SetUp writes the bundle, Start creates the
 * language and hands it to the controller, and Register reads one asset, builds a source and adds
 * it, so a test calls Start before Register unless it wants the case without a service. Tests
 * outside the fixture cover the parsing of damaged text files and the counter and part-name
 * helpers.
 */
#include "sdk/events/core/localization/sub_controller_localization.h"

#include <gtest/gtest.h>

#include "sdk/events/core/localization/localization_utils.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/packages/testing/packages_fixture.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/services/localization/i_additional_localization_provider.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::Events::Core {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Localization::ArabicShaper;
using Localization::EventLocalizationFiles;

// Copies the UTF-8 bytes as they are, without a terminating zero.
Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The event's text files: English (default) and German main texts.
const char* MainTexts = R"({"Files":[
  {"LanguageCode":"en,en_us","IsDefault":true,"Texts":{"LocalizationList":[
    {"Key":"um_title","Value":"Quest"},{"Key":"um_timer_d","Value":"D"},{"Key":"um_empty","Value":""}]}},
  {"LanguageCode":"de","Texts":{"LocalizationList":[{"Key":"um_title","Value":"Abenteuer"}]}},
  {"LanguageCode":"ar","IsArabic":true,"Texts":{"LocalizationList":[{"Key":"um_title","Value":"مغامرة 12"}]}}]})";
// This set has an English file only, marked as default, and its key does not occur in the main
// texts. The tests for the default file and for removing one part depend on both.
const char* BannerTexts = R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[
    {"Key":"um_banner","Value":"Play now"}]}}]})";

// Texts is declared after Language and so is destroyed before it, which matters because Texts
// keeps a plain pointer to the service.
class SubControllerLocalizationTest : public Testing::PackagesFixture {
protected:
    void SetUp() override {
        PackagesFixture::SetUp();
        Packages = std::make_unique<SubControllers::SubControllerPackages>(Reports, nullptr);
        // The localization package (type 3) of event 7 carries both text sets.
        Write(PackagesUtils::GetPackagePathSaveFull(3, 40),
              EventAssetBundle::Build({{{"Full", "LocalizationFiles"}, ToBytes(MainTexts)},
                                       {{"Banner", "LocalizationFiles"}, ToBytes(BannerTexts)}}));
    }
    void Start(const std::string& language) {
        // The language has to exist before Initialize, because Initialize takes the shared
        // instance and finds none without it.
        Language = UI::Testing::MakeLanguage(language);
        Texts.Initialize();
    }
    std::shared_ptr<Localization::ILocalizationFiles> Files(const std::string& name) {
        // The numbers 3 and 40 must match the path written in SetUp. A missing asset gives null
        // files, for which CreateAdditionalProvider returns a null source.
        const auto asset = Packages->GetBundleResource<EventLocalizationFiles>(3, 40, Event, name);
        return asset ? asset->Files : nullptr;
    }
    bool Register(const std::string& name, const std::string& part) {
        // The last argument loads the current language at once, so a test can look up texts right
        // after registering.
        return Texts.TryAddLocalizationEvent(Texts.CreateAdditionalProvider(Type, Event, Files(name), part, 10, true));
    }

    // The event type 106 is separate from the package type 3 used for the bundle; together with
    // event 7 it gives the group "um_events_106_7".
    static constexpr std::uint32_t Type = 106, Event = 7;
    std::unique_ptr<SubControllers::SubControllerPackages> Packages;
    std::unique_ptr<Localization::LocalizationController> Language;
    SubControllerLocalization Texts;
};

TEST_F(SubControllerLocalizationTest, EventTextsFromThePackageWithTheAppsTextsAsFallback) {
    Start("en");
    EXPECT_EQ(Texts.GetProviderName(Type, Event), "um_events_106_7");
    ASSERT_TRUE(Register("Full", ""));
    ASSERT_TRUE(Register("Banner", "banner"));
    // An empty part becomes "main" again, a name this group already holds, so the second add
    // answers false.
    EXPECT_FALSE(Register("Full", "")) << "the event's main source is there already";
    EXPECT_TRUE(Language->HasProvider("um_events_106_7", "main"));

    struct Case {
        const char* name;
        const char* key;
        std::uint32_t event;
        bool general;
        std::optional<std::string> text;
    } cases[] = {
        {"the event's main texts", "um_title", Event, false, "Quest"},
        {"the event's banner texts", "um_banner", Event, false, "Play now"},
        {"an app text without fallback", "popup_ok", Event, false, std::nullopt},
        {"an app text with fallback", "popup_ok", Event, true, "OK"},
        {"an empty text is none", "um_empty", Event, true, std::nullopt},
        {"another event's group", "um_title", 8, true, std::nullopt},
        {"a key nobody has", "nothing", Event, true, std::nullopt},
    };
    // The rows with fallback on show its limits: "um_empty" exists in the event's group but has no
    // text, and event 8 never registered a source, so neither gives a result even though the app's
    // texts may be asked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shaping is requested for every row, but the language is English, so the texts come back
        // unchanged.
        EXPECT_EQ(Texts.GetTranslation(c.key, Type, c.event, true, c.general), c.text);
    }
    EXPECT_TRUE(Reports->Take().empty());
}

TEST_F(SubControllerLocalizationTest, RemovingAPartOrTheWholeGroup) {
    Start("en");
    ASSERT_TRUE(Register("Full", ""));
    ASSERT_TRUE(Register("Banner", "banner"));

    // Removing by part leaves the rest of the group alone: the banner key is gone while "um_title"
    // still answers "Quest".
    EXPECT_TRUE(Texts.TryRemoveLocalizationEvent(Type, Event, "banner"));
    EXPECT_EQ(Texts.GetTranslation("um_banner", Type, Event, false, false), std::nullopt);
    EXPECT_EQ(Texts.GetTranslation("um_title", Type, Event, false, false), "Quest");
    EXPECT_TRUE(Texts.TryRemoveLocalizationEvent(Type, Event, "banner")) << "nothing left to remove";

    // The empty part addresses the whole group here, not just the source called "main", so
    // HasProvider for the group turns false.
    EXPECT_TRUE(Texts.TryRemoveLocalizationEvent(Type, Event, ""));
    EXPECT_EQ(Texts.GetTranslation("um_title", Type, Event, false, false), std::nullopt);
    EXPECT_FALSE(Language->HasProvider("um_events_106_7"));
    EXPECT_TRUE(Texts.TryRemoveLocalizationEvent(Type, 99, "")) << "an event that never added texts";
}

// Both sources are created under German. The main set has a German file and gives "Abenteuer"; the
// banner set has none and gives its English default.
TEST_F(SubControllerLocalizationTest, TheSourceLoadsTheCurrentLanguageOrItsDefault) {
    Start("de");
    ASSERT_TRUE(Register("Full", ""));
    ASSERT_TRUE(Register("Banner", "banner"));
    EXPECT_EQ(Texts.GetTranslation("um_title", Type, Event, false, false), "Abenteuer");
    EXPECT_EQ(Texts.GetTranslation("um_banner", Type, Event, false, false), "Play now")
        << "a set without German falls back to its default file";
}

TEST_F(SubControllerLocalizationTest, ArabicTextsAreShapedOnlyWhenAsked) {
    Start("ar-hindu");
    ASSERT_TRUE(Register("Full", ""));
    EXPECT_TRUE(Texts.IsArabic());
    // The Arabic entry in the event's file sets no "UseHindu", so this answer comes from the
    // service's language and not from the event's texts.
    EXPECT_TRUE(Texts.UseHindu());
    const std::string raw = "مغامرة 12";
    EXPECT_EQ(Texts.GetTranslation("um_title", Type, Event, false, false), raw);
    const auto fixed = Texts.GetTranslation("um_title", Type, Event, true, false);
    // The arguments repeat those GetTranslation passes to the shaper, with true for Hindu digits.
    // The comparison with the raw text below is needed as well, since a shaper that changed
    // nothing would pass this line.
    EXPECT_EQ(fixed, ArabicShaper::Shape(raw, false, true, true, false));
    EXPECT_NE(fixed, raw);
    // The digits must stand side by side in the order of "12", so shaping must not reverse the
    // number.
    EXPECT_NE(fixed->find("١٢"), std::string::npos) << "Hindu digits";
}

TEST_F(SubControllerLocalizationTest, WithoutALocalizationServiceNothingIsFoundOrAdded) {
    // Start is not called, so there is no shared instance to take and the service stays null.
    Texts.Initialize();
    EXPECT_EQ(Texts.Service(), nullptr);
    // The files can still be read from the package; the add fails because there is no service to
    // hold the source.
    EXPECT_FALSE(Register("Full", ""));
    EXPECT_EQ(Texts.GetTranslation("um_title", Type, Event, true, true), std::nullopt);
    EXPECT_TRUE(Texts.TryRemoveLocalizationEvent(Type, Event, ""));
    EXPECT_FALSE(Texts.IsArabic());
}

// Each damaged asset must give null and a message naming the first problem found. The row with a
// wrong flag also has an empty list, yet reports the flag, so the flag is checked before the list.
// Entries are counted from 0, and the language code joins the message once it is known.
TEST(EventLocalizationFilesTest, DamagedAssetsGiveNothingWithTheReason) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    } cases[] = {
        {"not JSON", "{", "the localization files are not a JSON object"},
        {"no list", R"({"UseHindu":true})", "the localization files have no \"Files\" list"},
        {"empty list", R"({"Files":[]})", "the localization files have no \"Files\" list"},
        {"flag of the wrong type", R"({"UseHindu":1,"Files":[]})",
         "the localization files: \"UseHindu\" is not a bool"},
        {"entry not an object", R"({"Files":[3]})", "file 0 is not an object"},
        {"entry without code", R"({"Files":[{"Texts":{}}]})", "file 0 has no \"LanguageCode\""},
        {"entry without texts", R"({"Files":[{"LanguageCode":"en"}]})", "file 0 (en) has no \"Texts\" object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(EventLocalizationFiles::FromBundleBytes(ToBytes(c.json), error), nullptr);
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // The key "a" appears twice in one file, which rejects the whole asset instead of letting one
    // value win.
    EXPECT_EQ(
        EventLocalizationFiles::FromBundleBytes(ToBytes(R"({"Files":[{"LanguageCode":"en","Texts":{"LocalizationList":[
                      {"Key":"a","Value":"1"},{"Key":"a","Value":"2"}]}}]})"),
                                                error),
        nullptr);
    // Searching backwards from position 0 matches only a prefix, so the wording after the file's
    // number and code is left open.
    EXPECT_EQ(error.rfind("file 0 (en): ", 0), 0u) << error;
}

// The tenth is cut, not rounded: 1999 gives 1.9K and 999999 gives 999.9K, so a value just below a
// million never shows as 1000K. A tenth of zero is dropped, as in 2050, which gives 2K.
TEST(LocalizationUtilsTest, CounterTextsInThousandsAndMillionsWithACutTenth) {
    struct Case {
        const char* language;
        std::int32_t amount;
        bool withPlus;
        const char* text;
    } cases[] = {
        {"en", 0, false, "0"},           {"en", 999, false, "999"},    {"en", 1000, false, "1K"},
        {"en", 1500, false, "1.5K"},     {"en", 1999, false, "1.9K"},  {"en", 2050, false, "2K"},
        {"en", 999999, false, "999.9K"}, {"en", 1000000, false, "1M"}, {"en", 1250000, false, "1.2M"},
        {"en", 1500, true, "+1.5K"},     {"de", 1500, false, "1,5K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.amount));
        // The formatter takes no language argument, so this object must stay alive during the
        // call; it decides between "1.5K" and "1,5K".
        const auto language = UI::Testing::MakeLanguage(c.language);
        EXPECT_EQ(LocalizationUtils::GetCounterFormatted(c.amount, "{0}{1}{2}", "K", "M", c.withPlus), c.text);
    }
    // 1250000 holds one whole million, and the remaining 250000 gives two full tenths, with the
    // last 50000 cut off.
    const auto values = LocalizationUtils::GetCounterValuesFormatted(1250000, "K", "M");
    EXPECT_EQ(values.Whole, 1);
    EXPECT_EQ(values.Tenth, 2);
    EXPECT_TRUE(values.Scaled);
    EXPECT_EQ(values.Symbol, "M");
    EXPECT_FALSE(LocalizationUtils::GetCounterValuesFormatted(999, "K", "M").Scaled);
    // The flag in the pair is true only for the empty part, which is replaced by "main"; a named
    // part is returned unchanged.
    EXPECT_EQ(LocalizationUtils::GetProviderPart(""), (std::pair<std::string, bool>{"main", true}));
    EXPECT_EQ(LocalizationUtils::GetProviderPart("banner"), (std::pair<std::string, bool>{"banner", false}));
}

}  // namespace
}  // namespace Quillfern::Events::Core
