// The harrowdeck executable: parses the command line, sets up the platform
// (folders, screen), opens the window and runs the engine's frame loop.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/screen.h"
#include "engine/render/sdl/sdl_window_backend.h"
#include "engine/render/window_driver.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "nativesdk/native_sdk.h"

namespace {

struct Options {
    long frames = -1;
    const Engine::DeviceProfile* device = &Engine::DeviceProfiles().front();
    std::string dataDir;
    std::string screenshot;
};

// Hands the window's focus changes to the native SDK stand-in, which answers
// with the app-state and session messages a device would send.
class NativeFocusRelay final : public Engine::Behaviour {
public:
    explicit NativeFocusRelay(std::shared_ptr<NativeSdk::NativeSdk> sdk) : _sdk(std::move(sdk)) {}
    void OnApplicationFocus(bool hasFocus) override { _sdk->SetAppFocus(hasFocus); }

private:
    std::shared_ptr<NativeSdk::NativeSdk> _sdk;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: harrowdeck [--frames N] [--device PROFILE] [--data-dir DIR] "
                 "[--native-config FILE] [--screenshot FILE]\n"
                 "  PROFILE: phone-portrait (default), phone-landscape, tablet-portrait, "
                 "tablet-landscape\n");
    return 2;
}

// False on a bad command line.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (arg == "--frames") {
            char* end = nullptr;
            options.frames = std::strtol(value, &end, 10);
            if (*value == '\0' || *end != '\0' || options.frames < 0) return false;
        } else if (arg == "--device") {
            options.device = Engine::FindDeviceProfile(value);
            if (!options.device) return false;
        } else if (arg == "--screenshot") {
            options.screenshot = value;
            if (options.screenshot.empty()) return false;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
            if (options.dataDir.empty()) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const auto nativeConfig = NativeSdk::NativeSdk::TakeNativeConfigOption(argc, argv);
    if (!Parse(argc, argv, options)) return Usage();
    try {
        Engine::AppPaths::ConfigureDefault(options.dataDir);
        Engine::Screen::SetProfile(*options.device);

        const auto nativeSdk = NativeSdk::NativeSdk::InstallForApp(
            Engine::AppPaths::PersistentDataPath(), nativeConfig, HD_APP_VERSION);

        Engine::World world;
        Engine::Application::SetTargetFrameRate(60);
        Engine::PreferenceStore::FlushOnQuit();
        Engine::SdlWindowBackend window;
        std::string error;
        if (!window.Open({"Harrowdeck", options.device->width, options.device->height}, error)) {
            std::fprintf(stderr, "harrowdeck: %s\n", error.c_str());
            return 1;
        }
        // The window fits the display: the engine's screen is its drawing size.
        Engine::Screen::SetSize(window.Width(), window.Height());
        Engine::WindowDriver driver(world, window);
        driver.onResized = [](int width, int height) { Engine::Screen::SetSize(width, height); };
        auto relay = Engine::GameObject::Create("NativeFocusRelay");
        relay->AddComponent<NativeFocusRelay>(nativeSdk);
        Engine::DontDestroyOnLoad(*relay);
        Engine::FrameLoop(world).Run(options.frames);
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
