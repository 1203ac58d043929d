#include "game/session/core/game_counters.h"

#include <gtest/gtest.h>

#include "game/session/core/application_focus_observer.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Session {
namespace {

TEST(GameCountersTest, EachIncreaseAddsOneAndSavesTheRecord) {
    Testing::MemoryAnalyticsRecord record;
    // A null callback is allowed, as SetStartCount tests it before calling.
    StartCountProvider starts(record, nullptr);
    TryCountProvider tries(record);
    WinCountProvider wins(record);
    FinishedCountProvider finishes(record);
    FinishedDealsProvider deals(record);
    int winEvents = 0;
    const auto onWinCountChanged = wins.WinCountChanged.Subscribe([&] {
        ++winEvents;
        // Runs inside IncreaseWinCount, so it fails if the event is raised while the saved copy
        // still has no win.
        EXPECT_EQ(record.Saved.WinCount, 1) << "raised after the save";
    });
    starts.IncreasesStartCount();
    tries.IncreaseTryCount();
    wins.IncreaseWinCount();
    finishes.IncreaseFinishedCount();
    deals.Increase();
    // Five increases with one save each; neither the setter nor the event may add another.
    EXPECT_EQ(record.Saves, 5);
    EXPECT_EQ(winEvents, 1);
    const auto& saved = record.Saved;
    EXPECT_EQ(std::make_tuple(saved.StartCount, saved.TryCount, saved.WinCount, saved.FinishCount, saved.FinishedDeals),
              std::make_tuple(1, 1, 1, 1, 1));
}

TEST(GameCountersTest, GameScreenTimeSavesOnlyWhenForcedAndTimeEventsOnFirstRun) {
    Testing::MemoryAnalyticsRecord record;
    // Set before the provider is built, because its constructor raises the time-event flag when
    // Session is 0.
    record.Counters.Session = 3;
    TimeGameScreenProvider provider(record);
    EXPECT_FALSE(provider.NeedSendTimeEvent());
    // 120 reaches the record but not the saved copy; the forced call then replaces it with 130 and
    // saves.
    provider.SetTime(120, false);
    EXPECT_EQ(record.Saves, 0);
    provider.SetTime(130, true);
    EXPECT_EQ(record.Saved.GameScreenTime, 130);
}

TEST(GameModeProviderTest, DefaultModeFollowsTheNewLoopGroup) {
    Testing::FixedAbTests ab;
    GameModeProvider provider(ab);
    EXPECT_EQ(provider.CurrentGameMode(), GameMode::Random);
    for (auto [group, mode] : {std::pair{NewLoopGroup::ab_newloop_on, GameMode::HighScore},
                               std::pair{NewLoopGroup::ab_newloop_off, GameMode::Random},
                               std::pair{NewLoopGroup::ab_newloop_out, GameMode::Random}}) {
        // The provider keeps a reference and asks for the group on each call, so one provider
        // serves all three cases.
        ab.Group = group;
        EXPECT_EQ(provider.DefaultGameMode(), mode);
    }
}

TEST(ScreenOpenedCountProviderTest, CountsOpeningsPlusOne) {
    Testing::MemoryValueStore store;
    ScreenOpenedCountProvider provider(store);
    // A screen that was never counted already reads as 1.
    EXPECT_EQ(provider.GetOpeningsNumberForScreen("tutorial"), 1);
    for (int i = 0; i < 3; ++i) provider.IncreaseOpeningsNumberForScreen("tutorial");
    EXPECT_EQ(provider.GetOpeningsNumberForScreen("tutorial"), 4);
    // The stored number includes the extra one: three increases leave 4 in the store, not 3.
    EXPECT_EQ(store.GetInt("tutorial_openings_number", 0), 4);

    Testing::FixedClock clock;
    SecondsSinceGameSceneClosed seconds(store, clock);
    // Without a saved timestamp the answer is 0; after a save, moving the clock on by 90 gives 90.
    EXPECT_EQ(seconds.SecondsPassed(), 0);
    seconds.SaveGameSceneVisitedTimestamp();
    clock.Now += 90;
    EXPECT_EQ(seconds.SecondsPassed(), 90);
}

// Logs its name with + for focus gained or - for focus lost, then runs OnCall if one is set, which
// lets a test change the observer's list in mid-walk. Listeners given the same vector write to one
// log, so the order of the calls can be read from it.
struct RecordingListener : IApplicationFocusListener {
    RecordingListener(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    void OnApplicationFocusChanged(bool hasFocus) override {
        Log.push_back(Name + (hasFocus ? "+" : "-"));
        if (OnCall) OnCall();
    }
    std::vector<std::string>& Log;
    std::string Name;
    std::function<void()> OnCall;
};

TEST(ApplicationFocusObserverTest, LastRegisteredFirstAndSafeAgainstRemovalDuringTheWalk) {
    std::vector<std::string> log;
    ApplicationFocusObserver observer;
    RecordingListener a(log, "a"), b(log, "b"), c(log, "c");
    observer.AddListener(a);
    observer.AddListener(b);
    // The second add must change nothing: b is logged once below, and a single RemoveListener
    // silences it.
    observer.AddListener(b);
    observer.AddListener(c);
    observer.OnApplicationFocus(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c-", "b-", "a-"}));

    log.clear();
    observer.RemoveListener(b);
    observer.OnApplicationFocus(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c+", "a+"})) << "a listener added twice is kept once";

    log.clear();
    // c was added last and is called first, so it removes a before the walk gets there. The walk's
    // copy still holds a; the look into the live list is what skips it.
    c.OnCall = [&] {
        observer.RemoveListener(c);
        observer.RemoveListener(a);
    };
    observer.OnApplicationFocus(true);
    EXPECT_EQ(log, std::vector<std::string>{"c+"});
}

// Starts with an empty screen id and counts the reports made to the module.
struct FakeWindows : IWindowsInfoProvider {
    std::string CurrentScreenId() const override { return Screen; }
    void SetCurrentScreenId(const std::string& screenId) override { Screen = screenId; }
    void SetActiveScreenToModule() override { ++Calls; }
    std::string Screen;
    int Calls = 0;
};

TEST(ApplicationFocusObserverTest, WindowsAdapterReportsOnlyANamedScreenOnReturn) {
    FakeWindows windows;
    ApplicationFocusWindowsAnalyticsAdapter adapter(windows);
    // Neither focus without a screen id nor a screen id without focus may report; the last call
    // has both and does.
    adapter.OnApplicationFocusChanged(true);
    windows.Screen = "main_screen";
    adapter.OnApplicationFocusChanged(false);
    EXPECT_EQ(windows.Calls, 0);
    adapter.OnApplicationFocusChanged(true);
    EXPECT_EQ(windows.Calls, 1);
}

}  // namespace
}  // namespace Harrowdeck::Session
