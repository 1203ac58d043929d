/*
 * Stores the newest remote config and decides when listeners hear of it. A message is parsed and
 * stored on the calling thread, then a task is queued for the main thread; that task and the
 * time-out both end in InvokeConfigUpdate, which raises events only if a config exists, the wait
 * is finished and the config has not been announced yet. _generation counts stored configs and
 * _announced remembers the last one raised, both under _mutex. Lookups throw until the first
 * announcement begins.
 */
#include "sdk/native/config/quill_config.h"

#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/bridge/android_invoker.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/data_updaters.h"
#include "sdk/native/config/quill_initialization_exception.h"

namespace Quillfern::Native {

std::shared_ptr<QuillConfig> QuillConfig::Create(std::string appVersion) {
    std::shared_ptr<QuillConfig> config(new QuillConfig(std::move(appVersion)));
    // The constructor cannot set this, as no shared_ptr owns the object yet. OnConfigUpdated needs
    // it for its queued task.
    config->_self = config;
    WrapperContext::Bind<IConfigController>(config);
    WrapperContext::Bind<ConfigTimeoutHandler>(config->_timeout);
    // config owns _timeout, so a strong reference held by the listener could keep both alive for
    // good. The subscription precedes Start so that the time-out cannot be missed.
    std::weak_ptr<QuillConfig> weak = config;
    config->_timeoutToken = config->_timeout->TimeoutReached().Subscribe([weak] {
        if (auto self = weak.lock()) self->OnTimeout();
    });
    config->_timeout->Start(UpdateTimeout);
    return config;
}

QuillConfig::QuillConfig(std::string appVersion)
    : _appVersion(std::move(appVersion)),
      _updater(ConfigDataUpdaterFactory::GetImplementation()),
      _timeout(std::make_shared<ConfigTimeoutHandler>()) {}

void QuillConfig::OnInitialize() {
    _updater->Initialize([this](const std::string& data) { OnConfigUpdated(data); });
}

bool QuillConfig::IsConfigLoaded() const {
    std::lock_guard lock(_mutex);
    return _config && _timeout->IsFinished();
}

std::optional<std::string> QuillConfig::GetParamDictionaryJson() const {
    std::lock_guard lock(_mutex);
    return _configText;
}

std::optional<nlohmann::json> QuillConfig::FindMember(const std::string& key) const {
    if (!_usable) throw QuillInitializationException("Wait for ConfigUpdated event");
    std::shared_ptr<const nlohmann::json> config;
    {
        std::lock_guard lock(_mutex);
        // The copied pointer keeps this config alive while a newer message replaces _config, so
        // the search needs no lock.
        config = _config;
    }
    if (!config) throw QuillInitializationException("Wait for ConfigUpdated event");
    auto it = config->find(key);
    if (it == config->end()) return std::nullopt;
    return *it;
}

void QuillConfig::ReportConversionFailure(const std::string& key, const std::string& error) const {
    QuillFernAnalytics::WrappersException(Tag, HandledExceptionReason::parse_error, key, error);
}

void QuillConfig::OnConfigUpdated(const std::string& json) {
    if (json.empty()) {
        QuillFernAnalytics::WrappersException(Tag, HandledExceptionReason::no_data, std::nullopt,
                                              "empty config json from module");
        return;
    }
    std::shared_ptr<nlohmann::json> parsed;
    try {
        parsed = std::make_shared<nlohmann::json>(nlohmann::json::parse(json));
        if (!parsed->is_object()) throw std::invalid_argument("the config is not a JSON object");
    } catch (const std::exception& e) {
        QuillFernAnalytics::WrappersException(Tag, HandledExceptionReason::parse_error, "_configData", e.what());
        return;
    }
    // The version check reads the member without the initialisation guard.
    bool sameVersion = false;
    if (auto it = parsed->find(VersionKey); it != parsed->end()) {
        try {
            // Conversion lets a numeric version take part: 7 becomes "7" and is compared as text.
            // A failure is reported and counts as another version.
            sameVersion = JsonConversion::Convert<std::string>(*it) == _appVersion;
        } catch (const std::exception& e) {
            ReportConversionFailure(VersionKey, e.what());
        }
    }
    {
        std::lock_guard lock(_mutex);
        _config = std::move(parsed);
        _configText = json;
        ++_generation;
    }
    // The feed calls from the native SDK's thread; readiness and updates are
    // announced on the main thread, which owns the listeners and the
    // containers they resolve.
    Core::MainThreadDispatcher::EnqueueStatic([weak = _self, sameVersion] {
        auto self = weak.lock();
        if (!self) return;
        // Stop has to come first, because InvokeConfigUpdate returns without announcing while the
        // time-out is unfinished.
        if (sameVersion) self->_timeout->Stop();
        self->InvokeConfigUpdate();
    });
}

void QuillConfig::OnTimeout() {
    _timeoutToken.Reset();
    InvokeConfigUpdate();
}

void QuillConfig::InvokeConfigUpdate() {
    // Main thread. A call arriving while a listener runs (re-entrant) leaves
    // its config to the announcement already running.
    {
        std::lock_guard lock(_mutex);
        if (_raising) {
            _raiseAgain = true;
            return;
        }
        _raising = true;
    }
    while (true) {
        bool finishInitialization = false;
        {
            std::lock_guard lock(_mutex);
            _raiseAgain = false;
            // With generation 1 and announced 0, the events are raised once and announced becomes
            // 1. If generation 2 is stored while listeners run, the next pass raises again; if 2
            // and 3 are both stored before a pass, one raise covers them.
            if (!_config || !_timeout->IsFinished() || _generation == _announced) {
                _raising = false;
                return;
            }
            _announced = _generation;
            if (!_initializeClaimed) {
                _initializeClaimed = true;
                // _usable is set before the events go out, because listeners may look up values
                // through FindMember, which throws otherwise. The raise itself runs without the
                // lock, which FindMember takes.
                _usable = true;
                finishInitialization = true;
            }
        }
        try {
            if (finishInitialization) SetInitialized();
            _configUpdated.Raise();
        } catch (...) {
            // Without this reset every later call would return at the _raising check. _announced
            // has already moved on, so the same config is not raised again.
            std::lock_guard lock(_mutex);
            _raising = false;
            throw;
        }
    }
}

}  // namespace Quillfern::Native
