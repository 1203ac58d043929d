/*
 * Runs the live-ops texts against a real localization controller built from small test files, and
 * checks the exact strings that come out. The fixture sets up main texts in three languages; each
 * test then installs event or banner texts and switches language as needed. The cache and the
 * LanguageChanged event are process-wide, so SetUp calls Initialize to empty the cache, and the
 * tests compare change counts with a value taken beforehand. The mask formatter is tested on its
 * own at the end.
 */
#include "sdk/liveops/resources/localization/live_ops_localization.h"

#include <gtest/gtest.h>

#include "sdk/liveops/resources/localization/indexed_format.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/testing/test_files.h"

namespace LiveOps::Localization {
namespace {

namespace L = Quillfern::Localization;
using L::Testing::BinaryFile;
using L::Testing::FileSet;
using L::Testing::Lang;
using namespace std::chrono_literals;

// Reports English alone, so every test starts in "en" whatever the machine's language is.
class FixedDetector : public L::ILanguageDetector {
public:
    std::vector<std::string> GetLocalizationCodes() override { return {}; }
    std::vector<L::LocalizationLanguage> GetLanguages() override { return {Lang("en")}; }
};

// Uses the same switches as the module's own shaping with Hindu digits on, so expected values need
// not be typed out as Arabic digits.
std::string Hindu(const std::string& digits) {
    return L::ArabicShaper::Shape(digits, false, true, false, false);
}

// The app's main texts in English, German and Arabic (Hindu digits), and the
// event's own texts that override some of them.
class LiveOpsLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fonts = std::make_shared<L::RichTextFontsControllerSettings>();
        auto meta = std::make_shared<L::RichTextFontFileMeta>();
        meta->Languages = {"en", "de", "ar"};
        fonts->_fonts.push_back(meta);
        auto files =
            FileSet({BinaryFile("en", {Lang("en")}, {{"liveops_active_timer_d", "d"}, {"liveops_title", "Main"}}, true),
                     BinaryFile("de", {Lang("de")}, {{"liveops_active_timer_d", "T"}}),
                     BinaryFile("ar", {Lang("ar")}, {{"liveops_active_timer_d", "d"}}, false, true)});
        files->UseHinduFlag = true;
        Files = files;
        auto culture = std::make_shared<L::CultureInfoConfig>();
        // Only German has a separator entry, which is why 1500 reads "1,5K" there and "1.5K" in
        // English.
        culture->CulturesInfo = std::vector<L::CultureInfoData>{
            {std::vector<std::string>{"de"},
             std::vector<L::SeparatorInfo>{{L::SeparatorType::NumberDecimalSeparator, ","}}}};
        auto provider = std::make_shared<L::LocalizationTextFileProvider>(
            std::make_shared<FixedDetector>(), files, culture,
            std::make_shared<L::LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        Controller = std::make_unique<L::LocalizationController>(provider);
        Controller->Initialize();
        // Needs the controller to be up already, as it subscribes to it. The test's own
        // subscription comes after, so the change raised here is not counted.
        LiveOpsLocalization::Initialize();
        Subscription = LiveOpsLocalization::LanguageChanged().Subscribe([this] { ++Changes; });
    }

    // The title tells the tests which package answered. There is no day unit and no German file,
    // so "d" and "T" have to come from the main texts, while German takes its other units from the
    // English file.
    static std::shared_ptr<L::ILocalizationFiles> EventTexts(const std::string& title) {
        return FileSet({BinaryFile("en", {Lang("en")},
                                   {{"liveops_title", title},
                                    {"liveops_active_timer_h", "h"},
                                    {"liveops_active_timer_m", "m"},
                                    {"liveops_active_timer_s", "s"},
                                    {"liveops_counter_mask", "{0}{1}{2}"},
                                    {"liveops_counter_k", "K"},
                                    {"liveops_counter_m", "M"},
                                    {"liveops_map_stage_mask", "{0} of {1}"}},
                                   true),
                        BinaryFile("ar", {Lang("ar")},
                                   {{"liveops_active_timer_h", "h"}, {"liveops_active_timer_m", "m"}}, false, true)});
    }

    std::unique_ptr<L::LocalizationController> Controller;
    // Kept so that a test can switch Hindu digits off after the controller is built.
    std::shared_ptr<L::LocalizationRichTextFiles> Files;
    // The handler holds this fixture's address while the event itself outlives the fixture, so the
    // handle belongs to the fixture.
    Quillfern::Core::Subscription Subscription;
    int Changes = 0;
};

// The cases sit on both sides of each switch of units: 59 min 59.999 s loses its milliseconds and
// stays "59m 59s", 60 min becomes "1h 00m", and one second short of a day is still "23h 59m".
TEST_F(LiveOpsLocalizationTest, TimerPicksTheTwoLargestPartsAndPadsTheSmaller) {
    LiveOpsLocalization::AddEventLocalization(EventTexts("Spring"));
    struct Case {
        std::chrono::milliseconds Span;
        const char* Expected;
    } cases[] = {
        {-1s, ""},
        {0s, "0m 00s"},
        {59min + 5s, "59m 05s"},
        {59min + 59s + 999ms, "59m 59s"},
        {60min, "1h 00m"},
        {24h - 1s, "23h 59m"},
        {24h, "1d 00h"},
        {25h, "1d 01h"},
        {72h + 5h + 59min, "3d 05h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(LiveOpsLocalization::FormatTimer(c.Span), c.Expected);
    }
}

TEST_F(LiveOpsLocalizationTest, TimerInArabicPutsTheSmallerPartFirstInHinduDigits) {
    LiveOpsLocalization::AddEventLocalization(EventTexts("Spring"));
    Controller->SetLanguage("ar");
    ASSERT_TRUE(Controller->IsArabic());
    EXPECT_EQ(LiveOpsLocalization::FormatTimer(2h + 7min), "m" + Hindu("07") + " h" + Hindu("2"));
    // One millisecond below zero would be zero after truncation to seconds, so this shows that the
    // sign is tested first.
    EXPECT_EQ(LiveOpsLocalization::FormatTimer(-1ms), "");
    // No refresh follows the switch: the digits change at once because the setting is read on each
    // call.
    Files->UseHinduFlag = false;
    EXPECT_EQ(LiveOpsLocalization::FormatTimer(2h + 7min), "m07 h2");
}

// Covers truncation (1999 is "1.9K"), the dropped zero fraction (1000 is "1K"), and values left
// whole, such as 999 and -5000.
TEST_F(LiveOpsLocalizationTest, CountersShortenTruncatingAndUseTheLanguagesSeparator) {
    LiveOpsLocalization::AddEventLocalization(EventTexts("Spring"));
    struct Case {
        bool Plus;
        int Value;
        const char* Expected;
    } cases[] = {
        {true, 1500, "+1.5K"}, {false, 1000, "1K"},      {false, 1999, "1.9K"},   {false, 2000, "2K"},
        {false, 999, "999"},   {false, 2345678, "2.3M"}, {false, -5000, "-5000"}, {true, 0, "+0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(LiveOpsLocalization::FormatCounterWithFix(c.Plus, c.Value), c.Expected);
    }
    Controller->SetLanguage("de");
    EXPECT_EQ(LiveOpsLocalization::FormatCounterWithFix(false, 1500), "1,5K");
}

TEST_F(LiveOpsLocalizationTest, MapStageUsesTheMaskOrFallsBackToASlash) {
    // Has to come before any texts are installed, while the cached mask is still unset.
    EXPECT_EQ(LiveOpsLocalization::FormatMapStageLocker(3, 10), "3/10");
    EXPECT_EQ(LiveOpsLocalization::FormatTimer(25h), "1 01");  // no live-ops texts yet: no units
    LiveOpsLocalization::AddEventLocalization(EventTexts("Spring"));
    EXPECT_EQ(LiveOpsLocalization::FormatMapStageLocker(3, 10), "3 of 10");
}

TEST_F(LiveOpsLocalizationTest, EventTextsReplaceTheBannerAndFallBackToTheMainTexts) {
    const int before = Changes;
    LiveOpsLocalization::AddBannerLocalization(EventTexts("Banner"));
    // Each installation raises exactly one change, even the second one, which also removes the
    // banner.
    EXPECT_EQ(Changes, before + 1);
    EXPECT_EQ(LiveOpsLocalization::GetEventTitle(false), "Banner");
    LiveOpsLocalization::AddEventLocalization(EventTexts("Full"));
    EXPECT_EQ(Changes, before + 2);
    EXPECT_FALSE(Controller->HasProvider("liveops", "banner"));
    EXPECT_EQ(LiveOpsLocalization::GetEventTitle(false), "Full");
    LiveOpsLocalization::RemoveEventLocalizationIfExists();
    EXPECT_FALSE(Controller->HasProvider("liveops", "full"));
    // With both live-ops packages gone the title comes from the main texts; the next key is in no
    // file and gives an empty string.
    EXPECT_EQ(LiveOpsLocalization::GetEventTitle(false), "Main");
    EXPECT_EQ(LiveOpsLocalization::GetTranslation(LiveOpsLKeys::liveops_completed_title), "");
    // The cached strings keep the last event's texts.
    EXPECT_EQ(LiveOpsLocalization::FormatMapStageLocker(1, 2), "1 of 2");
}

TEST_F(LiveOpsLocalizationTest, LanguageChangesRefreshOnlyWhileLiveOpsTextsAreInstalled) {
    int before = Changes;
    Controller->SetLanguage("de");
    // Listeners are told although the cached units were left alone.
    EXPECT_EQ(Changes, before + 1);
    EXPECT_EQ(LiveOpsLocalization::FormatTimer(25h), "1 01");  // not refreshed: no live-ops texts
    // Back to English before installing, so the day unit is first cached as "d" and the later "T"
    // proves a refresh.
    Controller->SetLanguage("en");
    LiveOpsLocalization::AddEventLocalization(EventTexts("Spring"));
    // Counted again, since the language switch and the installation above raised changes too.
    before = Changes;
    Controller->SetLanguage("de");
    EXPECT_EQ(Changes, before + 1);
    EXPECT_EQ(LiveOpsLocalization::FormatTimer(25h), "1T 01h");
    EXPECT_EQ(LiveOpsLocalization::GetCurrentLanguageAsList(), std::vector<std::string>{"de"});
}

// "{0:00}" pads any short argument, so "a" becomes "0a". In "{x}{" the place is not a number and
// the last brace is never closed, so both stay.
TEST(IndexedFormatTest, FillsNumberedPlacesAndLeavesTheRest) {
    struct Case {
        const char* Mask;
        const char* Expected;
    } cases[] = {
        {"{1}-{0}", "b-a"}, {"{0:00}", "0a"}, {"{5}", "{5}"}, {"{x}{", "{x}{"}, {"{{0}}", "{0}"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mask);
        EXPECT_EQ(FormatIndexed(c.Mask, {"a", "b"}), c.Expected);
    }
}

}  // namespace
}  // namespace LiveOps::Localization
