/*
 * Keeps the event list, its hash and a "changed" flag in one stored record, and hands the list to
 * the onLoaded callback from the record or after asking the service. A request goes through
 * BuildConfigUrl and the backend client and ends in OnComplete, which updates the record and
 * reports, or in OnError, which plans a retry. The request parameters are kept as members so that
 * retries and session changes can repeat them. Initialize must run first, since it loads the
 * record that the other methods read and save.
 */
#include "sdk/liveops/core/config/live_ops_sub_controller_config.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "sdk/core/hosts/routine_manager.h"
#include "sdk/liveops/core/settings/live_ops_constants.h"
#include "sdk/liveops/resources/timers/live_ops_component_ext.h"
#include "sdk/liveops/resources/utils/url_builder.h"
#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/config/i_quill_ab_controller.h"

namespace LiveOps {

using Quillfern::Native::QuillFernAnalytics;

namespace {

constexpr const char* CallerName = "LiveOpsSubControllerConfig";

}  // namespace

// A missing hash is written as null and an empty one as "", so the two stay distinct in storage
// even though a request treats them alike.
void to_json(nlohmann::json& j, const LiveOpsSubControllerConfig::LiveOpsSubControllerConfigData& v) {
    j = nlohmann::json::object();
    j["ConfigHash"] = v.ConfigHash ? nlohmann::json(*v.ConfigHash) : nlohmann::json(nullptr);
    j["Config"] = v.Config;
    j["IsConfigChanged"] = v.IsConfigChanged;
}

// Absent or null keys leave the defaults in place, so a record with fewer keys still loads. A
// value of the wrong type throws, and Initialize then starts from a new record.
void from_json(const nlohmann::json& j, LiveOpsSubControllerConfig::LiveOpsSubControllerConfigData& v) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "stored live-ops config is not an object", &j);
    if (const auto it = j.find("ConfigHash"); it != j.end() && !it->is_null()) v.ConfigHash = it->get<std::string>();
    if (const auto it = j.find("Config"); it != j.end() && !it->is_null()) v.Config = it->get<LiveOpsConfig>();
    if (const auto it = j.find("IsConfigChanged"); it != j.end() && !it->is_null()) it->get_to(v.IsConfigChanged);
}

// _self is a shared cell holding this pointer. Callbacks keep a weak reference to it, which
// expires with this object, so an answer or a retry that comes later does nothing.
LiveOpsSubControllerConfig::LiveOpsSubControllerConfig(std::function<bool()> controllerIsEnabled)
    : LiveOpsSubControllerBase(std::move(controllerIsEnabled)),
      _self(std::make_shared<LiveOpsSubControllerConfig*>(this)) {}

LiveOpsSubControllerConfig::~LiveOpsSubControllerConfig() {
    CancelRetry();
}

void LiveOpsSubControllerConfig::Initialize(std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
                                            std::shared_ptr<Quillfern::Json::IJsonProvider> jsonProvider,
                                            std::shared_ptr<Quillfern::Native::IQuillAbProvider> abProvider,
                                            std::shared_ptr<LiveOpsSubControllerBackendApi> backendApi,
                                            std::shared_ptr<const LiveOpsSettings> settings,
                                            LiveOpsSubControllerConfigOnLoaded onLoaded) {
    _dataProvider = std::move(dataProvider);
    _jsonProvider = std::move(jsonProvider);
    _abProvider = std::move(abProvider);
    _backendApi = std::move(backendApi);
    _settings = std::move(settings);
    _onLoaded = std::move(onLoaded);
    // Reset before reading, so a repeated call without a data provider does not keep the earlier
    // record.
    _data = LiveOpsSubControllerConfigData{};
    if (!_dataProvider) return;
    try {
        _data = _dataProvider->GetValue(SaveKey, LiveOpsSubControllerConfigData{});
    } catch (const std::exception& e) {
        // A damaged record: start from a new one, as on a first start.
        _data = LiveOpsSubControllerConfigData{};
        QuillFernAnalytics::HandledException("liveops", "[liveops] LiveOpsSubControllerConfig.Initialize",
                                             Quillfern::Native::HandledExceptionReason::parse_error,
                                             LiveOpsConstants::Version, SaveKey, e.what());
    }
}

void LiveOpsSubControllerConfig::Report(const LiveOpsConfig& config, bool isFromCache, bool isChanged) {
    if (_onLoaded) _onLoaded(config, isFromCache, isChanged);
}

// The changed flag is cleared and saved before the report, so a change is announced once, also
// across restarts. After ClearSavedConfig, for example, the first call reports an empty list as
// changed and the second reports it as unchanged.
void LiveOpsSubControllerConfig::RequestCachedConfig() {
    const bool wasChanged = _data.IsConfigChanged;
    if (wasChanged) {
        _data.IsConfigChanged = false;
        Save();
    }
    Report(_data.Config, true, wasChanged);
}

void LiveOpsSubControllerConfig::RequestConfig(int currentEventId, const std::string& bannerType,
                                               const std::string& appVersion) {
    _currentEventId = currentEventId;
    _bannerType = bannerType;
    _appVersion = appVersion;
    RequestConfig();
}

// The entry point for first requests, retries and session changes alike. Both members are set
// before Request because an answer can come inside that call: set afterwards, they would mark a
// finished request as running and drop the retry that OnError had just planned. The failure count
// is left alone so that it grows from retry to retry.
void LiveOpsSubControllerConfig::RequestConfig() {
    _isRequesting = true;
    _retry = {};
    Request();
}

void LiveOpsSubControllerConfig::Request() {
    std::weak_ptr<LiveOpsSubControllerConfig*> weak = _self;
    RequestConfig(
        _appVersion, _currentEventId, _bannerType,
        [weak](const std::shared_ptr<Quillfern::Core::IFallbackData>& error) {
            if (auto self = weak.lock()) (*self)->OnError(error);
        },
        [weak](const LiveOpsConfig* config, const std::string& hash) {
            if (auto self = weak.lock()) (*self)->OnComplete(config, hash);
        });
}

std::string LiveOpsSubControllerConfig::BuildConfigUrl(int currentEventId, const std::string& bannerType) const {
    UrlBuilder url(_settings ? _settings->ConfigUrl : std::string());
    // The environment always reads ApiRelease, so the keys always apply.
    if (_settings && _settings->TargetUrl() == LiveOpsConfigUrl::Local) return url.Url();
    std::string group;
    if (_abProvider) {
        // The A/B group is optional: a failure to read it must not stop the request for the list.
        try {
            group = _abProvider->GetGroup(LiveOpsConstants::AbTest).value_or("");
        } catch (const std::exception&) {
            // Groups not there yet: the request goes without one.
            group.clear();
        }
    }
    // An id of -1 stands for no current event and gives an empty value; 512 gives "512".
    url.AddParameter("cached", currentEventId == -1 ? std::string() : std::to_string(currentEventId))
        .AddParameter("ab", group)
        .AddParameter("banner_type", bannerType);
    return url.Url();
}

void LiveOpsSubControllerConfig::RequestConfig(const std::string& appVersion, int currentEventId,
                                               const std::string& bannerType, LiveOpsRequestError onError,
                                               LiveOpsConfigRequestResult onComplete) {
    const std::string url = BuildConfigUrl(currentEventId, bannerType);
    if (!_backendApi) {
        // The error is delivered inside the call. Coming from Request it reaches OnError, so it
        // counts as a failure and leads to retries like a network error.
        if (onError) onError(std::make_shared<Quillfern::Core::MessageFallbackData>("no backend client"));
        return;
    }
    // A missing hash and an empty one both go out as "", which makes the client ask with the etag
    // "new".
    _backendApi->RequestConfig(url, _data.ConfigHash.value_or(""), appVersion, std::move(onError),
                               std::move(onComplete));
}

// Reports once in each case. A list that differs from the stored one is reported as not cached and
// changed; an equal list as not cached; a null config, from a 304 or a JSON null body, as cached.
// In the last two cases the changed state is whatever the flag still held.
void LiveOpsSubControllerConfig::OnComplete(const LiveOpsConfig* config, const std::string& hash) {
    _retry = {};
    _isRequesting = false;
    _failureCount = 0;
    const bool wasChanged = _data.IsConfigChanged;
    if (config && !LiveOpsConfig::Equals(config, &_data.Config)) {
        _data.Config = *config;
        _data.IsConfigChanged = false;
        // The hash is replaced together with its list, so the stored pair belongs to one answer.
        // Both are saved before the report, and the flag is off because this report already
        // announces the change.
        _data.ConfigHash = hash;
        Save();
        Report(_data.Config, false, true);
        return;
    }
    if (wasChanged) {
        _data.IsConfigChanged = false;
        Save();
    }
    // Equal to the stored list (the hash stays), or not modified.
    Report(_data.Config, config == nullptr, wasChanged);
}

// The number of earlier failures is the index of the next delay. If RetryDelays held three values,
// failures one to three would wait for entries 0, 1 and 2, and the fourth would end the series.
// The size check therefore also keeps the index in range.
void LiveOpsSubControllerConfig::OnError(const std::shared_ptr<Quillfern::Core::IFallbackData>& error) {
    const int previous = _failureCount;
    _isRequesting = false;
    _failureCount = previous + 1;
    // One analytics event per series of failures; a completed request or a session change starts a
    // new series.
    if (previous == 0) ReportFirstFailure(error.get());
    if (_failureCount > static_cast<int>(RetryDelays.size())) {
        _retry = {};
        // No further attempt is planned; a session change or a new RequestConfig call starts
        // again.
        return;
    }
    auto host = Quillfern::Core::RoutineManager::Instance();
    if (!host) return;
    std::weak_ptr<LiveOpsSubControllerConfig*> weak = _self;
    _retry = LiveOpsComponentExt::LiveOpsInvokeDelay(
        *host,
        [weak] {
            if (auto self = weak.lock()) (*self)->RequestConfig();
        },
        static_cast<float>(RetryDelays[static_cast<std::size_t>(previous)]), true);
}

// Exception and server records are sent; another kind, or a null pointer, fails both casts and
// sends nothing. The time is known for server records and stays 0 for exceptions.
void LiveOpsSubControllerConfig::ReportFirstFailure(const Quillfern::Core::IFallbackData* error) {
    std::string message;
    float time1s = 0.0f;
    if (const auto* e = dynamic_cast<const Quillfern::Core::ExceptionFallbackData*>(error); e && e->Exception) {
        message = e->ExceptionMessage();
    } else if (const auto* s = dynamic_cast<const Quillfern::Core::ServerFallbackData*>(error)) {
        // Code -1 with the text "Incorrect Headers" becomes "-1 Incorrect Headers".
        message = std::to_string(s->ServerCode) + " " + s->Message;
        time1s = static_cast<float>(s->Time1s);
    } else {
        return;
    }
    QuillFernAnalytics::Create("liveops_download_error")
        .AddParam("id", std::string())
        .AddParam("uid", -1)
        .AddParam("module_ver", std::string(LiveOpsConstants::Version))
        .AddParam("reason", std::string("config_error"))
        .AddParam("time_1s", time1s)
        .AddParam("message", message)
        .Send(false, CallerName);
}

void LiveOpsSubControllerConfig::CancelRetry() {
    _retry.Stop();
    _retry = {};
}

// A running request is left to finish; with the count at zero, its failure would be reported and
// retried as a first one. Otherwise a waiting retry is cancelled before the new request, or both
// would be sent.
void LiveOpsSubControllerConfig::OnSessionChanged() {
    if (_isRequesting) {
        _failureCount = 0;
        return;
    }
    CancelRetry();
    _failureCount = 0;
    RequestConfig();
}

// The empty hash makes the next request ask for the full list, and the flag makes the next report
// say "changed" even if the service answers with an empty list or a 304. Nothing is reported from
// here.
void LiveOpsSubControllerConfig::ClearSavedConfig() {
    _data.Config = LiveOpsConfig{};
    _data.ConfigHash = std::string();
    _data.IsConfigChanged = true;
    Save();
}

void LiveOpsSubControllerConfig::Save() {
    // Without a data provider the record lives in memory for as long as this object does.
    if (_dataProvider) _dataProvider->SetValue(SaveKey, _data);
}

}  // namespace LiveOps
