/*
 * Checks the tournaments' texts from the language files to the label: translations, the countdown
 * in English and Arabic, the routine that ticks it, and the fitting of player names. The fixtures
 * build the controllers on in-memory files with a fixed language, and the routine tests replace
 * the clock, so results do not hang on the machine's own settings. MakeApp supplies the app's
 * texts and BundleTexts the provider that a test adds later.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/core/q_time.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/testing/test_files.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"
#include "sdk/tournaments/ui/localization/tournaments_text_utils.h"

namespace Quillfern::Tournaments {
namespace {

namespace L = Quillfern::Localization;
using L::Testing::BinaryFile;
using L::Testing::FileSet;
using L::Testing::Lang;
using std::chrono::seconds;

// Reports English whatever the machine uses, so a test runs in English until it calls SetLanguage.
class FixedDetector : public L::ILanguageDetector {
public:
    std::vector<std::string> GetLocalizationCodes() override { return {}; }
    std::vector<L::LocalizationLanguage> GetLanguages() override { return {Lang("en")}; }
};

// Expected Arabic goes through the same shaper and flags as the formatter's unit texts. The tests
// thus check which texts are shaped and with which digits, not the shaping itself.
std::string Shaped(const std::string& text, bool hindu) {
    return L::ArabicShaper::Shape(text, false, hindu, false, false);
}

// The app's own texts (English, Arabic) know only one tournament key; the
// bundle's files bring the countdown units.
class TournamentsLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { MakeApp(false); }

    void MakeApp(bool hindu) {
        // The tournaments controller was given a raw pointer to the other one, so it has to go
        // first when the app is rebuilt.
        Tournaments.reset();
        Controller.reset();
        auto fonts = std::make_shared<L::RichTextFontsControllerSettings>();
        auto meta = std::make_shared<L::RichTextFontFileMeta>();
        meta->Languages = {"en", "ar"};
        fonts->_fonts.push_back(meta);
        auto files = FileSet({BinaryFile("en", {Lang("en")}, {{"tournaments_ok", "OK"}}, true),
                              BinaryFile("ar", {Lang("ar")}, {{"tournaments_ok", "حسنا 12"}}, false, true)});
        // The digit flag belongs to the files and is set before the provider and the controller
        // are initialized from them.
        files->UseHinduFlag = hindu;
        auto provider = std::make_shared<L::LocalizationTextFileProvider>(
            std::make_shared<FixedDetector>(), files, std::make_shared<L::CultureInfoConfig>(),
            std::make_shared<L::LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        Controller = std::make_unique<L::LocalizationController>(provider);
        Controller->Initialize();
        Tournaments = std::make_unique<TournamentsLocalizationController>(Controller.get());
    }

    // These files lack "tournaments_ok", and the app's files lack the units and the title, so a
    // test can tell which source answered.
    static std::shared_ptr<L::ILocalizationFiles> BundleTexts() {
        return FileSet({BinaryFile("en", {Lang("en")},
                                   {{"tournaments_active_timer_d", "d"},
                                    {"tournaments_active_timer_h", "h"},
                                    {"tournaments_active_timer_m", "m"},
                                    {"tournaments_active_timer_s", "s"},
                                    {"tournaments_promo_widget_title", "Weekly cup"}},
                                   true),
                        BinaryFile("ar", {Lang("ar")},
                                   {{"tournaments_active_timer_d", "ي"},
                                    {"tournaments_active_timer_h", "س"},
                                    {"tournaments_active_timer_m", "د"},
                                    {"tournaments_active_timer_s", "ث"}},
                                   false, true)});
    }

    // Members are destroyed in reverse order, so the tournaments controller goes before the one it
    // points to.
    std::unique_ptr<L::LocalizationController> Controller;
    std::unique_ptr<TournamentsLocalizationController> Tournaments;
};

TEST_F(TournamentsLocalizationTest, CountdownPicksTheTwoLargestUnitsAndPadsTheSmaller) {
    Tournaments->AddProvider(BundleTexts());
    struct Case {
        std::int64_t Seconds;
        const char* Text;
    };
    // Below an hour the text has minutes and seconds, below a day hours and minutes, and from then
    // on days and hours. What is smaller is cut off, not rounded: 2 days, 5 hours and 7 seconds
    // give "2d 05h". Pairs such as 3600 and 3601 share a text, so they also check that a repeated
    // text is not lost.
    const std::vector<Case> cases{
        {-1, ""},
        {0, "0m 00s"},
        {59 * 60 + 59, "59m 59s"},
        {3600, "1h 00m"},
        {3601, "1h 00m"},
        {86400, "1d 00h"},
        {86401, "1d 00h"},
        {2 * 86400 + 5 * 3600 + 7, "2d 05h"},
        {45 * 86400, "45d 00h"},
        {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Seconds);
        EXPECT_EQ(Tournaments->FormatTime(seconds(c.Seconds)), c.Text);
    }
    // The same span twice gives the text both times.
    EXPECT_EQ(Tournaments->FormatTime(seconds(61)), "1m 01s");
    EXPECT_EQ(Tournaments->FormatTime(seconds(61)), "1m 01s");
}

TEST_F(TournamentsLocalizationTest, UnitTextsComeFromTheBundleAndStayWhenItIsRemoved) {
    // No source has the unit texts yet, so the numbers stand alone.
    EXPECT_EQ(Tournaments->FormatTime(seconds(61)), "1 01");
    Tournaments->AddProvider(BundleTexts());
    EXPECT_TRUE(Tournaments->HasProvider());
    EXPECT_EQ(Tournaments->GetTranslation("tournaments_promo_widget_title", false), "Weekly cup");
    // The app's own texts stay within reach while the bundle is there.
    EXPECT_EQ(Tournaments->GetTranslation("tournaments_ok", false), "OK");
    Tournaments->TryRemoveProvider();
    EXPECT_FALSE(Tournaments->HasProvider());
    EXPECT_EQ(Tournaments->GetTranslation("tournaments_promo_widget_title", false), "");
    // The title went with the bundle, but the formatter holds its own copies of the unit texts, so
    // a running countdown keeps its units.
    EXPECT_EQ(Tournaments->FormatTime(seconds(61)), "1m 01s");
    Tournaments->TryRemoveProvider();  // nothing to remove
}

TEST_F(TournamentsLocalizationTest, ArabicPutsTheSmallerUnitFirstWithShapedUnitsAndDigitsByTheFlag) {
    for (const bool hindu : {false, true}) {
        SCOPED_TRACE(hindu);
        MakeApp(hindu);
        Tournaments->AddProvider(BundleTexts());
        // The bundle was added in English, so the Arabic units checked below come from the
        // formatter's reaction to this change.
        Controller->SetLanguage("ar");
        ASSERT_TRUE(Tournaments->IsArabic());
        const std::string m = Shaped("د", hindu), s = Shaped("ث", hindu), d = Shaped("ي", hindu),
                          h = Shaped("س", hindu);
        EXPECT_EQ(Tournaments->Formatter().TimeM(), m);
        if (!hindu) {
            // 307 seconds are 5 minutes and 7 seconds. In Arabic the seconds come first and each
            // unit stands before its number; the padding still goes to the smaller unit.
            EXPECT_EQ(Tournaments->FormatTime(seconds(5 * 60 + 7)), s + "07 " + m + "5");
            EXPECT_EQ(Tournaments->FormatTime(seconds(3 * 86400 + 3600)), h + "01 " + d + "3");
        } else {
            // With the flag on, the numbers change their digits as well, so the expected ones go
            // through the shaper too.
            EXPECT_EQ(Tournaments->FormatTime(seconds(5 * 60 + 7)),
                      s + Shaped("07", true) + " " + m + Shaped("5", true));
        }
        // Fixed texts are shaped with their digits left alone.
        EXPECT_EQ(Tournaments->GetTranslation("tournaments_ok", true), Shaped("حسنا 12", false));
        EXPECT_EQ(Tournaments->GetTranslation("tournaments_ok", false), "حسنا 12");
        Controller->SetLanguage("en");
        // Back in English the order and the digits are the plain ones, even with the digit flag
        // on.
        EXPECT_EQ(Tournaments->FormatTime(seconds(5 * 60 + 7)), "5m 07s");
    }
}

// Without an app controller the calls still work: translations are empty, a null provider does not
// count as one, and the countdown shows bare numbers.
TEST(TournamentsLocalizationWithoutApp, EverythingIsEmpty) {
    TournamentsLocalizationController texts(nullptr);
    texts.AddProvider(nullptr);
    EXPECT_EQ(texts.GetTranslation("tournaments_ok", true), "");
    EXPECT_FALSE(texts.IsArabic());
    EXPECT_FALSE(texts.HasProvider());
    EXPECT_EQ(texts.FormatTime(seconds(3600)), "1 00");
}

// Two times run side by side here: `Device` is the wall clock in Unix seconds, and the pump's
// frame time is what wakes the routine. A test moves each by itself.
class CountdownRoutineTest : public TournamentsLocalizationTest {
protected:
    void SetUp() override {
        TournamentsLocalizationTest::SetUp();
        // The lambda reads `Device` on each call, so changing the member moves the current time.
        Core::QTime::SetClock([this] { return Engine::DateTime::FromUnixMilliseconds(Device * 1000).ToLocalTime(); });
        Tournaments->AddProvider(BundleTexts());
    }
    // The clock is shared by the whole program and its lambda holds this fixture, so it has to be
    // taken out before the fixture is gone.
    void TearDown() override { Core::QTime::SetClock({}); }

    std::int64_t Device = 1'800'000'000;
    Engine::FramePump Pump;
    TimeStampController Clock;
};

TEST_F(CountdownRoutineTest, TicksOncePerSecondAndEndsOnTheZeroCountdown) {
    auto object = Engine::UI::RectTransform::Create("Timer");
    // The label starts hidden, so finding it active after the first frame shows that the routine
    // switched it on.
    object->SetActive(false);
    auto label = object->AddComponent<Engine::UI::Text>();
    Clock.UpdateTimeStamp(Device + 100);  // the server runs 100 s ahead
    // The end lies 2 seconds after the server's time. Counted from the device's time it would be
    // 102 seconds away and the label would read "1m 42s".
    auto handle =
        Core::RoutineManager::Instance()->StartCor(Tournaments->TimerRoutine(Device + 100 + 2, *label, Clock));
    Pump.Step(0.01);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(label->GetText(), "0m 02s");
    Device += 1;
    Pump.StepFor(1.0, 0.25);
    EXPECT_EQ(label->GetText(), "0m 01s");
    // The wall clock is now 6 seconds into a countdown of 2. The time left has to be held at zero,
    // since a negative span would give an empty text and not "0m 00s".
    Device += 5;  // late ticks never count below zero
    Pump.StepFor(1.0, 0.25);
    EXPECT_EQ(label->GetText(), "0m 00s");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CountdownRoutineTest, EndsWhenTheLabelIsDestroyed) {
    auto object = Engine::UI::RectTransform::Create("Timer");
    auto label = object->AddComponent<Engine::UI::Text>();
    // The clock gets no server time in this test, and the full 10 minutes on the label show that
    // it then counts from the device's time.
    auto handle = Core::RoutineManager::Instance()->StartCor(Tournaments->TimerRoutine(Device + 600, *label, Clock));
    Pump.Step(0.01);
    EXPECT_EQ(label->GetText(), "10m 00s");
    Engine::DestroyImmediate(*object);
    // Two seconds of frames cover the next tick, at which the routine has to notice that its label
    // is gone and end.
    Pump.StepFor(2.0, 0.5);
    EXPECT_FALSE(handle.IsRunning());
}

class NameFittingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto font = Engine::Font::Default(error);
        // A fatal failure in SetUp keeps the test body from running, so no test measures text
        // without a font.
        ASSERT_TRUE(font) << error;
        Object = Engine::UI::RectTransform::Create("Name");
        Label = Object->AddComponent<Engine::UI::Text>();
        Label->SetFont(font);
    }
    Engine::FramePump Pump;
    std::shared_ptr<Engine::GameObject> Object;
    std::shared_ptr<Engine::UI::Text> Label;
};

TEST_F(NameFittingTest, WidthIsTheSumOfWholeCharacterAdvances) {
    EXPECT_EQ(TournamentsTextUtils::GetTextWidth(nullptr, "abc"), 0);
    EXPECT_EQ(TournamentsTextUtils::GetTextWidth(Label.get(), ""), 0);
    const int a = TournamentsTextUtils::GetTextWidth(Label.get(), "W");
    const int b = TournamentsTextUtils::GetTextWidth(Label.get(), "i");
    EXPECT_GT(a, b);
    EXPECT_GT(b, 0);
    // The sum is exact because each advance is a whole number and no kerning is applied between
    // the letters.
    EXPECT_EQ(TournamentsTextUtils::GetTextWidth(Label.get(), "WiW"), 2 * a + b);
}

TEST_F(NameFittingTest, ALongNameIsCutSoThatThePostfixFitsToo) {
    const std::string name = "Bartholomew";
    const int full = TournamentsTextUtils::GetTextWidth(Label.get(), name);
    // A name exactly as wide as the limit is left whole. A cut name with its postfix has to be
    // narrower than the limit, as the strict comparison below demands.
    EXPECT_EQ(TournamentsTextUtils::GetTrunkedUsername(name, "...", static_cast<float>(full), Label.get()), name);
    // One unit wider than "B...", so under that strict rule exactly one letter is left.
    const float oneLetter = static_cast<float>(TournamentsTextUtils::GetTextWidth(Label.get(), "B...") + 1);
    for (const float maxWidth : {static_cast<float>(full - 1), full * 0.5f, oneLetter}) {
        SCOPED_TRACE(maxWidth);
        const std::string cut = TournamentsTextUtils::GetTrunkedUsername(name, "...", maxWidth, Label.get());
        ASSERT_GE(cut.size(), 3u);
        EXPECT_EQ(cut.substr(cut.size() - 3), "...");
        // Searching backwards from position 0 can match at the start alone, so a result of 0 means
        // that the kept part is a prefix of the name.
        EXPECT_EQ(name.rfind(cut.substr(0, cut.size() - 3), 0), 0u) << cut;
        EXPECT_LT(TournamentsTextUtils::GetTextWidth(Label.get(), cut), maxWidth) << cut;
        // One more character would not have fitted.
        const std::string longer = name.substr(0, cut.size() - 2) + "...";
        // The cut keeps size - 3 letters, so size - 2 takes one more: after "Bart..." with 7 bytes
        // this tries "Barth...".
        EXPECT_GE(TournamentsTextUtils::GetTextWidth(Label.get(), longer), maxWidth) << longer;
    }
    // A width below the postfix's own leaves the postfix alone.
    EXPECT_EQ(TournamentsTextUtils::GetTrunkedUsername(name, "...", 2.0f, Label.get()), "...");
    // Multi-byte characters are cut whole.
    const std::string cyrillic = "Александра";
    const std::string cut = TournamentsTextUtils::GetTrunkedUsername(
        cyrillic, "…", TournamentsTextUtils::GetTextWidth(Label.get(), cyrillic) * 0.6f, Label.get());
    // A letter cut in the middle of its bytes would not come back the same from UTF-32.
    EXPECT_EQ(L::ArabicShaper::ToUtf8(L::ArabicShaper::ToUtf32(cut)), cut);
    // The postfix is a single character of three bytes, so this says that the kept part is shorter
    // than the whole name.
    EXPECT_LT(cut.size(), cyrillic.size() + 3);
}

TEST(TwoLinesUsername, BreaksAfterTheFirstWord) {
    // The first space becomes the line break and the second line ends with a space. Further spaces
    // are kept, so "Ann  Lee" has " Lee" on its second line, and a leading space leaves the first
    // line empty. A text without a space comes back unchanged, with nothing added.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"Solo", "Solo"},
        {"Ann Lee", "Ann\nLee "},
        {"Ann Mary Lee", "Ann\nMary Lee "},
        {"Ann  Lee", "Ann\n Lee "},
        {" Ann", "\nAnn "},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TournamentsTextUtils::GetTwoLinesUsername(text), expected);
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
