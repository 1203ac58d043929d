// The device services the started app binds: haptics over the native
// stand-in's vibrator, the settings switches' device ports, and the
// application focus: leaving the app saves the player's records, a return
// reports the screen shown to the SDK again.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/platform/handheld.h"
#include "game/app/root/testing/startup_fixture.h"
#include "game/app/utils/haptics_controller.h"
#include "game/app/utils/metric_controller.h"
#include "game/save/player_profile.h"
#include "game/save/services/audio_manager.h"
#include "game/session/core/application_focus_observer.h"
#include "nativesdk/native_sdk.h"
#include "sdk/core/project_context.h"
#include "sdk/services/sound/playback_controller.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;

class StartupDevicesTest : public Testing::StartupFixture {
protected:
    // Gives the first argument of each recorded haptic call, in call order. A call without
    // arguments gives an empty string, so it still counts in the comparison.
    std::vector<std::string> Haptics() const {
        std::vector<std::string> played;
        for (const auto& call : Sdk->Recorder().CallsTo("android.app.Activity", "performHapticFeedback"))
            played.push_back(call.Args.empty() ? "" : call.Args.front());
        return played;
    }
    // The order matters: the expected lists name one value for each event in this sequence.
    static void PlayEveryTableEvent(HapticsController& haptics) {
        haptics.OnMoveToFoundation();
        haptics.OnDistributeFromWaste();
        haptics.OnMoveToTableau();
        haptics.OnWasteTurn();
        haptics.OnMoveFailed();
    }
};

TEST_F(StartupDevicesTest, TableEventsVibrateWhileSwitchedOnAndNoAutoSolveRuns) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto haptics = ProjectContext::GetInstance<HapticsController>();
    ASSERT_NE(haptics, nullptr);
    // Both lookups must give the same object, so that a switch flipped through the interface acts
    // on the controller the table events reach.
    EXPECT_EQ(ProjectContext::GetInstance<Menus::IVibration>(), haptics);
    EXPECT_NE(ProjectContext::GetInstance<Menus::IScreenAutoLock>(), nullptr);
    ASSERT_TRUE(haptics->IsSupported());

    // A new player has vibration off.
    PlayEveryTableEvent(*haptics);
    EXPECT_TRUE(Haptics().empty());

    haptics->SetVibrationEnabled(true);
    PlayEveryTableEvent(*haptics);
    // In the order of the events: 16 for the foundation, 16 for the deal from the waste, 6 for the
    // tableau, 6 for the waste turn and 17 for the failed move.
    EXPECT_EQ(Haptics(), (std::vector<std::string>{"16", "16", "6", "6", "17"}));

    Quillfern::Core::Event<bool> autoSolve;
    haptics->OnGameStart(autoSolve);
    autoSolve.Raise(true);
    // Drops the five calls checked above, so an empty list afterwards means that the running
    // auto-solve silenced all the events.
    Sdk->Recorder().ClearCalls();
    PlayEveryTableEvent(*haptics);
    EXPECT_TRUE(Haptics().empty());
    // A stop detaches: the next game start attaches anew.
    autoSolve.Raise(false);
    EXPECT_FALSE(autoSolve.HasSubscribers());
    haptics->OnMoveFailed();
    EXPECT_EQ(Haptics(), (std::vector<std::string>{"17"}));

    // The switch was saved at once: a restart still has it on.
    StopApp();
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    // The controller is looked up again because `haptics` still holds the one from the stopped
    // app, which would prove nothing about what was stored.
    EXPECT_TRUE(ProjectContext::GetInstance<HapticsController>()->VibrationEnabled());
}

TEST_F(StartupDevicesTest, ADeviceWithoutAVibratorShowsTheSwitchOffWhateverWasStored) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    ProjectContext::GetInstance<HapticsController>()->SetVibrationEnabled(true);
    StopApp();

    // Changed between the two runs: the first stored the switch as on, and the second must show it
    // as off all the same.
    Settings.HasVibrator = false;
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto haptics = ProjectContext::GetInstance<HapticsController>();
    EXPECT_FALSE(haptics->IsSupported());
    EXPECT_FALSE(haptics->VibrationEnabled());
    haptics->OnMoveFailed();
    EXPECT_TRUE(Haptics().empty());
}

TEST_F(StartupDevicesTest, TheEnginesDeviceVibrationReachesTheVibratorServiceWhileTheAppRuns) {
    const auto vibrations = [this] { return Sdk->Recorder().CallsTo("android.os.Vibrator", "vibrate").size(); };
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    // A static engine call that goes past the haptics controller, so it vibrates although a new
    // player's switch is off.
    Engine::Handheld::Vibrate();
    ASSERT_EQ(vibrations(), 1u);
    EXPECT_EQ(Sdk->Recorder().CallsTo("android.os.Vibrator", "vibrate").front().Args,
              (std::vector<std::string>{"400"}));

    // A stopped app leaves no vibrator behind that calls a native side
    // which is gone.
    StopApp();
    EXPECT_NO_THROW(Engine::Handheld::Vibrate());
}

TEST_F(StartupDevicesTest, TheGamesSoundsPlayThroughTheEnginesAudioOnTheRootsFrames) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto audio = ProjectContext::GetInstance<Core::Data::AudioManager>();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(ProjectContext::GetInstance<Core::Data::KlondikeSerialSoundAdapter>(), nullptr);
    ASSERT_TRUE(audio->IsSoundsEnabled());
    // Captured by reference and set by the sound's end callback, so it must outlive the wait
    // below.
    bool finished = false;
    audio->PlaySound(Core::Data::SoundType::ButtonClick, [&] { finished = true; });
    pump->Step();
    // One frame is enough for the clip to count as playing; the count is kept by clip name and
    // must be back at 0 once the callback has run.
    EXPECT_EQ(Quillfern::SoundEngine::PlaybackController::GetPlayingSounds("ButtonClick"), 1);
    // The clip ends on the audio system's time, which the root advances each frame.
    ASSERT_TRUE(pump->StepUntil([&] { return finished; }, 600));
    EXPECT_EQ(Quillfern::SoundEngine::PlaybackController::GetPlayingSounds("ButtonClick"), 0);
}

// The increments of one metric the native side received.
int Increments(NativeSdk::NativeSdk& sdk, const std::string& key) {
    // Sums the amounts rather than counting lines, so one increment by 3 equals three by 1. The
    // total covers everything in the metrics file, which is why the tests compare it with a value
    // taken earlier.
    int total = 0;
    for (const auto& line : sdk.Recorder().ReadLines(NativeSdk::EventRecorder::MetricsFile))
        if (line.value("call", "") == "IncMetric" && line.value("key", "") == key)
            total += std::stoi(line.value("value", "0"));
    return total;
}

TEST_F(StartupDevicesTest, ForegroundMinutesResumeAcrossARestartOfTheSameNativeSession) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto metrics = ProjectContext::GetInstance<MetricController>();
    ASSERT_NE(metrics, nullptr);
    // A baseline, as the start itself may already have counted something; only the difference is
    // checked.
    const auto start = Increments(*Sdk, MetricController::SessionTimeNsKey);
    pump->StepFor(45, 0.25);
    // Paused 45 s into a minute: nothing counted yet, the offset is kept.
    metrics->OnApplicationPause(true);
    // A full minute passes while paused; if paused time counted, the 45 s already played would
    // reach 60 and add an increment.
    pump->StepFor(60, 0.25);
    // The native side must have finished its work before its file is read, or a late increment
    // would be missed.
    Sdk->WaitIdle();
    EXPECT_EQ(Increments(*Sdk, MetricController::SessionTimeNsKey), start);
    StopApp();

    // The same native session: 15 s more of play make the minute.
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    const auto resumed = Increments(*Sdk, MetricController::SessionTimeNsKey);
    // 45 s kept plus 14 s is 59 s, just short of the minute; the 2 s that follow make 61 s and
    // cross it. Staying a second off the boundary keeps the check clear of frame rounding.
    pump->StepFor(14, 0.25);
    Sdk->WaitIdle();
    EXPECT_EQ(Increments(*Sdk, MetricController::SessionTimeNsKey), resumed);
    pump->StepFor(2, 0.25);
    Sdk->WaitIdle();
    EXPECT_EQ(Increments(*Sdk, MetricController::SessionTimeNsKey), resumed + 1);
    // Paused again mid-minute, then a new native session: the minute starts from 0.
    pump->StepFor(30, 0.25);
    ProjectContext::GetInstance<MetricController>()->OnApplicationPause(true);
    StopApp();
    // A different session value makes the kept offset void. It is changed while the app is
    // stopped, so the next start meets it.
    Settings.SessionNs = 2;
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    const auto fresh = Increments(*Sdk, MetricController::SessionTimeNsKey);
    // About 31 s were left over from the old session. Had they been carried on, these 40 s would
    // pass the minute; from 0 they do not, and the 21 s after them do.
    pump->StepFor(40, 0.25);
    Sdk->WaitIdle();
    EXPECT_EQ(Increments(*Sdk, MetricController::SessionTimeNsKey), fresh);
    pump->StepFor(21, 0.25);
    Sdk->WaitIdle();
    EXPECT_EQ(Increments(*Sdk, MetricController::SessionTimeNsKey), fresh + 1);
}

TEST_F(StartupDevicesTest, FocusLossAndPauseBothFreezeTheMinuteAndLevelsCountByThree) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto metrics = ProjectContext::GetInstance<MetricController>();
    const auto start = Increments(*Sdk, MetricController::SessionTimeNsKey);
    // Focus loss and pause are two separate reasons to freeze. Ending the pause must not start the
    // clock while the focus is still lost.
    metrics->OnApplicationFocusChanged(false);
    metrics->OnApplicationPause(true);
    metrics->OnApplicationPause(false);
    // Still unfocused: frozen.
    pump->StepFor(61, 0.25);
    Sdk->WaitIdle();
    EXPECT_EQ(Increments(*Sdk, MetricController::SessionTimeNsKey), start);
    metrics->OnApplicationFocusChanged(true);
    // Only these 61 s count, giving one increment; with the 61 s spent unfocused the sum would be
    // 122 s and give two.
    pump->StepFor(61, 0.25);
    Sdk->WaitIdle();
    EXPECT_EQ(Increments(*Sdk, MetricController::SessionTimeNsKey), start + 1);

    // One call must add its whole argument to each of the three metrics. They are compared with 3
    // itself, not with a baseline, so nothing may have counted a level earlier in this test.
    metrics->LevelStart(3);
    Sdk->WaitIdle();
    for (const char* key : {MetricController::LevelStartKey, MetricController::LevelStartSessionKey,
                            MetricController::LevelStartSessionNsKey})
        EXPECT_EQ(Increments(*Sdk, key), 3) << key;
}

// The engine's pause reaches the minute counts through the root's pause notification.
TEST_F(StartupDevicesTest, TheAppsPauseFreezesTheMinuteUntilItResumes) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    bool heard = false;
    // Keeps the last value raised, so the same flag shows both the pause and the resume arriving.
    auto listener = ProjectContextHarrowdeck::ApplicationPauseChanged.Subscribe([&](bool paused) { heard = paused; });
    const auto start = Increments(*Sdk, MetricController::SessionTimeNsKey);
    pump->GetWorld().NotifyPause(true);
    EXPECT_TRUE(heard);
    pump->StepFor(61, 0.25);
    Sdk->WaitIdle();
    EXPECT_EQ(Increments(*Sdk, MetricController::SessionTimeNsKey), start) << "a paused app counted a minute";
    pump->GetWorld().NotifyPause(false);
    EXPECT_FALSE(heard);
    pump->StepFor(61, 0.25);
    Sdk->WaitIdle();
    EXPECT_EQ(Increments(*Sdk, MetricController::SessionTimeNsKey), start + 1);
    // The test's own subscription ends first, so the last raise below runs with neither this
    // listener nor the root attached.
    listener.Reset();
    StopApp();
    // A pause after the root is gone reaches nothing.
    ProjectContextHarrowdeck::ApplicationPauseChanged.Raise(true);
}

TEST_F(StartupDevicesTest, LeavingTheAppSavesThePlayersRecordsAndAReturnReportsTheScreenShown) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto windows = ProjectContext::GetInstance<Session::IWindowsInfoProvider>();
    ASSERT_NE(windows, nullptr);
    ASSERT_NE(ProjectContext::GetInstance<Session::IApplicationFocusObserver>(), nullptr);
    // Waits for the native side on each call, then lists the last argument of every screen report,
    // which is the screen id.
    const auto screens = [&] {
        Sdk->WaitIdle();
        std::vector<std::string> ids;
        for (const auto& call : Sdk->Recorder().CallsTo("com.quillfern.ads.engine.AdsPlugin", "SetAppScreen"))
            ids.push_back(call.Args.empty() ? "" : call.Args.back());
        return ids;
    };
    const auto before = screens().size();
    windows->SetCurrentScreenId("Main_Screen");
    EXPECT_EQ(screens().size(), before + 1);
    // Changed in memory only: the focus loss writes it.
    ProjectContext::GetInstance<Core::Data::PlayerProfile>()->Analytics.SetGameScreenTime(4321);
    pump->GetWorld().NotifyFocus(false);
    // Runs a frame after the focus loss, so a report sent late would also be caught by the next
    // check.
    pump->Step();
    EXPECT_EQ(screens().size(), before + 1) << "leaving reports nothing";
    pump->GetWorld().NotifyFocus(true);
    const auto after = screens();
    // One report came from setting the screen and one from the return. The id arrives in lower
    // case although it was set as \"Main_Screen\".
    ASSERT_EQ(after.size(), before + 2);
    EXPECT_EQ(after.back(), "main_screen");
    StopApp();

    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    // Read from the profile of the new start, so the value must have come back from storage.
    EXPECT_EQ(ProjectContext::GetInstance<Core::Data::PlayerProfile>()->Analytics.GameScreenTime(), 4321);
}

// A behaviour whose every Update throws.
class ThrowingBehaviour final : public Engine::Behaviour {
protected:
    void Update() override { throw std::runtime_error("table view lost its pile"); }
};

TEST_F(StartupDevicesTest, ExceptionsTheEngineLogsReachTheCrashReporterWithTheAppsState) {
    // Set before the start, so that the app already knows its group when the first report is
    // written.
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto object = Engine::GameObject::Create("Thrower");
    object->AddComponent<ThrowingBehaviour>();
    // Three frames of the same failure: the first report, and the second one tagged as a repeat.
    for (int i = 0; i < 3; ++i) pump->Step();
    Sdk->WaitIdle();
    const auto crashes = Sdk->Recorder().ReadLines(NativeSdk::EventRecorder::CrashesFile);
    ASSERT_EQ(crashes.size(), 2u);
    const std::string first = crashes[0]["exception"]["message"];
    EXPECT_NE(first.find("table view lost its pile"), std::string::npos) << first;
    // The test throws right after the second phase without waiting for another scene, so the
    // loading scene is the one named.
    EXPECT_NE(first.find("Scene: LoadingScene"), std::string::npos) << first;
    EXPECT_NE(first.find("ab_newloop_on"), std::string::npos) << first;
    const std::string second = crashes[1]["exception"]["message"];
    EXPECT_NE(second.find("[spam] "), std::string::npos) << second;
}

}  // namespace
}  // namespace Harrowdeck::App
