/*
 * Gives calendar tests a running module on a device screen, plus helpers to open, tap and capture
 * the window. A test calls OpenScreen first, then Open, then Cell and Tap, and reads the host's
 * log directly or through Starts. UseTabBar, PreviewProvider and UseRequestQueue must be set
 * before OpenScreen, because the initialisation data is built there. The screen, module and
 * context bindings are rebuilt for each OpenScreen, while HostSide and its log last for the whole
 * test.
 */
#pragma once
// Test fixture of the calendar window with the real module behind it
// (stand-in SDK, temporary data folder, the game's language files and
// theme), opened through the module's calendar opener on a device profile:
// March 2024 with today the 15th, days 3 and 10 done, 5 and 15 started.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
#include "sdk/dailychallenge/ui/cup_window/testing/daily_challenge_device_screen.h"
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/services/localization/testing/packaged_texts.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/standard/tab_bar_template.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::DailyChallenge::Testing {

using Ctx = DailyChallengeContext;

// An unknown key marks the test as failed and names the key, but the test goes on with a default
// colour.
inline Engine::Color Theme(const char* key) {
    Themes::Color c;
    EXPECT_TRUE(Themes::ThemeManager::GetColorStatic(key, c)) << key;
    return {c.r, c.g, c.b, c.a};
}

// The host, with its windows manager and a log of the start errors.
class WindowHost : public Host {
public:
    // Manager is filled by OpenScreen before the module is initialised and cleared by CloseScreen.
    std::shared_ptr<UI::IWindowsManager> GetWindowsManager() override { return Manager; }
    void RequestLevelStartError(const Date& date, std::shared_ptr<const DailyChallengeQuillPopupData> popup,
                                std::shared_ptr<const Core::IFallbackData> fallback) override {
        Log.push_back("error " + std::to_string(date.Day()) + " " + (popup ? popup->TitleKey : "-") + " " +
                      std::to_string(fallback ? fallback->Code() : 0));
    }
    void OnTabBarClick(UI::TabBarButtonType button) override {
        // The button is logged as its number, so value 2 gives "tab 2". Starts leaves these lines
        // out.
        Log.push_back("tab " + std::to_string(static_cast<int>(button)));
    }
    std::vector<UI::TabBarButtonType> GetTabBarButtons() override { return TabBarButtons; }
    std::shared_ptr<UI::WindowsManager> Manager;
    std::vector<UI::TabBarButtonType> TabBarButtons;
};

class DailyChallengeCalendarWindowTest : public DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        // Loaded once per test and passed to the module by each OpenScreen.
        Language = Localization::Testing::PackagedTexts(HD_SOURCE_DIR, HD_BUILD_DIR, LanguageCode());
        Settings->SetUseCustomQfr(true);
    }
    void TearDown() override {
        // The screen and module go first, while the base fixture's set-up still stands. The opener
        // and the network override are static and would otherwise carry over into the next test.
        CloseScreen();
        DailyChallengeCalendarOpener::Set(nullptr);
        Engine::NetworkReachability::SetOverride(std::nullopt);
        DailyChallengeFolderTest::TearDown();
    }
    // A derived fixture overrides this to run the same screen in another language. SetUp calls it
    // after construction, so the override takes effect.
    [[nodiscard]] virtual const char* LanguageCode() const { return "en"; }

    // The host's screen on a device, with the module started and the
    // calendar and the framework's popups installed.
    void OpenScreen(const char* profile, bool tutorialShown = true) {
        // Lets one test call OpenScreen several times, for instance once per device profile.
        CloseScreen();
        Screen = MakeDeviceScreen(profile);
        if (UseTabBar) TabBar.emplace();
        Popups = Events::Core::MakeCommonPopupsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/events");
        // ASSERT_EQ returns from OpenScreen only, so the calling test body carries on after a
        // failure here.
        ASSERT_EQ(Popups.Error, "");
        // The calendar must be in the screen's settings before the manager is initialised with
        // them on the next line.
        InstallDailyChallengeCalendar(*Screen->settings);
        Screen->manager->Initialize({Screen->settings, Popups.Settings}, nullptr, nullptr);
        // The host has to know its manager before Root is initialised, since the module asks the
        // host for it.
        HostSide->Manager = Screen->manager;
        Root = Engine::GameObject::Create("DailyChallenge")->AddComponent<DailyChallengeController>();
        auto bar = TabBar ? TabBar->root->GetComponent<UI::TabBarController>() : nullptr;
        // HostSide is passed three times, once for each host role it fills. The bar, Queue and
        // PreviewProvider are null unless the test set them up.
        Root->Initialize(DailyChallengeInitializationData(Settings, nullptr, bar, HostSide, Language, nullptr, HostSide,
                                                          nullptr, nullptr, nullptr, nullptr, Queue, false, HostSide,
                                                          PreviewProvider));
        // Set after Initialize, which is when the data controller is available, and before the
        // first frames run.
        Root->DataController()->Data().IsTutorialShown = tutorialShown;
        // March 2024, today the 15th: two days done, one started, today started.
        for (auto [day, progress] : {std::pair{3, 1.0F}, {5, 0.5F}, {10, 1.0F}, {15, 0.3F}}) {
            // Progress arrives through the host's event instead of being written into the data, so
            // it takes the route a game would use. 1.0 is a finished day and 0.5 a half-finished
            // one.
            HostSide->_progress.Raise(Engine::DateTime(2024, 3, day), progress);
        }
        Screen->Frames(2);
    }
    // Works with nothing open, as the first OpenScreen and TearDown may call it then. The manager
    // shuts down before the module behind its windows is destroyed, and the context bindings are
    // removed so that the next module starts without the old ones.
    void CloseScreen() {
        TabBar.reset();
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
        // The frames let the opening run before the window is looked up. It is taken from the top
        // of the manager, so another window above it would fail the check.
        Screen->Frames(12);
        auto* top = dynamic_cast<DailyChallengeCalendarWindow*>(Screen->manager->GetTop());
        EXPECT_NE(top, nullptr);
        return *top;
    }
    std::vector<std::string> Starts() const {
        std::vector<std::string> starts;
        for (const auto& line : HostSide->Log) {
            // rfind with position 0 is a prefix test: "error 15 - 0" is kept and "tab 2" is
            // dropped. The order of the log is kept.
            if (line.rfind("start ", 0) == 0 || line.rfind("error ", 0) == 0) starts.push_back(line);
        }
        return starts;
    }
    DailyChallengeCalendarDayAbstractBehaviour& Cell(DailyChallengeCalendarWindow& window, int day) {
        // Days count from 1 and the list from 0, so day 15 is index 14. Day 0 would turn into a
        // huge index, which at() rejects.
        return *window.GetCurrentMonth()->Days().at(static_cast<size_t>(day - 1));
    }
    void Tap(DailyChallengeCalendarDayAbstractBehaviour& cell) {
        // The click goes to the screen at the cell's centre, not straight to the cell, so it
        // passes through the normal input path.
        Screen->Click(UI::Testing::UiScreen::CentreOf(*cell.Rect()));
        Screen->Frames(2);
    }
    // The texture is kept so that a test can look at its pixels afterwards.
    void Shot(const std::string& name) { LastShot = SaveShot(*Screen, name); }

    std::shared_ptr<Localization::LocalizationController> Language;
    std::shared_ptr<DailyChallengeSettings> Settings = std::make_shared<DailyChallengeSettings>();
    std::shared_ptr<WindowHost> HostSide = std::make_shared<WindowHost>();
    // The host's preview pictures (none unless a test gives them).
    std::shared_ptr<IDailyChallengeLevelPreviewProvider> PreviewProvider;
    std::unique_ptr<UI::Testing::UiScreen> Screen;
    Events::Core::CommonPopupsSceneSettings Popups;
    std::shared_ptr<DailyChallengeController> Root;
    // A request queue that is never ticked (its requests wait): with it the
    // module has its resource manager. None unless a test asks for one.
    void UseRequestQueue() {
        // Call this before OpenScreen, which passes Queue to the module.
        Queue = std::make_shared<Network::QNetwork>(QueueClient, 7);
        Queue->Initialize(&QueueApp, &QueueConfig, nullptr);
    }
    Engine::HttpClient QueueClient;
    Network::Testing::FakeAppController QueueApp;
    Network::Testing::FakeConfig QueueConfig;
    // Declared after the client, app and config it is given, so it is destroyed before them.
    std::shared_ptr<Network::QNetwork> Queue;
    std::shared_ptr<Engine::Texture> LastShot;
    // The host gives a tab bar template (made with the screen) when a test asks.
    bool UseTabBar = false;
    std::optional<UI::Templates::TabBarTemplate> TabBar;
};

}  // namespace Quillfern::DailyChallenge::Testing
