// The quest's window-free UI pieces: which banner view a device gets, which
// reward page a type gets, the pages of the reward popup, the colours read
// from the theme with the report of missing ones, and which event's popup
// a start-screen or win-screen request opens.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/events/types/quest/ui/bramblerun_bundle_assets.h"
#include "sdk/events/types/quest/ui/bramblerun_popup_order.h"
#include "sdk/events/types/quest/ui/bramblerun_reward_pages.h"
#include "sdk/events/types/quest/ui/bramblerun_screen_colors.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using Page = std::shared_ptr<Core::CommonRewardSliderPage>;
using Core::EventsRewardType;

// The tablet path is used only on a tablet and only when it is set: with the tablet path empty,
// the third row expects a tablet to get "banner_phone" instead of an empty path.
TEST(BramblerunBundleAssets, BannerPathByDevice) {
    struct Case {
        std::string phone, tablet;
        bool isTablet;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"banner_phone", "banner_tablet", false, "banner_phone"},
        {"banner_phone", "banner_tablet", true, "banner_tablet"},
        {"banner_phone", "", true, "banner_phone"},
    };
    for (const auto& c : cases) {
        const BramblerunEventBannerData data{c.phone, c.tablet, "texts", "themes"};
        EXPECT_EQ(GetBannerPath(data, c.isTablet), c.expected) << c.tablet << " tablet=" << c.isTablet;
    }
}

// Pages are compared as shared pointers, so object identity decides. The two coins pages are
// equally blank, yet returning coinsSecond would fail the test.
TEST(BramblerunBundleAssets, RewardPageIsTheFirstOfItsType) {
    const auto coinsFirst = std::make_shared<Core::CommonRewardSliderPage>();
    const auto coinsSecond = std::make_shared<Core::CommonRewardSliderPage>();
    const auto hints = std::make_shared<Core::CommonRewardSliderPage>();
    const BramblerunEventRewardsSliderPagesScriptable asset(nullptr, nullptr,
                                                            {{EventsRewardType::Coins, coinsFirst},
                                                             {EventsRewardType::Hints, hints},
                                                             {EventsRewardType::Coins, coinsSecond}});
    EXPECT_EQ(asset.GetRewardPage(EventsRewardType::Coins), coinsFirst);
    EXPECT_EQ(asset.GetRewardPage(EventsRewardType::Hints), hints);
    // A type with no entry gives null rather than some default page, and so does an asset built
    // without any entries. Callers have to check the result before they use it.
    EXPECT_EQ(asset.GetRewardPage(EventsRewardType::Custom), nullptr);
    EXPECT_EQ(BramblerunEventRewardsSliderPagesScriptable().GetRewardPage(EventsRewardType::Coins), nullptr);
}

// Pins the colours a promo widget has before any asset data fills it: opaque white for the title,
// and white at 0.8 alpha for the text.
TEST(BramblerunBundleAssets, PromoWidgetColoursDefaultToWhiteTitleAndDimmedText) {
    const BramblerunEventPromoWidgetScriptable promo;
    EXPECT_EQ(promo.TitleColor, (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(promo.TextColor, (Engine::Color{1, 1, 1, 0.8f}));
}

// Page templates by name, so the expected pages read as names.
class RewardPagesTest : public ::testing::Test {
protected:
    // The name is filed under the page's raw address, and the map does not keep the page alive. A
    // test must hold the returned pointer until Describe has run, or a new page could reuse the
    // address and its name.
    Page Named(const std::string& name) {
        auto page = std::make_shared<Core::CommonRewardSliderPage>();
        _names[page.get()] = name;
        return page;
    }
    // "name=object" per page.
    std::vector<std::string> Describe(const BramblerunRewardPages& pages) {
        std::vector<std::string> out;
        // Templates and Objects are parallel lists, entry i of one belonging to entry i of the
        // other. This check reports a length mismatch without stopping, and the loop below then
        // covers only the pairs that exist in both.
        EXPECT_EQ(pages.Templates.size(), pages.Objects.size());
        for (std::size_t i = 0; i < pages.Templates.size() && i < pages.Objects.size(); ++i) {
            const auto& object = pages.Objects[i];
            // The payload type tells the two kinds of page apart: an award page carries its id as
            // exactly std::uint32_t, a reward page the formatted string. Any other type makes the
            // second any_cast throw, which fails the test.
            std::string value = object.type() == typeid(std::uint32_t)
                                    ? "award " + std::to_string(std::any_cast<std::uint32_t>(object))
                                    : std::any_cast<std::string>(object);
            // A template that was never named prints as an empty name, because operator[] inserts
            // one. A page from nowhere therefore shows up as "=award 7" instead of crashing.
            out.push_back(_names[pages.Templates[i].get()] + "=" + value);
        }
        return out;
    }
    // Stands in for the caller's formatter. It uses the amount alone, so {2, 500} becomes "+500"
    // and the reward's type can only be seen in the template chosen for it.
    static std::string Format(const BramblerunEventBalanceReward& reward) {
        return "+" + std::to_string(reward.Amount);
    }

    std::map<const void*, std::string> _names;
};

// Two choices are covered: the additional award form goes with typed rewards and the solo form
// stands alone without them. A chosen form that the asset lacks is left out, and the other form
// does not take its place. The award page, when there is one, comes before the reward pages.
TEST_F(RewardPagesTest, AwardPageFormAndOrder) {
    const auto solo = Named("solo");
    const auto additional = Named("additional");
    const auto coins = Named("coins");
    const auto hints = Named("hints");
    using Rewards = std::optional<std::vector<BramblerunEventBalanceReward>>;
    struct Case {
        const char* name;
        bool withSolo, withAdditional;
        // Holds either no list at all or a list that may be empty. Both lead to the solo page, as
        // the second and third rows show.
        Rewards rewards;
        std::uint32_t awardId;
        std::vector<std::string> expected;
    };
    // The first number of each reward is its type: 2 comes out as the coins page, 1 as the hints
    // page, and 3 has no page. So {{1, 2}, {3, 9}, {2, 40}} gives hints then coins, in the order
    // of the list and not of the types.
    const std::vector<Case> cases = {
        {"two typed rewards follow the additional award page",
         true,
         true,
         Rewards{{{2, 500}, {1, 3}}},
         7,
         {"additional=award 7", "coins=+500", "hints=+3"}},
        {"no rewards: the solo page alone", true, true, std::nullopt, 7, {"solo=award 7"}},
        {"an event without an award still gets the award page",
         true,
         true,
         Rewards{std::vector<BramblerunEventBalanceReward>{}},
         0,
         {"solo=award 0"}},
        {"untyped rewards count as none", true, true, Rewards{{{3, 10}}}, 4, {"solo=award 4"}},
        {"untyped rewards and no award pages: nothing", false, false, Rewards{{{3, 10}}}, 4, {}},
        {"rewards without an additional form: no award page", true, false, Rewards{{{2, 50}}}, 4, {"coins=+50"}},
        {"no solo form and no rewards: nothing", false, true, std::nullopt, 4, {}},
        {"an untyped reward between typed ones is skipped",
         false,
         true,
         Rewards{{{1, 2}, {3, 9}, {2, 40}}},
         1,
         {"additional=award 1", "hints=+2", "coins=+40"}},
        // Each reward keeps its own page, also when two share a type.
        {"two rewards of one type", false, false, Rewards{{{2, 5}, {2, 6}}}, 1, {"coins=+5", "coins=+6"}},
    };
    for (const auto& c : cases) {
        // The coins and hints pages are present in every row; only the two award forms vary. A
        // missing reward page in a result is thus due to the reward's type and not to the asset.
        const BramblerunEventRewardsSliderPagesScriptable asset(
            c.withSolo ? solo : nullptr, c.withAdditional ? additional : nullptr,
            {{EventsRewardType::Coins, coins}, {EventsRewardType::Hints, hints}});
        EXPECT_EQ(Describe(BuildRewardPages(asset, c.rewards, c.awardId, Format)), c.expected) << c.name;
    }
}

// A theme holding every key but the ones named missing.
BramblerunColorLookup ThemeWithout(std::set<std::string> missing) {
    // The set is moved into the lambda, so the lookup owns its keys and stays valid after
    // ThemeWithout has returned.
    return [missing = std::move(missing)](const std::string& key, Themes::Color& color) {
        if (missing.contains(key)) return false;
        // Every key gets the same colour, so this theme can show whether a key was found but not
        // whether it reached the right field. The test with distinct reds covers that.
        color = Themes::Color{0.25f, 0.5f, 0.75f, 1};
        return true;
    };
}

// One missing key is enough to withhold the whole colour set of its screen, while the other screen
// is unaffected: in the second row the win screen has no data and the action sheet is complete.
TEST(BramblerunScreenColors, MissingColoursAreNamedAndGiveNoData) {
    struct Case {
        std::set<std::string> missing;
        std::string winMessage, sheetMessage;
    };
    // The message uses short labels instead of theme keys, and lists them in the reader's fixed
    // order. In the last row the set sorts "pressed" before "text", yet bg_pressed is reported
    // last.
    const std::vector<Case> cases = {
        {{}, "", ""},
        {{"um_ev_bramble_winscreen_button"}, "win screen. has no values for: button_fill", ""},
        {{"um_ev_bramble_winscreen_gradient_top", "um_ev_bramble_winscreen_shadow",
          "um_ev_bramble_action_sheet_separator", "um_ev_bramble_action_sheet_background"},
         "win screen. has no values for: gradient_top,shadow",
         "action sheet. has no values for: sheet_bg,separator"},
        {{"um_ev_bramble_action_sheet_text", "um_ev_bramble_action_sheet_text_disabled",
          "um_ev_bramble_action_sheet_pressed"},
         "",
         "action sheet. has no values for: text_default,text_disabled,bg_pressed"},
    };
    for (const auto& c : cases) {
        const auto lookup = ThemeWithout(c.missing);
        const auto win = ReadWinScreenColors(lookup);
        EXPECT_EQ(win.Missing, c.winMessage);
        // Data and message exclude each other: data is null exactly when something is reported
        // missing. A caller may therefore test either one.
        EXPECT_EQ(win.Data == nullptr, !c.winMessage.empty()) << c.winMessage;
        const auto sheet = ReadActionSheetColors(lookup);
        EXPECT_EQ(sheet.Missing, c.sheetMessage);
        EXPECT_EQ(sheet.Data == nullptr, !c.sheetMessage.empty()) << c.sheetMessage;
    }
}

TEST(BramblerunScreenColors, EveryKeyLandsInItsOwnField) {
    // Each key gets a distinct red value, so a swapped field shows.
    const std::map<std::string, float> reds = {
        {"um_ev_bramble_winscreen_gradient_top", 0.1f},
        {"um_ev_bramble_winscreen_gradient_center", 0.2f},
        {"um_ev_bramble_winscreen_gradient_bottom", 0.3f},
        {"um_ev_bramble_winscreen_overlay_top", 0.4f},
        {"um_ev_bramble_winscreen_overlay_bottom", 0.5f},
        {"um_ev_bramble_winscreen_shadow", 0.6f},
        {"um_ev_bramble_winscreen_button", 0.7f},
        {"um_ev_bramble_action_sheet_text", 0.11f},
        {"um_ev_bramble_action_sheet_text_disabled", 0.12f},
        {"um_ev_bramble_action_sheet_background", 0.13f},
        {"um_ev_bramble_action_sheet_pressed", 0.14f},
        {"um_ev_bramble_action_sheet_separator", 0.15f},
    };
    // A key absent from the table counts as missing, so a reader asking for a differently spelled
    // key would get no data at all and stop at the ASSERT below.
    const BramblerunColorLookup lookup = [&](const std::string& key, Themes::Color& color) {
        const auto it = reds.find(key);
        if (it == reds.end()) return false;
        color = Themes::Color{it->second, 0, 0, 1};
        return true;
    };
    const auto win = ReadWinScreenColors(lookup).Data;
    // Has to be an ASSERT, since the lines after it dereference the pointer.
    ASSERT_NE(win, nullptr);
    EXPECT_FLOAT_EQ(win->GradientTop.r, 0.1f);
    EXPECT_FLOAT_EQ(win->GradientCenter.r, 0.2f);
    EXPECT_FLOAT_EQ(win->GradientBottom.r, 0.3f);
    EXPECT_FLOAT_EQ(win->OverlayTop.r, 0.4f);
    EXPECT_FLOAT_EQ(win->OverlayBottom.r, 0.5f);
    EXPECT_FLOAT_EQ(win->Shadow.r, 0.6f);
    EXPECT_FLOAT_EQ(win->ButtonFill.r, 0.7f);
    // The table varies red only, so this line checks that alpha is carried over from the lookup as
    // well.
    EXPECT_FLOAT_EQ(win->ButtonFill.a, 1.0f);
    const auto sheet = ReadActionSheetColors(lookup).Data;
    ASSERT_NE(sheet, nullptr);
    EXPECT_FLOAT_EQ(sheet->TextDefault.r, 0.11f);
    EXPECT_FLOAT_EQ(sheet->TextDisabled.r, 0.12f);
    EXPECT_FLOAT_EQ(sheet->SheetBackground.r, 0.13f);
    EXPECT_FLOAT_EQ(sheet->BackgroundPressed.r, 0.14f);
    EXPECT_FLOAT_EQ(sheet->Separator.r, 0.15f);
}

// An empty lookup is accepted and behaves like a theme without any key: no data, and all seven
// win-screen labels in reading order. The reader must not call it blindly.
TEST(BramblerunScreenColors, NoThemeNamesEveryColour) {
    const auto win = ReadWinScreenColors(nullptr);
    EXPECT_EQ(win.Data, nullptr);
    EXPECT_EQ(win.Missing,
              "win screen. has no values for: "
              "gradient_top,gradient_center,gradient_bottom,overlay_top,overlay_bottom,shadow,button_fill");
}

// An event that records which of its popup steps ran.
struct FakeEvent {
    std::uint32_t Id;
    std::uint32_t StartDate;
    // WelcomeDue and FinishDue are one-shot flags. The step that opens a popup clears its flag, so
    // the next request moves on to whatever is still due.
    bool WelcomeDue = false;
    bool FinishDue = false;
};

class PopupOrderTest : public ::testing::Test {
protected:
    // Events are stored in the order they are added, which plays the part of the processor's own
    // order. The start date is independent of it, so a test can make the two disagree.
    std::shared_ptr<FakeEvent> Add(std::uint32_t id, std::uint32_t start, bool welcome, bool finish) {
        auto event = std::make_shared<FakeEvent>(FakeEvent{id, start, welcome, finish});
        _events.push_back(event);
        return event;
    }
    // The id of the event whose popup opened (0: none), and the steps run.
    std::uint32_t StartScreen() {
        // Zero means that no popup opened, so events in these tests need ids other than 0.
        std::uint32_t opened = 0;
        TryShowStartScreenPopup(
            _events, [](const FakeEvent& e) { return e.StartDate; },
            [&](FakeEvent& e) {
                // Logged before the flag is looked at, so _steps also holds the steps that were
                // tried and declined. That is what lets the tests check the order of asking and
                // where it stops.
                _steps.push_back("welcome " + std::to_string(e.Id));
                if (!e.WelcomeDue) return false;
                e.WelcomeDue = false;
                opened = e.Id;
                return true;
            },
            [&](FakeEvent& e) {
                _steps.push_back("finish " + std::to_string(e.Id));
                if (!e.FinishDue) return false;
                e.FinishDue = false;
                opened = e.Id;
                return true;
            });
        return opened;
    }
    std::vector<std::shared_ptr<FakeEvent>> _events;
    // Grows over successive StartScreen calls. A test that wants the steps of one request alone
    // has to clear it first.
    std::vector<std::string> _steps;
};

// By start date the order is 2 (100), 3 (200), 1 (300), although 1 was added first. The first
// request asks event 2 for its welcome, is declined, opens its finish popup and asks nobody else.
TEST_F(PopupOrderTest, StartScreenShowsTheEarliestEventFirstAndOnePopupPerRequest) {
    Add(1, 300, true, false);
    Add(2, 100, false, true);
    Add(3, 200, true, false);
    EXPECT_EQ(StartScreen(), 2u);
    EXPECT_EQ(_steps, (std::vector<std::string>{"welcome 2", "finish 2"}));
    // Event 2 has nothing left to show by now, so the request passes over both its steps and
    // reaches the welcome of event 3.
    EXPECT_EQ(StartScreen(), 3u);
    EXPECT_EQ(StartScreen(), 1u);
    _steps.clear();
    EXPECT_EQ(StartScreen(), 0u);
    // With nothing due, each event is asked for both steps before the next event has its turn.
    // Steps are grouped by event, not all welcomes first.
    EXPECT_EQ(_steps,
              (std::vector<std::string>{"welcome 2", "finish 2", "welcome 3", "finish 3", "welcome 1", "finish 1"}));
    // The processor's own list is left in its order.
    EXPECT_EQ(_events.front()->Id, 1u);
}

TEST_F(PopupOrderTest, WelcomeStepComesBeforeFinishStepOfTheSameEvent) {
    Add(5, 100, true, true);
    EXPECT_EQ(StartScreen(), 5u);
    EXPECT_EQ(_steps, (std::vector<std::string>{"welcome 5"}));
    // The finish popup was never asked for, so it stays due and a later request can still show it.
    EXPECT_TRUE(_events[0]->FinishDue);
}

TEST_F(PopupOrderTest, NoEventsOpenNothing) {
    EXPECT_EQ(StartScreen(), 0u);
    // The callback would accept any event, so the false result can only come from the empty list.
    EXPECT_FALSE(TryShowWinScreenPopup(_events, [](FakeEvent&) { return true; }));
}

// Event 2 starts earlier, and sorting by date would try it first. Only id 1 is tried, which shows
// both that the list order is kept and that the search ends at the first popup shown.
TEST_F(PopupOrderTest, WinScreenKeepsTheProcessorsOrder) {
    Add(1, 300, false, true);
    Add(2, 100, false, true);
    std::vector<std::uint32_t> tried;
    EXPECT_TRUE(TryShowWinScreenPopup(_events, [&](FakeEvent& e) {
        tried.push_back(e.Id);
        return e.FinishDue;
    }));
    EXPECT_EQ(tried, (std::vector<std::uint32_t>{1}));
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
