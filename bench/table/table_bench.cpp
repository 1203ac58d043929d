// Frame cost of the card table at 1080×1920: one frame (behaviours, tweens,
// routines) plus building its draw list, the CPU side of a frame, during a
// deal, during an automatic foundation run (auto-solve) and while a card is
// dragged (pointer move to redrawn card); and rasterising such frames with
// the game screen's UI in memory: the whole frame, or while a card is
// dragged only the card's old and new rectangles.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/core/frame_pump.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/software_rasterizer.h"
#include "engine/ui/ui_draw_submitter.h"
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
    enum class Ui { Without, With };
    explicit Table(Ui ui = Ui::Without, int width = Width, int height = Height) : width(width), height(height) {
        Engine::Screen::SetSize(width, height);
        if (ui == Ui::With) Engine::UI::AttachCanvases(frames);
        Engine::Input::AttachFrames(pump.GetWorld());
        Harrowdeck::App::GameSceneSettings settings;
        settings.RulesFile = fs::path(HD_SOURCE_DIR) / "data/rules/klondike.json";
        settings.ArtDir = fs::path(HD_BUILD_DIR) / "data/art";
        settings.Seed = 20261227;
        GameSceneContext::Register(settings);
    }
    // Loads a new deal and runs frames until its game has started, when its cards begin to fly
    // (the start waits for the game screen's layout).
    void Deal() {
        Engine::SceneManager::LoadScene(GameSceneContext::SceneName);
        pump.Step(Frame);
        pump.StepUntil([] { return GameSceneContext::Current() && GameSceneContext::Current()->Running(); }, 3000);
    }
    void Step() {
        pump.Step(Frame);
        frames.BuildFrame(width, height);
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
    // Deals, waits for the cards to rest and presses on the last pile's top
    // card (one frame); returns where.
    Engine::Vector2 GrabTopCard() {
        Deal();
        Settle();
        auto& game = *GameSceneContext::Current()->Game();
        const auto* card = game.Tableaux().back()->TopCard();
        const auto& view = *GameSceneContext::Current()->GameController()->Table().ViewOf(card);
        const Engine::Vector2 from = ScreenOf(view.Position());
        Mouse(Engine::Input::InputEvent::Kind::MouseDown, from);
        Step();
        return from;
    }
    Engine::Vector2 ScreenOf(Harrowdeck::Core::Vector3 world) const {
        const auto p = GameSceneContext::Current()->Camera()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }

    int width, height;
    Engine::FramePump pump;
    Engine::FrameRenderer frames;
};

// The target pixels (rows from the top) of an item's screen bounds, with a
// pixel to spare for the sampling around its edges.
Engine::PixelRect PixelsOf(const Engine::Rect& b, int height) {
    const int x0 = static_cast<int>(std::floor(b.x)) - 1, x1 = static_cast<int>(std::ceil(b.XMax())) + 1;
    const int y0 = height - static_cast<int>(std::ceil(b.YMax())) - 1,
              y1 = height - static_cast<int>(std::floor(b.y)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels each object's items cover in a frame.
std::unordered_map<std::int32_t, Engine::PixelRect> PixelsByObject(const Engine::DrawList& list, int height) {
    std::unordered_map<std::int32_t, Engine::PixelRect> rects;
    for (const Engine::DrawItem& item : list.Items()) {
        Engine::PixelRect& r = rects[item.objectId];
        r = r.Union(PixelsOf(item.bounds, height));
    }
    return rects;
}

// What changed from one frame to the next: the old and the new rectangles
// of every object whose items moved, appeared or went.
struct Damage {
    Engine::PixelRect before, after;
};
Damage Changed(const std::unordered_map<std::int32_t, Engine::PixelRect>& old,
               const std::unordered_map<std::int32_t, Engine::PixelRect>& now) {
    Damage d;
    for (const auto& [id, r] : now) {
        const auto it = old.find(id);
        if (it == old.end() || it->second != r) {
            d.after = d.after.Union(r);
            if (it != old.end()) d.before = d.before.Union(it->second);
        }
    }
    for (const auto& [id, r] : old)
        if (now.find(id) == now.end()) d.before = d.before.Union(r);
    return d;
}

void RasterFrames(benchmark::State& state, int width, int height) {
    Table table(Table::Ui::With, width, height);
    table.Deal();
    table.Settle();
    table.Step();
    Engine::Texture target(width, height, "frame");
    Engine::SoftwareRasterizer raster;
    for (auto _ : state) {
        state.PauseTiming();
        table.Step();
        state.ResumeTiming();
        raster.Render(table.frames.LastFrame(), target, table.frames.ClearColor());
        benchmark::DoNotOptimize(target.Pixels().data());
    }
    state.counters["items"] = static_cast<double>(table.frames.LastFrame().Items().size());
}

// A resting table with its UI, each frame rasterised whole (the frame's
// build, BM_DealFrame's work, is left out of the time).
void BM_TableFrameRaster(benchmark::State& state) {
    RasterFrames(state, Width, Height);
}
BENCHMARK(BM_TableFrameRaster)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->UseRealTime();

// The same at the phone size the sanitizer build's figure is taken at.
void BM_TableFrameRasterPhone(benchmark::State& state) {
    RasterFrames(state, 540, 1170);
}
BENCHMARK(BM_TableFrameRasterPhone)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->UseRealTime();

// A card dragged: each pointer move, only the rectangles of what moved (the
// card's old and new ones) are rasterised again; the frame's build
// (BM_DragFrame) is left out of the time.
void BM_DragFrameRaster(benchmark::State& state) {
    Table table(Table::Ui::With);
    const Engine::Vector2 from = table.GrabTopCard();
    Engine::Texture target(Width, Height, "frame");
    Engine::SoftwareRasterizer raster;
    raster.Render(table.frames.LastFrame(), target, table.frames.ClearColor());
    auto last = PixelsByObject(table.frames.LastFrame(), Height);
    float dx = 0;
    double pixels = 0;
    for (auto _ : state) {
        dx = dx > 300 ? 0 : dx + 7;
        state.PauseTiming();
        table.Mouse(Engine::Input::InputEvent::Kind::MouseMove, {from.x + dx, from.y - dx});
        table.Step();
        auto now = PixelsByObject(table.frames.LastFrame(), Height);
        const Damage damage = Changed(last, now);
        state.ResumeTiming();
        raster.Render(table.frames.LastFrame(), target, table.frames.ClearColor(), damage.before);
        raster.Render(table.frames.LastFrame(), target, table.frames.ClearColor(), damage.after);
        pixels += static_cast<double>(damage.before.width) * damage.before.height +
                  static_cast<double>(damage.after.width) * damage.after.height;
        last = std::move(now);
        benchmark::DoNotOptimize(target.Pixels().data());
    }
    if (!GameSceneContext::Current()->GameController()->HasDrag()) state.SkipWithError("no drag in progress");
    state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DragFrameRaster)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DealFrame(benchmark::State& state) {
    Table table;
    table.Deal();
    double deals = 1;
    for (auto _ : state) {
        if (!table.Busy()) {
            state.PauseTiming();
            table.Deal();
            deals += 1;
            state.ResumeTiming();
        }
        table.Step();
    }
    // A figure of flying cards: a deal's frames, not the first frame of one scene load after another.
    state.counters["frames_per_deal"] = static_cast<double>(state.iterations()) / deals;
}
BENCHMARK(BM_DealFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// What a player waits for at a new deal: the table scene loaded (the deal's rules, its
// card skin, its layout) until its game has started and the cards begin to fly.
void BM_NewTable(benchmark::State& state) {
    Table table;
    for (auto _ : state) table.Deal();
}
BENCHMARK(BM_NewTable)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->UseRealTime();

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
BENCHMARK(BM_AutoFoundationFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_DragFrame(benchmark::State& state) {
    Table table;
    const Engine::Vector2 from = table.GrabTopCard();
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 300 ? 0 : dx + 7;
        table.Mouse(Engine::Input::InputEvent::Kind::MouseMove, {from.x + dx, from.y - dx});
        table.Step();
    }
    if (!GameSceneContext::Current()->GameController()->HasDrag()) state.SkipWithError("no drag in progress");
}
BENCHMARK(BM_DragFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
