/*
 * Runs the result screens inside a real window manager and controller so that tests can open them
 * and look at the outcome. A test calls OpenScreen with a device profile, builds settings with
 * MakeSettings, passes them to Open, and then checks Log, TakeNamed or a Shot. Screen, Root and
 * the bindings in DailyChallengeContext are replaced together by each OpenScreen, and TearDown
 * clears them through CloseScreen.
 */
#pragma once
// Test fixture of the result screens: the real module behind them (stand-in
// SDK, temporary data folder, the game's language files and theme), a host
// screen on a device profile with both screens installed, and helpers that
// open a screen, run frames and take screenshots.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "hd_source_dir.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/testing/daily_challenge_test_host.h"
#include "sdk/dailychallenge/ui/cup_window/testing/daily_challenge_device_screen.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_lose_screen.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_result_screen_template.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_win_screen.h"
#include "sdk/services/localization/testing/packaged_texts.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Quillfern::DailyChallenge::Testing {

class ResultHost : public Host {
public:
    // Returns whatever Manager holds at the time: the fixture sets it in OpenScreen and clears it
    // in CloseScreen, so one host serves several screens in turn.
    std::shared_ptr<UI::IWindowsManager> GetWindowsManager() override { return Manager; }
    std::shared_ptr<UI::WindowsManager> Manager;
};

class ResultScreenTest : public DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        Language = Localization::Testing::PackagedTexts(HD_SOURCE_DIR, HD_BUILD_DIR, LanguageCode());
        Settings->SetUseCustomQfr(true);
    }
    // Undoes SetUp in reverse: the screen and controller go while the base fixture is still set
    // up.
    void TearDown() override {
        CloseScreen();
        DailyChallengeFolderTest::TearDown();
    }
    // SetUp runs after construction, so an override in a derived fixture decides which language is
    // loaded.
    [[nodiscard]] virtual const char* LanguageCode() const { return "en"; }

    // The host's screen on a device, with the module started.
    void OpenScreen(const char* profile) {
        // Allows one test to call OpenScreen repeatedly, for example once per device profile.
        CloseScreen();
        Screen = MakeDeviceScreen(profile);
        InstallDailyChallengeResultScreens(*Screen->settings);
        Screen->manager->Initialize({Screen->settings}, nullptr, nullptr);
        // Set before Root is initialized with this host, so that a GetWindowsManager call made
        // during Initialize finds the manager.
        HostSide->Manager = Screen->manager;
        Root = Engine::GameObject::Create("DailyChallenge")->AddComponent<DailyChallengeController>();
        Root->Initialize(DailyChallengeInitializationData(Settings, nullptr, nullptr, HostSide, Language, nullptr,
                                                          HostSide, nullptr, nullptr, nullptr, nullptr, nullptr, false,
                                                          HostSide));
        // The same day as Month in MakeSettings; change both together.
        Root->LastRequestedLevelDate = Engine::DateTime(2024, 3, 12);
        Screen->Frames(2);
    }
    // Can be called with nothing open, or twice, since Screen and Root are tested before use.
    void CloseScreen() {
        if (Screen) Screen->Shutdown();
        if (Root) Engine::DestroyImmediate(Root->GetGameObject());
        Root.reset();
        // The bindings are not tied to this fixture object, so they are removed by hand to keep
        // them from reaching the next screen or test.
        for (const auto& type : DailyChallengeContext::BoundTypes()) DailyChallengeContext::Unbind(type);
        HostSide->Manager.reset();
        Screen.reset();
    }

    // Settings with every switch on and a calendar callback that logs.
    template <typename S = DailyChallengeGameResultScreenSettings>
    std::shared_ptr<S> MakeSettings(float progress, bool hideAnimation = true) {
        auto settings = std::make_shared<S>();
        // Filled by position, with `progress` first and `hideAnimation` third, so a reordering of
        // the fields of Ui must be matched here.
        settings->Ui = {progress, true, hideAnimation, true, true, false, 0};
        settings->Month = Engine::DateTime(2024, 3, 12);
        // Captures the fixture, so the settings must not be used after the test ends. The corners
        // are ignored; a test sees the call as "calendar" in Log.
        settings->OpenDailyChallengeCalendar = [this](const std::array<Engine::Vector2, 2>&) {
            Log.push_back("calendar");
        };
        return settings;
    }

    // Needs OpenScreen first, as the window comes from Screen's manager. `frames` run before the
    // reference is returned, so a larger count shows the test a later moment of the opening.
    template <typename W>
    W& Open(const DailyChallengeGameResultScreenSettingsPtr& settings, int frames = 2) {
        auto* window = Screen->manager->Open<W, DailyChallengeGameResultScreenSettingsPtr>(settings);
        EXPECT_NE(window, nullptr);
        Screen->Frames(frames);
        return *window;
    }
    // Frames for `seconds` of the fixed step.
    void Seconds(float seconds) { RunSeconds(*Screen, seconds); }

    // LastShot keeps only the newest picture; copy the pointer to compare two.
    void Shot(const std::string& name) { LastShot = SaveShot(*Screen, name); }
    // The analytics events of one name written since the last Take.
    std::vector<std::string> TakeNamed(const std::string& name) {
        std::vector<std::string> out;
        // Take hands over the events of all names, and those that do not match are discarded here.
        // Asking for one name and then another therefore finds nothing for the second unless it
        // was written in between.
        for (const auto& [event, json] : Take()) {
            if (event == name) out.push_back(json);
        }
        return out;
    }

    std::shared_ptr<Localization::LocalizationController> Language;
    // Settings and HostSide live as long as the fixture, so changes to them carry over from one
    // OpenScreen to the next.
    std::shared_ptr<DailyChallengeSettings> Settings = std::make_shared<DailyChallengeSettings>();
    std::shared_ptr<ResultHost> HostSide = std::make_shared<ResultHost>();
    std::unique_ptr<UI::Testing::UiScreen> Screen;
    std::shared_ptr<DailyChallengeController> Root;
    std::shared_ptr<Engine::Texture> LastShot;
    std::vector<std::string> Log;
};

}  // namespace Quillfern::DailyChallenge::Testing
