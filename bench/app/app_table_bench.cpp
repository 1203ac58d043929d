// Frames of the card table in the whole app, headless, as the executable runs
// it (bench/app/app_launch.h): the composition root, the menus, the banner,
// live-ops and events loaded and kept across the scene loads, the table
// opened from the menu's New Game and played. Each benchmark times frames
// (the world's frame and its draw list, not the rasterising) back to back;
// the CPU column counts every thread of the process. Each run opens the
// whole app anew (seconds), so the iteration counts are fixed.
//
// - BM_AppStillFrame: the table in play (a move made, the clock running) with
//   nothing else happening, once the move's effects have played out; counter
//   `changed`, the share of frames that showed anything new (the clock's label
//   once a second).
// - BM_AppDragFrame: a card held; each pointer move and its frame.
//   Counters (here and for the still table): `items_made`, the UI graphics'
//   draw items made again a frame, and `parts_made`, the canvases' parts of
//   the draw list made again a frame (the others kept from the frame before).
// - BM_AppDealFrame: the frames of a new deal's cards flying out, deal after
//   deal (the table scene loaded again, outside the time); `frames_per_deal`.
// - BM_AppSpiderDealFrame / BM_AppSpiderDragFrame: the same on a two-deck
//   Spider table; counter `cards`, the table's card views (104).
// - BM_AppNewDealFromMenu: 30 new deals as a player makes them, at the app's
//   pace: from a game under way back to the menu, a click on New Game, frames
//   until the new table stands still, a move. The time is the click's to the
//   still table; counters: `response_ms`/`response_frames` (the click to the
//   first frame that shows anything new), `cpu_ms` (all threads, the click to
//   the still table), `work_cpu_ms` (the same without the frames of the fades
//   and of the cards' flight), `rss_first_mb`/`rss_last_mb` (resident after the
//   first and the last deal) and `peak_rss_mb` (the process's peak).

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "bench/app/app_launch.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/white_ui.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/session/app/session_root.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/windows/windows_manager.h"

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
    // Frames at the app's pace for `seconds`, the player doing nothing.
    void Rest(double seconds) {
        _app->RunUntil([] { return false; }, seconds);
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
        // No top card moves: the stock is turned.
        const Engine::Vector2 stock =
            ScreenOf(Scene().GameController()->Table().ColumnViewOf(Scene().Game()->FirstWaste())->Position());
        Pointer(Kind::MouseDown, stock);
        Frame();
        Pointer(Kind::MouseUp, stock);
        Settle();
        return Scene().Game()->State() == Harrowdeck::Core::GameState::InProgress;
    }
    // Presses on the last tableau's top card (one frame); where.
    Engine::Vector2 Grab() {
        const Engine::Vector2 at = TopCardOf(*Scene().Game()->Tableaux().back());
        Pointer(Kind::MouseDown, at);
        Frame();
        return at;
    }
    // The main menu window when it is the menu's shown top window.
    [[nodiscard]] static Harrowdeck::Menus::MainScreenViewController* MainMenu() {
        auto* menu = Harrowdeck::App::MenuSceneContext::Current();
        auto* windows = menu ? menu->Windows() : nullptr;
        auto* top = windows ? dynamic_cast<Harrowdeck::Menus::MainScreenViewController*>(windows->GetTop()) : nullptr;
        return top && top->IsShown() && top->IsSubscribed() ? top : nullptr;
    }
    // Back to the menu as the game screen's back button goes, until the menu takes taps.
    void BackToMenu() {
        auto navigator = Quillfern::Core::ProjectContext::GetInstance<Harrowdeck::Session::IMenuNavigator>();
        if (!navigator) throw std::runtime_error("no way back to the menu is bound");
        navigator->GoToMenu(std::nullopt, "game_screen");
        if (!_app->RunUntil([] {
                auto* overlay = Harrowdeck::App::WhiteUI::Instance();
                return MainMenu() != nullptr && (!overlay || !overlay->BlocksTouches());
            }))
            throw std::runtime_error("the main menu did not come back");
        _app->RunUntil([] { return false; }, 0.6);
    }
    // The middle of the main menu's New Game button on the screen.
    [[nodiscard]] static Engine::Vector2 NewGameButton() {
        auto* menu = MainMenu();
        auto* part = menu ? Engine::FindDescendant(menu->GetTransform(), "NewGameButton") : nullptr;
        if (!part) throw std::runtime_error("no New Game button");
        const auto c = static_cast<Engine::UI::RectTransform*>(part)->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    Bench::AppLaunch& App() { return *_app; }
    [[nodiscard]] static double CardViews() {
        return static_cast<double>(Scene().GameController()->Table().Cards().size());
    }

private:
    fs::path _folder;
    Harrowdeck::Core::Data::Testing::PreferencesSandbox _prefs;
    std::optional<Bench::AppLaunch> _app;
    Engine::FrameSignature _last;
};

// What the frames from its making on made again of the UI's draw items and of the canvases' parts.
class Remade {
public:
    void Report(benchmark::State& state) const {
        state.counters["items_made"] = benchmark::Counter(
            static_cast<double>(Engine::UI::Canvas::DrawItemsMade() - _items), benchmark::Counter::kAvgIterations);
        state.counters["parts_made"] = benchmark::Counter(static_cast<double>(Engine::UI::CanvasPartsMade() - _parts),
                                                          benchmark::Counter::kAvgIterations);
    }

private:
    long _items = Engine::UI::Canvas::DrawItemsMade();
    long _parts = Engine::UI::CanvasPartsMade();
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
    // The move's own effects (its particles, the score's floating labels) play out first.
    table.Rest(2.0);
    double changed = 0;
    const Remade remade;
    for (auto _ : state) {
        table.Frame();
        changed += table.FrameChanged();
    }
    remade.Report(state);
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
    const Remade remade;
    for (auto _ : state) {
        dx = dx > 300 ? 0 : dx + 7;
        table.Pointer(Kind::MouseMove, {from.x + dx, from.y - dx});
        table.Frame();
    }
    remade.Report(state);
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

// The process's CPU time of all threads, in milliseconds.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0;
}

// A frame of a new deal belongs to what is asked on the way, the overlay's fades and the cards'
// flight, or to the work around them (the click, the scene's load, the start's frame waits).
bool FadingOrDealing() {
    auto* overlay = Harrowdeck::App::WhiteUI::Instance();
    if (overlay && overlay->Alpha() > 0.0f && overlay->Alpha() < 1.0f) return true;
    auto* scene = GameSceneContext::Current();
    return scene && scene->Running() && AppTable::Busy();
}

void BM_AppNewDealFromMenu(benchmark::State& state) {
    const auto opened = OpenTable(state, Rules::Klondike);
    if (!opened) return;
    AppTable& table = *opened;
    Bench::AppLaunch& app = table.App();
    if (!table.MakeAMove()) {
        state.SkipWithError("no move on the first table");
        return;
    }
    double responseMs = 0, responseFrames = 0, cpuMs = 0, workCpuMs = 0, rssFirst = 0;
    int deals = 0;
    for (auto _ : state) {
        table.BackToMenu();
        const Engine::Vector2 at = AppTable::NewGameButton();
        (void)table.FrameChanged();
        table.Pointer(Kind::MouseDown, at);
        app.Frame();
        (void)table.FrameChanged();
        table.Pointer(Kind::MouseUp, at);
        const auto clicked = Bench::AppLaunch::Clock::now();
        const double cpu0 = ProcessCpuMs();
        int frames = 0;
        bool responded = false;
        // A frame counts as the fades' or the flight's when one ran as it began.
        double frameStartCpu = cpu0;
        bool animating = FadingOrDealing();
        const bool still = app.RunUntil([&] {
            ++frames;
            const double frameEndCpu = ProcessCpuMs();
            if (!animating) workCpuMs += frameEndCpu - frameStartCpu;
            frameStartCpu = frameEndCpu;
            animating = FadingOrDealing();
            if (!responded && table.FrameChanged()) {
                responded = true;
                responseFrames += frames;
                responseMs +=
                    std::chrono::duration<double, std::milli>(Bench::AppLaunch::Clock::now() - clicked).count();
            }
            auto* scene = GameSceneContext::Current();
            auto* overlay = Harrowdeck::App::WhiteUI::Instance();
            return scene && scene->Running() && !AppTable::Busy() && (!overlay || overlay->Alpha() == 0.0f);
        });
        if (!still) {
            state.SkipWithError("the new deal did not come to rest");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Bench::AppLaunch::Clock::now() - clicked).count());
        cpuMs += ProcessCpuMs() - cpu0;
        ++deals;
        if (deals == 1) rssFirst = StatusMb("VmRSS");
        if (!table.MakeAMove()) {
            state.SkipWithError("no move on a new table");
            return;
        }
    }
    state.counters["response_ms"] = responseMs / deals;
    state.counters["response_frames"] = responseFrames / deals;
    state.counters["cpu_ms"] = cpuMs / deals;
    state.counters["work_cpu_ms"] = workCpuMs / deals;
    state.counters["rss_first_mb"] = rssFirst;
    state.counters["rss_last_mb"] = StatusMb("VmRSS");
    state.counters["peak_rss_mb"] = StatusMb("VmHWM");
}
BENCHMARK(BM_AppNewDealFromMenu)->Iterations(30)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
