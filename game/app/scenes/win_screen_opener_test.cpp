// The win screen in the whole app: a deal played to its end by auto-solve
// shows the classic win screen with that game's score, moves, time and
// statistics in the app's real texts; its buttons, pressed by injected
// pointer events, deal a new game or the same deal again. Screenshots of
// the win screen and its action sheet go to build/<config>/game/app/screenshots/.

#include "game/app/scenes/win_screen_opener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/testing/win_app.h"
#include "game/menus/sheets/action_sheet_vc.h"
#include "game/menus/statistics/statistics_format.h"
#include "game/menus/win/endless_mode_win_screen_vc.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/menus/win/win_screen_rate_us.h"
#include "game/menus/win/win_screen_vc.h"
#include "game/rules/model/stats_controller.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/stats_panels.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/widgets/numbers_formatter.h"
#include "sdk/core/project_context.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::App {
namespace {

using Core::ICardsColumn;

class WinScreenAppTest : public Testing::WinApp {
protected:
    // Lays a won position on deal `seed` and taps its last open ten: auto-solve ends the game
    // and the win screen comes in.
    void Solve(std::uint64_t seed) {
        OpenTable(Klondike(seed));
        SolveTable();
    }
    Menus::WinScreenVc& WinBySolving(std::uint64_t seed) {
        Solve(seed);
        return Entered();
    }
    // The classic win screen once its entrance has ended.
    Menus::WinScreenVc& Entered() {
        auto* classic = dynamic_cast<Menus::WinScreenVc*>(&EnteredWindow());
        EXPECT_NE(classic, nullptr) << "a random deal shows the classic win screen";
        return *classic;
    }

    static Session::GamesManager& Manager() {
        return *Quillfern::Core::ProjectContext::GetInstance<Session::GamesManager>();
    }
    // The cards of every pile, bottom to top.
    std::string Layout() const {
        std::string text;
        for (const ICardsColumn* column : Game().ColumnProvider->GetColumns()) {
            text += std::to_string(column->Id()) + ":";
            for (const Core::Card* card : column->Cards()) text += std::to_string(card->GetSerializedData()) + ",";
            text += ";";
        }
        return text;
    }
    static Scripts::Klondike::Statistics::StatsController& Stats() {
        return *Quillfern::Core::ProjectContext::GetInstance<Scripts::Klondike::Statistics::StatsController>();
    }
};

TEST_F(WinScreenAppTest, AWonDealShowsItsResultsAndNewDealDealsANewGame) {
    StartApp();
    Solve(7);
    // The table's picture flies from the middle into its frame, which shows again when it lands.
    auto* frame = Engine::FindPartObject(*Opener().Window(), "GameViewBorder");
    ASSERT_NE(frame, nullptr);
    // The fade-in (0.9 s with the overlay's own fade) and the fly-in's wait (1 s), then half of its move.
    pump.StepFor(2.4);
    EXPECT_FALSE(frame->ActiveSelf()) << "the frame waits while its picture flies";
    Shoot("win_screen_fly_in_phone-portrait_en");
    auto& window = Entered();
    EXPECT_TRUE(frame->ActiveSelf());
    const auto& stats = Game().Stats;
    const auto record = Stats().GetStats(Core::DrawMode::Draw1);
    EXPECT_EQ(record.Wins, 1) << "the won game is in the statistics";
    EXPECT_EQ(record.TotalGames, 1);
    EXPECT_EQ(TextOf(window, "ScoreText"), Widgets::NumbersFormatter::GetFormattedNumber(stats.Score));
    EXPECT_EQ(TextOf(window, "MovesText"), std::to_string(stats.MovesCount));
    EXPECT_EQ(TextOf(window, "TimeText"), Menus::BestTimeText(stats.TimeInSeconds));
    EXPECT_EQ(TextOf(window, "BestTimeText"), Menus::BestTimeText(record.BestTime));
    // The first win is the best score so far; the texts are the app's English ones.
    EXPECT_EQ(TextOf(window, "ScoreLabel"), "New best score!");
    EXPECT_EQ(TextOf(window, "DescriptionLabel"), "Standard, Draw 1");
    EXPECT_EQ(CaptionOf(window, "NewGameButton"), "New Game");

    Press(window, "NewGameButton");
    auto* sheet = window.ActionSheet();
    ASSERT_NE(sheet, nullptr);
    pump.StepFor(0.5);
    EXPECT_EQ(CaptionOf(*sheet, "StartNewGameButton"), "New deal");
    auto* before = Scene();
    Press(*sheet, "StartNewGameButton");
    ASSERT_TRUE(pump.StepUntil([&] { return Scene() && Scene() != before && Scene()->GameController(); }, 120));
    Settle();
    // The games manager's new random game, dealt and waiting for its first move.
    EXPECT_EQ(Manager().Game().get(), Scene()->Game());
    EXPECT_EQ(Scene()->Game()->GameStartPlacement, "winscreen_new");
    EXPECT_EQ(Game().State(), Core::GameState::Start);
    for (const ICardsColumn* f : Game().Foundations()) EXPECT_EQ(f->CardsCount(), 0);
    EXPECT_EQ(Opener().Window(), nullptr) << "the new table has no win screen over it";
}

// The picture shows card faces, more than two cards' worth: the kings of a won table, taken as the win
// animation opened and before it flew the cards off (a picture taken when the screen opens shows the
// felt alone, with the flown cards squared on the stock's place), or the open cards of a table left unwon.
void ExpectCardFacesIn(const std::shared_ptr<const Engine::Texture>& picture) {
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->PixelsResident());
    int faces = 0;
    for (int y = 0; y < picture->Height(); ++y) {
        for (int x = 0; x < picture->Width(); ++x) {
            const auto p = picture->GetPixel(x, y);
            if (p.r > 240 && p.g > 240 && p.b > 240) ++faces;
        }
    }
    // A card is at least a tenth of the picture wide and 1.4 times as high; four faces show more than
    // two such cards' worth of white (the felt alone shows none, one card on the stock's place one).
    const int card = picture->Width() / 10 * picture->Width() * 14 / 100;
    EXPECT_GT(faces, 2 * card) << "the picture shows " << faces << " white pixels, a card has about " << card;
}

TEST_F(WinScreenAppTest, ThePictureShowsTheWonTableWithItsCardsHome) {
    StartApp();
    Solve(7);
    ExpectCardFacesIn(Entered().Settings().Picture);
}

// The win screen's picture is the won table as it lies, without the win animation's effects: the same deal
// won under the new animation (its glows over the waste and the cards start with it) pictures the same table
// as under the old one, which has none; on a phone and a tablet.
class WinScreenPicture : public WinScreenAppTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WinScreenPicture, TheWonTablesPictureShowsNoneOfTheWinAnimationsGlows) {
    UseProfile(GetParam());
    Quillfern::Core::ScreenUtils::Reset();
    Resize(Engine::Screen::Width(), Engine::Screen::Height());
    StartApp();
    auto animations = Quillfern::Core::ProjectContext::GetInstance<Scripts::GameView::AnimationNewProvider>();
    ASSERT_NE(animations, nullptr);
    std::shared_ptr<const Engine::Texture> pictures[2];
    for (const bool glows : {false, true}) {
        animations->Init("4.0.1", std::string(glows ? "1,1,1,1,1,1" : "1,1,0,1,1,1"));
        pictures[glows] = WinBySolving(20261227).Settings().Picture;
        ASSERT_NE(pictures[glows], nullptr);
    }
    const auto& plain = *pictures[0];
    const auto& glowing = *pictures[1];
    ASSERT_EQ(plain.Width(), glowing.Width());
    ASSERT_EQ(plain.Height(), glowing.Height());
    std::string error;
    EXPECT_TRUE(glowing.WritePng((std::filesystem::path(HD_BUILD_DIR) / "game/app/screenshots" /
                                  ("win_picture_" + std::string(GetParam()) + ".png"))
                                     .string(),
                                 error))
        << error;
    int differing = 0;
    for (int y = 0; y < plain.Height(); ++y)
        for (int x = 0; x < plain.Width(); ++x) {
            const auto a = plain.GetPixel(x, y), b = glowing.GetPixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++differing;
        }
    EXPECT_LT(differing, plain.Width() * plain.Height() / 500)
        << differing << " of the picture's pixels differ from the table's under the old animation";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, WinScreenPicture, ::testing::Values("phone-portrait", "tablet-landscape"),
                         [](const auto& info) { return std::string(info.param[0] == 'p' ? "Phone" : "Tablet"); });

// The win screen is the scene's current screen, its opening is reported and counts as a solved game (what
// the game-screen interstitial's minimum of solved games reads), and the table's cards and piles are hidden.
TEST_F(WinScreenAppTest, TheWinScreenIsReportedCountedAsSolvedAndHidesTheCardsAndPiles) {
    StartApp();
    auto hub = Quillfern::Core::ProjectContext::GetInstance<Events::EventManagerHarrowdeck>();
    ASSERT_NE(hub, nullptr);
    const int solvedBefore = hub->OpenedWinScreensCount();
    WinBySolving(7);
    EXPECT_EQ(hub->OpenedWinScreensCount(), solvedBefore + 1);
    EXPECT_EQ(Quillfern::Core::ProjectContext::GetInstance<Session::IWindowsInfoProvider>()->CurrentScreenId(),
              Menus::WinScreenVc::WinScreenId);
    Sdk->WaitIdle();
    int reported = 0;
    for (const auto& [name, json] : Events())
        if (name == "g_screen" && json.find("\"screen\":\"win_screen\"") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 1);
    auto& table = Scene()->GameController()->Table();
    EXPECT_FALSE(table.Root().ActiveInHierarchy());
    for (const auto& column : table.Columns()) EXPECT_FALSE(column->Object().ActiveSelf());
}

TEST_F(WinScreenAppTest, LeavingTheTableDuringTheWhiteFadeOpensNoWinScreenAfterIt) {
    StartApp();
    OpenTable(Klondike(7));
    Opener().ShowWinScreen();
    // The white overlay outlives the scene: its fade ends over the next one, where no opener is left.
    LeaveRunningScene();
    pump.StepFor(1.5);
    EXPECT_EQ(GameSceneContext::Current(), nullptr);
}

TEST_F(WinScreenAppTest, ThisDealAgainDealsTheSameSeedAndMenuLeavesTheTable) {
    StartApp();
    auto& window = WinBySolving(11);
    Press(window, "NewGameButton");
    pump.StepFor(0.5);
    Press(*window.ActionSheet(), "RestartThisGameButton");
    auto* before = Scene();
    ASSERT_TRUE(pump.StepUntil([&] { return Scene() && Scene() != before && Scene()->GameController(); }, 120));
    Settle();
    // The games manager's restart of the won game, dealt from its seed.
    EXPECT_EQ(Scene()->Settings().Seed, 11u);
    EXPECT_EQ(Manager().Game().get(), Scene()->Game());
    EXPECT_EQ(Scene()->Game()->GameStartPlacement, "winscreen_restart");
    EXPECT_EQ(Game().State(), Core::GameState::Start);
    const std::string restarted = Layout();
    OpenTable(Klondike(11));
    EXPECT_EQ(Layout(), restarted) << "the restart deals another deal than seed 11";

    auto& again = WinBySolving(11);
    EXPECT_EQ(Stats().GetStats(Core::DrawMode::Draw1).Wins, 2);
    Press(again, "MainButton");
    ASSERT_TRUE(
        pump.StepUntil([&] { return HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene); }, 120))
        << "the menu was not opened";
}

// The rate prompt as the win flow sees it: what it was asked, in order.
class RatePromptDouble final : public Menus::IRatePrompt {
public:
    void RegisterSuccess() override { calls.push_back(windowOpen() ? "success after the window opened" : "success"); }
    bool ShowRateDialog(const std::string& placement) override {
        calls.push_back("dialog " + placement);
        return false;
    }
    std::function<bool()> windowOpen;
    std::vector<std::string> calls;
};

TEST_F(WinScreenAppTest, AWinCountsForTheRatePromptBeforeItsScreenOpensAndTheScreenAsksForTheDialog) {
    // The app hands the scene a rate prompt of its own: the double takes its place.
    auto prompt = std::make_shared<RatePromptDouble>();
    prompt->windowOpen = [this] { return Opener().Window() != nullptr; };
    StartApp();
    ASSERT_TRUE(GameSceneContext::AppServices().RatePrompt) << "the app gave the scene no rate prompt";
    auto services = GameSceneContext::AppServices();
    services.RatePrompt = prompt;
    GameSceneContext::SetAppServices(std::move(services));
    WinBySolving(5);
    EXPECT_EQ(prompt->calls, (std::vector<std::string>{"success", "dialog core"}));
}

struct Look {
    const char* profile;
    const char* language;
};

// The leftmost x on the screen's axis of the text's '-' and of its digits (none: the largest float).
std::pair<float, float> MinusAndDigitOnScreen(Engine::UI::Text& text) {
    constexpr float None = std::numeric_limits<float>::max();
    float minus = None, digit = None;
    const Engine::TextLayout* layout = text.Layout();
    if (!layout) return {minus, digit};
    const auto corners = static_cast<Engine::UI::RectTransform&>(text.GetTransform()).GetWorldCorners();
    // A mirrored text is drawn from its right edge.
    const float direction = corners[2].x < corners[0].x ? -1.0f : 1.0f;
    for (const auto& g : layout->Glyphs()) {
        const char32_t c = layout->PlainText()[g.charIndex];
        const float x = direction * g.x;
        if (c == U'-') minus = std::min(minus, x);
        // Western digits, or the Arabic-Indic ones a language using them draws.
        if ((c >= U'0' && c <= U'9') || (c >= U'\u0660' && c <= U'\u0669')) digit = std::min(digit, x);
    }
    return {minus, digit};
}

// A Vegas deal starts below zero; in Arabic the game screen's panel and, with a carried Vegas total, the
// win screen draw the minus before the digits ("-52", not "52-").
TEST_F(WinScreenAppTest, InArabicANegativeVegasScoreDrawsItsMinusBeforeItsDigits) {
    Language = "ar";
    StartApp();
    // A first launch starts in the tutorial: the next table is a random deal.
    Quillfern::Core::ProjectContext::GetInstance<Session::GameModeProvider>()->SetGameMode(Core::GameMode::Random);
    auto deal = Klondike(20261227);
    deal.ScoreMode = Core::ETypeScore::Vegas;
    OpenTable(deal);
    ASSERT_LT(Game().Stats.Score, 0) << "a Vegas deal starts below zero";
    GameScreen::StatsPanelBase* panel = nullptr;
    ASSERT_TRUE(pump.StepUntil(
        [&] {
            auto* screen = GameSceneUi::Current() ? GameSceneUi::Current()->GameScreen() : nullptr;
            panel = screen ? dynamic_cast<GameScreen::StatsPanelBase*>(screen->Stats()) : nullptr;
            return panel != nullptr;
        },
        600))
        << "the game screen shows no panel";
    auto* scorePart = Engine::FindDescendant(panel->Object().GetTransform(), GameScreen::StatsParts::Score);
    ASSERT_NE(scorePart, nullptr);
    auto* panelScore = scorePart->GetGameObject().GetComponent<Engine::UI::Text>().get();
    ASSERT_NE(panelScore, nullptr);
    // The panel writes the score as moves are made.
    PlayOneMove();
    ASSERT_LT(Game().Stats.Score, 0);
    ASSERT_NE(panelScore->GetText().find('-'), std::string::npos) << panelScore->GetText();
    Shoot("game_screen_vegas_phone-portrait_ar");
    {
        SCOPED_TRACE(panelScore->GetText());
        const auto [minus, digit] = MinusAndDigitOnScreen(*panelScore);
        ASSERT_LT(digit, std::numeric_limits<float>::max());
        EXPECT_LT(minus, digit);
    }

    // A carried total far below zero keeps the won deal's score negative.
    Game().Stats.Score -= 1000;
    SolveTable();
    auto& window = Entered();
    ASSERT_LT(window.Settings().Game->Stats.Score, 0);
    Shoot("win_screen_vegas_phone-portrait_ar");
    for (auto* text : Engine::FindParts<Engine::UI::Text>(window, "ScoreText")) {
        if (!text->GetGameObject().ActiveInHierarchy()) continue;
        SCOPED_TRACE(text->GetText());
        const auto [minus, digit] = MinusAndDigitOnScreen(*text);
        ASSERT_LT(digit, std::numeric_limits<float>::max());
        EXPECT_LT(minus, digit);
    }
}

class WinScreenLooks : public WinScreenAppTest, public ::testing::WithParamInterface<Look> {};

TEST_P(WinScreenLooks, TheWinScreenAndItsSheetOnTheScreen) {
    UseProfile(GetParam().profile);
    Quillfern::Core::ScreenUtils::Reset();  // the device kind is read once per app run
    Resize(Engine::Screen::Width(), Engine::Screen::Height());
    Language = GetParam().language;
    StartApp();
    auto& window = WinBySolving(20261227);
    const std::string name = std::string("win_screen_") + GetParam().profile + "_" + GetParam().language;
    Shoot(name);
    // Every part lies inside the screen's safe area.
    const auto safe = Engine::Screen::SafeArea();
    for (const char* part : {"ScoreLabel", "Statistics", "NewGameButton", "MainButton"}) {
        SCOPED_TRACE(part);
        const auto c = Engine::FindPart<Engine::UI::RectTransform>(window, part)->GetWorldCorners();
        EXPECT_GE(c[0].x, safe.x - 0.5f);
        EXPECT_GE(c[0].y, safe.y - 0.5f);
        EXPECT_LE(c[2].x, safe.x + safe.width + 0.5f);
        EXPECT_LE(c[2].y, safe.y + safe.height + 0.5f);
    }
    Press(window, "NewGameButton");
    pump.StepFor(0.5);
    Shoot(name + "_sheet");
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, WinScreenLooks,
                         ::testing::Values(Look{"phone-portrait", "en"}, Look{"phone-portrait", "ar"},
                                           Look{"tablet-landscape", "en"}, Look{"tablet-landscape", "ar"}),
                         [](const auto& info) {
                             return std::string(info.param.profile[0] == 'p' ? "Phone" : "Tablet") +
                                    info.param.language;
                         });

}  // namespace

namespace {

// The other modes' win screens: the game is started through the games
// manager (no menu button reaches these modes yet), won by auto-solve, and
// its win screen comes in over the table (a high-score run goes on to its
// next stage, where it is ended for the run's screen).
struct ModeCase {
    Core::GameMode mode;
    const char* name;
};

class WinScreenModesTest : public WinScreenAppTest {
protected:
    void StartMode(Core::GameMode mode) {
        auto games = Quillfern::Core::ProjectContext::GetInstance<Session::GamesManager>();
        ASSERT_NE(games, nullptr);
        auto* before = Scene();
        switch (mode) {
            case Core::GameMode::HighScore:
                games->StartNewHighScoreGame("test", Session::DifficultGame::None);
                break;
            case Core::GameMode::DailyChallenge:
                games->StartDaily({{2026, 3, 7}, false}, "test");
                break;
            default:
                games->Builder()
                    .For(mode)
                    .With(Core::DrawMode::Draw1)
                    .With(Core::ETypeScore::Standard)
                    .With(4242)
                    .WithGameStartPlacement("test")
                    .WithSaveKey("win_screen_modes_test");
                games->StartGame(Session::GamesManager::GamePtr(games->Builder().Create()));
                break;
        }
        ASSERT_TRUE(pump.StepUntil(
            [&] { return Scene() && Scene() != before && Scene()->GameController() && Scene()->Game(); }, 600))
            << "no table for the mode";
        Settle();
        ASSERT_EQ(Game().GameMode, mode);
    }
    // Wins the open table and waits until its win screen has come in and its popups are over.
    Menus::WinScreenVcBase& WinMode(Core::GameMode mode) {
        StartMode(mode);
        SolveTable();
        EXPECT_TRUE(pump.StepUntil([&] { return Opener().Window() && !Opener().Window()->IsAnimating(); }, 600));
        // The coins popup, when coins are on, ends with the coins in the balance widget.
        pump.StepFor(4);
        return *Opener().Window();
    }
};

struct ModeLook {
    ModeCase mode;
    const char* profile;
    const char* language;
};

class WinScreenModeLooks : public WinScreenModesTest, public ::testing::WithParamInterface<ModeLook> {};

TEST_P(WinScreenModeLooks, TheModesWinScreenOnTheScreen) {
    UseProfile(GetParam().profile);
    Quillfern::Core::ScreenUtils::Reset();
    Resize(Engine::Screen::Width(), Engine::Screen::Height());
    Language = GetParam().language;
    StartApp();
    auto& window = WinMode(GetParam().mode.mode);
    Shoot(std::string("win_screen_") + GetParam().mode.name + "_" + GetParam().profile + "_" + GetParam().language);
    const auto safe = Engine::Screen::SafeArea();
    for (const char* part : {"Statistics", "Stats", "NewGameButton", "ContinueButton", "BankView"}) {
        auto* rect = Engine::FindPart<Engine::UI::RectTransform>(window, part);
        if (!rect || !rect->GetGameObject().ActiveInHierarchy()) continue;
        SCOPED_TRACE(part);
        const auto c = rect->GetWorldCorners();
        EXPECT_GE(c[0].x, safe.x - 0.5f);
        EXPECT_GE(c[0].y, safe.y - 0.5f);
        EXPECT_LE(c[2].x, safe.x + safe.width + 0.5f);
        EXPECT_LE(c[2].y, safe.y + safe.height + 0.5f);
    }
}

std::vector<ModeLook> ModeLooks() {
    std::vector<ModeLook> looks;
    for (ModeCase mode :
         {ModeCase{Core::GameMode::HighScore, "highscore"}, ModeCase{Core::GameMode::DailyChallenge, "daily"},
          ModeCase{Core::GameMode::StoryBook, "event"}}) {
        for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
            for (const char* language : {"en", "ar"}) looks.push_back({mode, profile, language});
        }
    }
    return looks;
}

INSTANTIATE_TEST_SUITE_P(Modes, WinScreenModeLooks, ::testing::ValuesIn(ModeLooks()), [](const auto& info) {
    return std::string(info.param.mode.name) + (info.param.profile[0] == 'p' ? "Phone" : "Tablet") +
           info.param.language;
});

TEST_F(WinScreenModesTest, TheHighScoreScreensNewGameStartsANewRunInANewTable) {
    StartApp();
    auto& window = WinMode(Core::GameMode::HighScore);
    EXPECT_NE(dynamic_cast<Menus::EndlessModeWinScreenVcNHS*>(&window), nullptr);
    auto* before = Scene();
    Press(window, "NewGameButton");
    ASSERT_TRUE(pump.StepUntil([&] { return Scene() && Scene() != before && Scene()->GameController(); }, 600));
    Settle();
    EXPECT_EQ(Game().GameMode, Core::GameMode::HighScore);
    EXPECT_NE(Game().State(), Core::GameState::Finished) << "a new run is dealt";
    EXPECT_EQ(Opener().Window(), nullptr);
}

// The run's end screen comes over the stage the run ended on, with no win animation before it: its
// picture is that stage's table, its open cards showing.
TEST_F(WinScreenModesTest, TheRunsEndScreenPicturesTheStageItEndedOnWithItsCards) {
    StartApp();
    auto& window = WinMode(Core::GameMode::HighScore);
    ASSERT_NE(dynamic_cast<Menus::EndlessModeWinScreenVcNHS*>(&window), nullptr);
    ExpectCardFacesIn(window.Settings().Picture);
}

// The menu's first window is read (and reset) by the menu as it opens; the choice itself is pinned by the
// feature screens' own tests.
TEST_F(WinScreenModesTest, TheDailyAndEventScreensContinueToTheMenu) {
    StartApp();
    for (const auto mode : {Core::GameMode::DailyChallenge, Core::GameMode::StoryBook}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto& window = WinMode(mode);
        Press(window, "ContinueButton");
        ASSERT_TRUE(pump.StepUntil(
            [&] { return HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene); }, 600))
            << "the menu was not opened";
        pump.StepFor(1);
    }
}

// The screens follow the window's size: in a phone window smaller than the device's screen (as a desktop
// gives one), and in one larger, the live-ops screen's title, a sentence wider than the screen, wraps with
// every letter inside the window, and its statistics and Continue lie inside it too.
TEST_F(WinScreenModesTest, TheLiveOpsScreenFitsWindowsSmallerAndLargerThanThePhone) {
    UseProfile("phone-portrait");
    Quillfern::Core::ScreenUtils::Reset();
    const std::pair<int, int> sizes[] = {{425, 922}, {640, 1386}};
    Resize(sizes[0].first, sizes[0].second);
    StartApp();
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(width);
        Resize(width, height);
        auto& window = WinMode(Core::GameMode::LiveOps);
        Shoot("win_screen_liveops_phone-portrait_" + std::to_string(width));
        const auto frame = FrameArea();
        ASSERT_EQ(frame.width, static_cast<float>(width));
        for (const char* part : {"Statistics", "ContinueButton"}) {
            SCOPED_TRACE(part);
            const auto c = Engine::FindPart<Engine::UI::RectTransform>(window, part)->GetWorldCorners();
            EXPECT_GE(c[0].x, 0);
            EXPECT_LE(c[2].x, frame.width);
        }
        // The title's letters: the white pixels of the rows of its box, held against the window's edges.
        const auto c = Engine::FindPart<Engine::UI::RectTransform>(window, "Title")->GetWorldCorners();
        const auto shot = driver->Frames().Capture();
        int left = width, right = -1;
        const int top = std::max(height - 1 - static_cast<int>(c[2].y), 0);
        const int bottom = std::min(height - 1 - static_cast<int>(c[0].y), height);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x) {
                const auto p = shot->GetPixel(x, y);
                if (p.r > 235 && p.g > 235 && p.b > 235) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_GE(right, 0) << "no title on the screen";
        EXPECT_GE(left, 4) << "the title reaches the window's left edge";
        EXPECT_LT(right, width - 4) << "the title reaches the window's right edge";
        Press(window, "ContinueButton");
        ASSERT_TRUE(pump.StepUntil(
            [&] { return HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene); }, 600));
        pump.StepFor(1);
    }
}

}  // namespace
}  // namespace Harrowdeck::App
