// Cold start of the app, headless: from an empty engine world and empty
// containers over an existing data folder (a later launch: the tutorial is
// done) to the first drawn frame of the menu scene. Real services: the
// native SDK stand-in, real storage, the packaged localization and screens.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/frame_pump.h"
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
using Harrowdeck::App::HarrowdeckSceneManager;

struct Launch {
    explicit Launch(const fs::path& folder) {
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Core::MainThreadDispatcher::Clear();
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = folder;
        NativeSdk::NativeSettings settings;
        settings.AbDelayMs = 0;
        settings.ConfigDelayMs = 0;
        options.Settings = settings;
        options.AppVersion = "1.0.0";
        auto installed = NativeSdk::NativeSdk::Install(options);
        if (!installed.Ok()) throw std::runtime_error(installed.ErrorMessage());
        sdk = installed.Value();
        pump.emplace();
        Engine::UI::AttachCanvases(renderer);
        Harrowdeck::App::RootSettings root;
        root.PersistentDataPath = (folder / "data").string();
        root.LocalizationDir = fs::path(HD_SOURCE_DIR) / "data/localization";
        root.LocalizationBinaryDir = fs::path(HD_BUILD_DIR) / "data/localization/Binary";
        root.TemplatesDir = fs::path(HD_SOURCE_DIR) / "data/templates";
        Harrowdeck::App::StartApplication(root);
    }
    ~Launch() {
        sdk->WaitIdle();
        Quillfern::Core::ProjectContext::ResetStatic();
        pump.reset();
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
    }
    // Frames until the scene is the active one; false after 600 frames.
    bool RunUntil(const char* scene) {
        return pump->StepUntil(
            [&] {
                sdk->WaitIdle();
                return HarrowdeckSceneManager::IsCurrentScene(scene);
            },
            600);
    }

    std::shared_ptr<NativeSdk::NativeSdk> sdk;
    std::optional<Engine::FramePump> pump;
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
        first.pump->Step();  // builds the loading scene and the root
        auto& root = *Harrowdeck::App::ProjectContextHarrowdeck::Instance();
        first.pump->StepUntil(
            [&] {
                first.sdk->WaitIdle();
                return root.SecondPhaseDone();
            },
            600);
        root.SessionServices()->Tutorial.FinishTutorial();
    }
    std::optional<Launch> launch;
    for (auto _ : state) {
        launch.emplace(folder);
        if (!launch->RunUntil(HarrowdeckSceneManager::MenuScene)) {
            state.SkipWithError("the menu scene was not reached");
            break;
        }
        launch->renderer.BuildFrame(540, 1170);
        state.PauseTiming();
        launch.reset();
        state.ResumeTiming();
    }
    launch.reset();
    fs::remove_all(folder);
}
BENCHMARK(BM_ColdStartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
