// The UI's per-frame costs: a full layout rebuild of a 200-element screen
// (a vertical list of 40 rows, each a horizontal group of four sized
// cells), and 1,000 running tweens advanced by one frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

void BM_LayoutRebuild200(benchmark::State& state) {
    FramePump pump;
    auto canvasObject = RectTransform::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto list = RectTransform::Create("List", &canvasObject->GetTransform());
    auto& listRect = static_cast<RectTransform&>(list->GetTransform());
    listRect.SetSizeDelta({375, 2000});
    auto v = list->AddComponent<VerticalLayoutGroup>();
    v->spacing = 4;
    v->childForceExpandHeight = false;
    // Starts at 1 for the list itself. Each of the 40 rows adds itself and four cells, so the
    // counter ends at 1 + 40 × 5 = 201; the canvas is not counted.
    int elements = 1;
    for (int row = 0; row < 40; ++row) {
        auto r = RectTransform::Create("Row" + std::to_string(row), &list->GetTransform());
        r->AddComponent<HorizontalLayoutGroup>()->spacing = 2;
        r->AddComponent<LayoutElement>()->SetPreferredHeight(44);
        ++elements;
        for (int cell = 0; cell < 4; ++cell) {
            auto c = RectTransform::Create("Cell", &r->GetTransform());
            c->AddComponent<Image>();
            auto e = c->AddComponent<LayoutElement>();
            // The preferred widths of a row sum to 40 + 3 × 60 = 220, and three gaps of 2 make
            // 226, below the list's 375. Only the second cell asks for a share of the spare width.
            e->SetPreferredWidth(cell == 0 ? 40.0f : 60.0f);
            e->SetFlexibleWidth(cell == 1 ? 1.0f : 0.0f);
            ++elements;
        }
    }
    // One frame runs before the loop, so the new objects' first frame stays out of the
    // measurement.
    pump.Step();
    float width = 375;
    for (auto _ : state) {
        // The list was created 375 wide, so the first pass sets 376, the next 375, and so on.
        // Setting an equal width would leave nothing changed to lay out.
        width = width == 375 ? 376 : 375;  // a real change each time
        listRect.SetSizeDelta({width, 2000});
        LayoutRebuilder::ForceRebuildLayoutImmediate(listRect);
        benchmark::DoNotOptimize(listRect.GetChild(0).LocalPosition());
    }
    state.counters["elements"] = elements;
}
BENCHMARK(BM_LayoutRebuild200)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_Tweens1000(benchmark::State& state) {
    FramePump pump;
    std::vector<float> values(1000);
    auto owner = GameObject::Create("owner");
    // The vector has its full size before the lambdas capture it and is never resized. They hold a
    // reference and an index, so it must outlive the tweens' updates.
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Ten seconds is 600 passes of 1/60 s, which a long run can exceed. The endless yoyo loops
        // keep the tweens from finishing, so the load stays the same throughout.
        Anim::To<float>([&values, i] { return values[i]; }, [&values, i](float x) { values[i] = x; }, 100.0f, 10.0f)
            .SetEase(Anim::Ease::OutQuad)
            .SetLoops(-1, Anim::LoopType::Yoyo)
            .SetLink(*owner);
    }
    pump.Step();
    auto& manager = Anim::CurrentTweens();
    for (auto _ : state) {
        // The manager is updated directly instead of through the pump, which keeps the rest of a
        // frame's work out of the time.
        manager.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
}
BENCHMARK(BM_Tweens1000)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
