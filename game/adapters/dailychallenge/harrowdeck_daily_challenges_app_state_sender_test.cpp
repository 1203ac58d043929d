// The daily sender's host side: which progress decides on the
// continue-or-restart sheet, what the sheet's choice starts, the error
// popup's buttons, back from the calendar and the calendar's tabs.

#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/session/core/game_save_key_provider.h"
#include "game/session/core/game_save_provider.h"
#include "sdk/dailychallenge/opening/daily_challenge_quill_popup_data.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Harrowdeck::Adapters::DailyChallenge {
namespace {

using Quillfern::DailyChallenge::PlayClickSource;
using Quillfern::UI::TabBarButtonType;

// The saves in memory.
class MemorySaves final : public Session::IGameSaveStore {
public:
    // Reports None for an unknown key and leaves `out` untouched.
    Source TryGet(const std::string& key, Session::GameSave& out) override {
        const auto found = records.find(key);
        if (found == records.end()) return Source::None;
        out = found->second;
        return Source::File;
    }
    std::optional<Session::GameSave> TryGetLegacy(const std::string&) override { return std::nullopt; }
    void Set(const std::string& key, const Session::GameSave& save) override { records[key] = save; }
    void Delete(const std::string& key) override { records.erase(key); }
    std::map<std::string, Session::GameSave> records;
};

// Gives the sender a host whose functions each write a line to `log`, so a test compares the whole
// order of steps at once. The sheet's choice and the popup's buttons are kept as functions, and
// the test calls them in the player's place.
struct SenderTest : ::testing::Test {
    SenderTest() {
        DailyChallengesHost host;
        host.OpenActionSheet = [this](const std::string& placement, bool calendar, std::function<void(bool)> choose) {
            log.push_back("sheet " + placement + (calendar ? " calendar" : ""));
            // Kept rather than called, so a test can check the state while the sheet is up and
            // choose later, even twice.
            this->choose = std::move(choose);
            return sheetOpens;
        };
        host.StartFromMenu = [this](const std::string& placement) {
            log.push_back("start " + placement);
            // Returning true says the menu took the start, so the sender does not turn to the
            // games manager.
            return true;
        };
        host.OnCalendarPlay = [this] { log.push_back("calendar play"); };
        host.PlayClick = [this] { log.push_back("click"); };
        host.OpenHelpCenter = [this] { log.push_back("help"); };
        host.ShowErrorPopup = [this](auto popup, std::function<void()> first, std::function<void()> second) {
            log.push_back("popup " + popup->ScreenId);
            this->first = std::move(first);
            this->second = std::move(second);
        };
        host.BackToMainScreen = [this](std::function<void()> covered) {
            log.push_back("fade");
            // Runs between the two log lines, which shows whether the calendar closes while the
            // screen is covered or after the main screen is back.
            covered();
            log.push_back("main screen");
        };
        host.TabBarClick = [this](TabBarButtonType button, std::function<void(std::function<void()>)> hide) {
            log.push_back("tab " + std::to_string(static_cast<int>(button)));
            // Hands over a completion of its own, so the log shows that the calendar closes before
            // the tab's screen comes.
            hide([this] { log.push_back("tab screen"); });
        };
        // There is no games manager, so a restart leaves no trace of its own in the log. No level
        // provider is set either, and the level id step is skipped.
        sender.Init(std::move(host), {nullptr, &saves, &keys});
        started = sender.LevelStarted().Subscribe([this](const Engine::DateTime& d, float p, PlayClickSource s) {
            // Writes day, progress and source: 0.5 becomes "0.500000", cut to "0.5", so a banner
            // start (1) reads "started 14 0.5 1".
            log.push_back("started " + std::to_string(d.Day()) + " " + std::to_string(p).substr(0, 3) + " " +
                          std::to_string(static_cast<int>(s)));
        });
        closed = sender.CloseDailyUI.Subscribe([this] { log.push_back("close calendar"); });
        popupState =
            sender.AppPopupStateChanged.Subscribe([this](bool up) { log.push_back(up ? "popup up" : "popup down"); });
    }
    // Builds the key with the sender's own ToSaveDate and the same key provider, so the record
    // lies where the sender looks for it.
    void SaveDay(const Engine::DateTime& day, float progress) {
        Session::GameSave save;
        save.Progress = progress;
        store.Set(keys.GetDailySaveKey(HarrowdeckDailyChallengesAppStateSender::ToSaveDate(day)), save);
    }

    const Engine::DateTime day{2026, 3, 14};
    // Members are built in this order and destroyed in reverse: the store must come before the
    // provider that uses it, and the sender before the subscriptions to its events.
    MemorySaves store;
    Session::GameSaveProvider saves{store, {}};
    Session::GameSaveKeyProvider keys;
    HarrowdeckDailyChallengesAppStateSender sender;
    std::vector<std::string> log;
    bool sheetOpens = true;
    std::function<void(bool)> choose;
    std::function<void()> first, second;
    Quillfern::Core::Subscription started, closed, popupState;
};

// Each case sets a save or none, makes one request and compares the full log. When the sheet
// opens, the log ends with it, because nothing may start before the player has chosen.
TEST_F(SenderTest, TheDaysSaveOrElseTheRequestsProgressDecidesOnTheSheet) {
    struct Case {
        const char* name;
        std::optional<float> saved;
        float requested;
        PlayClickSource source;
        bool sheetOpens;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a half-played save over a request of 0", 0.5f, 0.0f, PlayClickSource::banner, true, {"sheet main_screen"}},
        {"no save, the day done",
         std::nullopt,
         1.0f,
         PlayClickSource::banner,
         true,
         {"start daily_challenge_banner", "started 14 1.0 1", "close calendar"}},
        {"no save, partly played, from the calendar",
         std::nullopt,
         0.3f,
         PlayClickSource::calendar,
         true,
         {"sheet daily_challenge calendar"}},
        {"a finished save over a partial request",
         1.0f,
         0.5f,
         PlayClickSource::calendar,
         true,
         {"calendar play", "start daily_challenge_calendar", "started 14 0.5 2", "close calendar"}},
        {"a sheet that does not open",
         0.5f,
         0.5f,
         PlayClickSource::banner,
         false,
         {"start daily_challenge_banner", "started 14 0.5 1", "close calendar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.records.clear();
        // The records were cleared directly in the store, so a save cached from the case before
        // could still be found and decide this one.
        saves.ClearCache();
        log.clear();
        // Without a saved value the store stays empty, and the requested progress decides.
        if (c.saved) SaveDay(day, *c.saved);
        sheetOpens = c.sheetOpens;
        sender.RequestLevelStart(day, c.requested, c.source, false);
        std::vector<std::string> expected = c.expected;
        // A refused sheet is still asked for first, while the case lists just what follows. Its
        // source is the banner, hence the main_screen placement.
        if (!c.sheetOpens) expected.insert(expected.begin(), "sheet main_screen");
        EXPECT_EQ(log, expected);
    }
}

// Covers the two sources of a start: the placement follows the sheet, the event follows the first
// request.
TEST_F(SenderTest, TheSheetsChoiceStartsTheDayAsTheSheetsWhileTheStartReportsTheRequestsSource) {
    SaveDay(day, 0.5f);
    // The save at 0.5 opens the sheet although the request says 0.
    sender.RequestLevelStart(day, 0.0f, PlayClickSource::banner, false);
    ASSERT_TRUE(choose);
    log.clear();
    choose(false);
    // A banner request, yet the calendar placement, since the choice starts as action_sheet.
    // "calendar play" is absent because the calendar did not ask, and the event keeps the
    // request's 0.0 and source 1.
    EXPECT_EQ(log, (std::vector<std::string>{"start daily_challenge_calendar", "started 14 0.0 1", "close calendar"}));
    // Restarting goes through the games manager (none here): no new game from the menu.
    log.clear();
    // The stored request survives the first choice, so the same callback can run again.
    choose(true);
    EXPECT_EQ(log, (std::vector<std::string>{"started 14 0.0 1", "close calendar"}));
}

TEST_F(SenderTest, TheErrorPopupsButtonsTellThePopupIsDownAndTheSecondOpensTheHelpCenter) {
    sender.RequestLevelStartError(
        day, Quillfern::DailyChallenge::DailyChallengeQuillPopupDataProvider::GetSmthWrongPopupData(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"popup up", "popup dc_download_error"}));
    ASSERT_TRUE(first && second);
    log.clear();
    first();
    second();
    // The first button clicks and then reports the popup down; the second reports it down without
    // a click and then opens the help center.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "popup down", "popup down", "help"}));

    // A one-button popup has no second action.
    sender.RequestLevelStartError(
        day, Quillfern::DailyChallenge::DailyChallengeQuillPopupDataProvider::GetNoInternetPopupData(), nullptr);
    // The earlier popup had set `second`, so an empty one here proves it was replaced by an empty
    // function.
    EXPECT_FALSE(second);
}

// Back and the tabs both close the calendar through CloseDailyUI, but at different points of the
// host's own steps.
TEST_F(SenderTest, BackClicksAndClosesTheCalendarUnderTheFadeAndOnlyOtherTabsLeaveIt) {
    sender.OnBackEscape();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "fade", "close calendar", "main screen"}));
    log.clear();
    sender.OnTabBarClick(TabBarButtonType::DailyChallenge);
    // The daily tab must not reach the host at all, not even to be logged.
    EXPECT_TRUE(log.empty());
    sender.OnTabBarClick(TabBarButtonType::Main);
    EXPECT_EQ(log, (std::vector<std::string>{"tab 1", "close calendar", "tab screen"}));
}

}  // namespace
}  // namespace Harrowdeck::Adapters::DailyChallenge
