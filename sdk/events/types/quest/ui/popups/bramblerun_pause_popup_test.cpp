// The pause popup over a launched event that lost a level, in a windows
// manager of its own on the framework's clock: its look on a phone, a tablet
// and in Arabic; OK and the back key; the countdown when the wait is over,
// ends while the popup is up, or the event finishes; and its sizer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/types/quest/controller/testing/bramblerun_course_fixture.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_vc.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_popup_windows.h"
#include "sdk/events/types/quest/ui/popups/testing/popup_windows_stage.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/packaged_theme.h"
#include "sdk/ui/testing/pixel_probe.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Events::Bramblerun {
namespace {

namespace T = UI::Templates;
using Testing::Body;
using Testing::Quest;
constexpr std::uint32_t Id = 1;
constexpr std::uint32_t Day = 86400;
// The template's stand-in picture, and the event's own from its resources package.
constexpr Engine::Color StandInColor{0x8F / 255.0f, 0xB3 / 255.0f, 0xD1 / 255.0f, 1};
constexpr Engine::Color32 PictureColor32{214, 128, 52, 255};
// The name has to match the "pause_picture" entry that LaunchAndLose puts into the package.
const char* const ScreenWithPicture = R"({"PausePopupContent":"pause_picture"})";

// The pause picture as the package holds it: a PNG of one colour.
std::vector<std::uint8_t> PausePicture() {
    auto texture = Engine::Texture::Create(20, 16);
    texture->Fill(PictureColor32);
    return texture->EncodePng();
}

// The usual order is LaunchAndLose, OpenWindows, OpenPopup, Settle and CloseWindows. The popup is
// opened through the sub-controller, whose opener records the request in `requests`; the shown and
// closed callbacks write to `log`, so a test can check both what was asked for and in which order
// things happened.
class PausePopupTest : public Testing::BramblerunCourseFixture, protected Testing::PopupWindowsStage {
protected:
    // The windows go first, while the event and the texts they show still exist. The language is
    // released only after the base class is torn down, because the localization sub-controller was
    // given a raw pointer to it.
    void TearDown() override {
        CloseWindows();
        Engine::Input::Current().Clear();
        BramblerunCourseFixture::TearDown();
        language.reset();
        Quillfern::Core::ScreenUtils::Reset();
    }
    // A new run whose framework reads the packaged texts of `code`; then a
    // launched event (of `durationSec`) that lost its first level and waits `waitSec`.
    // The event's resources package carries the screen settings `screen`.
    void LaunchAndLose(const std::string& code = "en", std::uint32_t waitSec = 3600,
                       std::uint32_t durationSec = 3 * Day, const std::string& screen = ScreenWithPicture) {
        requests.clear();
        log.clear();
        language = Localization::Testing::PackagedLanguage(code);
        // Set before Restart, so that the new framework gets the localization of this language.
        ExtraSubControllers = [this](Core::EventsSubControllers& sub) {
            sub.Localization = std::make_unique<Core::SubControllerLocalization>(language.get());
        };
        Restart(true);
        // Each launch a new event: the files of the last one stay on disk.
        const auto id = Id + launches++;
        const auto config = Quest(id, durationSec);
        PutScreenResources(config, screen, {{{"pause_picture", "Bytes"}, PausePicture()}});
        Feed.ReceiveBytes(Body({config}));
        event = Type->Processor.GetEvent(id);
        ASSERT_NE(event, nullptr);
        auto balance = Testing::Balance();
        // This delay is the wait the countdown shows, so it is set before the levels are
        // registered with the balance.
        balance.Meta->NextTryDelay = waitSec;
        const auto sequence = Testing::Sequence();
        event->PackagesRegistrar().RegisterBanner();
        event->PackagesRegistrar().RegisterResources();
        event->PackagesRegistrar().RegisterLocalization();
        event->PackagesRegistrar().RegisterLevels(balance, &sequence, false, 0);
        ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Active);
        event->OnBannerShown();  // the banner the popup is opened from
        // The lost level is what starts the wait; without it the popup would have no countdown to
        // show.
        Play(*event, false);
        ASSERT_TRUE(event->NextTryTimer().IsInNextTryTimeout());
        // The opener reads `manager` when it is called, not when it is set, so the windows may be
        // opened after this launch.
        Type->Ui.SetPausePopupOpener([this](UI::IWindowsManager*, const SubControllerUi::PausePopupRequest& r) {
            requests.push_back(r);
            return OpenBramblerunPausePopup(manager.get(), r);
        });
    }
    // The windows manager on a screen of the device profile, with the quest's windows.
    void OpenWindows(const char* profile = "phone-portrait") {
        // Closing first lets a test call this again with another profile without two stages being
        // up at once.
        CloseWindows();
        OpenStage(profile, Pump);
        quest = MakeBramblerunSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/events/quest");
        AddBramblerunPopupWindows(std::string(HD_SOURCE_DIR) + "/data/templates/events/quest", quest);
        ASSERT_EQ(quest.Error, "");
        manager->Initialize({quest.Settings}, nullptr, nullptr);
        Frames(1);
    }
    void CloseWindows() {
        // The stage closes before the settings its manager was initialised with are dropped.
        CloseStage();
        quest = {};
    }
    // The closed entry carries the id of the top screen at that moment: "closed " with nothing
    // after it means that the popup had already left the stack when the callback ran.
    bool OpenPopup() {
        return Type->Ui.OpenPausePopup(
            event, SubControllerUi::PlacementBanner, [this] { log.push_back("shown"); },
            [this] { log.push_back("closed " + TopId()); }, true);
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Pump.Step(dt);
    }
    // 40 frames of 1/60 s are about 0.67 s, time for the popup to finish showing or hiding.
    void Settle() { Frames(40); }
    // Empty both without a manager and without a window on top.
    [[nodiscard]] std::string TopId() const {
        auto* top = manager ? manager->GetTop() : nullptr;
        return top ? top->ScreenId() : "";
    }
    [[nodiscard]] BramblerunPausePopupVc* Popup() const { return manager->GetController<BramblerunPausePopupVc>(); }
    // Null when the popup is not open or has no timer, which CountdownShown then reads as not
    // shown.
    [[nodiscard]] Core::CommonUiTimer* Countdown() const {
        auto* popup = Popup();
        return popup && popup->Timer() ? popup->Timer()->Countdown() : nullptr;
    }
    [[nodiscard]] bool CountdownShown() const {
        auto* countdown = Countdown();
        return countdown != nullptr && countdown->GetGameObject().ActiveInHierarchy();
    }
    // A missing part and an empty text both give "", so one check for a non-empty result covers
    // both. The popup itself has to be open.
    [[nodiscard]] std::string PartText(const char* name) const {
        auto* text = UI::FindPart<Engine::UI::Text>(*Popup(), name);
        return text ? text->GetText() : "";
    }
    void Click(const char* part) {
        auto* rect = UI::FindRect(*Popup(), part);
        ASSERT_NE(rect, nullptr);
        Engine::UI::Testing::TapCentre(Pump, *rect);
    }
    void BackKey() { Engine::UI::Testing::PressBack(Pump); }
    // The raw analytics lines of the pause screen named `name`.
    std::vector<std::string> PauseLines(const std::string& name) {
        // Waits for pending work first, so that lines still on their way are counted.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        // The pause screen is recognised by its id appearing anywhere in the line, so the position
        // of the field does not matter.
        for (const auto& [id, json] : Events())
            if (id == name && json.find("g_event_pause") != std::string::npos) out.push_back(json);
        return out;
    }

    UI::Testing::PackagedTheme theme;
    std::unique_ptr<Localization::LocalizationController> language;
    std::shared_ptr<BramblerunEvent> event;
    BramblerunSceneSettings quest;
    std::vector<SubControllerUi::PausePopupRequest> requests;
    std::vector<std::string> log;
    std::uint32_t launches = 0;
};

TEST_F(PausePopupTest, OnPhoneAndTabletInEnglishAndArabic) {
    struct Case {
        const char* language;
        const char* profile;
        const char* shot;
    };
    for (const auto& c : {Case{"en", "phone-portrait", "bramblerun_pause_popup_phone-portrait"},
                          Case{"en", "tablet-landscape", "bramblerun_pause_popup_tablet-landscape"},
                          Case{"ar", "phone-portrait", "bramblerun_pause_popup_phone-portrait_ar"}}) {
        SCOPED_TRACE(c.shot);
        LaunchAndLose(c.language);
        OpenWindows(c.profile);
        // Counted before opening, so that the check below asks for exactly one more line, whatever
        // came earlier.
        const auto shows = PauseLines("lo_screen").size();
        ASSERT_TRUE(OpenPopup());
        Settle();
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(TopId(), "bramble_run_pause");
        ASSERT_EQ(requests.size(), 1U);
        EXPECT_EQ(requests[0].Placement, "g_event_banner_active");
        EXPECT_EQ(log, std::vector<std::string>{"shown"});
        EXPECT_NE(PartText("Title"), "");
        EXPECT_NE(PartText("Text"), "");
        EXPECT_NE(PartText("Label"), "") << "the OK caption";
        EXPECT_TRUE(CountdownShown());
        EXPECT_TRUE(Countdown()->IsRunning());
        EXPECT_NE(PartText("TimerText"), "");
        EXPECT_NE(Popup()->Timer()->TimerData(), nullptr) << "the wait's end is scheduled";
        EXPECT_EQ(PauseLines("lo_screen").size(), shows + 1);
        ASSERT_TRUE(Engine::UI::Testing::CaptureCanvases(width, height));
        auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, c.shot, error)) << error;
        // The picture shows between the countdown and the description, covered by neither.
        auto* picture = UI::FindRect(*Popup(), "ContentHolder");
        ASSERT_NE(picture, nullptr);
        // Corners 0 and 2 are opposite, so their mean is the centre: (10, 20) and (30, 60) give
        // (20, 40).
        const auto centre = [](const Engine::UI::RectTransform& r) {
            const auto k = r.GetWorldCorners();
            return Engine::Vector2{(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
        };
        UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), centre(*picture),
                                 Engine::Color::From(PictureColor32), "the package's picture, untinted");
        // World y grows upwards; corner 0 lies on the bottom edge and corner 1 on the top one. The
        // bottom of each of these parts therefore has to be higher than the top of the picture.
        for (const char* below : {"Timer", "Title"}) {
            const auto under = UI::FindRect(*Popup(), below)->GetWorldCorners();
            EXPECT_GT(under[0].y, picture->GetWorldCorners()[1].y) << below << " sits above the picture";
        }
        EXPECT_LT(UI::FindRect(*Popup(), "Text")->GetWorldCorners()[1].y, picture->GetWorldCorners()[0].y)
            << "the description sits below the picture";
        CloseWindows();
    }
}

// OK and the back key alike: the "ok" action, back to nothing, then the closed callback.
TEST_F(PausePopupTest, OkAndBackKeyReportOkAndClose) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "OK");
        LaunchAndLose();
        OpenWindows();
        log.clear();
        ASSERT_TRUE(OpenPopup());
        Settle();
        // Taken with the popup already up, so that only what the press itself reports is counted.
        const auto before = PauseLines("lo_screen_action").size();
        if (back)
            BackKey();
        else
            Click("ButtonOk");
        Settle();
        EXPECT_EQ(TopId(), "");
        // The order matters here as well as the content: shown comes once, then closed once, and
        // by then no screen is on top.
        EXPECT_EQ(log, (std::vector<std::string>{"shown", "closed "}));
        const auto actions = PauseLines("lo_screen_action");
        ASSERT_EQ(actions.size(), before + 1);
        // The quotes are part of the search, so that "ok" has to be a whole JSON string and not a
        // piece of a longer word.
        EXPECT_NE(actions.back().find("\"ok\""), std::string::npos) << actions.back();
        CloseWindows();
    }
}

// The countdown runs to the end of the wait and goes when the wait is over
// or the event finishes; the popup itself stays until OK.
TEST_F(PausePopupTest, CountdownGoesWhenTheWaitEndsOrTheEventFinishes) {
    // beforeOpenSec and whileOpenSec are the seconds run before the popup opens and while it is
    // up; each non-zero value ends one second past the limit under test, 61 against a wait of 60
    // and 601 against an event of 600.
    struct Case {
        const char* what;
        std::uint32_t waitSec, durationSec;
        double beforeOpenSec, whileOpenSec;
        bool shownAtOpen;
    };
    for (const auto& c :
         {Case{"over before the popup", 60, 3 * Day, 61, 0, false}, Case{"ends while open", 60, 3 * Day, 0, 61, true},
          // A wait longer than the event: the finish, not the wait, takes the countdown.
          Case{"event finishes", 3600, 600, 0, 601, true}}) {
        SCOPED_TRACE(c.what);
        LaunchAndLose("en", c.waitSec, c.durationSec);
        OpenWindows();
        // Steps of a whole second instead of 1/60 s keep these long stretches to a few dozen or a
        // few hundred frames.
        if (c.beforeOpenSec > 0) Pump.StepFor(c.beforeOpenSec, 1);
        ASSERT_TRUE(OpenPopup());
        Settle();
        EXPECT_EQ(CountdownShown(), c.shownAtOpen);
        // The scheduled end has to agree with what is visible: timer data exists exactly when the
        // countdown is shown.
        EXPECT_EQ(Popup()->Timer()->TimerData() != nullptr, c.shownAtOpen);
        if (c.whileOpenSec > 0) {
            Pump.StepFor(c.whileOpenSec, 1);
            if (std::string(c.what) == "event finishes") {
                // After 601 s the event of 600 s is finished while the wait of 3600 s still runs,
                // so the wait's end cannot be what took the countdown away.
                ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
                ASSERT_TRUE(event->NextTryTimer().IsInNextTryTimeout());
            }
        }
        // When the wait was over before opening, no time is run in between, so these checks
        // confirm that the countdown stays away from the start.
        EXPECT_FALSE(CountdownShown());
        EXPECT_FALSE(Countdown()->IsRunning());
        EXPECT_EQ(Popup()->Timer()->TimerData(), nullptr);
        EXPECT_EQ(TopId(), "bramble_run_pause") << "the popup stays";
        CloseWindows();
    }
}

// The picture comes from the event's screen settings asset; without one the
// template's stays, and a damaged asset (or none) opens nothing.
TEST_F(PausePopupTest, ThePictureComesFromTheScreenSettingsAsset) {
    // `opens` is whether the popup comes up at all, and `packagePicture` whether it then shows the
    // package's picture. A name the package lacks falls back like a missing one, while a value of
    // the wrong type refuses the popup.
    struct Case {
        const char* name;
        std::string screen;
        bool opens;
        bool packagePicture;
    };
    for (const auto& c :
         {Case{"with a picture", ScreenWithPicture, true, true}, Case{"without a picture", "{}", true, false},
          Case{"a picture name the package lacks", R"({"PausePopupContent":"gone"})", true, false},
          Case{"a damaged asset", R"({"PausePopupContent":7})", false, false},
          Case{"not JSON", "pause", false, false}}) {
        SCOPED_TRACE(c.name);
        LaunchAndLose("en", 3600, 3 * Day, c.screen);
        OpenWindows();
        ASSERT_EQ(OpenPopup(), c.opens);
        // A refusal comes before the opener is called, so no request is recorded then.
        EXPECT_EQ(requests.size(), c.opens ? 1U : 0U);
        if (c.opens) {
            Settle();
            ASSERT_NE(Popup(), nullptr);
            ASSERT_NE(Popup()->Content(), nullptr);
            EXPECT_EQ(requests[0].ContentSprite != nullptr, c.packagePicture);
            EXPECT_EQ(Popup()->Content()->GetColor(), c.packagePicture ? Engine::Color::White() : StandInColor);
        }
        CloseWindows();
    }
}

// The event is only received here and none of its packages are registered, so it exists but cannot
// show its full UI yet.
TEST_F(PausePopupTest, TheSubControllerOpensNothingBeforeTheEventCanShowItsUi) {
    Feed.ReceiveBytes(Body({Quest(Id, 3 * Day)}));
    event = Type->Processor.GetEvent(Id);
    ASSERT_NE(event, nullptr);
    ASSERT_FALSE(event->IsCanShowFullUi());
    // This opener would report success, so the false result below can only come from the
    // sub-controller, and the empty list shows that the opener was never reached.
    Type->Ui.SetPausePopupOpener([this](UI::IWindowsManager*, const SubControllerUi::PausePopupRequest& r) {
        requests.push_back(r);
        return true;
    });
    EXPECT_FALSE(Type->Ui.OpenPausePopup(event, SubControllerUi::PlacementBanner, nullptr, nullptr, true));
    EXPECT_TRUE(requests.empty());
}

// The sizer: the width from the root, the layout from the measured texts.
TEST(PausePopupScalerTest, WidthFromTheRootAndHeightFromTheTexts) {
    Engine::FramePump pump;
    auto window = Engine::UI::RectTransform::Create("Window");
    auto root = T::Centered(*window, "Root", {300, 800});
    auto popup = T::Centered(*window, "Popup", {327, 400});
    for (const char* part : {"Title", "ContentHolder", "Timer", "Text"}) {
        // The x of 5 is deliberately not zero, so that the later check can see that the layout
        // leaves it alone.
        auto child = T::Centered(*popup, part, {100, 10}, {5, 0});
        // Anchored to the popup's top edge, from which the scaler's negative y offsets count
        // downwards.
        T::Rect(*child).SetAnchorMin({0.5f, 1});
        T::Rect(*child).SetAnchorMax({0.5f, 1});
    }
    auto scaler = window->AddComponent<BramblerunPausePopupScaler>();
    struct Width {
        float root;
        float width;
    };
    // A root of 300 leaves 300 - 2 * 16 = 268; a root of 1024 has room to spare, so the width
    // stops at 327; 0 stands for no root, which also gives 327.
    for (const auto& c : {Width{300, 268}, Width{1024, 327}, Width{0, 327}}) {
        SCOPED_TRACE(c.root);
        T::Rect(*root).SetSizeDelta({c.root, 800});
        // Bound again for each case, because Bind is what stores the root, or null, that
        // ConfigureWidth uses.
        scaler->Bind(*scaler, c.root > 0 ? &T::Rect(*root) : nullptr);
        scaler->ConfigureWidth();
        EXPECT_FLOAT_EQ(scaler->Width, c.width);
    }
    struct Height {
        float title, description;
        float t;
    };
    // A title of 20 is raised to the minimum of 28, while 60 is kept. The second case puts the
    // picture at -110, the timer at -80 and the description at -286, in a popup 60 + 384 + 90 =
    // 534 high.
    for (const auto& c : {Height{20, 40, 28}, Height{60, 90, 60}}) {
        SCOPED_TRACE(c.title);
        scaler->ConfigureHeight(c.title, c.description);
        const auto rect = [&](const char* name) { return UI::FindRect(*scaler, name); };
        EXPECT_FLOAT_EQ(rect("Title")->GetRect().height, c.t);
        EXPECT_FLOAT_EQ(rect("Text")->GetRect().height, c.description);
        EXPECT_FLOAT_EQ(rect("ContentHolder")->AnchoredPosition().y, -(c.t + 50));
        EXPECT_FLOAT_EQ(rect("Timer")->AnchoredPosition().y, -(c.t + 20));
        EXPECT_FLOAT_EQ(rect("Text")->AnchoredPosition().y, -(c.t + 226));
        EXPECT_FLOAT_EQ(rect("Text")->AnchoredPosition().x, 5) << "x stays";
        EXPECT_FLOAT_EQ(rect("Popup")->GetRect().height, c.t + 384 + c.description);
    }
    // Destroyed at once, while the pump declared at the top of the test still exists.
    Engine::DestroyImmediate(*window);
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
