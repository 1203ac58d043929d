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

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/root/start_application.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/session/app/session_root.h"
#include "hd_source_dir.h"
#include "nativesdk/native_sdk.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/project_context.h"
#include "sdk/native/bridge/wrapper_context.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Harrowdeck::App::HarrowdeckSceneManager;

constexpr int FrameRate = 60;
constexpr int Width = 540, Height = 1170;

Harrowdeck::App::RootSettings PackagedSettings(const fs::path& folder) {
    const fs::path source = fs::path(HD_SOURCE_DIR) / "data";
    const fs::path built = fs::path(HD_BUILD_DIR) / "data";
    Harrowdeck::App::RootSettings root;
    root.PersistentDataPath = (folder / "data").string();
    root.LocalizationDir = source / "localization";
    root.LocalizationBinaryDir = built / "localization" / "Binary";
    root.TemplatesDir = source / "templates";
    root.ThemesCatalogFile = source / "themes" / "catalog.json";
    root.RulesDir = source / "rules";
    root.ArtDir = built / "art";
    root.ServerSettingsFile = source / "configs" / "server_settings.json";
    root.CryptoSettingsFile = source / "configs" / "crypto_settings.json";
    root.SoundSettingsFile = source / "sound" / "sound_settings.json";
    root.SoundsDir = built / "sounds";
    root.LevelsDir = built / "levels";
    root.PackedTablesDir = built / "configs";
    root.ConfigsDir = source / "configs";
    return root;
}

// One run of the app from nothing to the first frame of a scene.
struct Launch {
    explicit Launch(const fs::path& folder) : start(Clock::now()) {
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Core::MainThreadDispatcher::Clear();
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = folder;
        options.AppVersion = "1.0.0";
        auto installed = NativeSdk::NativeSdk::Install(options);
        if (!installed.Ok()) throw std::runtime_error(installed.ErrorMessage());
        sdk = installed.Value();
        world.emplace();
        world->SetTargetFrameRate(FrameRate);
        Engine::UI::AttachCanvases(renderer);
        Harrowdeck::App::StartApplication(PackagedSettings(folder));
    }
    ~Launch() {
        sdk->WaitIdle();
        Quillfern::Core::ProjectContext::ResetStatic();
        world.reset();
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
    }
    // Frames at the app's pace, each drawn, until `done` holds after one (at most 20 s).
    template <typename Done>
    bool RunUntil(Done done) {
        auto next = Clock::now();
        for (int frame = 0; frame < 20 * FrameRate; ++frame) {
            frameStartMs = MillisecondsSinceStart();
            world->RunFrame();
            renderer.BuildFrame(Width, Height);
            if (done()) return true;
            next += std::chrono::microseconds(1000000 / FrameRate);
            if (next < Clock::now()) next = Clock::now();
            std::this_thread::sleep_until(next);
        }
        return false;
    }
    [[nodiscard]] double MillisecondsSinceStart() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    Clock::time_point start;
    double frameStartMs = 0;  // of the frame just run
    std::shared_ptr<NativeSdk::NativeSdk> sdk;
    std::optional<Engine::World> world;
    Engine::FrameRenderer renderer;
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
BENCHMARK(BM_ColdStartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
