/*
 * Drives the analytics hub through its public methods and checks what reaches a recording sink:
 * event names, parameter keys in order, and values with their types. One fixture wires the hub to
 * in-memory stores and counter providers, so a test moves a counter or sets the current game,
 * sends, and reads the sink back. The larger tests are tables of cases that clear the sink before
 * each send, because they look at the first recorded event or at the whole list.
 */
#include "game/session/events/event_manager_harrowdeck.h"

#include <gtest/gtest.h>

#include "game/session/core/game_counters.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/analytics_vocabulary.h"
#include "game/session/stages/adaptive_difficulty_provider.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Events {
namespace {

using Session::DrawMode;
using Session::GameMode;
using Session::GameResult;
using Keys = std::vector<std::string>;

// A coin service whose balance the test sets directly. Coins count as enabled without condition,
// so binding it is enough for the coin total to appear in the coin events.
class CoinBalance final : public Session::ICoins {
public:
    [[nodiscard]] std::int64_t Coins() const override { return Balance; }
    [[nodiscard]] bool CoinsEnabled() const override { return true; }
    std::int64_t Balance = 0;
};

// Members are built in the order they are declared, so the sink and the clock come before the hub
// that refers to them, and the record and stores before the providers built on them. The hub gets
// the addresses of its services only in SetUp, once all members exist. GoogleTest makes a new
// fixture for each test, so counters, stamps and events do not carry over.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        highScore.InitInternal(nullptr);
        // The values fill HubServices by position, so they must follow its field order. The lambda
        // reads current when it is called, so a test can change or clear the game after binding.
        // The last three, coins, adaptive difficulty and the daily level id, are left empty; the
        // test that needs coins binds them itself.
        hub.Bind(HubServices{&values, [this] { return current; }, &timeScreen, &finished, &starts, &openings, &tries,
                             &deals, &analytics, &settings, &highScore, &ab, nullptr, nullptr, nullptr});
    }
    const Session::AnalyticsEvent& Last() const { return sink.Events.back(); }
    // T must be the exact type the event holds: std::get throws when a number was stored as text,
    // or when a 64-bit value is asked for as a 32-bit one. The key must be present, since Find
    // returns null for a missing one and the result is dereferenced at once.
    template <typename T>
    T Param(const std::string& key) const {
        return std::get<T>(*Last().Find(key));
    }

    Session::Testing::RecordingAnalyticsSink sink;
    Session::Testing::FixedClock clock;
    EventManagerHarrowdeck hub{sink, clock};
    Session::Testing::MemoryValueStore values;
    Session::Testing::MemoryAnalyticsRecord analytics;
    Session::Testing::PlayerSettingsData settings;
    Session::Testing::FixedAbTests ab;
    // The callback sends the count to the sink as a common parameter, so raising the counter shows
    // up in CommonParams without going through the hub.
    Session::StartCountProvider starts{analytics,
                                       [this](const char* k, const std::string& v) { sink.SetCommonParam(k, v); }};
    Session::TryCountProvider tries{analytics};
    Session::FinishedCountProvider finished{analytics};
    Session::FinishedDealsProvider deals{analytics};
    Session::TimeGameScreenProvider timeScreen{analytics};
    Session::ScreenOpenedCountProvider openings{values};
    Session::Testing::MemoryRecordStore<Session::HighScoresSessionData> sessionStore;
    Session::Testing::MemoryRecordStore<Session::HighScoresData> recordStore;
    Session::HighScoresGameSession session{sessionStore, values, settings};
    Session::HighScoreProvider highScore{session, recordStore, values, clock};
    CoinBalance coins;
    std::optional<AnalyticsGameInfo> current;
};

// "key=value" of every parameter in order; texts are quoted and longs carry
// an L, so a number sent as text (or the other way round) shows.
std::vector<std::string> Rendered(const Session::AnalyticsEvent& event) {
    std::vector<std::string> out;
    for (const auto& [key, value] : event.Params) {
        std::string text;
        // The variant holds one alternative at a time, so at most one of these tests succeeds. A
        // 64-bit 250 becomes 250L, a 32-bit 2 stays 2, and a score sent as text becomes "1250"
        // with its quotes.
        if (const auto* s = std::get_if<std::string>(&value)) {
            text = '"' + *s + '"';
        } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
            text = std::to_string(*i);
        } else if (const auto* l = std::get_if<std::int64_t>(&value)) {
            text = std::to_string(*l) + "L";
        } else {
            text = "?";
        }
        out.push_back(key + "=" + text);
    }
    return out;
}

// The expected texts below rely on these fixed values, such as content_id=42, category Draw3 and
// the quit key ending in _42. The score type follows the mode: HighScore for a high-score game,
// Standard for the others. Difficulty is left at its default, which the hint test needs to see the
// parameter absent.
AnalyticsGameInfo Game(GameMode mode, GameResult result = GameResult::NoResult) {
    AnalyticsGameInfo g;
    g.Mode = mode;
    g.Result = result;
    g.ScoreMode = mode == GameMode::HighScore ? Session::ETypeScore::HighScore : Session::ETypeScore::Standard;
    g.LevelNumber = 42;
    g.Placement = "main_screen_new_game";
    g.Draw = DrawMode::Draw3;
    g.TimeInSeconds = 75;
    g.MovesCount = 12;
    g.Score = 140;
    return g;
}

TEST_F(HubTest, HandledExceptionCarriesModuleSourceReasonObjectMessage) {
    hub.SendGameHandledException("config", ExceptionReason::invalid_value, "level_id", "bad");
    // Goes through the overload that takes the exception. The reason is a cast number and is
    // expected as the text "12", so a reason can reach the sink as its number instead of a name.
    hub.SendGameHandledException(GameHandledException("data_load", static_cast<ExceptionReason>(12), "pack", "gone"));
    ASSERT_EQ(sink.Events.size(), 2u);
    EXPECT_EQ(sink.Keys(0), (Keys{"module", "source", "reason", "object", "message"}));
    EXPECT_EQ(std::get<std::string>(*sink.Events[0].Find("module")), "game");
    EXPECT_EQ(std::get<std::string>(*sink.Events[0].Find("reason")), "invalid_value");
    EXPECT_EQ(std::get<std::string>(*sink.Events[1].Find("reason")), "12");
    EXPECT_EQ(std::get<std::string>(*sink.Events[1].Find("message")), "gone");
}

TEST_F(HubTest, CommonParametersAndModeStrings) {
    hub.SetGameId(17);
    hub.SetGameId(0);
    hub.SetGameId(-4);
    EXPECT_EQ(sink.CommonParams["game_id"], "17");
    struct Case {
        GameMode mode;
        const char* text;
    };
    // HighScore shares the text Random with the Random mode, so mode_global cannot tell the two
    // apart. The last row casts the bare number 40 and expects Random as well.
    const Case cases[] = {{GameMode::Random, "Random"},         {GameMode::HighScore, "Random"},
                          {GameMode::Tutorial, "Tutorial"},     {GameMode::DailyChallenge, "Daily"},
                          {GameMode::LiveOps, "Event"},         {GameMode::PreparationEvent, "event_preparation"},
                          {GameMode::Bramble, "bramble_run"},   {GameMode::StoryBook, "storybook"},
                          {static_cast<GameMode>(40), "Random"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        hub.SetModeGlobal(c.mode);
        EXPECT_EQ(sink.CommonParams["mode_global"], c.text);
    }
    starts.IncreasesStartCount();
    EXPECT_EQ(sink.CommonParams["game_num_open_global"], "1");
}

TEST_F(HubTest, GameEventsListTheirParametersInOrder) {
    struct Case {
        const char* name;
        std::function<void()> send;
        Keys keys;
    };
    const auto joined = [](std::initializer_list<Keys> parts) {
        Keys all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // A high-score finish lists these, then a new high score (on a loss only), then the best scores.
    const Keys finishHead = {"placement",
                             "content_id",
                             "game_number_open",
                             "game_number_complete",
                             "time_1s",
                             "hint",
                             "booster_undo",
                             "solve_show",
                             "solve_pressed",
                             "no_more_moves_show",
                             "booster_joker",
                             "booster_ace",
                             "booster_face_up",
                             "moves",
                             "score",
                             "category",
                             "content_type",
                             "status",
                             "mode",
                             "card_face_id",
                             "card_back_id",
                             "background_id",
                             "progress",
                             "try_num"};
    const Keys bestScores = {"best_score", "best_score_daily", "best_score_weekly", "best_score_monthly"};
    const Case cases[] = {
        {"start random",
         [&] { hub.SendGameStart(Game(GameMode::Random)); },
         {"placement", "content_id", "game_number_open", "game_number_complete", "category", "content_type", "mode"}},
        {"start high score",
         [&] { hub.SendGameStart(Game(GameMode::HighScore)); },
         {"placement", "content_id", "game_number_open", "game_number_complete", "category", "content_type", "mode",
          "progress", "try_num"}},
        {"continue",
         [&] { hub.SendGameContinue(Game(GameMode::Random)); },
         {"placement", "content_id", "game_number_open", "game_number_complete", "category", "content_type", "time_1s",
          "mode", "score"}},
        {"quit",
         [&] { hub.SendGameQuit(Game(GameMode::Random)); },
         {"placement", "content_id", "game_number_open", "game_number_complete", "category", "content_type", "time_1s",
          "mode", "hint", "booster_undo", "moves", "booster_joker", "booster_ace", "booster_face_up", "score"}},
        {"finish lost high score", [&] { hub.SendGameFinish(Game(GameMode::HighScore, GameResult::Lost)); },
         joined({finishHead, {"new_highscore"}, bestScores})},
        {"finish won high score has no new_highscore",
         [&] { hub.SendGameFinish(Game(GameMode::HighScore, GameResult::Won)); }, joined({finishHead, bestScores})},
        {"message", [&] { hub.SendGameMessage(Game(GameMode::Random), "ads_animation"); }, {"type", "content_id"}},
        {"stage finish in high score",
         [&] {
             // SendStageFinish takes only the level and the stage, so the mode and score type
             // behind content_type, progress and try_num have to come from the current game.
             current = Game(GameMode::HighScore);
             hub.SendStageFinish(42, "king_home");
         },
         {"content_id", "game_number_open", "game_number_complete", "sublevel_id", "content_type", "progress",
          "try_num"}},
        {"waste trigger lists try_num first",
         [&] { hub.SendScreenActionWasteTrigger(Game(GameMode::HighScore)); },
         {"action", "placement", "content_id", "game_number_open", "game_number_complete", "category", "mode",
          "content_type", "try_num", "progress"}},
        {"game screen action lists progress first",
         [&] {
             current = Game(GameMode::HighScore);
             hub.SendScreenAction("game_screen", "hint");
         },
         {"action", "placement", "content_id", "game_number_open", "game_number_complete", "category", "content_type",
          "mode", "progress", "try_num"}},
        {"game screen action without a game",
         [&] {
             // Earlier cases leave a game in current and this loop does not clear it, so the case
             // does so itself to show that the game parameters are then left out.
             current.reset();
             hub.SendScreenAction("game_screen", "hint");
         },
         {"action", "placement"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.Events.clear();
        c.send();
        ASSERT_EQ(sink.Events.size(), 1u);
        EXPECT_EQ(sink.Keys(0), c.keys);
    }
}

TEST_F(HubTest, DerivedValuesOfTheGameEvents) {
    hub.SendGameFinish(Game(GameMode::HighScore, GameResult::Lost));
    EXPECT_EQ(Param<std::string>("category"), "Draw3");
    EXPECT_EQ(Param<std::string>("content_type"), "variables_lesspnt");
    EXPECT_EQ(Param<std::string>("status"), "lose");
    EXPECT_EQ(Param<std::string>("mode"), "Random");
    EXPECT_EQ(Param<std::int32_t>("card_back_id"), 2);
    struct Case {
        Session::ETypeScore score;
        GameMode mode;
        const char* text;
    };
    // The first two rows differ only in the mode, and that alone turns variables_lesspnt into
    // highscore. The third shows SpiderHighScore giving highscore even in the high-score mode, and
    // the last that a Standard score stays standard there.
    const Case cases[] = {{Session::ETypeScore::HighScore, GameMode::HighScore, "variables_lesspnt"},
                          {Session::ETypeScore::HighScore, GameMode::DailyChallenge, "highscore"},
                          {Session::ETypeScore::SpiderHighScore, GameMode::HighScore, "highscore"},
                          {Session::ETypeScore::Vegas, GameMode::Random, "vegas"},
                          {Session::ETypeScore::Standard, GameMode::HighScore, "standard"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EventManagerHarrowdeck::FormatScoringModeForAnalytics(c.score, c.mode), c.text);
    }
}

TEST_F(HubTest, QuitStampsMeasureContinuesAndFinishDeletesThem) {
    const auto game = Game(GameMode::HighScore);
    // The game is a high-score one while the key is built for Random: the two modes share a mode
    // text and so share one key per level number.
    const std::string key = "quit_timestamp_Random_42";
    EXPECT_EQ(EventManagerHarrowdeck::GetQuitTimestampKey(GameMode::Random, 42), key);
    // Nothing is stamped yet, so the elapsed time is the clock value minus 0, that is, the full
    // clock value.
    hub.SendGameContinue(game);
    EXPECT_EQ(Param<std::int64_t>("time_1s"), clock.Now) << "no stamp reads as 0";
    hub.SendGameQuit(game);
    EXPECT_EQ(values.GetLong(key, 0), clock.Now);
    clock.Now += 30;
    hub.SendGameContinue(game);
    EXPECT_EQ(Param<std::int64_t>("time_1s"), 30);
    // A continue leaves the stamp as it was: the next reading is 30 + 15 = 45 since the quit, not
    // 15 since the last continue.
    clock.Now += 15;
    hub.SendGameContinue(game);
    EXPECT_EQ(Param<std::int64_t>("time_1s"), 45) << "measured from the same quit";
    hub.SendGameFinish(game);
    EXPECT_FALSE(values.HasKey(key));
}

TEST_F(HubTest, MilestonesByFinishedDeals) {
    struct Case {
        std::int32_t finishedDeals;
        std::vector<std::string> events;
    };
    // 0 is a multiple of every step and still must send nothing. At 100 the steps 5, 10, 50 and
    // 100 divide evenly while 30 and 75 do not; at 150 it is 5, 10, 30, 50 and 75, but not 100.
    // The solved events belong to chosen counts: 1, 30, 100 and 150 have one, 4 and 1050 do not.
    const Case cases[] = {
        {0, {}},
        {1, {"solved1"}},
        {4, {}},
        {30, {"every5game", "every10game", "every30game", "solved30"}},
        {100, {"every5game", "every10game", "every50game", "every100game", "solved100"}},
        {150, {"every5game", "every10game", "every30game", "every50game", "every75game", "solved150"}},
        {1050, {"every5game", "every10game", "every30game", "every50game", "every75game"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finishedDeals);
        sink.Events.clear();
        analytics.Counters.FinishedDeals = c.finishedDeals;
        // The expected lists put the every events before the solved one, so the order of these two
        // calls matters.
        hub.SendEveryGame();
        hub.SendSolvedAnyDeal();
        EXPECT_EQ(sink.Names(), c.events);
    }
}

TEST_F(HubTest, TimeAndSessionMilestones) {
    analytics.Counters.Session = 0;
    Session::TimeGameScreenProvider firstRun(analytics);
    EXPECT_TRUE(firstRun.NeedSendTimeEvent());
    // Passing a mark is not enough, the minutes must hit it: 100 and 500 send, while 150 and 600
    // send nothing.
    for (int minutes : {100, 150, 500, 600}) hub.SendTime(minutes);
    EXPECT_EQ(sink.Names(), (std::vector<std::string>{"time100", "time500"}));
    sink.Events.clear();
    analytics.Counters.Session = 2;
    hub.OnSessionStart();
    analytics.Counters.Session = 1;
    hub.OnSessionStart();
    EXPECT_EQ(sink.Names(), std::vector<std::string>{"start_session_1"});
}

TEST_F(HubTest, ScreenAndWinScreenEventRules) {
    hub.SendScreenDisplay("main_screen", std::string());
    hub.SendScreenDisplay("main_screen", std::string("main_screen"));
    hub.SendScreenDisplay("main_screen", std::nullopt);
    // Three calls leave one event, and its placement is the empty text. A placement equal to the
    // screen would read main_screen here, so that call sent nothing, and an empty text is kept as
    // a value rather than dropped from the event.
    ASSERT_EQ(sink.Events.size(), 1u);
    EXPECT_EQ(Param<std::string>("placement"), "");

    sink.Events.clear();
    // The mode picks the extra parameters. Tutorial gets none, even though a type and two scroll
    // numbers are passed; HighScore gets the type, even when empty, and the best-score scroll;
    // DailyChallenge gets only the statistics scroll.
    hub.SendWinScreenAction("continue", GameMode::Tutorial, "x", 1, 2);
    hub.SendWinScreenAction("continue", GameMode::HighScore, "", 3, 4);
    hub.SendWinScreenAction("continue", GameMode::DailyChallenge, "", 3, 4);
    // Here an empty type is left out, unlike in the action event above, so these two calls differ
    // only in the type key.
    hub.SendWinScreenShown(120, GameMode::HighScore, "");
    hub.SendWinScreenShown(120, GameMode::HighScore, "best");
    EXPECT_EQ(sink.Keys(0), (Keys{"action", "mode"}));
    EXPECT_EQ(sink.Keys(1), (Keys{"action", "mode", "type", "best_score_scroll"}));
    EXPECT_EQ(sink.Keys(2), (Keys{"action", "mode", "statistic_scroll"}));
    EXPECT_EQ(sink.Keys(3), (Keys{"score", "mode"}));
    EXPECT_EQ(sink.Keys(4), (Keys{"score", "mode", "type"}));
    EXPECT_EQ(std::get<std::string>(*sink.Events[3].Find("score")), "120");
}

TEST_F(HubTest, BoosterAndCoinEventGuards) {
    current = Game(GameMode::Random);
    hub.SendHintUse("hint", 1);
    // Game() sets no difficulty, and a null from Find means the key is absent, not present with an
    // empty value.
    EXPECT_EQ(Last().Find("difficulty"), nullptr);
    // The hub asks for the current game at each send, so changing the fixture's copy is enough.
    // Hard is sent as 3, and Expert in the table further down as 4.
    current->Difficulty = Session::DifficultGame::Hard;
    hub.SendHintUse("hint", 0);
    EXPECT_EQ(Param<std::int32_t>("difficulty"), 3);
    EXPECT_EQ(Param<std::string>("result"), "0");
    sink.Events.clear();
    // An amount of 0, or of -1 for the reward, sends no event at all. The clear above makes the
    // empty check speak for just these four calls.
    hub.SendHintAdd("undo", 0, GotHintReason::ad, true);
    hub.SendGotGameCoins(0, GotCurrencyType::inapp);
    hub.SendGotRewardCoins(-1);
    hub.SendSpendGameCoins(0, "joker");
    EXPECT_TRUE(sink.Events.empty());
    // With the game-screen flag true and a game current, the level, category and content type are
    // added. A similar call with false in the table below gets only the first four keys.
    hub.SendHintAdd("undo", 2, GotHintReason::cross_promo, true);
    EXPECT_EQ(sink.Keys(0),
              (Keys{"type", "volume", "game_number_open", "reason", "content_id", "category", "content_type"}));
    EXPECT_EQ(Param<std::string>("reason"), "cross_promo");
    hub.SendInappResult("pack_1", false, 1, "E1", "declined");
    EXPECT_EQ(Param<std::string>("response"), "failed");
    EXPECT_EQ(Param<std::string>("restore"), "1");
}

TEST_F(HubTest, TutorialNumberAndWinScreenCounters) {
    EXPECT_EQ(hub.OpenedWinScreensCount(), 0);
    EXPECT_EQ(hub.GetOpeningsNumberForTutorial(), 0);
    for (const char* id : {"win_screen", "win_screen", "endless_mode_win_screen_nhs", "tutorial"}) {
        openings.IncreaseOpeningsNumberForScreen(id);
    }
    // A screen's count starts at 1, so win_screen is now at 3, endless_mode_win_screen_nhs at 2
    // and the other four win screens at 1: 3 + 2 + 4 - 6 = 3. The tutorial is not in that sum and
    // gives 2 - 1 = 1.
    EXPECT_EQ(hub.OpenedWinScreensCount(), 3);
    EXPECT_EQ(hub.GetOpeningsNumberForTutorial(), 1);
    analytics.Counters.Session = 5;
    hub.SendTutorialDisplay("first_launch", "tutorial_step_1");
    EXPECT_EQ(sink.Keys(0), (Keys{"session_id", "type", "placement", "screen", "number"}));
    EXPECT_EQ(Param<std::int32_t>("session_id"), 5);
    EXPECT_EQ(Param<std::int32_t>("number"), 1);
}

TEST_F(HubTest, ScreenBoosterAndCoinEventsSendTheirNamesAndParameters) {
    analytics.Counters.Session = 4;
    coins.Balance = 250;
    // Changes one field of the bound services in place. A new Bind replaces the whole struct, so a
    // partly filled one would unbind the rest.
    hub.Services().Coins = &coins;
    // The counts set here reappear in the cases: three tutorial openings give number=3, two starts
    // give game_number_open=2 and one finish gives game_number_complete=1.
    for (const char* id : {"tutorial", "tutorial", "tutorial"}) openings.IncreaseOpeningsNumberForScreen(id);
    starts.IncreasesStartCount();
    starts.IncreasesStartCount();
    finished.IncreaseFinishedCount();
    struct Case {
        const char* label;
        std::function<void()> send;
        const char* name;
        std::vector<std::string> params;
    };
    const Case cases[] = {
        {"screen display",
         [&] { hub.SendScreenDisplay("shop", std::string("main_screen")); },
         "g_screen",
         {"screen=\"shop\"", "placement=\"main_screen\""}},
        {"screen action off the game screen",
         [&] { hub.SendScreenAction("settings", "done"); },
         "g_screen_action",
         {"action=\"done\"", "placement=\"settings\""}},
        {"screen action on the game screen",
         [&] {
             // The loop clears current before each case, so a case that reports on the current
             // game has to set it inside its own send.
             current = Game(GameMode::Random);
             hub.SendScreenAction("game_screen", "undo");
         },
         "g_screen_action",
         {"action=\"undo\"", "placement=\"game_screen\"", "content_id=42", "game_number_open=2",
          "game_number_complete=1", "category=\"Draw3\"", "content_type=\"standard\"", "mode=\"Random\""}},
        {"offer action",
         [&] { hub.SendScreenActionOffer("starter_pack", "buy_item", "pack_3"); },
         "g_screen_action",
         {"action=\"buy_item\"", "placement=\"starter_pack\"", "type=\"pack_3\""}},
        {"customization action",
         [&] { hub.SendScreenActionCustomization("customize", "style_4", "card_back"); },
         "g_screen_action",
         {"action=\"style_4\"", "mode_id=\"card_back\"", "placement=\"customize\""}},
        {"waste trigger",
         [&] { hub.SendScreenActionWasteTrigger(Game(GameMode::DailyChallenge)); },
         "g_screen_action",
         {"action=\"waste\"", "placement=\"game_screen\"", "content_id=42", "game_number_open=2",
          "game_number_complete=1", "category=\"Draw3\"", "mode=\"Daily\"", "content_type=\"standard\""}},
        {"alert display",
         [&] { hub.SendAlertDisplay("no_moves", "game_screen"); },
         "g_alert_display",
         {"placement=\"game_screen\"", "type=\"no_moves\""}},
        {"alert action",
         [&] { hub.SendAlertAction("no_moves", "restart_this_game"); },
         "g_alert_action",
         {"action=\"restart_this_game\"", "type=\"no_moves\""}},
        {"settings display", [&] { hub.SendSettingsDisplay(); }, "g_settings_display", {}},
        {"settings action", [&] { hub.SendSettingsAction("vegas_on"); }, "g_settings_action", {"action=\"vegas_on\""}},
        {"sub screen action",
         [&] { hub.SendSubScreenAction("about", "simpleMenu_terms"); },
         "sub_screen_action",
         {"placement=\"about\"", "action=\"simpleMenu_terms\""}},
        {"sub screen result",
         [&] { hub.SendSubScreenResult("about", "restore", "failed"); },
         "sub_screen_result",
         {"placement=\"about\"", "action=\"restore\"", "response=\"failed\""}},
        {"win screen shown",
         [&] { hub.SendWinScreenShown(1250, GameMode::LiveOps, "ignored"); },
         "g_win_screen_shown",
         {"score=\"1250\"", "mode=\"Event\""}},
        {"win screen action of a level mode",
         [&] { hub.SendWinScreenAction("see_all", GameMode::Bramble, "ignored", 7, 3); },
         "g_win_screen_action",
         {"action=\"see_all\"", "mode=\"bramble_run\"", "statistic_scroll=\"3\""}},
        {"win screen action of a high-score run",
         [&] { hub.SendWinScreenAction("new_game", GameMode::HighScore, "weekly", 7, 3); },
         "g_win_screen_action",
         {"action=\"new_game\"", "mode=\"Random\"", "type=\"weekly\"", "best_score_scroll=\"7\""}},
        {"tutorial display",
         [&] { hub.SendTutorialDisplay("first_launch", "tutorial_step_2"); },
         "g_tutorial_display",
         {"session_id=4", "type=\"main\"", "placement=\"first_launch\"", "screen=\"tutorial_step_2\"", "number=3"}},
        {"tutorial action",
         [&] { hub.SendTutorialAction("boosters", "tutorial", "game_screen", "skip"); },
         "g_tutorial_action",
         {"session_id=4", "type=\"boosters\"", "placement=\"game_screen\"", "screen=\"tutorial\"", "action=\"skip\"",
          "number=3"}},
        {"tutorial finish",
         [&] { hub.SendTutorialFinish("game_screen"); },
         "g_tutorial_finish",
         {"type=\"main\"", "session_id=4", "placement=\"game_screen\"", "number=3"}},
        {"variables tutorial display",
         [&] { hub.SendTutorialVariables2Display("settings"); },
         "g_tutorial_display",
         {"type=\"variables\"", "placement=\"settings\"", "screen=\"\"", "number=\"\""}},
        {"variables tutorial finish",
         [&] { hub.SendTutorialVariables2Finish("settings"); },
         "g_tutorial_finish",
         {"type=\"variables\"", "placement=\"settings\"", "number=\"\""}},
        {"hint use",
         [&] {
             current = Game(GameMode::Random);
             current->Difficulty = Session::DifficultGame::Expert;
             hub.SendHintUse("joker", 1);
         },
         "g_hint_use",
         {"content_id=42", "category=\"Draw3\"", "content_type=\"standard\"", "type=\"joker\"", "game_number_open=2",
          "result=\"1\"", "difficulty=4"}},
        {"face-up hint use",
         [&] {
             // Column id 5 is reported as tap_column_number 2, so the id is not the number sent,
             // while the count of 3 cards goes out unchanged.
             current = Game(GameMode::Random);
             hub.SendHintUseFaceUp(5, 3);
         },
         "g_hint_use",
         {"content_id=42", "category=\"Draw3\"", "content_type=\"standard\"", "type=\"face_up\"", "game_number_open=2",
          "result=\"1\"", "tap_column_number=2", "tap_cards_count=3"}},
        {"hint gain off the game screen",
         [&] { hub.SendHintAdd("hint", 3, GotHintReason::config, false); },
         "g_hint_add",
         {"type=\"hint\"", "volume=\"3\"", "game_number_open=2", "reason=\"config\""}},
        {"coins got",
         [&] { hub.SendGotGameCoins(40, GotCurrencyType::game_finish); },
         "got_game_currency",
         {"coins_get=40L", "coins_volume=250L", "player_type=\"not_paid\"", "type=\"game_finish\""}},
        {"reward coins",
         [&] { hub.SendGotRewardCoins(80); },
         "got_game_currency_rewarded",
         {"coins_get=80L", "coins_volume=250L"}},
        {"coins spent",
         [&] { hub.SendSpendGameCoins(30, "aces"); },
         "spent_game_currency",
         {"coins_spent=30L", "coins_volume=250L", "type=\"aces\""}},
        {"purchase",
         [&] { hub.SendInappResult("coins_1", true, 0, "", ""); },
         "inapp_screen_result",
         {"type=\"coins_1\"", "response=\"success\"", "restore=\"0\"", "error_code=\"\"", "error_message=\"\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        sink.Events.clear();
        current.reset();
        c.send();
        ASSERT_EQ(sink.Events.size(), 1u);
        EXPECT_EQ(Last().Name, c.name);
        EXPECT_EQ(Rendered(Last()), c.params);
    }
    sink.Events.clear();
    // SendLandscape discards its argument and sends nothing, so it cannot sit in the table, where
    // each case must record one event.
    hub.SendLandscape("game_screen");
    EXPECT_TRUE(sink.Events.empty());
}

TEST(AnalyticsVocabulary, BoosterTutorialScreenByStep) {
    // Steps 0 to 2 have a screen; the numbers just outside on both sides, -1 and 3, give an empty
    // text.
    const std::pair<std::int32_t, std::string> cases[] = {
        {0, "tutorial_step_joker"}, {1, "tutorial_step_aces"}, {2, "tutorial_step_faceup"}, {3, ""}, {-1, ""}};
    for (const auto& [number, screen] : cases) {
        EXPECT_EQ(TutorialBoosterScreen::GetScreenByNumber(number), screen) << number;
    }
}

}  // namespace
}  // namespace Harrowdeck::Events
