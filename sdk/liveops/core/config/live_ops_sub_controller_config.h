#pragma once
// LiveOpsSubControllerConfig: loads the live-ops event list from the stored
// copy and from the service, keeps the copy and its hash, retries failed
// requests and hands each loaded list to the loaded callback. Main thread.
//
// Idle -> requesting (in flight) -> idle on success, or waiting for a retry
// after a failure (30, 60, 120, 300 s of real time), or idle after the fifth
// failure in a row until the next session change.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "sdk/core/fallback_data.h"
#include "sdk/liveops/core/backend/live_ops_sub_controller_backend_api.h"
#include "sdk/liveops/core/backend/live_ops_sub_controller_base.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/settings/live_ops_settings.h"
#include "sdk/persistence/stores/i_data_provider.h"
#include "sdk/persistence/stores/json_provider.h"

namespace Quillfern::Native {
class IQuillAbProvider;
}

namespace LiveOps {

using LiveOpsSubControllerConfigOnLoaded =
    std::function<void(const LiveOpsConfig& config, bool isFromCache, bool isChanged)>;

class LiveOpsSubControllerConfig : public LiveOpsSubControllerBase {
public:
    static constexpr const char* SaveKey = "LiveOpsSubControllerConfig_Data";

    // The stored record; a new one holds an empty list, no hash and
    // IsConfigChanged set.
    struct LiveOpsSubControllerConfigData {
        std::optional<std::string> ConfigHash;
        LiveOpsConfig Config;
        bool IsConfigChanged = true;
    };

    explicit LiveOpsSubControllerConfig(std::function<bool()> controllerIsEnabled);
    ~LiveOpsSubControllerConfig() override;

    // Reads the stored record. A record that does not read is reported
    // ("game_handled_exception", module "liveops") and a new one used.
    void Initialize(std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
                    std::shared_ptr<Quillfern::Json::IJsonProvider> jsonProvider,
                    std::shared_ptr<Quillfern::Native::IQuillAbProvider> abProvider,
                    std::shared_ptr<LiveOpsSubControllerBackendApi> backendApi,
                    std::shared_ptr<const LiveOpsSettings> settings, LiveOpsSubControllerConfigOnLoaded onLoaded);

    [[nodiscard]] const LiveOpsConfig& Config() const { return _data.Config; }
    [[nodiscard]] const LiveOpsSubControllerConfigData& Data() const { return _data; }

    // Reports the stored list with isFromCache set.
    void RequestCachedConfig();
    // Keeps the three values for every later request, then requests.
    void RequestConfig(int currentEventId, const std::string& bannerType, const std::string& appVersion);
    // Requests again with the kept values.
    void RequestConfig();
    // Builds the address and hands the request to the backend client.
    void RequestConfig(const std::string& appVersion, int currentEventId, const std::string& bannerType,
                       LiveOpsRequestError onError, LiveOpsConfigRequestResult onComplete);
    // A new host session: ask again unless a request is running.
    void OnSessionChanged();
    // Empties the stored list and hash and marks it changed.
    void ClearSavedConfig();
    void Save();

    // The event-list address with its query keys, in order: "cached" (left
    // out for -1), "ab", "banner_type"; empty values are skipped.
    [[nodiscard]] std::string BuildConfigUrl(int currentEventId, const std::string& bannerType) const;

    [[nodiscard]] bool IsRequestInFlight() const { return _isRequesting; }
    [[nodiscard]] bool IsRetryPending() const { return _retry.IsRunning(); }
    [[nodiscard]] int FailureCount() const { return _failureCount; }

    static constexpr std::array<int, 4> RetryDelays{30, 60, 120, 300};

private:
    void Request();
    void OnComplete(const LiveOpsConfig* config, const std::string& hash);
    void OnError(const std::shared_ptr<Quillfern::Core::IFallbackData>& error);
    void CancelRetry();
    void Report(const LiveOpsConfig& config, bool isFromCache, bool isChanged);
    static void ReportFirstFailure(const Quillfern::Core::IFallbackData* error);

    std::shared_ptr<Quillfern::DataManagement::IDataProvider> _dataProvider;
    std::shared_ptr<Quillfern::Json::IJsonProvider> _jsonProvider;
    std::shared_ptr<Quillfern::Native::IQuillAbProvider> _abProvider;
    std::shared_ptr<LiveOpsSubControllerBackendApi> _backendApi;
    std::shared_ptr<const LiveOpsSettings> _settings;
    LiveOpsSubControllerConfigOnLoaded _onLoaded;
    LiveOpsSubControllerConfigData _data;

    int _failureCount = 0;
    bool _isRequesting = false;
    Engine::RoutineHandle _retry;
    int _currentEventId = -1;
    std::string _bannerType;
    std::string _appVersion;
    // Completions and retries hold it weakly: none runs after destruction.
    std::shared_ptr<LiveOpsSubControllerConfig*> _self;
};

void to_json(nlohmann::json& j, const LiveOpsSubControllerConfig::LiveOpsSubControllerConfigData& v);
void from_json(const nlohmann::json& j, LiveOpsSubControllerConfig::LiveOpsSubControllerConfigData& v);

}  // namespace LiveOps
