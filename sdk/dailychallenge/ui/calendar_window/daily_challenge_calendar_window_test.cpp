// The calendar window with the real module behind it (stand-in SDK,
// temporary data folder, the game's language files and theme), opened
// through the module's calendar opener on a phone held upright and a tablet
// held sideways: a month with done, started, locked days and today, the
// tutorial on the first opening, and injected taps that page the months,
// pick a day and start it through the host.

#include <gtest/gtest.h>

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
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window_template.h"
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/services/localization/testing/packaged_texts.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
using Ctx = DailyChallengeContext;

Engine::Color Theme(const char* key) {
    Themes::Color c;
    EXPECT_TRUE(Themes::ThemeManager::GetColorStatic(key, c)) << key;
    return {c.r, c.g, c.b, c.a};
}

// The host, with its windows manager and a log of the start errors.
class WindowHost : public Testing::Host {
public:
    std::shared_ptr<UI::IWindowsManager> GetWindowsManager() override { return Manager; }
    void RequestLevelStartError(const Date& date, std::shared_ptr<const DailyChallengeQuillPopupData> popup,
                                std::shared_ptr<const Core::IFallbackData> fallback) override {
        Log.push_back("error " + std::to_string(date.Day()) + " " + (popup ? popup->TitleKey : "-") + " " +
                      std::to_string(fallback ? fallback->Code() : 0));
    }
    std::shared_ptr<UI::WindowsManager> Manager;
};

class DailyChallengeCalendarWindowTest : public Testing::DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        Language = Localization::Testing::PackagedTexts(HD_SOURCE_DIR, HD_BUILD_DIR, LanguageCode());
        Settings->SetUseCustomQfr(true);
    }
    void TearDown() override {
        CloseScreen();
        DailyChallengeCalendarOpener::Set(nullptr);
        Engine::NetworkReachability::SetOverride(std::nullopt);
        DailyChallengeFolderTest::TearDown();
    }
    [[nodiscard]] virtual const char* LanguageCode() const { return "en"; }

    // The host's screen on a device, with the module started and the
    // calendar and the framework's popups installed.
    void OpenScreen(const char* profile, bool tutorialShown = true) {
        CloseScreen();
        const auto* device = Engine::FindDeviceProfile(profile);
        Engine::Screen::SetProfile(*device);
        Screen = std::make_unique<UI::Testing::UiScreen>(device->width, device->height);
        // The fixture's screen has no density: the device's own again.
        Engine::Screen::SetProfile(*device);
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        auto scaler = Screen->canvasObject->AddComponent<Engine::UI::CanvasScaler>();
        scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
        Screen->canvasObject->AddComponent<UI::CanvasScalerUtil>()->ApplyDefaultReferenceResolution();
        Screen->Step();
        Popups = Events::Core::MakeCommonPopupsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/events");
        ASSERT_EQ(Popups.Error, "");
        InstallDailyChallengeCalendar(*Screen->settings);
        Screen->manager->Initialize({Screen->settings, Popups.Settings}, nullptr, nullptr);
        HostSide->Manager = Screen->manager;
        Root = Engine::GameObject::Create("DailyChallenge")->AddComponent<DailyChallengeController>();
        Root->Initialize(DailyChallengeInitializationData(Settings, nullptr, nullptr, HostSide, Language, nullptr,
                                                          HostSide, nullptr, nullptr, nullptr, nullptr, nullptr, false,
                                                          HostSide));
        Root->DataController()->Data().IsTutorialShown = tutorialShown;
        // March 2024, today the 15th: two days done, one started, today started.
        for (auto [day, progress] : {std::pair{3, 1.0F}, {5, 0.5F}, {10, 1.0F}, {15, 0.3F}}) {
            HostSide->_progress.Raise(DateTime(2024, 3, day), progress);
        }
        Screen->Frames(2);
    }
    void CloseScreen() {
        if (Screen) Screen->Shutdown();
        if (Root) Engine::DestroyImmediate(Root->GetGameObject());
        Root.reset();
        for (const auto& type : Ctx::BoundTypes()) Ctx::Unbind(type);
        HostSide->Manager.reset();
        Screen.reset();
        Popups = {};
    }
    DailyChallengeCalendarWindow& Open(bool autoPlay = false) {
        OpenCalendarRequest request;
        request.AutoPlay = autoPlay;
        EXPECT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(request));
        Screen->Frames(12);
        auto* top = dynamic_cast<DailyChallengeCalendarWindow*>(Screen->manager->GetTop());
        EXPECT_NE(top, nullptr);
        return *top;
    }
    std::vector<std::string> Starts() const {
        std::vector<std::string> starts;
        for (const auto& line : HostSide->Log) {
            if (line.rfind("start ", 0) == 0 || line.rfind("error ", 0) == 0) starts.push_back(line);
        }
        return starts;
    }
    DailyChallengeCalendarDayStarBehaviour& Cell(DailyChallengeCalendarWindow& window, int day) {
        return *window.GetCurrentMonth()->Days().at(static_cast<size_t>(day - 1));
    }
    void Tap(DailyChallengeCalendarDayStarBehaviour& cell) {
        Screen->Click(UI::Testing::UiScreen::CentreOf(*cell.Rect()));
        Screen->Frames(2);
    }
    void Shot(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(Screen->width, Screen->height);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
        LastShot = std::move(shot);
    }

    std::shared_ptr<Localization::LocalizationController> Language;
    std::shared_ptr<DailyChallengeSettings> Settings = std::make_shared<DailyChallengeSettings>();
    std::shared_ptr<WindowHost> HostSide = std::make_shared<WindowHost>();
    std::unique_ptr<UI::Testing::UiScreen> Screen;
    Events::Core::CommonPopupsSceneSettings Popups;
    std::shared_ptr<DailyChallengeController> Root;
    std::shared_ptr<Engine::Texture> LastShot;
};

TEST_F(DailyChallengeCalendarWindowTest, AMonthWithDoneStartedLockedDaysAndTodayIsDrawnOnPhoneAndTablet) {
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        OpenScreen(device);
        auto& window = Open();
        ASSERT_NE(window.GetCurrentMonth(), nullptr);
        auto& month = *window.GetCurrentMonth();
        EXPECT_EQ(month.Data()->MonthDate, DateTime(2024, 3, 1));
        EXPECT_EQ(month.MonthInfo()->Title()->GetText(), "March 2024");
        EXPECT_EQ(month.MonthInfo()->ProgressText()->GetText(), "2/31");
        EXPECT_EQ(month.ShortDays().size(), 7U);
        // Today is the latest unfinished day up to today: it is selected.
        ASSERT_NE(window.GetSelectedDay(), nullptr);
        EXPECT_EQ(window.GetSelectedDay()->Data()->Date, DateTime(2024, 3, 15));
        EXPECT_TRUE(Cell(window, 3).IsCompletedShown());
        EXPECT_TRUE(Cell(window, 5).IsRingShown());
        EXPECT_FLOAT_EQ(Cell(window, 5).ProgressFill(), 0.5F);
        EXPECT_TRUE(Cell(window, 20).IsLocked());
        EXPECT_EQ(Cell(window, 20).NumberColor(), Theme("text_calendar_day_locked"));
        EXPECT_EQ(Cell(window, 15).NumberColor(), Theme("text_calendar_day_selected"));
        EXPECT_EQ(Cell(window, 14).NumberColor(), Theme("text_calendar_day_unlocked"));
        // The last month: no next arrow, a previous one.
        EXPECT_EQ(window.NextArrowAlpha(), 0);
        EXPECT_EQ(window.PrevArrowAlpha(), 1);

        Shot(std::string("DailyChallengeCalendar-") + device);
        const auto safe = Engine::Screen::SafeArea();
        const float scale = Screen->canvas->ScaleFactor();
        const auto done = UI::Testing::UiScreen::CentreOf(*Cell(window, 10).Rect());
        UI::Testing::ExpectPixel(*LastShot, safe, done + Engine::Vector2{12, 0} * scale, Theme("day_progress_unlocked"),
                                 "the completed back", 40);
        UI::Testing::ExpectPixel(*LastShot, safe, done, Theme("banner_star_unlocked"), "the star", 60);
        // Today is selected: its ring's hole shows the selection's colour.
        UI::Testing::ExpectPixel(
            *LastShot, safe, UI::Testing::UiScreen::CentreOf(*Cell(window, 15).Rect()) + Engine::Vector2{0, -9} * scale,
            Theme("calendar_day_selected"), "the selection", 40);
        // Everything of the month inside the screen.
        const auto grid = window.GetCurrentMonth()->Days().back()->Rect()->GetWorldCorners();
        EXPECT_GE(grid[0].y, 0);
        const auto play = window.GetPlayButtonRect()->GetWorldCorners();
        EXPECT_GE(play[0].y, 0);
        EXPECT_LE(play[1].y, static_cast<float>(Screen->height));
    }
}

TEST_F(DailyChallengeCalendarWindowTest, TapsPageTheMonthsPickADayAndStartIt) {
    OpenScreen("phone-portrait");
    auto& window = Open();
    const int last = window.CurrentMonthIndex();
    ASSERT_GT(last, 0);
    auto* prev = UI::FindRect(window, "PrevArrow");
    Screen->Click(UI::Testing::UiScreen::CentreOf(*prev));
    Screen->Frames(20);
    EXPECT_EQ(window.CurrentMonthIndex(), last - 1);
    EXPECT_EQ(window.GetCurrentMonth()->Data()->MonthDate, DateTime(2024, 2, 1));
    EXPECT_EQ(window.NextArrowAlpha(), 1);
    Screen->Click(UI::Testing::UiScreen::CentreOf(*UI::FindRect(window, "NextArrow")));
    Screen->Frames(20);
    EXPECT_EQ(window.CurrentMonthIndex(), last);

    // A locked day ignores the tap; an earlier one is picked and started.
    Tap(Cell(window, 20));
    EXPECT_EQ(window.GetSelectedDay()->Data()->Date, DateTime(2024, 3, 15));
    Tap(Cell(window, 5));
    EXPECT_EQ(window.GetSelectedDay()->Data()->Date, DateTime(2024, 3, 5));
    EXPECT_FALSE(Cell(window, 15).IsSelected());
    EXPECT_EQ(Cell(window, 15).NumberColor(), Theme("text_calendar_day_unlocked"));
    Screen->Click(UI::Testing::UiScreen::CentreOf(*window.GetPlayButtonRect()));
    Screen->Frames(2);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"start 5 0.500000 calendar local"}));
    EXPECT_EQ(Root->LastRequestedLevelDate, DateTime(2024, 3, 5));
}

TEST_F(DailyChallengeCalendarWindowTest, OfflineWithoutThePackThePlayButtonAsksTheHostForTheNoInternetPopup) {
    Settings->SetUseCustomQfr(false);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    OpenScreen("phone-portrait");
    // Auto-play presses play once, two frames after the window takes input.
    auto& window = Open(true);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"error 15 dc_no_internet_popup_title 10002"}));
    EXPECT_FALSE(window.IsLoadingActive());
    // The month's cup cannot load: the offline toast shows, then hides itself after 5 s.
    Screen->Frames(40);
    ASSERT_TRUE(window.IsToastShown());
    Shot("DailyChallengeCalendar-phone-portrait-offline-toast");
    auto* title = UI::FindPart<Engine::UI::Text>(*window.Toast(), "Title");
    EXPECT_EQ(title->GetText(), Language->GetValueByKey("dc_toast_offline_title"));
    Screen->Frames(6 * 60);
    EXPECT_FALSE(window.IsToastShown());
}

TEST_F(DailyChallengeCalendarWindowTest, OnlineWithoutThePackPlayLoadsUntilAPageMoveEndsIt) {
    Settings->SetUseCustomQfr(false);
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    OpenScreen("phone-portrait");
    auto& window = Open();
    auto* progress = UI::FindPart<Engine::UI::CanvasGroup>(window, "PlayProgress");
    auto* popover = UI::FindPart<Engine::UI::CanvasGroup>(window, "Popover");
    Screen->Click(UI::Testing::UiScreen::CentreOf(*window.GetPlayButtonRect()));
    Screen->Frames(30);
    EXPECT_TRUE(window.IsLoadingActive());
    EXPECT_TRUE(Starts().empty());
    EXPECT_FLOAT_EQ(progress->alpha, 1);
    EXPECT_TRUE(popover->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(popover->alpha, 0) << "the bubble waits a second";
    Screen->Frames(60);
    EXPECT_FLOAT_EQ(popover->alpha, 1);
    // A page move ends the loading state.
    Screen->Click(UI::Testing::UiScreen::CentreOf(*UI::FindRect(window, "PrevArrow")));
    Screen->Frames(30);
    EXPECT_FALSE(window.IsLoadingActive());
    EXPECT_FLOAT_EQ(progress->alpha, 0);
}

TEST_F(DailyChallengeCalendarWindowTest, TheFirstOpeningShowsTheTutorialAndSavesItsFlag) {
    for (const char* device : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(device);
        OpenScreen(device, false);
        OpenCalendarRequest request;
        ASSERT_TRUE(DailyChallengeCalendarOpener::OpenCalendar(request));
        Screen->Frames(40);
        auto* top = Screen->manager->GetTop();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->ScreenId(), TutorialScreenId);
        EXPECT_TRUE(Root->Data().IsTutorialShown);
        Shot(std::string("DailyChallengeTutorial-") + device);
        auto* title = UI::FindPart<Engine::UI::Text>(*dynamic_cast<Engine::Component*>(top), "Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetText(), Language->GetValueByKey("dc_tutorial_title"));
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
