// The preparation banner over a live event from the stand-in server, made
// from its template in a slot: the first show animates and later ones do
// not, the countdown runs to the finish time, a tap reports the click and
// moves the onboarding on, a hide waits for the slot's animation; and
// screenshots on a phone, a tablet and in Arabic.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/screen_template.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"
#include "sdk/events/types/preparation/ui/banner/event_preparation_banner.h"
#include "sdk/events/types/preparation/ui/banner/event_preparation_banner_registry.h"
#include "sdk/events/ui/banner/testing/banner_slot.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/services/sound/playback_controller.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Event::Preparation {
namespace {

using Testing::Configured;
namespace T = UI::Templates;
namespace Slots = Quillfern::Events::Core::Testing;
using Slots::RecordingHolder;
constexpr std::uint32_t Id = 11;

// Runs one live event and puts its banner into a start screen slot. A test calls Begin once and
// then MakeBanner, which can be called again to replace the banner while the event lives on.
class BannerTest : public Testing::PreparationEventsFrameworkTest {
protected:
    void SetUp() override {
        PreparationEventsFrameworkTest::SetUp();
        // The shared registry outlives a single test, so this runs again for each one and relies
        // on repeated registration being harmless.
        RegisterPreparationBannerComponents(Engine::Assets::ComponentRegistry::Shared());
    }
    // Takes things down from the outside in: the banner before the canvas it sits on, and both
    // before the framework. The language stays until the framework is down, and the input is
    // cleared last so that no tap reaches the next test.
    void TearDown() override {
        banner.reset();
        canvas.reset();
        eventSystem.reset();
        PreparationEventsFrameworkTest::TearDown();
        SoundEngine::PlaybackController::Shutdown();
        language.reset();
        Engine::Input::Current().Clear();
    }
    void Begin(const std::string& code = "en") {
        language = Localization::Testing::PackagedLanguage(code);
        Service.SetEvents({Configured(Id, 3 * 86400)});
        Start();
        // The banner reads the live event when it is shown, so the tests must not go on until the
        // event is playing.
        ASSERT_TRUE(PumpUntil([this] { return Playing(Id); }));
        AddEventTexts(
            Id, {{"en", {{"um_holiday_title", "Winter Lights"}}}, {"ar", {{"um_holiday_title", "أضواء الشتاء"}}}});
    }
    // Builds a fresh slot, holder and banner for the given screen profile. The old banner and
    // canvas go first, because the banner was given a plain pointer to the holder that is replaced
    // here.
    void MakeBanner(const char* profile = "phone-portrait") {
        banner.reset();
        canvas.reset();
        auto slot = Slots::MakeStartScreenSlot(profile, Pump, eventSystem, canvas);
        // Points into the slot of the current canvas, so it has to be taken again whenever the
        // canvas is rebuilt.
        slotRect = &T::Rect(*slot);
        holder = std::make_unique<RecordingHolder>(&T::Rect(*slot));
        Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates/events/preparation");
        auto made = store.InstantiateForScreen("PreparationBanner", &slot->GetTransform());
        ASSERT_TRUE(made.object) << made.error;
        banner = made.object->GetComponent<EventPreparationBanner>();
        // Configure comes before Show, since showing needs the holder and the event id it passes
        // in.
        banner->Configure(holder.get(), Id);
        banner->Show([this] { ++shown; });
        banner->Subscribe();
        // Three steps of 1/60 s, about 50 ms, pass before a test looks at the banner.
        Frames(3);
    }
    // Every part the banner draws lies inside its slot, and the start screen shows around it.
    void ExpectInsideTheSlot(const Engine::Texture& shot) const {
        Slots::ExpectInsideTheSlot(banner->GetGameObject(), *slotRect, shot);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Pump.Step(1.0 / 60);
    }
    void Tap(const Engine::UI::RectTransform& rect) { Engine::UI::Testing::TapCentre(Pump, rect); }
    // A missing text part also gives an empty string, so a check for non-empty text covers both
    // the part and its content.
    [[nodiscard]] std::string TimerText() const {
        auto* text = UI::FindPart<Engine::UI::Text>(*banner, "TimerText");
        return text ? text->GetText() : "";
    }
    void ShootBanners(const std::string& code, const std::vector<const char*>& profiles);

    std::unique_ptr<Localization::LocalizationController> language;
    std::shared_ptr<Engine::GameObject> canvas, eventSystem;
    // Declared before the banner, and so destroyed after it, because the banner is configured with
    // a plain pointer to this holder.
    std::unique_ptr<RecordingHolder> holder;
    Engine::UI::RectTransform* slotRect = nullptr;
    std::shared_ptr<EventPreparationBanner> banner;
    // Counts finished shows over the whole test; MakeBanner does not set it back.
    int shown = 0;
};

TEST_F(BannerTest, TheFirstShowAnimatesAndTheCountdownRuns) {
    Begin();
    MakeBanner();
    // The holder records one flag per show, and true stands for an animated one.
    EXPECT_EQ(holder->Shows, std::vector<bool>{true});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Live(Id)->BannerAnalytics().State(), "ready");
    EXPECT_TRUE(Live(Id)->EventData().IsBannerShown());
    ASSERT_TRUE(banner->Timer());
    EXPECT_TRUE(banner->Timer()->IsRunning());
    EXPECT_FALSE(TimerText().empty());
    EXPECT_TRUE(banner->PlayButton()->ActiveSelf());
    EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*banner, "Title")->GetText(), "Winter Lights");

    // The second banner gets a new holder, whose list starts empty, so the single false below
    // belongs to this show alone. The memory of the first show survives the rebuild because it is
    // kept with the event, not with the banner.
    MakeBanner();
    EXPECT_EQ(holder->Shows, std::vector<bool>{false}) << "a later show does not animate";
}

TEST_F(BannerTest, ATapReportsTheClickAndMovesTheOnboardingOn) {
    Begin();
    MakeBanner();
    auto clip = std::make_shared<SoundEngine::AudioClip>(SoundEngine::AudioClip{"clip", 1.0, ""});
    // Gives the banner a click sound of its own, so that the tap has something to play and the
    // check below can count it.
    Type->SoundsController.AddSettings(Id, SoundsPart::Banner,
                                       std::make_shared<SoundEngine::SoundEngineSettingsDynamic>(
                                           std::vector<SoundEngine::SoundModel>{{Sounds::Click, 0, {{clip}}}},
                                           std::vector<SoundEngine::MusicPlaylist>{}, 10));
    // The count is taken before the tap, so the check measures this click only, whatever was sent
    // earlier.
    const auto before = Sent("lo_banner_click").size();
    Tap(*UI::FindRect(*banner, "Button"));
    // Lets pending work finish before the sent events are counted again.
    Sdk->WaitIdle();
    EXPECT_EQ(Sent("lo_banner_click").size(), before + 1);
    // The 11 in the sound's name matches Id, so changing that constant means changing this string
    // too.
    EXPECT_EQ(SoundEngine::PlaybackController::GetPlayingSounds(std::string("um_ev_preparation_click_11_1")), 1)
        << "the tap plays the event's click";
    EXPECT_FALSE(Sent("lo_onboarding").empty());
    // With the content ready, TryOpenEvent returns from its first branch and never makes the
    // subscription that IsWaitingForResources looks at.
    EXPECT_FALSE(banner->Strategy()->IsWaitingForResources()) << "everything is downloaded: no loading wait";
}

TEST_F(BannerTest, AHideWaitsForTheSlotsAnimationThenStopsTheCountdown) {
    Begin();
    MakeBanner();
    bool hidden = false;
    banner->Hide([&] { hidden = true; });
    // The holder keeps the completion instead of running it, so the banner must not report itself
    // hidden yet.
    EXPECT_FALSE(hidden);
    ASSERT_TRUE(holder->PendingHide);
    // Plays the part of the slot's animation coming to its end; the callback, the stopped
    // countdown and the inactive timer object are checked only after it.
    holder->PendingHide();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(banner->Timer()->IsRunning());
    EXPECT_FALSE(UI::FindObject(*banner, "Timer")->ActiveSelf());
}

// Starts the event once for the language, then rebuilds the banner for each screen profile and
// takes a picture of it. Besides saving the image it checks one pixel of the play button and that
// the banner stays inside its slot.
void BannerTest::ShootBanners(const std::string& code, const std::vector<const char*>& profiles) {
    Begin(code);
    for (const char* profile : profiles) {
        SCOPED_TRACE(profile);
        MakeBanner(profile);
        Frames(3);
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_TRUE(shot);
        // The expected colour is written as bytes over 255: 0xE0, 0xA9 and 0x3B are 224, 169 and
        // 59, or about 0.88, 0.66 and 0.23.
        const auto corners = UI::FindRect(*banner, "PlayButton")->GetWorldCorners();
        // Inside the play button's lower left corner, clear of its label.
        UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {corners[0].x + 4, corners[0].y + 4},
                                 {0xE0 / 255.0f, 0xA9 / 255.0f, 0x3B / 255.0f, 1}, "the play button", 6);
        ExpectInsideTheSlot(*shot);
        std::string error;
        // English pictures carry no suffix and other languages get "_ar", which keeps the two runs
        // from overwriting each other.
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(
            *shot, "preparation_banner_" + std::string(profile) + (code == "en" ? "" : "_ar"), error))
            << error;
    }
}

TEST_F(BannerTest, TheBannerOnPhoneAndTablet) {
    ShootBanners("en", {"phone-portrait", "tablet-landscape"});
}

TEST_F(BannerTest, TheBannerInArabic) {
    ShootBanners("ar", {"phone-portrait", "tablet-landscape"});
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
