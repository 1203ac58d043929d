// Frames of the card table in the whole app, headless, as the executable runs
// it (bench/app/app_launch.h): the composition root, the menus, the banner,
// live-ops and events loaded and kept across the scene loads, the table
// opened from the menu's New Game and played. Each benchmark times frames
// (the world's frame and its draw list, not the rasterising) back to back;
// the CPU column counts every thread of the process. Each run opens the
// whole app anew (seconds), so the iteration counts are fixed.
//
// - BM_AppStillFrame: the table in play (a move made, the clock running) with
//   nothing else happening; counter `changed`, the share of frames that showed
//   anything new (the clock's label once a second).
// - BM_AppDragFrame: a card held; each pointer move and its frame.
// - BM_AppDealFrame: the frames of a new deal's cards flying out, deal after
//   deal (the table scene loaded again, outside the time); `frames_per_deal`.
// - BM_AppSpiderDealFrame / BM_AppSpiderDragFrame: the same on a two-deck
//   Spider table; counter `cards`, the table's card views (104).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench/app/app_launch.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/session/app/session_root.h"

namespace {

namespace fs = std::filesystem;
using Harrowdeck::App::GameSceneContext;
using Harrowdeck::App::HarrowdeckSceneManager;
using Kind = Engine::Input::InputEvent::Kind;

constexpr int Width = 1080, Height = 1920;

enum class Rules { Klondike, Spider };

// The app over a data folder of its own, past the tutorial, at a dealt table.
class AppTable {
public:
    explicit AppTable(Rules rules)
        : _folder(fs::temp_directory_path() / ("hd_app_table_bench_" + std::to_string(::getpid()))) {
        fs::remove_all(_folder);
        Engine::Screen::SetSize(Width, Height);
        {
            // The first launch plays the tutorial; marked done, the next one opens the menu.
            Bench::AppLaunch first(_folder, Width, Height, Bench::Ads::AnsweredAtOnce);
            first.RunUntil([] {
                auto* root = Harrowdeck::App::ProjectContextHarrowdeck::Instance();
                return root && root->SecondPhaseDone();
            });
            Harrowdeck::App::ProjectContextHarrowdeck::Instance()->SessionServices()->Tutorial.FinishTutorial();
        }
        // The game's start waits for its interstitial to close.
        _app.emplace(_folder, Width, Height, Bench::Ads::AnsweredAtOnce);
        Engine::Input::AttachFrames(*_app->world);
        if (!_app->RunUntil([] { return HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene); }))
            throw std::runtime_error("the menu scene was not reached");
        _app->RunUntil([] { return false; }, 1.0);  // the menu settles
        if (rules == Rules::Spider) {
            // The app plays Klondike; the same scene over the two-deck Spider rules.
            Harrowdeck::App::GameSceneSettings spider;
            spider.RulesFile = fs::path(HD_SOURCE_DIR) / "data/rules/spider_4suits.json";
            spider.ArtDir = fs::path(HD_BUILD_DIR) / "data/art";
            spider.Decks = 2;
            spider.Seed = 20261231;
            GameSceneContext::Register(spider);
        }
        auto* menu = Harrowdeck::App::MenuSceneContext::Current();
        if (!menu) throw std::runtime_error("no menu scene");
        menu->StartNewGame(Harrowdeck::Core::GameMode::Random, "main_screen_new_game");
        Settle();
    }
    ~AppTable() {
        _app.reset();
        fs::remove_all(_folder);
    }

    void Frame() { _app->Frame(); }
    [[nodiscard]] bool FrameChanged() {
        const bool changed = !_app->renderer.Signature().SameAs(_last);
        _last = _app->renderer.Signature();
        return changed;
    }
    [[nodiscard]] static GameSceneContext& Scene() { return *GameSceneContext::Current(); }
    // What keeps the table from rest, or null when it rests.
    [[nodiscard]] static const char* BusyWith() {
        auto* scene = GameSceneContext::Current();
        if (!scene) return "no table scene";
        if (!scene->Running()) return "the game has not started";
        auto& table = *scene->GameController();
        if (table.CardsMover().IsAnimating) return "cards are animating";
        if (table.Runner().IsRunning()) return "the command runner runs";
        if (table.AutoFoundationStarted()) return "auto-solve runs";
        for (const auto& view : table.Table().Cards())
            if (view->IsMoving) return "a card is moving";
        return nullptr;
    }
    [[nodiscard]] static bool Busy() { return BusyWith() != nullptr; }
    // At the app's pace until the table's game runs and its cards rest.
    void Settle() {
        if (!_app->RunUntil([] { return !Busy(); })) {
            std::string why = std::string("the table did not settle: ") + BusyWith();
            if (auto* scene = GameSceneContext::Current(); scene && !scene->Steps().empty())
                why += " (last start step: " + scene->Steps().back() + ")";
            throw std::runtime_error(why);
        }
        _app->RunUntil([] { return false; }, 0.3);
    }
    // The table scene loaded again (a new deal), to its cards' first flight.
    void Deal() {
        Engine::SceneManager::LoadScene(GameSceneContext::SceneName);
        if (!_app->RunUntil([] { return GameSceneContext::Current() && GameSceneContext::Current()->Running(); }))
            throw std::runtime_error("the new deal did not start");
    }
    void Pointer(Kind kind, Engine::Vector2 at) {
        Engine::Input::InputEvent e;
        e.kind = kind;
        e.position = at;
        Engine::Input::Current().Inject(e);
    }
    [[nodiscard]] static Engine::Vector2 ScreenOf(Harrowdeck::Core::Vector3 world) {
        const auto p = Scene().Camera()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    [[nodiscard]] static Engine::Vector2 TopCardOf(const Harrowdeck::Core::ICardsColumn& pile) {
        return ScreenOf(Scene().GameController()->Table().ViewOf(pile.TopCard())->Position());
    }
    // Taps the tableaux' top cards until one moves and the game's clock runs; whether it does.
    bool MakeAMove() {
        for (const auto* pile : Scene().Game()->Tableaux()) {
            if (pile->TopCard() == nullptr) continue;
            const Engine::Vector2 at = TopCardOf(*pile);
            Pointer(Kind::MouseDown, at);
            Frame();
            Pointer(Kind::MouseUp, at);
            Settle();
            if (Scene().Game()->State() == Harrowdeck::Core::GameState::InProgress) return true;
        }
        return false;
    }
    // Presses on the last tableau's top card (one frame); where.
    Engine::Vector2 Grab() {
        const Engine::Vector2 at = TopCardOf(*Scene().Game()->Tableaux().back());
        Pointer(Kind::MouseDown, at);
        Frame();
        return at;
    }
    [[nodiscard]] static double CardViews() {
        return static_cast<double>(Scene().GameController()->Table().Cards().size());
    }

private:
    fs::path _folder;
    Harrowdeck::Core::Data::Testing::PreferencesSandbox _prefs;
    std::optional<Bench::AppLaunch> _app;
    Engine::FrameSignature _last;
};

// The app at a dealt table, or null with the benchmark skipped and the reason given.
std::unique_ptr<AppTable> OpenTable(benchmark::State& state, Rules rules) {
    try {
        return std::make_unique<AppTable>(rules);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void BM_AppStillFrame(benchmark::State& state) {
    const auto opened = OpenTable(state, Rules::Klondike);
    if (!opened) return;
    AppTable& table = *opened;
    const bool clock = table.MakeAMove();
    double changed = 0;
    for (auto _ : state) {
        table.Frame();
        changed += table.FrameChanged();
    }
    state.counters["changed"] = benchmark::Counter(changed, benchmark::Counter::kAvgIterations);
    state.counters["clock_running"] = clock;
}
BENCHMARK(BM_AppStillFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void DragFrames(benchmark::State& state, Rules rules) {
    const auto opened = OpenTable(state, rules);
    if (!opened) return;
    AppTable& table = *opened;
    const Engine::Vector2 from = table.Grab();
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 300 ? 0 : dx + 7;
        table.Pointer(Kind::MouseMove, {from.x + dx, from.y - dx});
        table.Frame();
    }
    if (!AppTable::Scene().GameController()->HasDrag()) state.SkipWithError("no drag in progress");
    state.counters["cards"] = AppTable::CardViews();
}

void BM_AppDragFrame(benchmark::State& state) {
    DragFrames(state, Rules::Klondike);
}
BENCHMARK(BM_AppDragFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_AppSpiderDragFrame(benchmark::State& state) {
    DragFrames(state, Rules::Spider);
}
BENCHMARK(BM_AppSpiderDragFrame)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void DealFrames(benchmark::State& state, Rules rules) {
    const auto opened = OpenTable(state, rules);
    if (!opened) return;
    AppTable& table = *opened;
    table.Deal();
    double deals = 1;
    for (auto _ : state) {
        if (!AppTable::Busy()) {
            state.PauseTiming();
            table.Deal();
            deals += 1;
            state.ResumeTiming();
        }
        table.Frame();
    }
    state.counters["frames_per_deal"] = static_cast<double>(state.iterations()) / deals;
    state.counters["cards"] = AppTable::CardViews();
}

void BM_AppDealFrame(benchmark::State& state) {
    DealFrames(state, Rules::Klondike);
}
BENCHMARK(BM_AppDealFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_AppSpiderDealFrame(benchmark::State& state) {
    DealFrames(state, Rules::Spider);
}
BENCHMARK(BM_AppSpiderDealFrame)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
