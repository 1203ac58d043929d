#pragma once
// The desktop stand-in of the maker's native Android SDK. Installing it
// registers its Android classes with the engine's bridge
// (Engine::Android::NativeRegistry); the game then reaches it exactly as it
// would reach the SDK on a device, by class and method name, and hears back
// through the one message handler that "SetEngineMessageHandler" registers.
// Callback messages are delivered on the stand-in's own thread.
//
//   auto sdk = NativeSdk::NativeSdk::Install({.DataFolder = dir, .AppVersion = "1.0.0"});
//
// Only one stand-in is installed at a time; installing a second replaces the
// first. The registered classes always answer for the installed one, so
// class handles cached by the game stay usable across re-installs (tests).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/android/java_object.h"
#include "engine/android/native_looper.h"
#include "engine/core/result.h"
#include "nativesdk/event_recorder.h"
#include "nativesdk/native_settings.h"
#include "nativesdk/notification_tray.h"

namespace NativeSdk {

struct NativeSdkOptions {
    // The persistent data folder: records are written here, and the default
    // settings file "native_sdk.json" is read from here.
    std::filesystem::path DataFolder;
    // Settings file to read instead of DataFolder/"native_sdk.json".
    std::filesystem::path SettingsFile;
    // Settings given directly (tests); when set, no file is read.
    std::optional<NativeSettings> Settings;
    // The app's version text; the default remote config carries it as
    // "config_app_version".
    std::string AppVersion;
    std::string PackageId = "com.quillfern.harrowdeck";
};

class NativeSdk {
public:
    static constexpr const char* DefaultSettingsFile = "native_sdk.json";
    // Class of the core plugin's screen queries.
    static constexpr const char* CoreUtilsClass = "com.quillfern.core.CoreUtils";
    // The device's local notifications (notification_tray.h).
    static constexpr const char* LocalNotificationsClass = "com.quillfern.notifications.LocalNotifications";

    // Loads the settings and registers the classes. SettingsFile, when set,
    // must exist and read, or the install fails naming it. The data folder's
    // "native_sdk.json" gives defaults when missing, and when damaged is
    // moved aside (NativeSettings::SetAside) and the defaults used.
    static Engine::Result<std::shared_ptr<NativeSdk>> Install(NativeSdkOptions options);
    // The installed stand-in, or null.
    static std::shared_ptr<NativeSdk> Current();

    ~NativeSdk();  // uninstalls when still installed
    NativeSdk(const NativeSdk&) = delete;
    NativeSdk& operator=(const NativeSdk&) = delete;

    // Removes the classes from the registry (the message handler is kept, as
    // an Android process keeps it).
    void Uninstall();

    // Delivers a callback message through the registered handler on the
    // native thread, after `delay`. Without a handler the message is dropped.
    void SendMessage(std::string name, std::string data,
                     std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // The window gained or lost focus: app-state and session messages follow.
    void SetAppFocus(bool focused);
    // The device turned: the orientation handler hears it on the native thread.
    void SetDeviceOrientation(std::int32_t orientation);
    // Waits until every message posted so far has been delivered.
    void WaitIdle();

    [[nodiscard]] EventRecorder& Recorder() { return _recorder; }
    // The local notifications the classes change: batched, so that the app flushes them at the
    // end of each frame (NotificationTray::Flush); the stand-in flushes them when it goes.
    [[nodiscard]] NotificationTray& Notifications() { return _notifications; }
    [[nodiscard]] NativeSettings Settings() const;
    void UpdateSettings(const std::function<void(NativeSettings&)>& change);
    [[nodiscard]] const NativeSdkOptions& Options() const { return _options; }
    [[nodiscard]] std::thread::id NativeThreadId() const { return _looper.ThreadId(); }
    [[nodiscard]] Engine::Android::NativeLooper& Looper() { return _looper; }

    // The handler "SetEngineMessageHandler" registered, kept for the process.
    [[nodiscard]] static Engine::Android::JavaProxyPtr MessageHandler();
    static void SetMessageHandler(Engine::Android::JavaProxyPtr handler);
    // The orientation handler of "com.quillfern.core.OrientationListener".
    [[nodiscard]] Engine::Android::JavaProxyPtr OrientationHandler() const;
    void SetOrientationHandler(Engine::Android::JavaProxyPtr handler);

    // Called when the app's uncaught-exception handler ends the process
    // (TestCrash). By default the process exits with status 134; tests
    // replace it.
    std::function<void()> ProcessEnd;

    // For the app: installs with the settings file given by --native-config,
    // or DataFolder/"native_sdk.json" when empty. Throws std::runtime_error
    // when the named file is missing or does not read; a damaged data-folder
    // file is kept aside and the defaults used.
    static std::shared_ptr<NativeSdk> InstallForApp(const std::filesystem::path& dataFolder,
                                                    const std::filesystem::path& settingsFile,
                                                    const std::string& appVersion);

    // Called with false when a support-desk screen opens and with true when
    // it closes again (after "desk_focus_ms" of the settings, 300 by
    // default), on the native thread: the app forwards it to its focus
    // handling so that the desk's close is seen as on a device.
    std::function<void(bool)> FocusSimulator;

private:
    explicit NativeSdk(NativeSdkOptions options, NativeSettings settings);
    void RegisterClasses();

    NativeSdkOptions _options;
    mutable std::mutex _mutex;
    NativeSettings _settings;
    Engine::Android::JavaProxyPtr _orientationHandler;
    bool _focused = true;
    std::chrono::steady_clock::time_point _lostFocusAt;
    EventRecorder _recorder;
    NotificationTray _notifications;
    Engine::Android::NativeLooper _looper;
    std::vector<std::string> _classNames;
};

}  // namespace NativeSdk
