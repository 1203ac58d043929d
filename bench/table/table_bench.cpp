// Frame cost of the card table at 1080×1920: one frame (behaviours, tweens,
// routines) plus building its draw list, the CPU side of a frame, during a
// deal, during an automatic foundation run (auto-solve) and while a card is
// dragged (pointer move to redrawn card).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/frame_pump.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/testing/won_position.h"
#include "hd_source_dir.h"

namespace {

namespace fs = std::filesystem;
using Harrowdeck::App::GameSceneContext;
constexpr int Width = 1080, Height = 1920;
constexpr double Frame = 1.0 / 60;

class Table {
public:
    Table() {
        Engine::Screen::SetSize(Width, Height);
        Engine::Input::AttachFrames(pump.GetWorld());
        Harrowdeck::App::GameSceneSettings settings;
        settings.RulesFile = fs::path(HD_SOURCE_DIR) / "data/rules/klondike.json";
        settings.ArtDir = fs::path(HD_BUILD_DIR) / "data/art";
        settings.Seed = 20261227;
        GameSceneContext::Register(settings);
    }
    // Loads a new deal and runs its first frame.
    void Deal() {
        Engine::SceneManager::LoadScene(GameSceneContext::SceneName);
        pump.Step(Frame);
        pump.Step(Frame);
    }
    void Step() {
        pump.Step(Frame);
        frames.BuildFrame(Width, Height);
    }
    [[nodiscard]] bool Busy() const {
        auto& table = *GameSceneContext::Current()->GameController();
        if (table.CardsMover().IsAnimating || table.Runner().IsRunning() || table.AutoFoundationStarted()) return true;
        for (const auto& view : table.Table().Cards())
            if (view->IsMoving) return true;
        return false;
    }
    // Until the game has started (its start waits for the game screen's layout) and its cards rest.
    void Settle() {
        pump.StepUntil([&] { return GameSceneContext::Current()->Running() && !Busy(); }, 3000);
        pump.StepFor(0.3);
    }
    void Mouse(Engine::Input::InputEvent::Kind kind, Engine::Vector2 at) {
        Engine::Input::InputEvent e;
        e.kind = kind;
        e.position = at;
        Engine::Input::Current().Inject(e);
    }
    Engine::Vector2 ScreenOf(Harrowdeck::Core::Vector3 world) const {
        const auto p = GameSceneContext::Current()->Camera()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }

    Engine::FramePump pump;
    Engine::FrameRenderer frames;
};

void BM_DealFrame(benchmark::State& state) {
    Table table;
    table.Deal();
    for (auto _ : state) {
        if (!table.Busy()) {
            state.PauseTiming();
            table.Deal();
            state.ResumeTiming();
        }
        table.Step();
    }
}
BENCHMARK(BM_DealFrame)->Unit(benchmark::kMicrosecond);

void BM_AutoFoundationFrame(benchmark::State& state) {
    Table table;
    auto start = [&] {
        table.Deal();
        table.Settle();
        auto* scene = GameSceneContext::Current();
        Harrowdeck::App::Testing::LayOutWonPosition(*scene->Game());
        scene->GameController()->Table().PlaceCards();
        scene->CoreGameController()->CheckAutoSolve(true);
        scene->GameController()->AutoSolve();
    };
    start();
    for (auto _ : state) {
        if (!table.Busy()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        table.Step();
    }
}
BENCHMARK(BM_AutoFoundationFrame)->Unit(benchmark::kMicrosecond);

void BM_DragFrame(benchmark::State& state) {
    Table table;
    table.Deal();
    table.Settle();
    auto& game = *GameSceneContext::Current()->Game();
    const auto* card = game.Tableaux().back()->TopCard();
    const auto& view = *GameSceneContext::Current()->GameController()->Table().ViewOf(card);
    const Engine::Vector2 from = table.ScreenOf(view.Position());
    table.Mouse(Engine::Input::InputEvent::Kind::MouseDown, from);
    table.Step();
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 300 ? 0 : dx + 7;
        table.Mouse(Engine::Input::InputEvent::Kind::MouseMove, {from.x + dx, from.y - dx});
        table.Step();
    }
    if (!GameSceneContext::Current()->GameController()->HasDrag()) state.SkipWithError("no drag in progress");
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
