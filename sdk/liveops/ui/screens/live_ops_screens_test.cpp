/*
 * Drives an event screen and the start screen's popup provider through the life of one served map
 * event by moving the fixture's clock and raising the host's signals. The screen tests open a
 * minimal screen from different placements and check whether it stays on top, what it reports and
 * when it returns to the start screen. The provider tests ask whether a finish popup is due and
 * check that the event is finished where none is. Time moves in two ways: setting Now alone leaves
 * the event's state to be updated by the code under test, while PassTime also makes the controller
 * update it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"
#include "sdk/liveops/ui/popups/testing/live_ops_ui_fixture.h"
#include "sdk/liveops/ui/preview/live_ops_level_preview_controller.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"
#include "sdk/liveops/ui/screens/live_ops_start_screen_popup_provider.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace LiveOps {
namespace {

namespace Templates = Quillfern::UI::Templates;
using State = LiveOpsEventState;
using Placement = LiveOpsScreenPlacement;

// The smallest event screen: a back button, and the shared showing steps.
class TestEventScreen : public LiveOpsEventScreenBase {
public:
    [[nodiscard]] LiveOpsLevel* CurrentLevel() const override { return nullptr; }
    void SetPreviewTemplate(LiveOpsLevelPreviewController* preview) { _previewTemplate = preview; }

protected:
    // The base showing runs first. The lost check may then close the screen, and only a screen
    // that survives it subscribes to the host's popups.
    void ShowLogic(Quillfern::UI::Callback onComplete) override {
        LiveOpsEventScreenBase::ShowLogic(std::move(onComplete));
        CheckEventLost(true);
        if (!IsLost()) SubscribeAppPopups();
    }
};

// Holds the screen's template object in Keep and its settings in a shared pointer, so both live as
// long as the test.
class LiveOpsScreensTest : public Testing::LiveOpsUiFixture {
protected:
    void SetUp() override {
        LiveOpsUiFixture::SetUp();
        UseProfile("phone-portrait");
        Serve(LiveOpsEventType::map, {});
        auto object = Templates::TemplateRoot("TestEventScreen");
        object->SetActive(false);
        Templates::Paint(*object, {0.2f, 0.3f, 0.5f, 1});
        // Tests find the button by this name and tap it.
        Templates::ButtonIn(*object, "BackButton", {60, 40}, {-120, 250}, {0.9f, 0.9f, 0.9f, 1}, "<");
        ScreenSettings->phone.ViewControllers.push_back(object->AddComponent<TestEventScreen>());
        Keep.push_back(object);
        Windows->AddUiSceneSettings(ScreenSettings);
        Event = StartEvent();
        ASSERT_TRUE(Event);
    }
    // Opens the screen as if from the given placement, which decides whether it may stay open
    // after the finish time.
    TestEventScreen* OpenScreen(Placement placement) {
        EventScreenSettings settings;
        settings.OpenPlacement = static_cast<std::int32_t>(placement);
        auto* screen = Windows->Open<TestEventScreen>(settings, false);
        Frames(3);
        return screen;
    }
    // Counts over the whole test, so a test that opens several screens has to compare with the
    // count taken before.
    int StartScreens() const {
        return static_cast<int>(std::count(Host->Calls.begin(), Host->Calls.end(), "OpenStartScreen"));
    }
    // Starts level A and completes A and B through the host's signals, which is enough for the
    // event to count as won.
    void WinEvent() {
        Host->Started_.Raise("A", -1);
        Host->Complete_.Raise("A", 1.0f, 30, {}, -1);
        Host->Complete_.Raise("B", 1.0f, 40, {}, -1);
        ASSERT_EQ(Event->State(), State::Won);
    }
    // The forced update lets the event reach its new state, such as Missed, before the test looks
    // at it.
    void PassTime(int days) {
        Now = Now.AddSeconds(days * Day);
        Controller->UpdateState(true);
    }

    std::shared_ptr<Quillfern::UI::UiSceneSettings> ScreenSettings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    std::vector<std::shared_ptr<Engine::GameObject>> Keep;
    std::shared_ptr<LiveOpsEvent> Event;
};

// On day 11 a screen opened from a banner or a deeplink stays, while one opened from the win
// screen closes at once and returns to the start screen.
TEST_F(LiveOpsScreensTest, AfterTheFinishTimeOnlyAScreenOpenedFromTheGameClosesUntilTheUiWindowEnds) {
    Now = Now.AddSeconds(11 * Day);  // finished, but within the two-day window
    struct Case {
        Placement placement;
        bool closes;
    };
    for (const auto& c :
         {Case{Placement::Banner, false}, Case{Placement::Deeplink, false}, Case{Placement::WinScreen, true}}) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        const int before = StartScreens();
        auto* screen = OpenScreen(c.placement);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->IsLost(), c.closes);
        EXPECT_EQ(Windows->GetTop() == screen, !c.closes);
        EXPECT_EQ(StartScreens() - before, c.closes ? 1 : 0);
        // A screen that stayed is closed by hand so that the next case starts with no window on
        // top.
        if (!c.closes) Windows->CloseAll();
        Frames(2);
    }
    // Just one close is reported for the three cases, so CloseAll must not add any of its own.
    const auto closes = Analytics("liveops_popup_close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].value("action", ""), "time_end");
    EXPECT_EQ(closes[0].value("type", ""), "ge_screen");
    EXPECT_TRUE(Event->Progress().IsCustomValue(LiveOpsEventProgress::LastLevel));
}

TEST_F(LiveOpsScreensTest, OnceTheUiWindowEndedAnyShowingClosesTheScreenButAWonEventNever) {
    // Day 13 is past the two-day window as well, so even the banner placement, which stayed open
    // on day 11, now closes.
    Now = Now.AddSeconds(13 * Day);
    auto* screen = OpenScreen(Placement::Banner);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsLost());
    EXPECT_FALSE(Windows->GetTop());
}

TEST_F(LiveOpsScreensTest, AWonEventKeepsTheScreenOpenWhateverTheTime) {
    // The event is won before the clock jumps. The placement is the one that closes the screen of
    // an unwon event, so only the win can keep it open.
    WinEvent();
    Now = Now.AddSeconds(30 * Day);
    auto* screen = OpenScreen(Placement::WinScreen);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsLost());
    EXPECT_EQ(Windows->GetTop(), screen);
}

TEST_F(LiveOpsScreensTest, TheBackKeyAndButtonCloseTheScreenUnlessAHostPopupIsOpen) {
    auto* screen = OpenScreen(Placement::Banner);
    ASSERT_TRUE(screen);
    // The raised signal stands for a host popup lying over the screen. The back key must do
    // nothing until the signal is lowered, after which the button works again.
    Host->Popup_.Raise(true);
    Windows->BackKey();
    Frames(2);
    EXPECT_EQ(Windows->GetTop(), screen) << "paused while the host's popup is open";
    Host->Popup_.Raise(false);
    Tap(*Quillfern::UI::FindRect(*screen, "BackButton"));
    Frames(2);
    EXPECT_FALSE(Windows->GetTop());
    EXPECT_EQ(StartScreens(), 1);
    const auto closes = Analytics("liveops_popup_close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].value("action", ""), "back");

    // The onboarding step of the screen is sent once per event.
    OpenScreen(Placement::Banner);
    int steps = 0;
    // Each comparison adds 1 for step "2" and 0 for any other, so the sum over both openings must
    // be 1.
    for (const auto& step : Analytics("liveops_onboarding")) steps += step.value("step", "") == "2";
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(Event->Progress().IsCustomValue(LiveOpsEventProgress::GeScreen));
}

TEST_F(LiveOpsScreensTest, ThePreviewBubbleIsMadeHiddenOnlyWhenTheEventAsksAndTheScreenHasATemplate) {
    auto bubble = Templates::TemplateRoot("Bubble");
    bubble->SetActive(false);
    bubble->AddComponent<Engine::UI::CanvasGroup>();
    auto* preview = bubble->AddComponent<LiveOpsLevelPreviewController>().get();
    Keep.push_back(bubble);
    struct Case {
        bool eventAsks;
        bool hasTemplate;
    };
    // The preview needs both conditions. The first two cases each lack one of them and must give
    // no bubble; only the last one makes it.
    for (const auto& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.eventAsks) + std::to_string(c.hasTemplate));
        // The running event hands out its config as const, so the cast changes the flag in place
        // without serving a new event for each case.
        const_cast<LiveOpsEventConfig&>(Event->Config()).is_preview = c.eventAsks;
        auto* screen = OpenScreen(Placement::Banner);
        ASSERT_TRUE(screen);
        screen->SetPreviewTemplate(c.hasTemplate ? preview : nullptr);
        // OpenScreen has already shown the screen before this case's template was set, so it is
        // opened again with the template in place.
        screen->Open({});
        const bool previews = c.eventAsks && c.hasTemplate;
        EXPECT_EQ(screen->IsPreview(), previews);
        auto* made = screen->PreviewController();
        ASSERT_EQ(made != nullptr, previews);
        if (made) {
            EXPECT_TRUE(made->GetTransform().IsChildOf(screen->GetTransform()));
            EXPECT_TRUE(made->GetGameObject().ActiveSelf());
            EXPECT_FLOAT_EQ(made->Group()->alpha, 0) << "made hidden";
            EXPECT_FALSE(made->Group()->blocksRaycasts);
            EXPECT_EQ(screen->PreviewController(), made) << "made once";
        }
        Windows->CloseAll();
        Frames(2);
    }
}

TEST_F(LiveOpsScreensTest, TheProviderShowsTheFinishPopupOnceForAnEndedEventAndHandsBackTheClose) {
    std::vector<std::string> log;
    // The provider must be owned by a shared pointer, since its popup callbacks reach it through a
    // weak one. The second callback runs the continuation at once, which in turn runs the host's
    // callback.
    auto provider = std::make_shared<LiveOpsStartScreenPopupProvider>(
        Controller.get(), [&] { log.emplace_back("opening"); },
        [&](std::function<void()> next) {
            log.emplace_back("closed");
            next();
        });
    int requests = 0;
    provider->SetRequestToShowPopup([&](IStartScreenPopupProvider&) { ++requests; });
    // The request only reaches the subscriber; it opens nothing by itself, so the count is the
    // whole effect.
    provider->InvokeRequest();
    EXPECT_EQ(requests, 1);

    EXPECT_FALSE(provider->IsNeedToShowPopup()) << "a started event shows nothing";
    // A refused ShowPopup returns false and never calls the close callback, so the host must go on
    // by itself.
    EXPECT_FALSE(provider->ShowPopup([] {}));
    WinEvent();
    EXPECT_TRUE(provider->IsNeedToShowPopup());
    ASSERT_TRUE(provider->ShowPopup([&] { log.emplace_back("host"); }));
    Frames(3);
    EXPECT_TRUE(provider->IsFinishPopupShown());
    EXPECT_FALSE(provider->IsNeedToShowPopup()) << "not while it shows";
    auto* popup = dynamic_cast<EventFinishedPopUpVc*>(Windows->GetTop());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ScreenId(), "all_finished_event_popup");
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    Frames(3);
    // The order is the contract with the host: "opening" before the popup is made, "closed" when
    // it goes, and the host's own callback last, from within the continuation.
    EXPECT_EQ(log, (std::vector<std::string>{"opening", "closed", "host"}));
    EXPECT_FALSE(provider->IsFinishPopupShown());
    EXPECT_FALSE(Controller->CurrentEvent()) << "the popup finished the event";
    EXPECT_FALSE(provider->IsNeedToShowPopup());
}

TEST_F(LiveOpsScreensTest, AMissedEventWhoseBannerWasNeverSeenIsFinishedWithoutAPopup) {
    auto provider = std::make_shared<LiveOpsStartScreenPopupProvider>(Controller.get(), nullptr, nullptr);
    PassTime(11);
    ASSERT_EQ(Event->State(), State::Missed);
    // Asking is what finishes the event here: the query finds a missed event without the banner
    // mark, marks it finished and answers false.
    EXPECT_FALSE(provider->IsNeedToShowPopup());
    EXPECT_FALSE(Controller->CurrentEvent());
    EXPECT_TRUE(Controller->CommonProgress->IsEventFinished(7));
    EXPECT_FALSE(Windows->GetTop());
}

TEST_F(LiveOpsScreensTest, AMissedEventWhoseBannerWasSeenGetsTheNextTimePopupUntilTheUiWindowEnds) {
    // The banner mark is the only difference in setup from the test before, and it makes the popup
    // due on day 11.
    Event->SetCustomValue(LiveOpsEventProgress::BannerShown, std::string("1"));
    auto provider = std::make_shared<LiveOpsStartScreenPopupProvider>(Controller.get(), nullptr, nullptr);
    PassTime(11);
    ASSERT_EQ(Event->State(), State::Missed);
    EXPECT_TRUE(provider->IsNeedToShowPopup());
    // The clock moves without a controller update, so the provider's own comparison with the end
    // of the UI window has to notice the change. The extra 60 seconds put the time clearly past
    // the limit.
    Now = Now.AddSeconds(2 * Day + 60);
    EXPECT_FALSE(provider->IsNeedToShowPopup()) << "past the UI window: finished instead";
    EXPECT_FALSE(Controller->CurrentEvent());
}

}  // namespace
}  // namespace LiveOps
