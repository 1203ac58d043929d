// The quest banner over a launched event, made from its template in a slot:
// the active view counts to the finish, a lost level swaps in the pause view
// until the wait ends, a tap opens the pause popup during the wait and the
// event screen otherwise, hides wait for the slot unless the event is gone;
// and screenshots on a phone, a tablet and in Arabic.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/screen_template.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/types/quest/controller/testing/bramblerun_course_fixture.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner_registry.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner_states.h"
#include "sdk/events/ui/banner/testing/banner_slot.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Events::Bramblerun {
namespace {

namespace T = UI::Templates;
namespace Slots = Quillfern::Events::Core::Testing;
using Slots::RecordingHolder;
using Testing::Body;
using Testing::Quest;
// Launch feeds a quest with this id and MakeBanner configures the banner with it, so both refer to
// the same event.
constexpr std::uint32_t Id = 1;

// Stands in for the event screen: it opens nothing, notes the placement of each request and
// reports success, so a test can tell which way a tap went.
class RecordingScreens final : public IBramblerunEventScreens {
public:
    bool OpenEventScreen(UI::IWindowsManager*, const BramblerunEventScreenSettings& settings) override {
        Placements.push_back(settings.Placement);
        return true;
    }
    void CloseEventScreen(UI::IWindowsManager*) override {}
    std::vector<std::string> Placements;
};

// Launch must run before MakeBanner and LoseALevel, since they use the event and the texts it sets
// up. MakeBanner may be called again in one test to get a second banner for the same event.
class BannerTest : public Testing::BramblerunCourseFixture {
protected:
    void SetUp() override {
        BramblerunCourseFixture::SetUp();
        // Done before any MakeBanner, which expects to find the BramblerunEventBanner component on
        // the instantiated template.
        RegisterBramblerunBannerComponents(Engine::Assets::ComponentRegistry::Shared());
    }
    void TearDown() override {
        // The banner goes first, while the event, the texts and the event system it was made with
        // still exist.
        DropBanner();
        eventSystem.reset();
        Engine::Input::Current().Clear();
        BramblerunCourseFixture::TearDown();
        // texts was built on a raw pointer to language, so it is released before it.
        texts.reset();
        language.reset();
    }
    // A launched event (its resources package on the device) with the recorders in place.
    void Launch(const std::string& code = "en") {
        Restart(true);
        language = Localization::Testing::PackagedLanguage(code);
        texts.emplace(language.get());
        // 3 * 86400 is 259200 seconds, so the event finishes three days after the launch; the
        // tests that jump past the finish rely on this number.
        PutScreenResources(Quest(Id, 3 * 86400));
        Feed.ReceiveBytes(Body({Quest(Id, 3 * 86400)}));
        event = Type->Processor.GetEvent(Id);
        ASSERT_NE(event, nullptr);
        RegisterPackages(*event);
        ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Active);
        Type->Ui.SetEventScreens(&screens);
        // Returning true reports the popup as opened, though only its placement is kept.
        Type->Ui.SetPausePopupOpener([this](UI::IWindowsManager*, const SubControllerUi::PausePopupRequest& r) {
            pausePlacements.push_back(r.Placement);
            return true;
        });
    }
    // Releases the test's own reference before the canvas is destroyed. With no canvas yet it does
    // nothing more, so the first MakeBanner can call it too; the event system stays until
    // TearDown.
    void DropBanner() {
        banner.reset();
        if (canvas) Engine::DestroyImmediate(*canvas);
        canvas.reset();
    }
    void MakeBanner(const char* profile = "phone-portrait") {
        DropBanner();
        auto slot = Slots::MakeStartScreenSlot(profile, Pump, eventSystem, canvas);
        // A raw pointer into the slot, set afresh by each MakeBanner and usable only while that
        // slot lives.
        slotRect = &T::Rect(*slot);
        // Each banner gets a new holder, so Shows and Hides start from nothing. The old banner is
        // already dropped here, so it cannot reach the replaced holder.
        holder = std::make_unique<RecordingHolder>(&T::Rect(*slot));
        Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates/events/quest");
        auto made = store.InstantiateForScreen("BramblerunBanner", &slot->GetTransform());
        ASSERT_TRUE(made.object) << made.error;
        banner = made.object->GetComponent<BramblerunEventBanner>();
        ASSERT_NE(banner, nullptr);
        // Configure already makes the view for the event's current state: LocalizeView asserts
        // that it is there, and gives it its texts before it is shown.
        banner->Configure(holder.get(), Id);
        LocalizeView();
        banner->Show([this] { ++shown; });
        banner->Subscribe();
        Frames(3);
    }
    // The course fixture's framework has no texts: the view's texts read the
    // packaged language through a texts sub-controller of the test's own.
    void LocalizeView() {
        // Covers only the view that exists now; a view swapped in later, as after LoseALevel, does
        // not pass through here.
        ASSERT_NE(banner->CurrentState(), nullptr);
        for (const auto& text :
             banner->CurrentState()->GetGameObject().GetComponentsInChildren<Core::CommonEventsLocalizedRichText>(
                 Engine::IncludeInactive::Yes)) {
            // Points into the fixture's optional, so texts has to outlive the view; TearDown keeps
            // to that order.
            text->EventsLocalization = &*texts;
            text->ManualUpdateLocalization();
        }
    }
    // Every part the banner draws lies inside its slot, and the start screen shows around it.
    void ExpectInsideTheSlot(const Engine::Texture& shot) const {
        Slots::ExpectInsideTheSlot(banner->GetGameObject(), *slotRect, shot);
    }
    // The step is in seconds, so Frames(1, 61) jumps 61 seconds in a single frame, while the
    // default runs ordinary frames at 60 per second.
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Pump.Step(dt);
    }
    // Goes through the input at the centre of the button, unlike a direct call of OnClick, so it
    // also depends on the button being interactable.
    void Tap() { Engine::UI::Testing::TapCentre(Pump, *UI::FindRect(*banner, "Button")); }
    [[nodiscard]] Engine::UI::Button& Button() const { return *UI::FindPart<Engine::UI::Button>(*banner, "Button"); }
    [[nodiscard]] Core::CommonUiTimer* ViewTimer() const {
        return banner->CurrentState() ? banner->CurrentState()->Timer() : nullptr;
    }
    // An empty string stands for no view, no timer or no text part, so a check against it also
    // proves that all three exist.
    [[nodiscard]] std::string ViewTimerText() const {
        auto* timer = ViewTimer();
        auto* text = timer ? UI::FindPart<Engine::UI::Text>(*timer, "TimerText") : nullptr;
        return text ? text->GetText() : "";
    }
    // Plays one lost level and checks that the wait for the next try has begun.
    void LoseALevel() {
        Play(*event, false);
        ASSERT_TRUE(event->NextTryTimer().IsInNextTryTimeout());
    }

    // Declared before texts, so it is also destroyed after it.
    std::unique_ptr<Localization::LocalizationController> language;
    std::optional<Core::SubControllerLocalization> texts;
    std::shared_ptr<BramblerunEvent> event;
    std::shared_ptr<Engine::GameObject> canvas, eventSystem;
    // The banner is given a raw pointer to the holder.
    std::unique_ptr<RecordingHolder> holder;
    Engine::UI::RectTransform* slotRect = nullptr;
    std::shared_ptr<BramblerunEventBanner> banner;
    RecordingScreens screens;
    std::vector<std::string> pausePlacements;
    // Counts the callbacks of Show across every banner a test makes; it is not reset by
    // MakeBanner.
    int shown = 0;
};

TEST_F(BannerTest, TheActiveViewCountsToTheFinishAndOnlyTheFirstShowAnimates) {
    Launch();
    MakeBanner();
    EXPECT_EQ(holder->Shows, std::vector<bool>{true});
    EXPECT_EQ(shown, 1);
    ASSERT_NE(banner->CurrentState(), nullptr);
    EXPECT_TRUE(banner->IsCurrentStateActive());
    EXPECT_TRUE(Button().Interactable());
    ASSERT_NE(ViewTimer(), nullptr);
    EXPECT_TRUE(ViewTimer()->IsRunning());
    EXPECT_NE(banner->CurrentState()->TimerData(), nullptr) << "the countdown's end is scheduled";
    EXPECT_NE(ViewTimerText(), "");
    // The flag is kept with the event's metadata and not with the banner, so it outlasts the
    // banner made here.
    EXPECT_TRUE(event->MetaData()->HasFlag(BramblerunEventFlags::BannerShown));
    EXPECT_EQ(Button().targetGraphic, banner->CurrentState()->ButtonTargetGraphic());

    // A second banner for the same event: its new holder records a single false, where the first
    // one recorded true.
    MakeBanner();
    EXPECT_EQ(holder->Shows, std::vector<bool>{false}) << "a later show does not animate";
}

TEST_F(BannerTest, ALostLevelShowsThePauseViewUntilTheWaitEnds) {
    Launch();
    MakeBanner();
    // Kept only to compare addresses; the swap may destroy this view, so it is not dereferenced
    // afterwards.
    auto* activeView = banner->CurrentState();
    LoseALevel();
    ASSERT_NE(banner->CurrentState(), nullptr);
    EXPECT_NE(banner->CurrentState(), activeView);
    EXPECT_FALSE(banner->IsCurrentStateActive());
    EXPECT_TRUE(Button().Interactable()) << "the wait keeps the banner tappable";
    ASSERT_NE(ViewTimer(), nullptr);
    EXPECT_TRUE(ViewTimer()->IsRunning()) << "counting to the end of the wait";
    // Gives the new view's timer a frame to write its text before the text is read.
    Frames(1);
    EXPECT_NE(ViewTimerText(), "");

    // A notice that keeps the kind does not rebuild the view.
    auto* pauseView = banner->CurrentState();
    banner->SetState();
    EXPECT_EQ(banner->CurrentState(), pauseView);

    // The 60 s wait ends: the active view returns.
    Frames(1, 61);
    // The jump of 61 seconds passes the end of the wait by one; two ordinary frames then let the
    // banner take up the change.
    Frames(2);
    ASSERT_FALSE(event->NextTryTimer().IsInNextTryTimeout());
    EXPECT_TRUE(banner->IsCurrentStateActive());
    EXPECT_TRUE(ViewTimer()->IsRunning());
}

TEST_F(BannerTest, ATapOpensThePausePopupDuringTheWaitAndTheScreenOtherwise) {
    Launch();
    MakeBanner();
    // A baseline, so that only the taps below are counted: one on the active view and one during
    // the wait make clicks + 2.
    const auto clicks = Sent({"lo_banner_click"}, "lo_type").size();
    Tap();
    EXPECT_EQ(screens.Placements, std::vector<std::string>{"g_event_banner_active"});
    EXPECT_TRUE(pausePlacements.empty());

    // Emptied so that the check after the second tap speaks of that tap alone.
    screens.Placements.clear();
    LoseALevel();
    Tap();
    // The popup request carries the same placement as the screen request did.
    EXPECT_EQ(pausePlacements, std::vector<std::string>{"g_event_banner_active"});
    EXPECT_TRUE(screens.Placements.empty()) << "never the screen during the wait";
    EXPECT_EQ(Sent({"lo_banner_click"}, "lo_type").size(), clicks + 2);
}

TEST_F(BannerTest, AFinishedEventShowsTheActiveViewWithoutCountdownAndIgnoresTaps) {
    Launch();
    MakeBanner();
    // 259205 seconds, five past the finish and far short of the 48 hours after which the event is
    // terminated.
    Frames(1, 3 * 86400 + 5);
    Frames(2);
    ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    ASSERT_FALSE(event->IsTerminated());
    EXPECT_TRUE(banner->IsCurrentStateActive());
    EXPECT_FALSE(Button().Interactable());
    ASSERT_NE(ViewTimer(), nullptr);
    EXPECT_FALSE(ViewTimer()->IsRunning());
    EXPECT_FALSE(ViewTimer()->GetGameObject().ActiveSelf());
    EXPECT_EQ(banner->CurrentState()->TimerData(), nullptr);
    // Called directly because the button is not interactable and a tap would not get here; this
    // checks that the banner itself turns the click down.
    banner->OnClick();
    EXPECT_TRUE(screens.Placements.empty());
    EXPECT_TRUE(pausePlacements.empty());
}

TEST_F(BannerTest, AHideWaitsForTheSlotUnlessTheEventIsTerminated) {
    Launch();
    MakeBanner();
    bool hidden = false;
    banner->Hide([&] { hidden = true; });
    // The banner counts as hidden at once, while the callback waits until the slot's holder
    // finishes; the test plays that finish by calling PendingHide.
    EXPECT_FALSE(banner->IsShown());
    EXPECT_FALSE(hidden);
    ASSERT_TRUE(holder->PendingHide);
    holder->PendingHide();
    EXPECT_TRUE(hidden);

    // Terminated 48 hours after the finish: no animation, the callback at once.
    banner->Show(nullptr);
    Frames(1, 3 * 86400 + 5);
    // A second jump, so the event is first seen as finished and only then passes the termination
    // delay.
    Frames(1, BramblerunEvent::TerminateAfterSeconds + 5);
    Frames(2);
    // Forces the check so the test does not depend on when the terminator would next run by
    // itself.
    event->Terminator().ForceCheck();
    ASSERT_TRUE(event->IsTerminated());
    // The first Hide already reached this holder, so the test compares with the count so far: an
    // unchanged number means the holder was not asked again.
    const int hides = holder->Hides;
    hidden = false;
    banner->Hide([&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_EQ(holder->Hides, hides);
}

TEST_F(BannerTest, OnPhoneAndTabletInEnglishAndArabic) {
    struct Case {
        const char* language;
        const char* profile;
        bool pause;
        const char* shot;
    };
    for (const auto& c : {Case{"en", "phone-portrait", false, "bramblerun_banner_phone-portrait"},
                          Case{"en", "tablet-landscape", false, "bramblerun_banner_tablet-landscape"},
                          Case{"en", "phone-portrait", true, "bramblerun_banner_pause_phone-portrait"},
                          Case{"ar", "phone-portrait", false, "bramblerun_banner_phone-portrait_ar"},
                          Case{"ar", "tablet-landscape", false, "bramblerun_banner_tablet-landscape_ar"}}) {
        SCOPED_TRACE(c.shot);
        Launch(c.language);
        // Lost before the banner is made, so the pause view is its first view and LocalizeView
        // gives it the packaged texts.
        if (c.pause) LoseALevel();
        MakeBanner(c.profile);
        Frames(3);
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_TRUE(shot);
        const auto* view = banner->CurrentState();
        ASSERT_NE(view, nullptr);
        if (c.pause) {
            const auto corners = UI::FindRect(*view, "Background")->GetWorldCorners();
            // Probes 4 units inside the corner with the largest x and the smallest y, expecting
            // the colour 91, 95, 115 of 255.
            UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {corners[2].x - 4, corners[0].y + 4},
                                     {0x5B / 255.0f, 0x5F / 255.0f, 0x73 / 255.0f, 1}, "the pause background", 6);
        } else {
            const auto corners = UI::FindRect(*view, "PlayButton")->GetWorldCorners();
            // Probes 3 units inside the button's first corner, expecting the colour 242, 193, 78
            // of 255.
            UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {corners[0].x + 3, corners[0].y + 3},
                                     {0xF2 / 255.0f, 0xC1 / 255.0f, 0x4E / 255.0f, 1}, "the play button", 6);
            EXPECT_GE(corners[2].x - corners[0].x, 72.0f);
        }
        ExpectInsideTheSlot(*shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, c.shot, error)) << error;
        // Each case starts from a fresh fixture. The SetUp after it also runs on the last case,
        // which leaves the framework's own TearDown something to close; a failed ASSERT returns
        // before this pair, with one SetUp still open.
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
