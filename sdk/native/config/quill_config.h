#pragma once
// QuillConfig: the remote config of the native config module. It becomes
// usable (Initialized, then the first ConfigUpdated) when a config was
// parsed and its three-second time-out, which opens when the service is
// created, has ended, or at once for a config whose "config_app_version"
// equals the app's version. A config message arrives on the native thread;
// it is parsed there and announced on the main thread (through the
// main-thread dispatcher), like the time-out: initialisation completes once,
// and each usable config raises ConfigUpdated once, always on the main
// thread.

#include <atomic>
#include <memory>
#include <mutex>

#include "sdk/core/q_initialize_base.h"
#include "sdk/native/bridge/data_updater.h"
#include "sdk/native/bridge/quill_dispatcher.h"
#include "sdk/native/config/config_timeout_handler.h"
#include "sdk/native/config/i_config_controller.h"

namespace Quillfern::Native {

class QuillConfig : public Core::QInitializeBase, public IConfigController {
    QF_TYPE(QuillConfig, Core::QInitializeBase, IConfigController);
    static constexpr const char* Tag = "[config]";
    static constexpr const char* VersionKey = "config_app_version";
    static constexpr double UpdateTimeout = 3.0;

    // Binds itself (and its time-out handler) in the wrapper context and
    // starts the time-out. `appVersion` is the application's version text.
    static std::shared_ptr<QuillConfig> Create(std::string appVersion);

    [[nodiscard]] bool IsInitialized() const override { return _usable; }
    Core::InitializedEvent& Initialized() override { return QInitializeBase::Initialized(); }
    void Initialize() override { QInitializeBase::Initialize(); }

    ConfigUpdatedEvent& ConfigUpdated() override { return _configUpdated; }
    [[nodiscard]] bool IsConfigLoaded() const override;
    [[nodiscard]] std::optional<std::string> GetParamDictionaryJson() const override;
    [[nodiscard]] std::optional<nlohmann::json> FindMember(const std::string& key) const override;
    void ReportConversionFailure(const std::string& key, const std::string& error) const override;

    // The data callback of the feed (one unwrapped config text).
    void OnConfigUpdated(const std::string& json);

    [[nodiscard]] ConfigTimeoutHandler& TimeoutHandler() { return *_timeout; }

protected:
    explicit QuillConfig(std::string appVersion);
    void OnInitialize() override;

private:
    void InvokeConfigUpdate();
    void OnTimeout();

    std::weak_ptr<QuillConfig> _self;
    std::string _appVersion;
    mutable std::mutex _mutex;
    std::shared_ptr<const nlohmann::json> _config;
    std::optional<std::string> _configText;
    // Config generations: the newest accepted and the newest announced.
    std::uint64_t _generation = 0;
    std::uint64_t _announced = 0;
    std::atomic<bool> _usable{false};
    bool _initializeClaimed = false;
    bool _raising = false;
    bool _raiseAgain = false;
    std::unique_ptr<DataUpdater> _updater;
    std::shared_ptr<ConfigTimeoutHandler> _timeout;
    Core::Subscription _timeoutToken;
    ConfigUpdatedEvent _configUpdated;
};

}  // namespace Quillfern::Native
