// Screen template benchmarks: the confirmation window's template (16 KB of
// JSON, two device variants) made into live UI objects under a canvas, the
// first time its text is seen (parsed, then built) and again (the parsed
// form kept: built only). The objects made are destroyed outside the time.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/screen_template.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hd_source_dir.h"

namespace {

using namespace Engine;

std::string TemplateText() {
    std::ifstream in(std::string(HD_SOURCE_DIR) + "/data/templates/ConfirmWindow.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void MakeTemplate(benchmark::State& state, bool seenBefore) {
    FramePump pump;
    auto canvas = UI::RectTransform::Create("Canvas");
    canvas->AddComponent<UI::Canvas>();
    const Assets::TemplateStore store("");
    const std::string text = TemplateText();
    long run = 0;
    for (auto _ : state) {
        // A text never seen has another run of spaces at its end.
        const std::string made = seenBefore ? text : text + std::string(static_cast<std::size_t>(++run % 4096), ' ');
        auto result =
            store.InstantiateFromText("ConfirmWindow", made, DeviceKind::Phone, false, &canvas->GetTransform());
        if (!result.object) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        state.PauseTiming();
        DestroyImmediate(*result.object);
        state.ResumeTiming();
    }
}

void BM_TemplateFirstMade(benchmark::State& state) {
    MakeTemplate(state, false);
}
void BM_TemplateMadeAgain(benchmark::State& state) {
    MakeTemplate(state, true);
}
BENCHMARK(BM_TemplateFirstMade)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplateMadeAgain)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
