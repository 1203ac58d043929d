/*
 * Checks the strings AwardTexts composes from localization texts: months, dates, progress, tabs,
 * award names and toast texts. Most tests call Start, which builds two small language files in
 * memory, passes them through a provider and a controller, and puts an AwardTexts over that
 * controller into Subject. The Arabic tests vary the digit and calendar flags of the files, and
 * the toast test overrides the network state. Separate tests cover the Hijri conversion, the key
 * names, an AwardTexts without a controller, and the packaged language files read from disk.
 */
#include "sdk/awards/core/texts/award_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/net/network_reachability.h"
#include "hd_source_dir.h"
#include "sdk/awards/core/texts/hijri_calendar.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/packaged_settings.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/testing/test_files.h"

namespace Quillfern::Awards {
namespace {

using Localization::Testing::BinaryFile;
using Localization::Testing::FileSet;
using Localization::Testing::Lang;
using Localization::Testing::Pairs;

// Seconds from 1970-01-01 to that date at noon.
std::uint64_t AwardTime(int year, int month, int day) {
    // Noon lies twelve hours from either midnight, so a shift of a few hours could not move the
    // value to another day.
    const Engine::DateTime date(year, month, day, 12);
    // 11 March 2024 is day 19793 after the epoch, so it gives 19793 * 86400 + 43200 = 1710158400.
    // The result is unsigned, so the helper suits only dates from 1970 on.
    return static_cast<std::uint64_t>((date.Ticks() - Engine::DateTime::UnixEpochTicks) /
                                      Engine::DateTime::TicksPerSecond);
}

// Kept partial on purpose of the cases below: month 7 and the events tab have no text, which
// brings out the two fallbacks. The date mask puts the month first, so day 9, month 4, 2024 reads
// 4/9/2024 and a swapped argument would show.
const Pairs EnglishTexts = {
    {"awards_tab_challenges", "Challenges"},
    {"month_full_03", "March"},
    {"month_full_12", "December"},
    {"month_short_03", "Mar"},
    {"awards_challenges_progress", "{0}/{1}"},
    {"awards_date_mask", "{1}/{0}/{2}"},
    {"um_awards_dc_completed", "Completed"},
    {"um_awards_toast_network_no_title", "No internet"},
    {"um_awards_toast_network_no_desc", "Connect and try again"},
    {"um_awards_toast_network_bad_title", "Something went wrong"},
    {"um_awards_toast_network_bad_desc", "Try again later"},
    {"tournaments_award_key", "Tournament"},
    {"section_2024", "Season"},
};

// The mask here keeps day, month, year, unlike the English one, so the two languages give visibly
// different dates.
const Pairs ArabicTexts = {
    {"awards_challenges_progress", "{0} من {1}"}, {"awards_date_mask", "{0}.{1}.{2}"},  {"month_full_03", "مارس"},
    {"um_awards_dc_completed", "مكتمل"},          {"tournaments_award_key", "البطولة"},
};

// The real localization controller over two language files built in memory.
class AwardTextsTest : public ::testing::Test {
protected:
    // Offers one language and no codes, so the language passed to Start is the only one the
    // provider can learn from it.
    struct Detector : Localization::ILanguageDetector {
        explicit Detector(std::string code) : Code(std::move(code)) {}
        std::vector<std::string> GetLocalizationCodes() override { return {}; }
        std::vector<Localization::LocalizationLanguage> GetLanguages() override { return {Lang(Code)}; }
        std::string Code;
    };

    // May run more than once in a test: each call builds a new provider and controller and then a
    // new Subject over them. The flags belong to the files, so they are set before the provider is
    // built.
    void Start(const std::string& language, bool hindu = false, bool hijri = false) {
        auto files = FileSet({BinaryFile("en", {Lang("en")}, EnglishTexts, true),
                              BinaryFile("ar", {Lang("ar")}, ArabicTexts, false, true)});
        files->UseHinduFlag = hindu;
        files->UseHijriCalendarFlag = hijri;
        // The font settings name the same two languages as the files, because the settings checker
        // below is given both.
        auto fonts = std::make_shared<Localization::RichTextFontsControllerSettings>();
        auto meta = std::make_shared<Localization::RichTextFontFileMeta>();
        meta->Languages = {"en", "ar"};
        fonts->_fonts.push_back(meta);
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            std::make_shared<Detector>(language), files, std::make_shared<Localization::CultureInfoConfig>(),
            std::make_shared<Localization::LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        Controller = std::make_unique<Localization::LocalizationControllerBase>(provider);
        Controller->Initialize();
        Subject.emplace(Controller.get());
    }
    // The override is not part of the fixture object, so it is cleared here, also after a failed
    // assertion, to keep it from reaching the next test.
    void TearDown() override { Engine::NetworkReachability::SetOverride(std::nullopt); }

    std::unique_ptr<Localization::LocalizationControllerBase> Controller;
    // Holds the raw pointer to Controller. Declared after it, so it is destroyed first.
    std::optional<AwardTexts> Subject;
};

TEST_F(AwardTextsTest, OutsideArabicEveryTextIsTheControllersOwn) {
    Start("en");
    const AwardTexts& t = *Subject;
    ASSERT_FALSE(t.IsArabic());
    // All the results are computed while the array is built, so the trace below labels the
    // comparisons, not the calls. A missing month text gives an empty string, but a missing tab
    // text gives the key itself, the prefix plus the name in lower case. A time too large for a
    // date falls back to 1/1/1970.
    struct Case {
        const char* what;
        std::string got, expected;
    } cases[] = {
        {"full month 3", t.GetMonthLocalized(3, true, false), "March"},
        {"full month 12", t.GetMonthLocalized(12, true, true), "December"},
        {"short month 3", t.GetMonthLocalized(3, false, true), "Mar"},
        {"month without a text", t.GetMonthLocalized(7, true, true), ""},
        {"progress", t.GetProgressTextLocalized(12, 31), "12/31"},
        {"date", t.GetNewDateLocalized(9, 4, 2024), "4/9/2024"},
        {"collected date", t.GetCollectedDateTextLocalized(AwardTime(2024, 3, 11)), "3/11/2024"},
        {"date beyond the calendar", t.GetCollectedDateTextLocalized(UINT64_MAX), "1/1/1970"},
        {"completed", t.GetDcCompleted(), "Completed"},
        {"retry title offline", t.GetLocalizedRetryTitle(true), "No internet"},
        {"retry title failed", t.GetLocalizedRetryTitle(false), "Something went wrong"},
        {"retry text offline", t.GetLocalizedRetryDescription(true), "Connect and try again"},
        {"retry text failed", t.GetLocalizedRetryDescription(false), "Try again later"},
        {"tab with a text", t.GetLocalizedTab("Challenges"), "Challenges"},
        {"tab without a text gives its key", t.GetLocalizedTab("Events"), "awards_tab_events"},
        {"section header", t.LocalizeSectionHeader("section_2024"), "Season"},
        {"year", t.GetYearLocalized("2024"), "2024"},
        {"award title", t.GetAwardNameLocalized("liveops", {{"title", "Autumn medal"}}), "Autumn medal"},
        {"award without a title", t.GetAwardNameLocalized("dc", {{"subtitle", "x"}}), ""},
        {"tournament award, whatever its title", t.GetAwardNameLocalized("tournaments", {{"title", "Cup"}}),
         "Tournament"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST_F(AwardTextsTest, ArabicTextsAreShapedExceptWhereTheyMustStayRaw) {
    Start("ar", /*hindu=*/true);
    const AwardTexts& t = *Subject;
    ASSERT_TRUE(t.IsArabic());
    // Expected values come from the same shaper, so this test settles which texts get shaped, not
    // how the shaper joins letters.
    const auto shaped = [](const std::string& text) {
        return Localization::ArabicShaper::Shape(text, false, true, true, false);
    };
    EXPECT_EQ(t.GetDcCompleted(), shaped("مكتمل"));
    // Without this, a shaper that returned its input unchanged would pass the line above.
    EXPECT_NE(t.GetDcCompleted(), "مكتمل");
    // Digits turn Eastern Arabic: ٣ and ١ appear, the Latin ones do not.
    const std::string progress = t.GetProgressTextLocalized(3, 31);
    // The numbers are put into the mask as Latin digits first, and shaping the finished text
    // converts them.
    EXPECT_EQ(progress, shaped("3 من 31"));
    EXPECT_NE(progress.find("\u0663"), std::string::npos);
    EXPECT_EQ(progress.find('3'), std::string::npos);
    // The last argument decides: true gives the shaped month, false the raw text for a caller that
    // composes further.
    EXPECT_EQ(t.GetMonthLocalized(3, true, true), shaped("مارس"));
    EXPECT_EQ(t.GetMonthLocalized(3, true, false), "مارس");
    // This date stays raw, with Latin digits even though the digit flag is on. The collected date
    // in the next test is shaped.
    EXPECT_EQ(t.GetNewDateLocalized(1, 9, 1445), "1.9.1445");
    EXPECT_EQ(t.GetAwardNameLocalized("tournaments", {}), shaped("البطولة"));
    EXPECT_EQ(t.ArabicFix(""), "");
}

TEST_F(AwardTextsTest, ArabicDatesFollowTheHijriCalendarOnlyWhenTheFilesAskForIt) {
    Start("ar", /*hindu=*/false, /*hijri=*/true);
    EXPECT_EQ(Subject->GetCollectedDateTextLocalized(AwardTime(2024, 3, 11)), Subject->ArabicFix("1.9.1445"));
    // The second Start replaces the controller and Subject, so the same time is now read without
    // the Hijri flag: 11.3.2024 instead of 1.9.1445.
    Start("ar", /*hindu=*/false, /*hijri=*/false);
    EXPECT_EQ(Subject->GetCollectedDateTextLocalized(AwardTime(2024, 3, 11)), Subject->ArabicFix("11.3.2024"));
}

TEST(HijriCalendar, GregorianDatesGiveTheTabularHijriDate) {
    // Expected values from the arithmetic (civil) calendar's formula.
    struct Case {
        // The braces below read day, month, year. The last day of 2023 and the first of 2024 give
        // 18 and 19 of the same Hijri month, so a change of Gregorian year must not disturb the
        // count.
        Texts::CalendarDate gregorian, hijri;
    } cases[] = {
        {{11, 3, 2024}, {1, 9, 1445}},  {{31, 12, 2023}, {18, 6, 1445}}, {{1, 1, 2024}, {19, 6, 1445}},
        {{1, 1, 1970}, {22, 10, 1389}}, {{1, 1, 2000}, {24, 9, 1420}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gregorian.Year) + "-" + std::to_string(c.gregorian.Month) + "-" +
                     std::to_string(c.gregorian.Day));
        // The result is an optional: a failed conversion is empty, compares unequal to the
        // expected date and fails the case.
        EXPECT_EQ(Texts::HijriCalendar::FromGregorian(c.gregorian), c.hijri);
    }
}

TEST_F(AwardTextsTest, ToastTextsFollowTheNetworkState) {
    Start("en");
    UI::ToastControllerSettings settings;
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    EXPECT_TRUE(Subject->ConfigureToastTexts(settings));
    EXPECT_EQ(settings.TitleText, "No internet");
    EXPECT_EQ(settings.DescriptionText, "Connect and try again");
    // The same settings object is used again, so this also shows that the offline texts are
    // overwritten.
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Subject->ConfigureToastTexts(settings));
    EXPECT_EQ(settings.TitleText, "Something went wrong");
    EXPECT_EQ(settings.DescriptionText, "Try again later");
}

TEST(AwardTextKeys, EveryKeyHasItsNameAndOthersThrow) {
    EXPECT_EQ(KeyName(AmLocalizationKeys::awards_tab_), "awards_tab_");
    EXPECT_EQ(KeyName(AmLocalizationKeys::tournaments_award_key), "tournaments_award_key");
    // 11 is no key's value, and the name lookup must throw for it instead of returning an empty
    // name.
    EXPECT_THROW((void)KeyName(static_cast<AmLocalizationKeys>(11)), Core::ArgumentOutOfRangeException);
}

TEST(AwardTextsWithoutLocalization, EveryTextIsEmpty) {
    const AwardTexts t(nullptr);
    EXPECT_FALSE(t.IsArabic());
    EXPECT_EQ(t.GetDcCompleted(), "");
    // A tab still falls back to its key without a controller, unlike the plain text above.
    EXPECT_EQ(t.GetLocalizedTab("Events"), "awards_tab_events");
}

// The game's own language files carry every text the trophy room composes
// from a prefix (months) and the date and tournament texts.
TEST(AwardTextsPackaged, EveryLanguageNamesEveryMonthAndFormatsDates) {
    namespace fs = std::filesystem;
    // The settings come from the source tree but the binary text files from the build tree, so the
    // build must have produced them first.
    const fs::path data = fs::path(HD_SOURCE_DIR) / "data/localization";
    const auto files = Localization::PackagedSettings::LoadLocalizationFiles(
        data / "files.json", fs::path(HD_BUILD_DIR) / "data/localization/Binary");
    const auto fonts = Localization::PackagedSettings::LoadFontSettings(data / "fonts.json", data / "fonts",
                                                                        [](const std::string&) { return fs::path(); });
    // With an empty list the loop would not run and the test would pass without checking a
    // language.
    ASSERT_FALSE(files->FilesList.empty());
    for (const auto& file : files->FilesList) {
        SCOPED_TRACE(file->LanguageCode());
        // Carries the file's whole language record, where the fixture's detector makes one from a
        // code.
        struct Detector : Localization::ILanguageDetector {
            explicit Detector(Localization::LocalizationLanguage language) : Language(std::move(language)) {}
            std::vector<std::string> GetLocalizationCodes() override { return {}; }
            std::vector<Localization::LocalizationLanguage> GetLanguages() override { return {Language}; }
            Localization::LocalizationLanguage Language;
        };
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            std::make_shared<Detector>(file->Languages().front()), files,
            std::make_shared<Localization::CultureInfoConfig>(),
            std::make_shared<Localization::LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        Localization::LocalizationControllerBase controller(provider);
        controller.Initialize();
        // If the controller had fallen back to another language, that language's texts would pass
        // under this one's name.
        ASSERT_EQ(controller.GetActual(), file->LanguageCode());
        const AwardTexts texts(&controller);
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(month);
            EXPECT_FALSE(texts.GetMonthLocalized(month, true, false).empty());
            EXPECT_FALSE(texts.GetMonthLocalized(month, false, false).empty());
        }
        const std::string date = texts.GetNewDateLocalized(9, 4, 2024);
        // Order and separators are up to each language, so only the presence of the numbers is
        // checked.
        for (const char* part : {"9", "4", "2024"}) EXPECT_NE(date.find(part), std::string::npos) << date;
        EXPECT_FALSE(texts.GetLocalization(AmLocalizationKeys::tournaments_award_key).empty());
        // Getting the key back is the sign of a missing tab text.
        EXPECT_NE(texts.GetLocalizedTab("Events"), "awards_tab_events");
    }
}

}  // namespace
}  // namespace Quillfern::Awards
