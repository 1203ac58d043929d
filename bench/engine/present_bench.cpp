// Presenting benchmarks: one frame of a table — a background, 52 card sprites
// and 40 UI texts at 1080×1920 — run through the window driver into a window
// that rasterises what it is given into memory, as SDL's software renderer
// path does: the frame whole, the same frame again (nothing to draw), and a
// frame in which one card is dragged (its old and new rectangles only).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_diff.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window_driver.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"

namespace {

using namespace Engine;

constexpr int Width = 1080, Height = 1920;

// A window that keeps its pixels in memory and draws only the damage.
class MemoryWindow final : public IWindowBackend {
public:
    bool Open(const WindowSettings&, std::string&) override { return true; }
    std::vector<WindowEvent> PollEvents() override { return {}; }
    void Present(const DrawList& frame, Color32 clear) override { _raster.Render(frame, _pixels, clear); }
    void PresentDamaged(const DrawList& frame, Color32 clear, std::span<const PixelRect> damage) override {
        if (redrawEveryFrame) return Present(frame, clear);
        for (const PixelRect& r : damage) _raster.Render(frame, _pixels, clear, r);
    }
    void Close() override {}
    void RequestSize(int, int) override {}
    [[nodiscard]] int Width() const override { return ::Width; }
    [[nodiscard]] int Height() const override { return ::Height; }
    [[nodiscard]] const Texture& Pixels() const { return _pixels; }
    bool redrawEveryFrame = false;

private:
    Texture _pixels{::Width, ::Height, "window"};
    SoftwareRasterizer _raster;
};

struct Table {
    Table() {
        Screen::SetSize(Width, Height);
        SortingLayers::Define({"Default", "Card", "UI"});
        auto camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(9.6f);
        auto felt = Texture::Create(64, 64, "felt");
        felt->Fill({30, 107, 58, 255});
        auto background = GameObject::Create("felt")->AddComponent<SpriteRenderer>();
        background->SetSprite(Sprite::Create(felt, {0, 0, 64, 64}, {0.5f, 0.5f}, 3, {}, "felt"));
        background->SetSortingOrder(-1);
        auto faces = Texture::Create(256, 256, "faces");
        faces->Fill({250, 250, 250, 255});
        for (int i = 0; i < 52; ++i) {
            auto card = GameObject::Create("card")->AddComponent<SpriteRenderer>();
            card->SetSprite(Sprite::Create(faces, {0, 0, 200, 256}, {0.5f, 0.5f}, 180, {}, "card"));
            card->GetTransform().SetLocalPosition({-4.5f + (i % 7) * 1.5f, 5 - (i / 7) * 0.5f, 0});
            card->SetSortingLayerName("Card");
            card->SetSortingOrder(i);
            cards.push_back(card);
        }
        std::string error;
        font = Font::Default(error);
        TextSettings s;
        s.fontSize = 34;
        s.width = 500;
        for (int i = 0; i < 40; ++i) texts.push_back(TextLayout::Build(*font, "Moves " + std::to_string(i * 37), s));
        driver.Frames().Sources.Add([this](DrawList& list) {
            DrawItem item;
            item.key = {DrawStage::Overlay, 0, 0};
            for (std::size_t i = 0; i < texts.size(); ++i)
                SubmitText(list, texts[i], item, {30.0f + (i % 2) * 520.0f, 1880.0f - (i / 2) * 60.0f});
        });
        pump.Step();
    }

    FramePump pump;
    MemoryWindow window;
    WindowDriver driver{pump.GetWorld(), window};
    std::vector<std::shared_ptr<SpriteRenderer>> cards;
    std::shared_ptr<Font> font;
    std::vector<TextLayout> texts;
};

void BM_PresentWholeFrame(benchmark::State& state) {
    Table table;
    table.window.redrawEveryFrame = true;
    int i = 0;
    for (auto _ : state) {
        // A changed frame (one card nudged) drawn whole, as before damage was tracked.
        table.cards[20]->GetTransform().SetLocalPosition({-1.5f + 0.01f * (++i % 50), 2, 0});
        table.pump.Step();
        benchmark::DoNotOptimize(table.window.Pixels().Pixels().data());
    }
}
BENCHMARK(BM_PresentWholeFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_PresentUnchangedFrame(benchmark::State& state) {
    Table table;
    for (auto _ : state) {
        table.pump.Step();
        benchmark::DoNotOptimize(table.driver.FrameChanged());
    }
}
BENCHMARK(BM_PresentUnchangedFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_PresentDraggedCard(benchmark::State& state) {
    Table table;
    int i = 0;
    for (auto _ : state) {
        // The top card follows the pointer 8 pixels a frame, to and fro.
        const float step = static_cast<float>(++i % 60);
        table.cards.back()->GetTransform().SetLocalPosition({-2 + 0.08f * (step < 30 ? step : 60 - step), -1, 0});
        table.pump.Step();
        benchmark::DoNotOptimize(table.window.Pixels().Pixels().data());
    }
}
BENCHMARK(BM_PresentDraggedCard)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
