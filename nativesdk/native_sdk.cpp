#include "nativesdk/native_sdk.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/android/native_registry.h"
#include "nativesdk/internal/stand_in_class.h"

namespace NativeSdk {

using Engine::Android::JavaProxyPtr;
using Engine::Android::MakeArgs;

namespace {

struct ProcessState {
    std::mutex mutex;
    std::weak_ptr<NativeSdk> current;
    JavaProxyPtr messageHandler;
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

// Why the file named cannot be reached, said as what it is: missing, a link to nothing, a loop
// of links; nothing when there is an entry to read.
std::optional<std::string> Unreachable(const std::filesystem::path& file) {
    std::error_code ec;
    // exists() follows links: a link to nothing is simply absent, without an error, while a loop
    // or another failure sets `ec`.
    if (std::filesystem::exists(file, ec)) return std::nullopt;
    if (ec.value() == ELOOP) return "is a loop of symbolic links";
    if (ec) return "cannot be reached (" + ec.message() + ")";
    std::error_code linkError;
    // symlink_status looks at the link itself, which is how a dangling link is told from a missing
    // name.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, linkError))) {
        const auto target = std::filesystem::read_symlink(file, linkError);
        return "is a symbolic link to " + target.string() + ", which does not exist";
    }
    return "does not exist";
}

// A session paused for longer than this starts a new one on return.
constexpr auto SessionTimeout = std::chrono::seconds(30);

}  // namespace

Engine::Result<std::shared_ptr<NativeSdk>> NativeSdk::Install(NativeSdkOptions options) {
    NativeSettings settings;
    // Settings given directly win over a named file, and a named file over the data folder's.
    if (options.Settings) {
        settings = *options.Settings;
    } else if (!options.SettingsFile.empty()) {
        // A file the user named must be there and read.
        if (auto missing = Unreachable(options.SettingsFile)) {
            return Engine::Result<std::shared_ptr<NativeSdk>>::Fail(
                "native settings: " + options.SettingsFile.string() + " " + *missing);
        }
        // Load takes a missing file as the defaults, so the check above is what refuses one.
        auto loaded = NativeSettings::Load(options.SettingsFile);
        if (!loaded) return Engine::Result<std::shared_ptr<NativeSdk>>::Fail(loaded.ErrorMessage());
        settings = std::move(loaded.Value());
    } else {
        // The data folder's file is kept aside when damaged, and the defaults used.
        const auto file = options.DataFolder / DefaultSettingsFile;
        auto loaded = NativeSettings::Load(file);
        if (loaded) {
            settings = std::move(loaded.Value());
        } else {
            // If the move fails too, its error is printed and the start still goes on with the
            // defaults.
            const auto kept = NativeSettings::SetAside(file);
            std::fprintf(stderr, "%s; %s, starting with the default settings\n", loaded.ErrorMessage().c_str(),
                         kept ? ("kept as " + kept.Value().string()).c_str() : kept.ErrorMessage().c_str());
        }
    }
    if (settings.ConfigMatchesAppVersion && !options.AppVersion.empty() &&
        !settings.Config.contains("config_app_version")) {
        // Must run before `options` is moved from; a version the settings already carry is kept.
        settings.Config["config_app_version"] = options.AppVersion;
    }
    std::shared_ptr<NativeSdk> sdk(new NativeSdk(std::move(options), std::move(settings)));
    // The old one is retired only now, with the settings read, so a failed install leaves it
    // working. It must also go before RegisterClasses, or it would unregister the new classes of
    // the same names.
    if (auto previous = Current()) previous->Uninstall();
    {
        auto& process = Process();
        std::lock_guard lock(process.mutex);
        process.current = sdk;
    }
    sdk->RegisterClasses();
    return sdk;
}

std::shared_ptr<NativeSdk> NativeSdk::Current() {
    auto& process = Process();
    std::lock_guard lock(process.mutex);
    return process.current.lock();
}

// The later initialisers read _options, since `options` has been moved from by then; this relies
// on _options being declared before those members.
NativeSdk::NativeSdk(NativeSdkOptions options, NativeSettings settings)
    : _options(std::move(options)),
      _settings(std::move(settings)),
      _recorder(_options.DataFolder),
      _notifications(_options.DataFolder, NotificationTray::Writes::Batched) {
    ProcessEnd = [] { std::_Exit(134); };
    _looper.SetUncaughtHandler([this](const std::string& what) {
        _recorder.WriteLine(EventRecorder::CrashesFile, {{"kind", "native_thread_exception"}, {"message", what}});
    });
}

NativeSdk::~NativeSdk() {
    Uninstall();
    // Uninstall returns early when it ran before, so tray changes made since then are flushed
    // here.
    _notifications.Flush();
}

void NativeSdk::RegisterClasses() {
    ClassList classes;
    AddCoreClasses(classes);
    AddWrapperClasses(classes);
    AddAppClasses(classes);
    AddDataClasses(classes);
    AddReportingClasses(classes);
    AddServiceClasses(classes);
    AddAdsClasses(classes);
    AddStoreClasses(classes);
    AddNotificationClasses(classes);
    // "<package id>.BuildConfig" carries the debug flag.
    auto buildConfig = std::make_shared<StandInClass>(_options.PackageId + ".BuildConfig");
    buildConfig->Field("DEBUG", [] {
        // Looked up at each read, so a cached handle follows a re-install; with none installed the
        // flag is false.
        auto sdk = Current();
        return Engine::Android::JavaValue(sdk && sdk->Settings().DebugBuild);
    });
    classes.push_back(buildConfig);
    std::lock_guard lock(_mutex);
    for (auto& cls : classes) {
        // The name is kept first: the next line gives `cls` away.
        _classNames.emplace_back(cls->Name());
        Engine::Android::NativeRegistry::Register(std::move(cls));
    }
}

void NativeSdk::Uninstall() {
    std::vector<std::string> names;
    {
        std::lock_guard lock(_mutex);
        names.swap(_classNames);
    }
    if (names.empty()) return;
    for (const auto& name : names) Engine::Android::NativeRegistry::Unregister(name);
    Engine::Android::NativeRegistry::SetCurrentActivity(nullptr);
    // No more changes come through the classes: what the tray kept goes to disk.
    _notifications.Flush();
    auto& process = Process();
    std::lock_guard lock(process.mutex);
    // In the destructor the weak pointer to this object has already expired, hence the second
    // test; a live successor is left in place.
    if (process.current.lock().get() == this || process.current.expired()) process.current.reset();
}

void NativeSdk::SendMessage(std::string name, std::string data, std::chrono::milliseconds delay) {
    _looper.PostDelayed(delay, [name = std::move(name), data = std::move(data)] {
        // Looked up at delivery, so a handler set during the delay still gets the message.
        auto handler = MessageHandler();
        if (!handler) return;
        handler->Invoke("onMessage", MakeArgs(name, data));
    });
}

void NativeSdk::SetAppFocus(bool focused) {
    std::string session;
    {
        std::lock_guard lock(_mutex);
        if (focused == _focused) return;
        _focused = focused;
        if (!focused) {
            _lostFocusAt = std::chrono::steady_clock::now();
            session = "may_stop";
        } else {
            // A pause of exactly 30 seconds still merges; one of 31 seconds raises SessionId by
            // one.
            const bool expired = std::chrono::steady_clock::now() - _lostFocusAt > SessionTimeout;
            if (expired) ++_settings.SessionId;
            session = expired ? "started" : "merged";
        }
    }
    const nlohmann::json state = {{"state", focused ? "foreground" : "background"}};
    // Built outside the block above, because Settings() takes _mutex itself.
    const nlohmann::json sessionState = {{"state", session}, {"id", Settings().SessionId}};
    SendMessage("QLApplicationStateChanged", state.dump());
    SendMessage("QLSessionStateChanged", sessionState.dump());
}

void NativeSdk::SetDeviceOrientation(std::int32_t orientation) {
    _looper.Post([this, orientation] {
        auto handler = OrientationHandler();
        if (handler) handler->Invoke("OnOrientationChanged", MakeArgs(orientation));
    });
}

void NativeSdk::WaitIdle() {
    _looper.WaitIdle();
}

NativeSettings NativeSdk::Settings() const {
    std::lock_guard lock(_mutex);
    return _settings;
}

void NativeSdk::UpdateSettings(const std::function<void(NativeSettings&)>& change) {
    std::lock_guard lock(_mutex);
    change(_settings);
}

JavaProxyPtr NativeSdk::MessageHandler() {
    auto& process = Process();
    std::lock_guard lock(process.mutex);
    return process.messageHandler;
}

void NativeSdk::SetMessageHandler(JavaProxyPtr handler) {
    auto& process = Process();
    std::lock_guard lock(process.mutex);
    process.messageHandler = std::move(handler);
}

JavaProxyPtr NativeSdk::OrientationHandler() const {
    std::lock_guard lock(_mutex);
    return _orientationHandler;
}

void NativeSdk::SetOrientationHandler(JavaProxyPtr handler) {
    std::lock_guard lock(_mutex);
    _orientationHandler = std::move(handler);
}

std::shared_ptr<NativeSdk> NativeSdk::InstallForApp(const std::filesystem::path& dataFolder,
                                                    const std::filesystem::path& settingsFile,
                                                    const std::string& appVersion) {
    NativeSdkOptions options;
    options.DataFolder = dataFolder;
    options.SettingsFile = settingsFile;
    options.AppVersion = appVersion;
    auto result = Install(std::move(options));
    // Of the two settings files, only a named one can fail the install here; the data folder's
    // falls back to the defaults.
    if (!result) throw std::runtime_error(result.ErrorMessage());
    return result.Value();
}

}  // namespace NativeSdk
