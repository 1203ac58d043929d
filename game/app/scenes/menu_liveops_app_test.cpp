// The live-ops event in the main menu of the running app, against the stand-in
// live-ops service: the event's own banner stands in the carousel on a phone
// and a sideways tablet, beside the daily challenge's wider card, and a swipe
// brings whichever card is out of view onto the screen; the event screen is
// chosen by the event's kind (the map event opens the map), and a kind the app
// has no screen for opens
// nothing and is reported.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/adapters/dailychallenge/daily_menu_banner.h"
#include "game/adapters/liveops/harrowdeck_live_ops_ui_adapter.h"
#include "game/adapters/liveops/live_ops_event_screens.h"
#include "game/adapters/liveops/live_ops_menu_banner.h"
#include "game/app/scenes/testing/live_ops_app.h"
#include "game/app/scenes/testing/live_ops_event_packs.h"
#include "game/app/scenes/testing/look_checks.h"
#include "game/menus/carousel/banner_kinds.h"
#include "game/menus/carousel/banners_controller.h"
#include "game/menus/carousel/banners_scroll.h"
#include "game/rules/model/rules_services.h"
#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/ui/banner/live_ops_banner.h"
#include "sdk/liveops/ui/banner/live_ops_banner_views.h"
#include "sdk/liveops/ui/map/live_ops_map_screen_vc.h"

namespace Harrowdeck::App {
namespace {

using Adapters::LiveOps::LiveOpsEventScreens;
using ::LiveOps::LiveOpsEventType;
using ::LiveOps::LiveOpsScreenPlacement;
using ::LiveOps::OpenPlacement;
using Quillfern::Core::ProjectContext;

// The id put into the served event's config, and the one the menu banner must report back as its
// current event.
constexpr int EventId = 7;
constexpr const char* Stamp = "2026-12-01T07:00:00Z";

// The event's banner view as its package holds it: a blue card, a title and the play button.
constexpr const char* BannerTemplate = R"({"root":{"name":"EventBanner",
 "rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
 "components":[{"type":"CanvasGroup"},{"type":"LiveOpsBannerVcDefault","Button":"Button"}],
 "children":[
  {"name":"Background","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
   "components":[{"type":"Image","color":"#3B6FB6FF"}]},
  {"name":"Title","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"anchoredPosition":[0,-14],"sizeDelta":[-32,30]},
   "components":[{"type":"Text","text":"Spring Festival","color":"#FFFFFFFF","fontSize":22,"bold":true,
     "horizontalAlignment":"Left","verticalAlignment":"Middle","raycastTarget":false}]},
  {"name":"Button","rect":{"anchorMin":[1,0],"anchorMax":[1,0],"pivot":[1,0],"anchoredPosition":[-16,16],"sizeDelta":[120,44]},
   "components":[{"type":"Image","color":"#F2B134FF"},{"type":"Button"},
     {"type":"LiveOpsBannerButtonDefault","ActiveButton":"Button","ActiveButtonBackground":"Button",
      "ActiveButtonText":"Button/Label","ActiveButtonObject":"Button","ActiveButtonTextLocalized":"Button/Label"}],
   "children":[{"name":"Label","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
     "components":[{"type":"Text","color":"#3A2E26FF","fontSize":18,"bold":true,"horizontalAlignment":"Center",
       "verticalAlignment":"Middle","raycastTarget":false},
       {"type":"LiveOpsMultiTextButtonTwoStates","_text":"Button/Label","_keyNext":"play_button","_keyDone":"common_done"}]}]}]}})";

// What the game reports as handled errors.
class RecordedReports final : public Core::IGameAnalytics {
public:
    // Does nothing because no test here looks at screen actions; the override exists only to
    // satisfy the interface.
    void SendScreenActionWasteTrigger(const Core::GameBase&) override {}
    // Flattens a report to "source object: message" and drops the reason, so a test can compare
    // the wording of a report but cannot tell which exception reason came with it.
    void SendGameHandledException(const std::string& source, Core::ExceptionReason, const std::string& object,
                                  const std::string& message) override {
        Sent.push_back(source + " " + object + ": " + message);
    }
    // Grows with each report in arrival order; a test that checks several cases clears it between
    // them.
    std::vector<std::string> Sent;
};

// Serves one map event whose banner view, texts and levels come from the strings given here. Tests
// pick a device screen first, then walk to the menu, so the menu comes up on the chosen device.
class MenuLiveOpsApp : public Testing::LiveOpsApp {
protected:
    // The base fixture is set up first, and the event with its packs is in place before serving
    // starts, so the app never meets a service that has no event yet.
    void SetUp() override {
        LiveOpsApp::SetUp();
        ServeEvent();
        StartServing();
    }
    // A map event of ten days, its banner in its resource pack.
    void ServeEvent() {
        auto config = Testing::TenDayEventConfig(EventId, Stamp);
        // Overrides whatever kind the shared ten-day config carries. The event-screen test relies
        // on it: the app's own opener must end on the map screen.
        config.seasonal_type = static_cast<int>(LiveOpsEventType::map);
        liveops.SetEvents(nlohmann::json::array({nlohmann::json(config)}), "etag-1");
        // The two keys are the ones the banner template's button names in _keyNext and _keyDone.
        // Rename a key in one place and it must be renamed in the other, or the button's label
        // finds no text.
        const std::string texts = R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[)"
                                  R"({"Key":"play_button","Value":"Play"},{"Key":"common_done","Value":"Done"}]}}]})";
        Testing::ServeEventPacks(
            liveops, BannerTemplate, texts,
            R"({"Levels":[{"S":0,"D":1,"Id":"101"},{"S":0,"D":2,"Id":"102"}],"Rewards":[{"type":"hint","level":2,"value":2}]})");
    }
    // The main menu with the event's banner shown in its carousel, the strip settled.
    void ReachTheMenuWithTheEventsBanner() {
        // A fatal assertion leaves only the function it stands in, so this returns before waiting
        // for a banner on a menu that never came. Callers wrap this method in the same macro to
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheEvent());
        WaitForTheBanner();
    }
};

// The parameter is the device name. Keeping it out of the base fixture lets the event-screen test
// run once, while the banner tests run per device.
class MenuLiveOpsBannerApp : public MenuLiveOpsApp, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuLiveOpsBannerApp, TheRunningEventsBannerStandsInTheCarousel) {
    const std::string device = GetParam();
    UseNewLoopScreen(device);
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheEventsBanner());
    // Compared as an optional, so a banner with no current event fails the check instead of
    // reading an empty value.
    EXPECT_EQ(MenuSceneContext::Current()->LiveOpsBanner()->CurrentEventId(), std::optional<int>(EventId));
    Shoot("MenuLiveOpsBanner-" + device);

    pump.Step(Frame);
    auto frame = driver->Frames().Capture();
    ASSERT_NE(frame, nullptr);
    auto* background = static_cast<Engine::UI::RectTransform*>(
        Engine::FindDescendant(Banner()->BannerView()->GetTransform(), "Background"));
    ASSERT_NE(background, nullptr);
    // Corners 0 and 1 are the left side, bottom and top, and corner 2 is the top right. Hence
    // c[0].x and c[2].x bound the card, and the mean of c[0].y and c[1].y is its middle height.
    const auto c = background->GetWorldCorners();
    EXPECT_GE(c[0].x, 0.0f);
    EXPECT_LE(c[2].x, static_cast<float>(frame->Width()));
    // The card's blue, drawn near its left edge under the title.
    const auto at =
        frame->GetPixel(static_cast<int>(c[0].x + 6), frame->Height() - 1 - static_cast<int>((c[0].y + c[1].y) / 2));
    // The three channels of the template's Background colour, #3B6FB6, each with a tolerance of
    // 12. Changing the colour in the template means changing it here and in the carousel test.
    EXPECT_NEAR(at.r, 0x3B, 12);
    EXPECT_NEAR(at.g, 0x6F, 12);
    EXPECT_NEAR(at.b, 0xB6, 12);
}

// World x-extent of a rect.
std::pair<float, float> ExtentOf(const Engine::Transform& transform) {
    // The cast is unchecked, so pass only transforms of UI elements. The pair runs left to right
    // as long as the rect is not drawn mirrored.
    const auto c = static_cast<const Engine::UI::RectTransform&>(transform).GetWorldCorners();
    return {c[0].x, c[2].x};
}

TEST_P(MenuLiveOpsBannerApp, TheDailyAndTheEventsCardsStandApartAndASwipeBringsTheOtherFullyIntoView) {
    const std::string device = GetParam();
    UseNewLoopScreen(device);
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuWithTheEventsBanner());
    auto* carousel = MainMenu()->Banners();
    ASSERT_NE(carousel, nullptr);
    auto* strip = carousel->Scroll();
    Menus::BannerController *daily = nullptr, *event = nullptr;
    // Cards are told apart by their dynamic type, not by position. A kind that is absent leaves
    // its pointer null, which the assertions after the loop catch.
    for (auto* banner : strip->Banners()) {
        if (dynamic_cast<Menus::DCBannerController*>(banner)) daily = banner;
        if (dynamic_cast<Menus::LiveOpsBannerController*>(banner)) event = banner;
    }
    ASSERT_TRUE(daily && daily->IsActive()) << "no daily-challenge card in the carousel";
    ASSERT_TRUE(event && event->IsActive());
    const auto dailyCard = MenuSceneContext::Current()->DailyBanner()->Banner();
    ASSERT_NE(dailyCard, nullptr);
    // Being in view is measured against the safe area rather than the whole screen, and only
    // horizontally.
    const auto safe = ExtentOf(*MainMenuPart("SafeArea"));
    const auto inside = [&safe](const Menus::BannerController& banner) {
        const auto [left, right] = ExtentOf(banner.GetTransform());
        return left >= safe.first && right <= safe.second;
    };
    // The cards stand apart, each within its slot; the focused one is wholly on the screen.
    const auto apart = [&] {
        // Extents are read afresh on each call, so the same check serves before and after the
        // swipe has moved the cards.
        const auto card = ExtentOf(dailyCard->GetTransform());
        const auto slot = ExtentOf(daily->GetTransform());
        EXPECT_NEAR(card.first, slot.first, 0.5f) << "the daily card is not as wide as its slot";
        EXPECT_NEAR(card.second, slot.second, 0.5f) << "the daily card is not as wide as its slot";
        // The order of the two cards is taken from Order(), so the check holds whichever comes
        // first. Cards that just touch still pass.
        const auto [first, second] =
            event->Order() < daily->Order() ? std::pair{event, daily} : std::pair{daily, event};
        EXPECT_LE(ExtentOf(first->GetTransform()).second, ExtentOf(second->GetTransform()).first)
            << "the cards overlap";
    };
    apart();
    // If both cards fit, the event's card counts as the focused one and the daily card as the
    // other.
    auto* focused = inside(*event) ? event : inside(*daily) ? daily : nullptr;
    ASSERT_NE(focused, nullptr) << "neither card is fully on the screen";
    auto* other = focused == event ? daily : event;
    EXPECT_TRUE(carousel->IsBannerFullyVisible(*focused));
    Shoot("MenuCarouselDailyAndEvent-" + device);

    // The event's blue shows up to its card's right edge: nothing lies over it.
    pump.Step(Frame);
    auto frame = driver->Frames().Capture();
    ASSERT_NE(frame, nullptr);
    const auto blue = ExtentOf(event->GetTransform());
    const auto middle = event->GetTransform().Position().y;
    // The pixel is sampled only when the event's card is inside the safe area; otherwise its right
    // edge could lie outside the captured frame.
    if (inside(*event)) {
        // World y grows upwards while frame rows count from the top, so the row is flipped: in a
        // frame 800 high, a middle of 300 reads row 499.
        const auto at =
            frame->GetPixel(static_cast<int>(blue.second - 4), frame->Height() - 1 - static_cast<int>(middle));
        EXPECT_NEAR(at.r, 0x3B, 12);
        EXPECT_NEAR(at.g, 0x6F, 12);
        EXPECT_NEAR(at.b, 0xB6, 12);
    }

    // A swipe across the strip towards the other card.
    const auto row = ExtentOf(strip->GetTransform());
    const float y = strip->GetTransform().Position().y;
    // The finger moves against the side the other card lies on. With a strip from 0 to 400 and the
    // other card to the right, the swipe goes from 320 to 80, pulling the strip left.
    const bool toTheRight = ExtentOf(other->GetTransform()).first > ExtentOf(focused->GetTransform()).first;
    const float from = row.first + (row.second - row.first) * (toTheRight ? 0.8f : 0.2f);
    const float to = row.first + (row.second - row.first) * (toTheRight ? 0.2f : 0.8f);
    SwipeScreen({from, y}, {to, y}, 12);
    // Gives the strip time to come to rest before positions are read again.
    pump.StepFor(2.0);
    apart();
    EXPECT_TRUE(inside(*other)) << "the swipe did not bring the other card fully onto the screen";
    EXPECT_TRUE(carousel->IsBannerFullyVisible(*other));
    Shoot("MenuCarouselSwiped-" + device);
}

// Two tests on two devices make four runs. The name generator is needed because gtest does not
// accept the hyphens of the device names in test names.
INSTANTIATE_TEST_SUITE_P(Devices, MenuLiveOpsBannerApp, ::testing::Values("phone-portrait", "tablet-landscape"),
                         Testing::DeviceTestName);

TEST_F(MenuLiveOpsApp, TheEventScreenIsChosenByTheEventsKindAndAKindWithoutOneIsReported) {
    UseNewLoopScreen("phone-portrait");
    ReachTheMenuWithTheEvent();
    const auto controller = Controller();
    auto windows =
        ProjectContext::GetInstance<Adapters::LiveOps::HarrowdeckLiveOpsUiAdapter>()->LiveOpsWindowsManager();
    ASSERT_NE(windows, nullptr);

    // The app's own opener: the map event opens the map screen.
    EXPECT_TRUE(controller->OpenLiveOpsScreenFromGame());
    EXPECT_NE(dynamic_cast<::LiveOps::LiveOpsMapScreenVc*>(windows->GetTop()), nullptr);

    // Holds a copy of the settings, since the handler receives them only by reference for the
    // length of its call.
    struct Opened {
        int kind;
        ::LiveOps::EventScreenSettings settings;
    };
    std::vector<Opened> opened;
    // Builds a handler that opens no window but notes its tag and settings. The tag is captured by
    // value because the parameter is gone once recordAs returns; the list is captured by reference
    // and must outlive the handlers.
    const auto recordAs = [&](int kind) {
        return [&opened, kind](Quillfern::UI::WindowsManager&, const ::LiveOps::EventScreenSettings& settings) {
            opened.push_back({kind, settings});
            return true;
        };
    };
    // The recorders take the place of the real screens in this local set. Their tags equal the
    // numeric kinds, 0 for map and 1 for postcard, which lets a case compare the tag with the kind
    // it asked for.
    auto screens = LiveOpsEventScreens::Default();
    screens.Register(LiveOpsEventType::map, recordAs(0));
    screens.Register(LiveOpsEventType::postcard, recordAs(1));
    RecordedReports reports;
    // For a case that does not open, the analytics value is a filler and is not compared.
    struct Case {
        int kind;
        LiveOpsScreenPlacement placement;
        bool opens;
        OpenPlacement analytics;
    };
    // Covers placements with an analytics value of their own, one that opens yet maps to none
    // (RewardPopup), and kinds 2 and 5, for which no screen is registered.
    for (const Case c : {Case{1, LiveOpsScreenPlacement::GameScreen, true, OpenPlacement::g_event_gamescreen},
                         Case{1, LiveOpsScreenPlacement::Deeplink, true, OpenPlacement::g_event_deeplink},
                         Case{1, LiveOpsScreenPlacement::RewardPopup, true, OpenPlacement::none},
                         Case{0, LiveOpsScreenPlacement::Banner, true, OpenPlacement::g_event_banner_active},
                         Case{2, LiveOpsScreenPlacement::Banner, false, OpenPlacement::none},
                         Case{5, LiveOpsScreenPlacement::WinScreen, false, OpenPlacement::none}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << static_cast<int>(c.placement));
        opened.clear();
        reports.Sent.clear();
        EXPECT_EQ(screens.Open(c.kind, *windows, c.placement, &reports), c.opens);
        if (c.opens) {
            // Fatal, because the checks below index the first entry.
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].kind, c.kind);
            // The two fields are easily confused: Placement carries the translated analytics
            // value, while OpenPlacement carries the caller's placement as a plain number.
            EXPECT_EQ(opened[0].settings.Placement, c.analytics);
            EXPECT_EQ(opened[0].settings.OpenPlacement, static_cast<int>(c.placement));
            EXPECT_EQ(opened[0].settings.CurrentPage, -1);
            EXPECT_TRUE(reports.Sent.empty());
        } else {
            EXPECT_TRUE(opened.empty());
            // Comparing the whole list demands exactly one report. For kind 2 it ends in "event
            // type 2".
            EXPECT_EQ(reports.Sent,
                      std::vector<std::string>{"liveops event_screen: no event screen for the event type " +
                                               std::to_string(c.kind)});
        }
    }
    // The lose placements together are no placement of a screen.
    EXPECT_THROW((void)Adapters::LiveOps::OpenPlacementOf(LiveOpsScreenPlacement::LosePlacements),
                 Quillfern::Core::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Harrowdeck::App
