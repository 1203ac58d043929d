/*
 * Drives the banner through a small host start screen, from initialization to taps and the finish
 * popup. Begin builds the screen with an inactive slot, serves the banner template, starts an
 * event, then initializes and subscribes the banner, so it has to run before anything else in a
 * test. The tests then show the banner, let frames pass and tap its button. Results are read from
 * the slot's scale and active flag, the view's texts, the top window, and the host's recorded
 * calls.
 */
#include "sdk/liveops/ui/banner/live_ops_banner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "sdk/core/exceptions.h"
#include "sdk/liveops/ui/banner/live_ops_banner_views.h"
#include "sdk/liveops/ui/popups/event_finished_pop_up_vc.h"
#include "sdk/liveops/ui/popups/testing/live_ops_ui_fixture.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"
#include "sdk/liveops/ui/screens/live_ops_start_screen_popup_provider.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace LiveOps {
namespace {

namespace Templates = Quillfern::UI::Templates;
using State = LiveOpsEventState;

// The event's banner view as its banner package holds it: a flat
// background, a title, the play button and the countdown frame.
const char* BannerTemplate = R"({"root":{"name":"EventBanner",
 "rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
 "components":[{"type":"CanvasGroup"},{"type":"LiveOpsBannerVcDefault","Timer":"Timer","Button":"Button"}],
 "children":[
  {"name":"Background","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
   "components":[{"type":"Image","color":"#3B6FB6FF"}]},
  {"name":"Title","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"anchoredPosition":[0,-14],"sizeDelta":[-32,30]},
   "components":[{"type":"Text","text":"Spring Festival","color":"#FFFFFFFF","fontSize":22,"bold":true,
     "horizontalAlignment":"Left","verticalAlignment":"Middle","raycastTarget":false}]},
  {"name":"Timer","rect":{"anchorMin":[0,1],"anchorMax":[0,1],"pivot":[0,1],"anchoredPosition":[16,-52],"sizeDelta":[90,26]},
   "components":[{"type":"Image","color":"#00000055"},
     {"type":"LiveOpsBannerTimer","TimerText":"Timer/Text","RootRt":"Timer","TextRt":"Timer/Text","AdditionalWidth":20}],
   "children":[{"name":"Text","rect":{"anchorMin":[0.5,0.5],"anchorMax":[0.5,0.5],"anchoredPosition":[0,0],"sizeDelta":[70,24]},
     "components":[{"type":"Text","color":"#FFFFFFFF","fontSize":15,"horizontalAlignment":"Center",
       "verticalAlignment":"Middle","raycastTarget":false}]}]},
  {"name":"Button","rect":{"anchorMin":[1,0],"anchorMax":[1,0],"pivot":[1,0],"anchoredPosition":[-16,16],"sizeDelta":[120,44]},
   "components":[{"type":"Image","color":"#F2B134FF"},{"type":"Button"},
     {"type":"LiveOpsBannerButtonDefault","ActiveButton":"Button","ActiveButtonBackground":"Button",
      "ActiveButtonText":"Button/Label","ActiveButtonObject":"Button","ActiveButtonTextLocalized":"Button/Label"}],
   "children":[{"name":"Label","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"anchoredPosition":[0,0],"sizeDelta":[0,0]},
     "components":[{"type":"Text","color":"#3A2E26FF","fontSize":18,"bold":true,"horizontalAlignment":"Center",
       "verticalAlignment":"Middle","raycastTarget":false},
       {"type":"LiveOpsMultiTextButtonTwoStates","_text":"Button/Label","_keyNext":"play_button","_keyDone":"common_done"}]}]}]}})";

// A minimal event screen with no current level. The tap test recognizes it by its type when it
// looks at the top window.
class BannerEventScreen : public LiveOpsEventScreenBase {
public:
    [[nodiscard]] LiveOpsLevel* CurrentLevel() const override { return nullptr; }
};

// Holds the host's side of the banner: the start screen, the slot that the animation moves, and a
// count of focus recalculations. The members are filled by Begin, not by a constructor or SetUp,
// because each test picks its own device profile.
class LiveOpsBannerTest : public Testing::LiveOpsUiFixture {
protected:
    void Begin(const std::string& profile) {
        UseProfile(profile);
        RegisterLiveOpsBannerComponents(Engine::Assets::ComponentRegistry::Shared());
        Serve(LiveOpsEventType::map, {}, {}, BannerTemplate);
        auto screenObject = Templates::TemplateRoot("EventScreen");
        screenObject->SetActive(false);
        ScreenSettings->phone.ViewControllers.push_back(screenObject->AddComponent<BannerEventScreen>());
        // Keeps the inactive screen object alive for the whole test, beyond the end of this
        // method.
        Keep.push_back(screenObject);
        Windows->AddUiSceneSettings(ScreenSettings);
        // The host's start screen: a banner slot near the top.
        StartScreen = Engine::UI::RectTransform::Create("StartScreen", &CanvasObject->GetTransform());
        auto& rect = static_cast<Engine::UI::RectTransform&>(StartScreen->GetTransform());
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({0, -120});
        // The width is the parent's minus 32, centred, which leaves 16 units on each side; the
        // slot is 140 high and starts 120 below the top edge.
        rect.SetSizeDelta({-32, 140});
        Slot = Engine::UI::RectTransform::Create("BannerRoot", &StartScreen->GetTransform());
        auto& slot = static_cast<Engine::UI::RectTransform&>(Slot->GetTransform());
        slot.SetAnchors({0, 0}, {1, 1});
        slot.SetSizeDelta({0, 0});
        Slot->AddComponent<Engine::UI::CanvasGroup>();
        // Has to start inactive: the default animation skips the pop for an object that is already
        // active, and the first test would then see a scale of 1.
        Slot->SetActive(false);
        Banner = StartScreen->AddComponent<LiveOpsBanner>();
        // Set before Initialize, because the default animation made for a null bannerAnimation
        // runs over the root object.
        Banner->_rootBannerObject = Slot.get();
        Event = StartEvent();
        ASSERT_TRUE(Event);
        Banner->Initialize(Controller.get(), nullptr, [this] { ++Focus; });
        Banner->Subscribe();
    }
    void TearDown() override {
        // The banner only borrows the controller, so the banner and its objects are let go before
        // the fixture's own teardown.
        Banner.reset();
        Slot.reset();
        StartScreen.reset();
        LiveOpsUiFixture::TearDown();
    }
    std::string TextOf(const char* part) const {
        auto* text =
            Banner->BannerView() ? Quillfern::UI::FindPart<Engine::UI::Text>(*Banner->BannerView(), part) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    bool Called(const std::string& call) const {
        return std::find(Host->Calls.begin(), Host->Calls.end(), call) != Host->Calls.end();
    }

    std::shared_ptr<Quillfern::UI::UiSceneSettings> ScreenSettings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    std::vector<std::shared_ptr<Engine::GameObject>> Keep;
    std::shared_ptr<Engine::GameObject> StartScreen, Slot;
    std::shared_ptr<LiveOpsBanner> Banner;
    std::shared_ptr<LiveOpsEvent> Event;
    int Focus = 0;
};

TEST_F(LiveOpsBannerTest, TheFirstShowingAnimatesInAndRecordsThatTheBannerWasSeen) {
    Begin("phone-portrait");
    EXPECT_FALSE(Event->Progress().IsCustomValue(LiveOpsEventProgress::BannerShown));
    Banner->Show();
    EXPECT_EQ(Banner->State(), LiveOpsBannerState::Active);
    ASSERT_TRUE(Banner->BannerView());
    EXPECT_TRUE(Slot->ActiveSelf());
    // Show sets the scale to 0.5 before any frame has run, so a value of 1 here would mean that
    // the pop was skipped.
    EXPECT_LT(Slot->GetTransform().LocalScale().x, 1.0f) << "the first showing pops in";
    std::optional<std::string> shown;
    ASSERT_TRUE(Event->GetCustomValue(LiveOpsEventProgress::BannerShown, shown));
    EXPECT_EQ(shown, std::optional<std::string>("1"));
    EXPECT_EQ(Focus, 1);
    // The frames have to outlast the default 0.3 s pop, after which ShowComplete sets the scale to
    // exactly 1.
    Frames(40);
    EXPECT_FLOAT_EQ(Slot->GetTransform().LocalScale().x, 1.0f);
    // The template gives the label no text, only the keys play_button and common_done, so "Play"
    // shows that the view has chosen a key and looked up its text.
    EXPECT_EQ(TextOf("Label"), "Play");
    const std::string timer = TextOf("Text");
    EXPECT_FALSE(timer.empty());
    EXPECT_NE(timer, "<none>");
    auto* frame = Quillfern::UI::FindRect(*Banner->BannerView(), "Timer");
    auto* text = Quillfern::UI::FindPart<Engine::UI::Text>(*Banner->BannerView(), "Text");
    // The 20 is the template's AdditionalWidth. The frame starts out 90 wide, so a text 50 wide,
    // for example, must bring it to 70.
    EXPECT_FLOAT_EQ(frame->GetRect().width, text->PreferredWidth() + 20) << "the frame fits its text";
    const auto shot = Shot("liveops_banner_phone");
    ASSERT_TRUE(shot);
    const auto c = Quillfern::UI::FindRect(*Banner->BannerView(), "Button")->GetWorldCorners();
    // Sampled 4 units in from the corner, away from the centred label. The expected colour is the
    // template's #F2B134: 242, 177 and 52 divided by 255 give 0.949, 0.694 and 0.204.
    Quillfern::UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {c[0].x + 4, c[0].y + 4},
                                        {0.949f, 0.694f, 0.204f, 1}, "the play button");

    // Hidden and shown again: no second pop-in.
    Banner->Hide();
    // No frame has passed since Hide, so the slot being inactive already shows that hiding was
    // immediate and not a fade.
    EXPECT_FALSE(Slot->ActiveSelf());
    Banner->Show();
    // Again no frame has passed: an animated Show would have left the scale at 0.5.
    EXPECT_FLOAT_EQ(Slot->GetTransform().LocalScale().x, 1.0f);
    EXPECT_THROW(Banner->SetBannerState(LiveOpsBannerState::None, false), Quillfern::Core::ArgumentOutOfRangeException);
}

TEST_F(LiveOpsBannerTest, ATapOpensTheEventScreenFromTheBannerAndAHiddenBannerOnlyClicks) {
    Begin("tablet-landscape");
    Banner->Show();
    Frames(40);
    Shot("liveops_banner_tablet_landscape");
    // Sent after the pop has finished, since the animation blocks raycasts on the slot's canvas
    // group while it runs.
    Tap(*Quillfern::UI::FindRect(*Banner->BannerView(), "Button"));
    Frames(2);
    EXPECT_TRUE(Called("CloseStartScreen"));
    auto* screen = dynamic_cast<BannerEventScreen*>(Windows->GetTop());
    ASSERT_TRUE(screen) << "the event screen opened";
    ASSERT_TRUE(screen->ScreenSettings());
    EXPECT_EQ(screen->ScreenSettings()->OpenPlacement, static_cast<int>(LiveOpsScreenPlacement::Banner));
    EXPECT_EQ(screen->ScreenSettings()->Placement, OpenPlacement::g_event_banner_active);
    const auto clicks = Analytics("liveops_banner_click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(Event->Progress().CompletedOnBoardingSteps.size() >= 1);

    Windows->CloseAll();
    Banner->Hide();
    // Cleared before the state changes, so the empty check at the end also covers any host call
    // made by Show or SetBannerState, not just by the tap.
    Host->Calls.clear();
    Banner->SetBannerState(LiveOpsBannerState::Hidden, false);
    Banner->Show();
    Banner->SetBannerState(LiveOpsBannerState::Hidden, false);
    // The view stays on screen for a moment (the host's own animation), but
    // the banner's state is Hidden.
    Slot->SetActive(true);
    // The view is switched on as well as its slot, since an inactive object at either level would
    // keep the tap from reaching the button.
    Banner->BannerView()->GetGameObject().SetActive(true);
    Frames(2);
    Tap(*Quillfern::UI::FindRect(*Banner->BannerView(), "Button"));
    EXPECT_TRUE(Host->Calls.empty()) << "a hidden banner's tap does nothing but the click sound";
}

TEST_F(LiveOpsBannerTest, AWonEventShowsDoneAsksForTheFinishPopupAndHidesForGoodAfterIt) {
    Begin("phone-portrait");
    int requests = 0;
    // Installed before the win, so that a request made at that moment is counted.
    Banner->StartScreenPopupProvider()->SetRequestToShowPopup([&](IStartScreenPopupProvider&) { ++requests; });
    Banner->Show();
    Frames(40);
    Host->Started_.Raise("A", -1);
    Host->Complete_.Raise("A", 1.0f, 30, {}, -1);
    // Completing A and then B is enough to win this event, and B needs no start call of its own.
    Host->Complete_.Raise("B", 1.0f, 40, {}, -1);
    ASSERT_EQ(Event->State(), State::Won);
    EXPECT_EQ(requests, 1) << "the host is asked to run its popup sequence";
    // Winning alone does not hide the banner: it stays Active with the "Done" label until the
    // finish popup has been dealt with.
    EXPECT_EQ(Banner->State(), LiveOpsBannerState::Active);
    EXPECT_EQ(TextOf("Label"), "Done");
    EXPECT_FALSE(Quillfern::UI::FindObject(*Banner->BannerView(), "Timer")->ActiveSelf()) << "no countdown once won";

    bool hostClosed = false;
    // The test now plays the host's part and runs the popup it was asked for. The callback stands
    // for the host's continuation, expected once the popup has closed.
    ASSERT_TRUE(Banner->StartScreenPopupProvider()->ShowPopup([&] { hostClosed = true; }));
    Frames(3);
    auto* popup = dynamic_cast<EventFinishedPopUpVc*>(Windows->GetTop());
    ASSERT_TRUE(popup);
    // Looks for "Button" inside the popup, as the banner's view has a part of the same name.
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    Frames(40);
    EXPECT_TRUE(hostClosed);
    // Closing the popup also ends the event, so the controller has no current one and the banner
    // goes to Hidden with its slot switched off.
    EXPECT_FALSE(Controller->CurrentEvent());
    EXPECT_EQ(Banner->State(), LiveOpsBannerState::Hidden);
    EXPECT_FALSE(Slot->ActiveSelf());
}

}  // namespace
}  // namespace LiveOps
