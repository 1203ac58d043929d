// Render benchmarks: one frame of a table scene at 1080×1920 — 52 card sprites,
// a background and 50 UI texts — split into the CPU side (frame update and
// draw-list build, texts re-meshed from their cached layouts) and the
// offscreen rasterisation, whole or of two card-sized regions; one
// full-screen picture rasterised at three scales, the same every frame or
// zoomed; a memcpy of a frame for reference; the shaping of a
// 100-character label, and the auto-size search of a label whose long word
// has to shrink.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_region.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"

namespace {

using namespace Engine;

const char* const Label100 =
    "Daily Challenge: win three games in a row to earn the golden crown and 250 coins before midnight!!";

class TableScene {
public:
    TableScene() {
        Screen::SetSize(1080, 1920);
        SortingLayers::Define({"Default", "Card", "UI"});
        std::string error;
        font = Font::Default(error);
        auto cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->SetOrthographicSize(9.6f);  // 100 pixels per unit on screen
        auto bgTex = Texture::Create(1080, 1920, "background");
        bgTex->Fill({30, 107, 58, 255});
        auto bg = GameObject::Create("background")->AddComponent<SpriteRenderer>();
        bg->SetSprite(Sprite::FromTexture(bgTex, 100));
        bg->SetSortingOrder(-1000);
        auto cards = Texture::Create(2000, 1680, "faces");
        cards->Fill({250, 250, 250, 255});
        for (int i = 0; i < 52; ++i) {
            const float x = static_cast<float>((i % 10) * 200), y = static_cast<float>((i / 10) * 280);
            auto r = GameObject::Create("card")->AddComponent<SpriteRenderer>();
            r->SetSprite(Sprite::Create(cards, {x, y, 200, 280}, {0.5f, 0.5f}, 150, {}, "card"));
            r->GetTransform().SetLocalPosition({-4.5f + (i % 7) * 1.5f, 6 - (i / 7) * 0.45f, 0});
            r->SetSortingLayerName("Card");
            r->SetSortingOrder(i * 4);
        }
        TextSettings s;
        s.fontSize = 36;
        s.width = 400;
        for (int i = 0; i < 50; ++i) labels.push_back(TextLayout::Build(*font, "Score " + std::to_string(i * 1250), s));
        frames.Sources.Add([this](DrawList& list) {
            DrawItem item;
            item.key = {DrawStage::Overlay, 0, 0};
            for (std::size_t i = 0; i < labels.size(); ++i)
                SubmitText(list, labels[i], item, {20.0f + (i % 2) * 540.0f, 1900.0f - (i / 2) * 72.0f});
        });
    }

    FramePump pump;
    FrameRenderer frames;
    std::shared_ptr<Font> font;
    std::vector<TextLayout> labels;
};

void BM_TableFrameCpu(benchmark::State& state) {
    TableScene scene;
    for (auto _ : state) {
        scene.pump.Step();
        const DrawList& list = scene.frames.BuildFrame(1080, 1920);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = static_cast<double>(scene.frames.LastFrame().Items().size());
}
BENCHMARK(BM_TableFrameCpu)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The table's frame built once, and a target for it.
struct BuiltTable {
    BuiltTable() {
        scene.pump.Step();
        scene.frames.BuildFrame(1080, 1920);
    }
    [[nodiscard]] const DrawList& List() const { return scene.frames.LastFrame(); }
    TableScene scene;
    Texture target{1080, 1920, "frame"};
    SoftwareRasterizer raster;
};

void BM_TableFrameRaster(benchmark::State& state) {
    BuiltTable t;
    for (auto _ : state) {
        t.raster.Render(t.List(), t.target, TableColor);
        benchmark::DoNotOptimize(t.target.Pixels().data());
    }
}
BENCHMARK(BM_TableFrameRaster)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->UseRealTime();

// A card moved on the same table: only its old and new rectangles (133×187
// pixels each, apart) are drawn again.
void BM_TableRegionRaster(benchmark::State& state) {
    BuiltTable t;
    t.raster.Render(t.List(), t.target, TableColor);
    const PixelRect before{300, 500, 136, 190}, after{320, 530, 136, 190};
    for (auto _ : state) {
        t.raster.Render(t.List(), t.target, TableColor, before);
        t.raster.Render(t.List(), t.target, TableColor, after);
        benchmark::DoNotOptimize(t.target.Pixels().data());
    }
}
BENCHMARK(BM_TableRegionRaster)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ShapeLabel100(benchmark::State& state) {
    std::string error;
    const auto font = Font::Default(error);
    TextSettings s;
    s.fontSize = 32;
    s.width = 600;
    // Warm: the fonts are open and the glyphs already in the atlas.
    DrawList list;
    list.Clear(1080, 1920);
    SubmitText(list, TextLayout::Build(*font, Label100, s), {}, {0, 1000});
    for (auto _ : state) {
        TextLayout layout = TextLayout::Build(*font, Label100, s);
        benchmark::DoNotOptimize(layout.Glyphs().data());
    }
}
BENCHMARK(BM_ShapeLabel100)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_AutoSizeLongWord(benchmark::State& state) {
    std::string error;
    const auto font = Font::Default(error);
    TextSettings s;
    s.autoSize = true;
    s.minSize = 10;
    s.maxSize = 72;
    s.width = 300;
    s.height = 120;
    const char* const text = "Die Sommerwiesenwanderung beginnt";
    TextLayout::Build(*font, text, s);  // warm: the fonts are open
    for (auto _ : state) {
        TextLayout layout = TextLayout::Build(*font, text, s);
        benchmark::DoNotOptimize(layout.Glyphs().data());
    }
}
BENCHMARK(BM_AutoSizeLongWord)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// A picture filling the frame at one of three scales: texels one to a pixel
// (range 0), a texture 1.5 times larger (1), one 2.37 times smaller (2).
std::shared_ptr<Texture> FramePicture(int scale) {
    const float scales[] = {1.0f, 1.5f, 1 / 2.37f};
    const float k = scales[scale];
    auto tex = Texture::Create(static_cast<int>(1080 * k), static_cast<int>(1920 * k), "picture");
    for (int y = 0; y < tex->Height(); ++y)
        for (int x = 0; x < tex->Width(); ++x)
            tex->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
    return tex;
}

// The picture over a cleared 1080×1920 frame, the same every frame.
void BM_RasterFullScreenQuad(benchmark::State& state) {
    const auto tex = FramePicture(static_cast<int>(state.range(0)));
    DrawList list;
    list.Clear(1080, 1920);
    DrawItem item;
    item.texture = tex;
    list.AddQuad(item, {0, 0, 1080, 1920}, {0, 0, 1, 1}, {255, 255, 255, 255});
    Texture target(1080, 1920, "frame");
    SoftwareRasterizer raster;
    for (auto _ : state) {
        raster.Render(list, target, TableColor);
        benchmark::DoNotOptimize(target.Pixels().data());
    }
}
BENCHMARK(BM_RasterFullScreenQuad)
    ->MeasureProcessCPUTime()
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same picture a little larger every frame (a zoom), so that each frame
// samples it anew: what a picture costs the first time it is drawn at a scale.
void BM_RasterZoomedQuad(benchmark::State& state) {
    const auto tex = FramePicture(static_cast<int>(state.range(0)));
    Texture target(1080, 1920, "frame");
    SoftwareRasterizer raster;
    DrawList list;
    float grow = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grow = grow > 50 ? 0 : grow + 0.37f;
        list.Clear(1080, 1920);
        DrawItem item;
        item.texture = tex;
        list.AddQuad(item, {-grow, -grow, 1080 + 2 * grow, 1920 + 2 * grow}, {0, 0, 1, 1}, {255, 255, 255, 255});
        state.ResumeTiming();
        raster.Render(list, target, TableColor);
        benchmark::DoNotOptimize(target.Pixels().data());
    }
}
BENCHMARK(BM_RasterZoomedQuad)->MeasureProcessCPUTime()->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A glyph atlas 2048 wide grown from 1024 rows to 2048 and drawn once (a glyph's
// quad into a small target): the grown texture made as a blit into a new one,
// whose first draw looks at it whole (0), or by GrownTexture, which carries
// along how the shorter atlas is sampled (1).
void BM_GlyphAtlasGrowsAndDraws(benchmark::State& state) {
    const bool carried = state.range(0) == 1;
    Texture target(64, 64, "target");
    SoftwareRasterizer raster;
    DrawList list;
    list.Clear(64, 64);
    for (auto _ : state) {
        state.PauseTiming();
        auto shorter = Texture::Create(2048, 1024, "glyphs");
        shorter->Fill({255, 255, 255, 90});
        DrawItem first;
        first.texture = shorter;
        list.Clear(64, 64);
        list.AddQuad(first, {0, 0, 64, 64}, {0, 0, 0.01f, 0.01f}, {255, 255, 255, 255});
        raster.Render(list, target, TableColor);
        state.ResumeTiming();
        std::shared_ptr<Texture> grown;
        if (carried) {
            grown = GrownTexture(*shorter, 2048, 2048, "glyphs");
        } else {
            grown = Texture::Create(2048, 2048, "glyphs");
            grown->Blit(*shorter, 0, 0);
        }
        DrawItem item;
        item.texture = grown;
        list.Clear(64, 64);
        list.AddQuad(item, {0, 0, 64, 64}, {0, 0, 0.01f, 0.01f}, {255, 255, 255, 255});
        raster.Render(list, target, TableColor);
        benchmark::DoNotOptimize(target.Pixels().data());
    }
}
BENCHMARK(BM_GlyphAtlasGrowsAndDraws)
    ->MeasureProcessCPUTime()
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The reference the rasteriser is measured against: one 1080×1920 frame's
// bytes copied on one core.
void BM_MemcpyFrame(benchmark::State& state) {
    const std::size_t bytes = std::size_t{1080} * 1920 * 4;
    std::vector<std::uint8_t> from(bytes, 7), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MemcpyFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
