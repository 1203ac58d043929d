#pragma once
// The calling side of the native SDK as the game runs it, for fuzz targets
// that feed it what the device sends: the desktop stand-in installed in a
// scratch folder (messages at once), and the app controller, utilities, A/B
// groups, remote config, support desk and deep-link provider created and
// initialised, with the config's time-out on a manual delay. Made once per
// process.

#include <memory>

#include "fuzz/common/fuzz_temp.h"
#include "nativesdk/native_sdk.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/native/testing/manual_delay.h"
#include "sdk/native/utils/quill_deeplink.h"
#include "sdk/native/utils/quill_utils.h"

namespace HdFuzz {

struct NativeWorld {
    static constexpr const char* AppVersion = "1.0.0";
    std::shared_ptr<NativeSdk::NativeSdk> Sdk;
    std::shared_ptr<Quillfern::Native::QuillAppController> App;
    std::shared_ptr<Quillfern::Native::QuillUtils> Utils;
    std::shared_ptr<Quillfern::Native::QuillAbController> Ab;
    std::shared_ptr<Quillfern::Native::QuillConfig> Config;
    std::shared_ptr<Quillfern::Native::QuillZendesk> Desk;
    std::shared_ptr<Quillfern::Native::QuillDeeplinkProvider> Deeplinks;

    // Lets the stand-in deliver what it sent and runs what the handlers left
    // for the main thread.
    void Settle() const {
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
    }
    // Settles, then drops what the stand-in recorded, so that memory and
    // files stay flat from run to run (and libFuzzer's leak check quiet).
    void EndRun() const {
        Settle();
        Sdk->Recorder().ClearCalls();
        std::error_code ec;
        for (const char* file : {NativeSdk::EventRecorder::AnalyticsFile, NativeSdk::EventRecorder::MetricsFile,
                                 NativeSdk::EventRecorder::CrashesFile}) {
            std::filesystem::remove(Sdk->Recorder().Folder() / file, ec);
        }
    }
};

inline NativeWorld& World() {
    // The config's time-out waits on a delay that never fires: the
    // stand-in's config is of the app's version, so it is used at once.
    static Quillfern::Native::Testing::ManualDelay delay;
    static NativeWorld world = [] {
        using namespace Quillfern::Native;
        NativeWorld w;
        NativeSdk::NativeSettings settings;
        settings.AbDelayMs = settings.ConfigDelayMs = 0;
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = TempFolder("native");
        options.Settings = settings;
        options.AppVersion = NativeWorld::AppVersion;
        w.Sdk = NativeSdk::NativeSdk::Install(options).Value();
        WrapperContext::Reset();
        w.App = QuillAppController::Create();
        w.App->Initialize();
        w.Utils = QuillUtils::Create();
        w.Utils->Initialize();
        w.Ab = QuillAbController::Create();
        w.Ab->Initialize();
        w.Config = QuillConfig::Create(NativeWorld::AppVersion);
        w.Config->Initialize();
        w.Settle();
        w.Desk = QuillZendesk::Create();
        w.Desk->Initialize();
        w.Deeplinks = std::make_shared<QuillDeeplinkProvider>(w.App);
        w.Deeplinks->Initialize();
        w.Settle();
        if (!w.Config->IsInitialized()) __builtin_trap();  // the stand-in's config is of the app's version
        return w;
    }();
    return world;
}

}  // namespace HdFuzz
