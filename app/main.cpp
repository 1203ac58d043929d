// The harrowdeck executable: parses the command line, sets up the platform
// (folders, screen, the native SDK stand-in, the window), hands over to the
// composition root and runs the engine's frame loop.

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/options/options.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl/sdl_mixer_audio_backend.h"
#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/frame_loop.h"
#include "engine/core/frame_trace.h"
#include "engine/core/game_object.h"
#include "engine/core/process_exit.h"
#include "engine/core/world.h"
#include "engine/input/window_input.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/screen.h"
#include "engine/render/sdl/sdl_window_backend.h"
#include "engine/render/window_driver.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/root/start_application.h"
#include "game/app/scenes/development_scenes.h"
#include "nativesdk/native_sdk.h"
#include "sdk/core/project_context.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/services/sound/playback_controller.h"

namespace {

// Hands the window's focus changes to the native SDK stand-in, which answers
// with the app-state and session messages a device would send.
class NativeFocusRelay final : public Engine::Behaviour {
public:
    explicit NativeFocusRelay(std::shared_ptr<NativeSdk::NativeSdk> sdk) : _sdk(std::move(sdk)) {}
    void OnApplicationFocus(bool hasFocus) override { _sdk->SetAppFocus(hasFocus); }

private:
    std::shared_ptr<NativeSdk::NativeSdk> _sdk;
};

// The packed language files: next to the installed data, else in the build tree.
std::filesystem::path LocalizationBinaryDir() {
    const auto installed = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "localization" / "Binary";
    if (std::filesystem::exists(installed)) return installed;
    return std::filesystem::path(HD_BUILD_DIR) / "data" / "localization" / "Binary";
}

// The card art made at build time: next to the installed data, else in the build tree.
std::filesystem::path ArtDir() {
    const auto installed = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "art";
    if (std::filesystem::exists(installed / "cards")) return installed;
    return std::filesystem::path(HD_BUILD_DIR) / "data" / "art";
}

// The synthesised sounds made at build time: next to the installed data, else in the build tree.
std::filesystem::path SoundsDir() {
    const auto installed = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "sounds";
    if (std::filesystem::exists(installed)) return installed;
    return std::filesystem::path(HD_BUILD_DIR) / "data" / "sounds";
}

// The level packages made at build time: next to the installed data, else in the build tree.
std::filesystem::path LevelsDir() {
    const auto installed = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "levels";
    if (std::filesystem::exists(installed / "KlondikeLevels.qfr")) return installed;
    return std::filesystem::path(HD_BUILD_DIR) / "data" / "levels";
}

// The tables packed at build time (the win-rate tables): next to the installed data, else in the build tree.
std::filesystem::path PackedConfigsDir() {
    const auto installed = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "configs";
    if (std::filesystem::exists(installed / "winrate_klondike.bytes")) return installed;
    return std::filesystem::path(HD_BUILD_DIR) / "data" / "configs";
}

// The audio device, or a silent system that keeps time when there is none.
std::shared_ptr<Engine::AudioSystem> OpenAudio() {
    constexpr int Channels = 32;
    std::string error;
    if (auto device = Engine::SdlMixerAudioBackend::Create(Channels, error))
        return std::make_shared<Engine::AudioSystem>(std::move(device), Channels);
    std::fprintf(stderr, "harrowdeck: %s; the game plays without sound\n", error.c_str());
    return std::make_shared<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>(), Channels);
}

Harrowdeck::App::RootSettings RootSettingsOf(const App::Options& options) {
    Harrowdeck::App::RootSettings settings;
    settings.AppVersion = HD_APP_VERSION;
    settings.PersistentDataPath = Engine::AppPaths::PersistentDataPath();
    settings.LocalizationDir = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "localization";
    settings.LocalizationBinaryDir = LocalizationBinaryDir();
    settings.TemplatesDir = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "templates";
    settings.ThemesCatalogFile = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "themes" / "catalog.json";
    settings.Language = options.language;
    settings.RulesDir = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "rules";
    settings.ArtDir = ArtDir();
    settings.ServicesUrl = options.services;
    const auto configs = std::filesystem::path(Engine::AppPaths::AppDataPath()) / "configs";
    settings.ServerSettingsFile = configs / "server_settings.json";
    settings.CryptoSettingsFile = configs / "crypto_settings.json";
    settings.SoundSettingsFile =
        std::filesystem::path(Engine::AppPaths::AppDataPath()) / "sound" / "sound_settings.json";
    settings.SoundsDir = SoundsDir();
    settings.LevelsDir = LevelsDir();
    settings.PackedTablesDir = PackedConfigsDir();
    settings.ConfigsDir = configs;
    settings.Audio = OpenAudio();
    return settings;
}

// Empties the application container, then the native wrappers' one, while
// both are alive (their process-wide holders would otherwise go in either
// order at exit).
struct ContainersShutdown {
    ~ContainersShutdown() {
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Native::WrapperContext::Reset();
        // The sound engine's mixer and sources go while the world and the audio device still exist.
        Quillfern::SoundEngine::PlaybackController::Shutdown();
        Engine::FrameTrace::Note("root-gone");
    }
};

// Objects destroyed with the world may look a service up, which registers the
// root's container again; what it still holds goes here, after the world and
// before the process-wide holders at exit.
struct LateContainerReset {
    ~LateContainerReset() {
        Engine::FrameTrace::Note("world-gone");
        Quillfern::Core::ProjectContext::ResetStatic();
    }
};

// The last step of main's scope in the exit trace (what follows is the process's own exit).
struct MainEndNote {
    ~MainEndNote() { Engine::FrameTrace::Note("main-end"); }
};

// The game's run: everything it made is gone, and saved, when this returns.
int Run(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures and their GPU copies are megabytes each and come and go with the scenes: each is
    // mapped on its own, so that what a scene frees goes back to the system. (glibc's sliding
    // threshold would put the next ones in the heap, where freed space stays resident.)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    App::Options options;
    if (const auto error = App::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "harrowdeck: %s\n%s", error->c_str(), App::UsageText().c_str());
        return 2;
    }
    try {
        Engine::AppPaths::ConfigureDefault(options.dataDir);
        // One copy per data folder, before anything in it is read or written.
        if (const auto locked = Engine::DataFolderLock::Acquire(Engine::AppPaths::PersistentDataPath()); !locked) {
            std::fprintf(stderr, "harrowdeck: %s\n", locked.ErrorMessage().c_str());
            return 1;
        }
        Engine::Screen::SetProfile(*options.device);

        const MainEndNote mainEnd;
        const auto nativeSdk = NativeSdk::NativeSdk::InstallForApp(Engine::AppPaths::PersistentDataPath(),
                                                                   options.nativeConfig, HD_APP_VERSION);

        const LateContainerReset lateReset;
        Engine::World world;
        // A frame's local notifications (a burst when the game loses the focus or quits) reach the
        // disk in one write, at the frame's end.
        world.OnRender.Add([sdk = nativeSdk.get()] { sdk->Notifications().Flush(); });
        Engine::Application::SetTargetFrameRate(60);
        Engine::PreferenceStore::FlushOnQuit();
        // A setting changed reaches the disk at once, as the record files do, so a killed
        // game keeps it.
        Engine::PreferenceStore::WriteOnChange();
        Engine::SdlWindowBackend window;
        std::string error;
        if (!window.Open({"Harrowdeck", options.device->width, options.device->height}, error)) {
            std::fprintf(stderr, "harrowdeck: %s\n", error.c_str());
            return 1;
        }
        // The window fits the display: the engine's screen is its drawing size.
        Engine::Screen::SetSize(window.Width(), window.Height());
        Engine::WindowDriver driver(world, window);
        // The window's pointer and key events reach the engine's input in the same frame.
        Engine::Input::ConnectWindow(driver, world);
        // The screens are UI canvases, drawn over the scene every frame.
        Engine::UI::AttachCanvases(driver.Frames());
        driver.onResized = [](int width, int height) { Engine::Screen::SetSize(width, height); };
        auto relay = Engine::GameObject::Create("NativeFocusRelay");
        relay->AddComponent<NativeFocusRelay>(nativeSdk);
        Engine::DontDestroyOnLoad(*relay);
        const ContainersShutdown shutdown;
        if (options.startScene) {
            // A development scene in place of the start-up: no root, no menus.
            if (!Harrowdeck::App::StartInDevelopmentScene(
                    {*options.startScene,
                     std::filesystem::path(Engine::AppPaths::AppDataPath()) / "rules",
                     ArtDir(),
                     {}},
                    error)) {
                std::fprintf(stderr, "harrowdeck: %s\n", error.c_str());
                return 2;
            }
        } else {
            Harrowdeck::App::StartApplication(RootSettingsOf(options));
        }
        // While the screen stands still the loop rests, waking on the window's events.
        Engine::FrameLoop loop(world);
        loop.SetWaiter(&driver);
        loop.Run(options.frames);
        // Those posted on quit.
        nativeSdk->Notifications().Flush();
        if (!options.screenshot.empty()) {
            const auto shot = driver.Frames().Capture();
            if (!shot || !shot->WritePng(options.screenshot, error)) {
                std::fprintf(stderr, "harrowdeck: %s\n", shot ? error.c_str() : "no frame to capture");
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "harrowdeck: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // What is left after the run is the process's statics: the process ends without them.
    Engine::EndProcess(Run(argc, argv));
}
