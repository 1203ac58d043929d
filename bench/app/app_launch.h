#pragma once
// The app as the executable runs it, headless, for the whole-app benches: the
// native SDK stand-in installed with its own answer delays (the A/B groups,
// the remote config), an engine world on the real clock, the composition root
// over the packaged data of the build tree (rules, art, themes, sounds,
// levels, localization, screens), every frame's draw list built. Outside:
// the executable's dynamic loading, the window, the audio device, the
// rasterising of frames.

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/root/start_application.h"
#include "hd_source_dir.h"
#include "nativesdk/native_sdk.h"
#include "nativesdk/native_settings.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/project_context.h"
#include "sdk/native/bridge/wrapper_context.h"

namespace Bench {

namespace fs = std::filesystem;

inline constexpr int AppFrameRate = 60;

inline Harrowdeck::App::RootSettings PackagedSettings(const fs::path& folder) {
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

// How the stand-in answers an ad show: with its ad window, which waits for
// the player to close it, or at once (shown, closed), as a player who closes
// it straight away.
enum class Ads { Windows, AnsweredAtOnce };

// One run of the app from nothing, over the data folder `folder`, drawn at `width`×`height`.
struct AppLaunch {
    using Clock = std::chrono::steady_clock;

    AppLaunch(const fs::path& folder, int width, int height, Ads ads = Ads::Windows)
        : start(Clock::now()), width(width), height(height) {
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Core::MainThreadDispatcher::Clear();
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = folder;
        options.AppVersion = "1.0.0";
        if (ads == Ads::AnsweredAtOnce) {
            options.Settings.emplace();
            options.Settings->Ads["window"] = false;
        }
        auto installed = NativeSdk::NativeSdk::Install(options);
        if (!installed.Ok()) throw std::runtime_error(installed.ErrorMessage());
        sdk = installed.Value();
        world.emplace();
        world->SetTargetFrameRate(AppFrameRate);
        Engine::UI::AttachCanvases(renderer);
        Harrowdeck::App::StartApplication(PackagedSettings(folder));
    }
    ~AppLaunch() {
        sdk->WaitIdle();
        Quillfern::Core::ProjectContext::ResetStatic();
        world.reset();
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
    }
    AppLaunch(const AppLaunch&) = delete;
    AppLaunch& operator=(const AppLaunch&) = delete;

    // One frame and its draw list.
    void Frame() {
        world->RunFrame();
        renderer.BuildFrame(width, height);
    }
    // Frames at the app's pace until `done` holds after one (at most `seconds`).
    template <typename Done>
    bool RunUntil(Done done, double seconds = 20) {
        auto next = Clock::now();
        for (int frame = 0; frame < static_cast<int>(seconds * AppFrameRate); ++frame) {
            frameStartMs = MillisecondsSinceStart();
            Frame();
            if (done()) return true;
            next += std::chrono::microseconds(1000000 / AppFrameRate);
            if (next < Clock::now()) next = Clock::now();
            std::this_thread::sleep_until(next);
        }
        return false;
    }
    [[nodiscard]] double MillisecondsSinceStart() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    Clock::time_point start;
    int width, height;
    double frameStartMs = 0;  // of the frame just run
    std::shared_ptr<NativeSdk::NativeSdk> sdk;
    std::optional<Engine::World> world;
    Engine::FrameRenderer renderer;
};

}  // namespace Bench
