// The type's UI provider over live events from the stand-in server: the
// title from the event's texts, the win-screen and action-sheet colours from
// its Resources theme (a missing colour answers none and is reported), the
// award the finish-win popup announces, and ids that are not live.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"
#include "sdk/events/ui/banner/event_screen_colors.h"
#include "sdk/services/localization/testing/packaged_language.h"

namespace Quillfern::Event::Preparation {
namespace {

using Testing::Configured;
using Testing::PreparationEventsFrameworkTest;
// The report texts expected below spell this id out as "event_id:7", so a change here has to be
// made there too.
constexpr std::uint32_t Id = 7;

// The order matters twice. The colour test hands these keys a red of 0.1, 0.2 and so on up to 0.7,
// so the third key (gradient bottom) must answer 0.3 and the sixth (button) 0.6. The
// missing-colours test expects its report to name the absent keys in this same order.
const char* const WinScreenKeys[] = {
    "um_event_preparation_win_screen_gradient_top",    "um_event_preparation_win_screen_gradient_center",
    "um_event_preparation_win_screen_gradient_bottom", "um_event_preparation_win_screen_overlay_top",
    "um_event_preparation_win_screen_overlay_bottom",  "um_event_preparation_win_screen_button",
    "um_event_preparation_win_screen_shadow",
};

// Adds to the fixture a packaged English language and a start that can put a theme into the
// Resources package before it is downloaded.
class SubControllerUiTest : public PreparationEventsFrameworkTest {
protected:
    // The base goes down first, so the language is still there during its teardown.
    void TearDown() override {
        PreparationEventsFrameworkTest::TearDown();
        language.reset();
    }
    // The event playing; with `colors`, its Resources package holds a theme of them.
    void Begin(const std::map<std::string, Themes::Color>& colors = {}) {
        // The steps are ordered around Start: the language is in place before the controllers come
        // up, and the package bytes are replaced before SetEvents, which is given a copy of the
        // event.
        language = Localization::Testing::PackagedLanguage("en");
        auto event = Configured(Id);
        // Packages[1] is the Resources package in the order Configured lists them. Without colours
        // it keeps the plain text Configured gave it, and the event must still get to play.
        if (!colors.empty()) event.Packages[1].Bytes = ThemeOnlyResources(colors);
        Service.SetEvents({event});
        Start();
        // An event that does not get to play fails here; the assertion ends this helper, not the
        // test that called it.
        ASSERT_TRUE(PumpUntil([this] { return Playing(Id); }));
    }
    // The handled-exception reports sent so far.
    std::vector<std::string> Reports() {
        // A report may still be on its way when the call that caused it returns, so the SDK has to
        // be idle before counting. The list grows over the whole test.
        Sdk->WaitIdle();
        return Sent("game_handled_exception");
    }

    std::unique_ptr<Localization::LocalizationController> language;
};

TEST_F(SubControllerUiTest, TheTitleIsTheEventsOwnTextAndUnknownIdsGetNothing) {
    Begin();
    AddEventTexts(Id, {{"en", {{"um_holiday_title", "Winter Lights"}}}});
    EXPECT_EQ(Type->Ui.GetEventTitle(Id), "Winter Lights");
    // Only event 7 was configured, so 8 is not live: the title answers an empty string, the two
    // data calls a null pointer.
    EXPECT_EQ(Type->Ui.GetEventTitle(Id + 1), "");
    EXPECT_EQ(Type->Ui.GetWinScreenData(Id + 1), nullptr);
    EXPECT_EQ(Type->Ui.GetActionSheetData(Id + 1), nullptr);
}

// The theme is the one the Resources package carries, registered for the event when the colours are asked.
TEST_F(SubControllerUiTest, WinScreenColoursComeFromTheResourcesTheme) {
    std::map<std::string, Themes::Color> colors;
    float shade = 0.1f;
    for (const char* key : WinScreenKeys) {
        // Each key gets its own red and a blue that mirrors it, so a field filled from the wrong
        // key shows as a wrong number.
        colors[key] = {shade, 0.5f, 1 - shade, 1};
        shade += 0.1f;
    }
    Begin(colors);
    // Checked before the first call, because the same check at the end would otherwise also pass
    // for a theme registered at start.
    EXPECT_FALSE(Live(Id)->HasSettings(SettingsType::Theme, Events::Core::EventPackageType::Resources));
    const auto data = Type->Ui.GetWinScreenData(Id);
    ASSERT_TRUE(data);
    // The theme travels as two hex digits per channel, so a value may come back slightly off: 0.1
    // is stored as 26, which reads back as about 0.102. One step of 1/255 covers the rounding.
    constexpr float byte = 1.0f / 255;
    EXPECT_NEAR(data->GradientTop.r, 0.1f, byte);
    EXPECT_NEAR(data->GradientBottom.r, 0.3f, byte);
    EXPECT_NEAR(data->ButtonFill.r, 0.6f, byte);
    EXPECT_NEAR(data->Shadow.b, 1 - 0.7f, byte);
    EXPECT_TRUE(Live(Id)->HasSettings(SettingsType::Theme, Events::Core::EventPackageType::Resources));
    EXPECT_TRUE(Reports().empty());
}

// Every missing key is named, each followed by a comma; the answer is none.
TEST_F(SubControllerUiTest, MissingWinScreenColoursAnswerNoneAndAreReported) {
    std::map<std::string, Themes::Color> colors;
    for (const char* key : WinScreenKeys) colors[key] = {1, 1, 1, 1};
    // The two removed keys are not neighbours in the list, so the report has to skip the present
    // ones between them.
    colors.erase("um_event_preparation_win_screen_overlay_top");
    colors.erase("um_event_preparation_win_screen_shadow");
    Begin(colors);
    EXPECT_EQ(Type->Ui.GetWinScreenData(Id), nullptr);
    const auto reports = Reports();
    // Two missing colours make one report, not two. The assertion is fatal because the lines below
    // index the first entry.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("CommonEventThemesProviderSimpleScriptableStrings"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("event_id:7. error: um_event_preparation_win_screen_overlay_top,"
                              "um_event_preparation_win_screen_shadow,"),
              std::string::npos)
        << reports[0];
    EXPECT_NE(reports[0].find("invalid_value"), std::string::npos) << reports[0];
}

// The action sheet keeps the game's look unless the event's package asks for its own.
TEST_F(SubControllerUiTest, TheActionSheetIsTheGamesUnlessThePackageAsksForItsOwn) {
    Begin();
    AddResourcesColors(Id, {{"um_event_preparation_action_sheet_text", {1, 0, 0, 1}}});
    // The theme does hold an action sheet colour, so the null answer is not due to an empty theme.
    EXPECT_EQ(Type->Ui.GetActionSheetData(Id), nullptr);
    EXPECT_TRUE(Reports().empty()) << "nothing is read, so nothing is missing";
}

// The gradient promo popup opens even without its colours: then all three are transparent, and the
// report names the missing ones, comma-separated.
TEST_F(SubControllerUiTest, PromoPopupColoursFallBackToTransparentAndNameWhatIsMissing) {
    Begin();
    const Themes::Color top{0.5f, 0.2f, 0.7f, 1}, bottom{0.1f, 0.1f, 0.3f, 1}, shadow{0, 0.3f, 0.1f, 1};
    struct Case {
        const char* Name;
        std::map<std::string, Themes::Color> Colors;
        const char* Missing;  // null: nothing missing
    } cases[] = {
        {"all three",
         {{"um_event_preparation_promopopup_gradient_top", top},
          {"um_event_preparation_promopopup_gradient_bottom", bottom},
          {"um_event_preparation_promopopup_button_shadow", shadow}},
         nullptr},
        {"no shadow",
         {{"um_event_preparation_promopopup_gradient_top", top},
          {"um_event_preparation_promopopup_gradient_bottom", bottom}},
         "button_shadow"},
        {"only the shadow",
         {{"um_event_preparation_promopopup_button_shadow", shadow}},
         "gradient_top,gradient_bottom"},
    };
    // Reports pile up across the cases, so each case is measured against the count the previous
    // one left.
    std::size_t seen = Reports().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each call has to take the place of the theme before it: "no shadow" expects the shadow
        // to be missing although the first case supplied one.
        AddResourcesColors(Id, c.Colors);
        const auto colors = Type->Ui.GetPromoPopupColors(*Live(Id));
        const auto reports = Reports();
        if (c.Missing == nullptr) {
            EXPECT_FLOAT_EQ(colors.GradientTop.b, top.b);
            EXPECT_FLOAT_EQ(colors.GradientBottom.b, bottom.b);
            EXPECT_FLOAT_EQ(colors.ButtonShadow.g, shadow.g);
            EXPECT_EQ(reports.size(), seen);
        } else {
            // One missing colour discards the ones that are present: in "no shadow" both gradients
            // were given, yet they must come back as zero in all four channels, alpha included.
            for (const auto& color : {colors.GradientTop, colors.GradientBottom, colors.ButtonShadow}) {
                EXPECT_EQ((std::array{color.r, color.g, color.b, color.a}), (std::array{0.0f, 0.0f, 0.0f, 0.0f}));
            }
            ASSERT_EQ(reports.size(), seen + 1);
            // The closing quote added to the search pins the end of the list. Without it
            // "gradient_top,gradient_bottom" would also match a report that went on to name the
            // shadow. Unlike the win-screen report, no comma follows the last name.
            const std::string want = std::string("event_id:7. error: promo popup. has no values for: ") + c.Missing;
            EXPECT_NE(reports.back().find(want + "\""), std::string::npos) << reports.back();
        }
        seen = reports.size();
    }
}

TEST(SubControllerUiAlertsTest, EachDownloadResultHasItsAlert) {
    using Reason = Events::Core::PackageCallbackReason;
    using Alert = Events::Core::EventsAlertPopupType;
    // Success and a bad file both answer no alert; the other three reasons each have their own.
    const std::pair<Reason, std::optional<Alert>> cases[] = {
        {Reason::Success, std::nullopt}, {Reason::NoInternet, Alert::NoInternet}, {Reason::NoSpace, Alert::NoDiskSpace},
        {Reason::BadFile, std::nullopt}, {Reason::Error, Alert::SomethingWrong},
    };
    for (const auto& [reason, alert] : cases) {
        SCOPED_TRACE(static_cast<int>(reason));
        EXPECT_EQ(SubControllerUi::AlertForDownload(reason), alert);
    }
}

TEST(SubControllerUiAwardsTest, TheFinishWinPopupAnnouncesTheAwardOfTheSmallestValue) {
    using Award = Events::Core::MasterConfigEventAward;
    // In an award the id comes first and the value second, so {7, 300} and {3, 100} give 3. On a
    // tie the earlier entry wins, not the smaller id, and a value of 0 counts like any other.
    struct Case {
        const char* Name;
        std::optional<std::vector<Award>> Awards;
        std::optional<std::uint32_t> Want;
    } cases[] = {
        {"smallest value wins", std::vector<Award>{{7, 300}, {3, 100}}, 3u},
        {"first of equal values", std::vector<Award>{{5, 100}, {9, 100}, {4, 200}}, 5u},
        {"one award", std::vector<Award>{{8, 0}}, 8u},
        {"no awards", std::vector<Award>{}, std::nullopt},
        {"no list", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Events::Core::MasterConfigEvent config;
        // An empty list and an absent one are different inputs: the first sets the optional to an
        // empty container, the second leaves it unset. Both must answer no award.
        if (c.Awards) config.Awards.emplace(c.Awards->begin(), c.Awards->end());
        EXPECT_EQ(SubControllerUi::FindFirstAwardId(config), c.Want);
    }
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
