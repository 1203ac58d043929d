// The cup window with the module behind it (stand-in SDK, temporary data
// folder, the game's language files and theme), opened as a popup on a phone
// held upright and a tablet held sideways: the cup's flight from the month
// page's cup area, the fades, the window that may be closed only after its
// animation, the flares, the toasts of a cup picture that cannot load, and a
// rotation during the animation.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/network_reachability.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "hd_source_dir.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/testing/daily_challenge_test_host.h"
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window_template.h"
#include "sdk/dailychallenge/ui/cup_window/testing/daily_challenge_device_screen.h"
#include "sdk/services/localization/testing/packaged_texts.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/standard/toast_controller.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
using Ctx = DailyChallengeContext;
using Testing::MakeDeviceScreen;
using Testing::RunSeconds;
using Testing::SaveShot;

// A missing key fails the test by name without stopping it, so a colour mismatch reported after it
// may only be a follow-on.
Engine::Color Theme(const char* key) {
    Themes::Color c;
    EXPECT_TRUE(Themes::ThemeManager::GetColorStatic(key, c)) << key;
    return {c.r, c.g, c.b, c.a};
}

// Hands the module the windows manager of the test's own screen. Manager is null until OpenScreen
// sets it and again after CloseScreen, and the getter returns whatever it holds at the time of the
// call.
class CupHost : public Testing::Host {
public:
    std::shared_ptr<UI::IWindowsManager> GetWindowsManager() override { return Manager; }
    std::shared_ptr<UI::WindowsManager> Manager;
};

// The month page's cup area, as viewport points.
constexpr std::array<Engine::Vector2, 2> CupArea{Engine::Vector2{0.3F, 0.72F}, Engine::Vector2{0.7F, 0.92F}};

// OpenScreen builds a device screen with the cup window's template and starts the module on it,
// OpenCup opens the window, and Seconds moves its animation on. The window's two callbacks write
// to Log, so a test can check both that they ran and in which order.
class DailyChallengeCupWindowTest : public Testing::DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        // LanguageCode is virtual and read here rather than in a constructor, so a derived
        // fixture's language takes effect.
        Language = Localization::Testing::PackagedTexts(HD_SOURCE_DIR, HD_BUILD_DIR, LanguageCode());
    }
    [[nodiscard]] virtual const char* LanguageCode() const { return "en"; }
    void TearDown() override {
        // The screen and the module go first, while the base fixture's set-up that they ran on is
        // still in place.
        CloseScreen();
        // The override is static and would otherwise carry over into the next test, leaving it
        // offline.
        Engine::NetworkReachability::SetOverride(std::nullopt);
        DailyChallengeFolderTest::TearDown();
    }
    void OpenScreen(const char* profile) {
        // Lets one test open several devices in turn. On the first call the pointers are null and
        // the checks in CloseScreen skip them.
        CloseScreen();
        Screen = MakeDeviceScreen(profile);
        Screen->AddViewController(BuildDailyChallengeCupWindow());
        Screen->Start();
        // Has to come before Initialize: the module reaches the manager through the host, which
        // would still return null.
        HostSide->Manager = Screen->manager;
        Root = Engine::GameObject::Create("DailyChallenge")->AddComponent<DailyChallengeController>();
        // The same host object fills three of the arguments, and the services these tests do
        // without are null.
        Root->Initialize(DailyChallengeInitializationData(Settings, nullptr, nullptr, HostSide, Language, nullptr,
                                                          HostSide, nullptr, nullptr, nullptr, nullptr, nullptr, false,
                                                          HostSide));
        Screen->Frames(2);
    }
    void CloseScreen() {
        // The screen shuts down while the controller and its bindings still exist, so windows that
        // are still open can close against a live module. The controller is then destroyed at
        // once, since no further frame will run here to do it later.
        if (Screen) Screen->Shutdown();
        if (Root) Engine::DestroyImmediate(Root->GetGameObject());
        Root.reset();
        // The context is static: bindings left behind would outlive this controller and still be
        // there for the next OpenScreen.
        for (const auto& type : Ctx::BoundTypes()) Ctx::Unbind(type);
        // The host lives as long as the fixture, so its shared pointer would keep the manager
        // alive after its screen is gone.
        HostSide->Manager.reset();
        Screen.reset();
    }
    DailyChallengeCupWindow& OpenCup() {
        // The callbacks capture the fixture and run later, as the window starts its flight and
        // when it closes.
        DailyChallengeCupWindowSettings settings(
            DateTime(2024, 2, 1), CupArea, [this] { Log.push_back("hide cup"); }, [this] { Log.push_back("closed"); });
        auto* window = Screen->manager->Open<DailyChallengeCupWindow>(settings, true);
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Advances the engine's clock by whole frames of 1/60 s.
    void Seconds(float s) { RunSeconds(*Screen, s); }
    void Shot(const std::string& name) { LastShot = SaveShot(*Screen, name); }
    // Looks at the top window only: no window at all, or another one on top, counts as not open.
    [[nodiscard]] bool IsOpen() const {
        auto* top = Screen->manager->GetTop();
        return top != nullptr && top->ScreenId() == DailyChallengeCupWindow::ScreenName;
    }
    static Engine::Vector2 Centre(const Engine::UI::RectTransform& rect) {
        return UI::Testing::UiScreen::CentreOf(rect);
    }
    // Valid only for components on UI objects, whose transform is a RectTransform; the cast does
    // not check this.
    static Engine::UI::RectTransform& RectOf(const Engine::Component& c) {
        return static_cast<Engine::UI::RectTransform&>(c.GetTransform());
    }

    std::shared_ptr<Localization::LocalizationController> Language;
    std::shared_ptr<DailyChallengeSettings> Settings = std::make_shared<DailyChallengeSettings>();
    std::shared_ptr<CupHost> HostSide = std::make_shared<CupHost>();
    std::unique_ptr<UI::Testing::UiScreen> Screen;
    std::shared_ptr<DailyChallengeController> Root;
    // Replaced by each Shot. A test that needs an earlier picture keeps its own copy of the
    // pointer.
    std::shared_ptr<Engine::Texture> LastShot;
    // CloseScreen does not clear it, so entries add up over the screens of one test.
    std::vector<std::string> Log;
};

TEST_F(DailyChallengeCupWindowTest, TheCupFliesFromTheMonthsCupAreaToTheSlotAndTheScreenFadesIn) {
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        OpenScreen(device);
        // Cleared after OpenScreen, because that call also closes the previous device's screen,
        // whose cup window was still open and had logged its own entries.
        Log.clear();
        Shot(std::string("DailyChallengeCupWindow-under-") + device);
        const auto under = LastShot;
        auto& window = OpenCup();
        Screen->Frames(2);
        const float w = static_cast<float>(Screen->width), h = static_cast<float>(Screen->height);
        auto& cup = RectOf(*window.CupPicture());
        auto* slot = UI::FindRect(window, "CupSlot");
        auto* background = UI::FindPart<Engine::UI::CanvasGroup>(window, "Background");
        auto* buttons = UI::FindPart<Engine::UI::CanvasGroup>(window, "ButtonGroup");
        // At the start the cup covers the month page's cup area, in the locked colour.
        EXPECT_NEAR(Centre(cup).x, w * 0.5F, 2);
        // The area spans 0.72 to 0.92 of the height, so its middle is 0.82; across, 0.3 to 0.7
        // gives the middle 0.5 and the width 0.4 checked beside it. Two frames of flight have
        // passed, hence the few pixels of tolerance.
        EXPECT_NEAR(Centre(cup).y, h * 0.82F, 3);
        EXPECT_NEAR(cup.GetWorldCorners()[2].x - cup.GetWorldCorners()[0].x, w * 0.4F, 3);
        EXPECT_EQ(Log, (std::vector<std::string>{"hide cup"})) << "the calendar hides its own cup as the flight starts";
        // Two frames are 0.033 s of a 0.4 s fade, which is about 0.08 if it runs evenly.
        EXPECT_LT(background->alpha, 0.1F);

        // Now about 0.28 s in: the background is partway through its fade, while the button
        // group's delay has not yet run out.
        Seconds(0.25F);
        Shot(std::string("DailyChallengeCupWindow-flight-") + device);
        EXPECT_GT(background->alpha, 0.3F);
        EXPECT_LT(background->alpha, 1);
        EXPECT_FLOAT_EQ(buttons->alpha, 0) << "the texts and button wait 0.4 s";

        // Brings the total to about 1.13 s, just past the end of the last fades at 1.0 s.
        Seconds(0.85F);
        EXPECT_FLOAT_EQ(background->alpha, 1);
        EXPECT_FLOAT_EQ(buttons->alpha, 1);
        EXPECT_EQ(window.Description()->GetColor().a, 1);
        EXPECT_EQ(window.CupPicture()->GetColor(), Theme("cup_unlocked"));
        EXPECT_NEAR(Centre(cup).x, Centre(*slot).x, 1);
        EXPECT_NEAR(Centre(cup).y, Centre(*slot).y, 1);
        // The flight also resizes the cup, from 0.4 of the screen's width to the width of the
        // slot.
        EXPECT_NEAR(cup.GetRect().width, slot->GetRect().width, 0.5F);
        // Written out instead of built from the keys, so it also proves that the month of 1
        // February 2024 was put into the sentence. A change to the packaged English text has to be
        // made here too.
        EXPECT_EQ(window.Description()->GetText(), "February 2024 complete! Collect your cup.");
        EXPECT_EQ(UI::FindPart<Engine::UI::Text>(window, "Title")->GetText(), Language->GetValueByKey("dc_cup_title"));

        Shot(std::string("DailyChallengeCupWindow-") + device);
        const auto safe = Engine::Screen::SafeArea();
        // The dim background over what was under the window.
        const Engine::Vector2 corner{safe.x + 6, safe.y + 6};
        const auto dim = Theme("back_tutorial");
        // UI points count y from the bottom and picture rows count from the top. With a safe area
        // starting at 0, y = 6 is row height - 7.
        const auto was = under->GetPixel(static_cast<int>(corner.x), Screen->height - 1 - static_cast<int>(corner.y));
        // Plain alpha blending of one channel, with the byte first brought to 0..1. A white byte
        // of 255 under black at alpha 0.6 gives 1 * 0.4 + 0 * 0.6 = 0.4.
        const auto blend = [&](std::uint8_t c, float d) {
            return (static_cast<float>(c) / 255) * (1 - dim.a) + d * dim.a;
        };
        UI::Testing::ExpectPixel(*LastShot, safe, corner,
                                 {blend(was.r, dim.r), blend(was.g, dim.g), blend(was.b, dim.b), 1},
                                 "the dim background", 6);
        auto* button = UI::FindRect(window, "CollectButton");
        // Taken to the left of the centre, as the label is drawn over the middle of the button and
        // a letter there would change the pixel.
        UI::Testing::ExpectPixel(*LastShot, safe, Centre(*button) + Engine::Vector2{-60, 0},
                                 Theme("calendar_image_progress"), "the collect button", 12);
        // Everything inside the screen.
        EXPECT_GE(button->GetWorldCorners()[0].y, safe.y);
        EXPECT_LE(slot->GetWorldCorners()[2].y, safe.y + safe.height);
    }
}

TEST_F(DailyChallengeCupWindowTest, BackAndCollectCloseTheWindowOnlyOnceItsAnimationHasEnded) {
    OpenScreen("phone-portrait");
    auto& window = OpenCup();
    Seconds(0.6F);
    // At 0.6 s the window already counts as shown, but its fades run until 1.0 s.
    Screen->BackKey();
    EXPECT_TRUE(IsOpen()) << "back during the first second does nothing";
    // The click has to land for the next check to mean anything: a missed button would leave the
    // window open as well.
    ASSERT_TRUE(Screen->ClickOn(window, "CollectButton"));
    Screen->Frames(2);
    EXPECT_TRUE(IsOpen()) << "collect only clicks";
    EXPECT_FALSE(window.CanBeClosed());

    Seconds(0.5F);
    EXPECT_TRUE(window.CanBeClosed());
    Screen->BackKey();
    Screen->Frames(2);
    EXPECT_FALSE(IsOpen());
    // The ignored back key and click left no trace: "closed" appears once, after the real close.
    EXPECT_EQ(Log, (std::vector<std::string>{"hide cup", "closed"}));

    // Opened again, the collect button closes it once the animation ends.
    auto& again = OpenCup();
    Seconds(1.3F);
    // Checked before the click, so that a window that stays open afterwards points to the button
    // and not to an unfinished animation.
    EXPECT_TRUE(again.CanBeClosed());
    EXPECT_TRUE(again.IsSubscribed());
    ASSERT_TRUE(Screen->ClickOn(again, "CollectButton"));
    Screen->Frames(2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(DailyChallengeCupWindowTest, TheFlaresLightUpOnceTheCupPictureIsShown) {
    OpenScreen("phone-portrait");
    auto& window = OpenCup();
    Seconds(1.1F);
    std::vector<Engine::UI::CanvasGroup*> flares;
    // Filtered by name, so that a canvas group on another object in this branch is not taken for a
    // flare.
    for (const auto& g : UI::FindObject(window, "Flares")->GetComponentsInChildren<Engine::UI::CanvasGroup>()) {
        if (g->GetGameObject().Name() == "Flare") flares.push_back(g.get());
    }
    // Without a flare the loops below would pass without checking anything.
    ASSERT_FALSE(flares.empty());
    // The template gives its flares alphas of 0.35 and 0.6, so zero here shows that the window has
    // put them out itself.
    for (auto* flare : flares) EXPECT_FLOAT_EQ(flare->alpha, 0);
    // The event is raised by hand, so the test does not depend on a picture loading.
    window.CupImage()->CupImageStateChanged.Raise(false, false);
    // As long as the full lighting takes below (0.3 s + 0.4 s), so a fade started by mistake would
    // have shown by now.
    Seconds(0.7F);
    for (auto* flare : flares) EXPECT_FLOAT_EQ(flare->alpha, 0) << "a hidden picture lights nothing";
    window.CupImage()->CupImageStateChanged.Raise(true, false);
    Seconds(0.3F);
    for (auto* flare : flares) {
        EXPECT_GT(flare->alpha, 0.3F);
        EXPECT_LT(flare->alpha, 1);
    }
    Seconds(0.4F);
    for (auto* flare : flares) EXPECT_FLOAT_EQ(flare->alpha, 1);
}

TEST_F(DailyChallengeCupWindowTest, AnOfflineCupShowsItsToastOnceTheWindowTakesInputAndItHidesAfterFiveSeconds) {
    // Set before the screen opens, so the module is offline from its start and the cup picture's
    // first request already fails.
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    OpenScreen("phone-portrait");
    // Drops the events recorded while the screen opened, so the count below covers the window
    // alone.
    Take();
    auto& window = OpenCup();
    // The picture's offline request comes before the window takes input.
    Seconds(0.3F);
    EXPECT_FALSE(window.IsSubscribed());
    // The toast does not exist until it is first needed; the early request is only remembered.
    EXPECT_EQ(window.Toast(), nullptr);
    // At 0.6 s in total the window has taken input since about 0.4 s, and the toast follows one
    // frame later.
    Seconds(0.3F);
    ASSERT_NE(window.Toast(), nullptr);
    EXPECT_TRUE(window.Toast()->GetGameObject().ActiveSelf());
    EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*window.Toast(), "Title")->GetText(),
              Language->GetValueByKey("dc_toast_offline_title"));
    EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*window.Toast(), "Description")->GetText(),
              Language->GetValueByKey("dc_win_toast_offline_description"));
    Seconds(0.6F);
    Shot("DailyChallengeCupWindow-phone-portrait-offline-toast");
    // Exactly one show is expected: a remembered request must not be reported both when it is made
    // and when it is carried out.
    int shown = 0;
    for (const auto& [event, json] : Take()) {
        if (event != "dc_toast_show") continue;
        ++shown;
        EXPECT_NE(json.find("\"screen\":\"cup\""), std::string::npos) << json;
        EXPECT_NE(json.find("\"type\":\"offline\""), std::string::npos) << json;
    }
    EXPECT_EQ(shown, 1);
    // About 6.2 s after opening, while the toast came up at about 0.4 s, so its 5 s are over with
    // time left for it to hide. The object stays and is only switched off.
    Seconds(5);
    EXPECT_FALSE(window.Toast()->GetGameObject().ActiveSelf());
}

TEST_F(DailyChallengeCupWindowTest, TwoToastRequestsShowTheToastTwiceAndTheFirstTimerClosesIt) {
    OpenScreen("phone-portrait");
    auto& window = OpenCup();
    Seconds(1.1F);
    window.OnToastRequest(DailyChallengeToastType::error);
    Seconds(2);
    window.OnToastRequest(DailyChallengeToastType::error);
    Screen->Frames(2);
    ASSERT_NE(window.Toast(), nullptr);
    EXPECT_EQ(UI::FindPart<Engine::UI::Text>(*window.Toast(), "Title")->GetText(),
              Language->GetValueByKey("dc_toast_title"));
    // About 5.5 s after the first request but only 3.5 s after the second. Had the second request
    // restarted the 5 s timer, the toast would still be up here.
    Seconds(3.5F);
    EXPECT_FALSE(window.Toast()->GetGameObject().ActiveSelf()) << "closed 5 s after the first show";
}

TEST_F(DailyChallengeCupWindowTest, ARotationDuringTheAnimationHidesTheParticlesForGood) {
    OpenScreen("phone-portrait");
    auto& window = OpenCup();
    // Past 0.4 s, when the particles start, and before the animation ends at 1.0 s.
    Seconds(0.5F);
    ASSERT_NE(window.Particles(), nullptr);
    EXPECT_TRUE(window.Particles()->ActiveSelf());
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-landscape"));
    Screen->Frames(3);
    // Rotation keeps the particle object and switches it off, so the pointer stays valid.
    ASSERT_NE(window.Particles(), nullptr);
    EXPECT_FALSE(window.Particles()->ActiveSelf());
    // Runs beyond the end of the animation, to show that none of its later steps turns the
    // particles on again.
    Seconds(1);
    EXPECT_FALSE(window.Particles()->ActiveSelf());
}

// Changes the language alone. The tests of the base fixture are not run again in Arabic, as each
// TEST_F belongs to the fixture it names.
class DailyChallengeCupWindowArabicTest : public DailyChallengeCupWindowTest {
protected:
    [[nodiscard]] const char* LanguageCode() const override { return "ar"; }
};

TEST_F(DailyChallengeCupWindowArabicTest, TheMirroredFlightStartsWithANegatedWidthAndLandsUpright) {
    OpenScreen("phone-portrait");
    auto& window = OpenCup();
    Screen->Frames(2);
    auto& cup = RectOf(*window.CupPicture());
    EXPECT_LT(cup.SizeDelta().x, 0) << "the window is mirrored: the cup's own mirror undoes it";
    Seconds(1.1F);
    EXPECT_LT(cup.SizeDelta().x, 0);
    // The width stays negative after landing, so its size is compared without the sign.
    EXPECT_NEAR(std::abs(cup.SizeDelta().x), UI::FindRect(window, "CupSlot")->GetRect().width, 0.5F);
    // The description is shaped, and reads as it is whether or not the window mirrors itself.
    const auto plain = Language->GetValueByKey("dc_complete_reward");
    EXPECT_FALSE(window.Description()->GetText().empty());
    // The placeholder must have been replaced by the month, which is also why the text differs
    // from the plain value of its key.
    EXPECT_EQ(window.Description()->GetText().find("{0}"), std::string::npos);
    EXPECT_NE(window.Description()->GetText(), plain);
    // Either both scales are 1 or both are -1: in each case the product is 1 and the text reads
    // the right way round.
    EXPECT_EQ(window.Description()->GetTransform().LocalScale().x * window.GetTransform().LocalScale().x, 1);
    Shot("DailyChallengeCupWindow-arabic-phone-portrait");
    const auto text = window.Description()->Rect().GetWorldCorners();
    // Walks along the middle row of the text box in steps of 3 pixels and counts the bright
    // samples. A few are enough to show that letters were drawn, without tying the test to their
    // shapes.
    int lit = 0;
    for (float x = text[0].x + 2; x < text[2].x - 2; x += 3) {
        const auto p =
            LastShot->GetPixel(static_cast<int>(x), Screen->height - 1 - static_cast<int>((text[0].y + text[2].y) / 2));
        lit += p.r > 150 && p.g > 150 && p.b > 150;
    }
    EXPECT_GT(lit, 3) << "the description is drawn";
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
