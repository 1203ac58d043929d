// Start of the app, headless, as the executable runs it: the native SDK
// stand-in installed with its own answer delays (the A/B groups, the remote
// config), an engine world on the real clock paced to the app's frame rate,
// the composition root over the packaged data of the build tree (rules, art,
// themes, sounds, levels, localization, screens), every frame's draw list
// built, until the first frame of the menu scene. A later launch over an
// existing data folder (the tutorial done), so the start goes to the menu.
//
// The loading scene waits one second of game time before it chooses the
// start scene; that second is real time here, as in the app. The second
// phase of the composition root starts it, and game time counts from the
// start of that phase's frame, so the wait may end one second after that
// frame began. Counters: `second_phase_ms`, the wall time until the end of
// that frame; `after_wait_ms`, from when the wait may end to the first menu
// frame. The dynamic loading of the executable is outside the measure.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "bench/app/app_launch.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/session/app/session_root.h"

namespace {

namespace fs = std::filesystem;
using Harrowdeck::App::HarrowdeckSceneManager;

constexpr int Width = 540, Height = 1170;

struct Launch : Bench::AppLaunch {
    explicit Launch(const fs::path& folder) : AppLaunch(folder, Width, Height) {}
};

void BM_ColdStartToFirstMenuFrame(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("hd_cold_start_bench_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    Harrowdeck::Core::Data::Testing::PreferencesSandbox prefs;
    {
        // The first launch plays the tutorial; it is marked done so that
        // every measured launch opens the menu.
        Launch first(folder);
        first.RunUntil([] {
            auto* root = Harrowdeck::App::ProjectContextHarrowdeck::Instance();
            return root && root->SecondPhaseDone();
        });
        Harrowdeck::App::ProjectContextHarrowdeck::Instance()->SessionServices()->Tutorial.FinishTutorial();
    }
    double secondPhase = 0, afterWait = 0;
    std::optional<Launch> launch;
    for (auto _ : state) {
        launch.emplace(folder);
        double phaseDone = -1, waitFrom = -1;
        const bool reached = launch->RunUntil([&] {
            auto* root = Harrowdeck::App::ProjectContextHarrowdeck::Instance();
            if (phaseDone < 0 && root && root->SecondPhaseDone()) {
                phaseDone = launch->MillisecondsSinceStart();
                waitFrom = launch->frameStartMs;
            }
            return HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene);
        });
        if (!reached) {
            state.SkipWithError("the menu scene was not reached");
            break;
        }
        secondPhase += phaseDone;
        afterWait += launch->MillisecondsSinceStart() - waitFrom - 1000.0;
        state.PauseTiming();
        launch.reset();
        state.ResumeTiming();
    }
    launch.reset();
    const auto runs = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["second_phase_ms"] = secondPhase / runs;
    state.counters["after_wait_ms"] = afterWait / runs;
    fs::remove_all(folder);
}
BENCHMARK(BM_ColdStartToFirstMenuFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
