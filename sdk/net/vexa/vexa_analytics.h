#pragma once
// The client's analytics: handled exceptions (always) and resource-state
// changes (only while the remote-config value "vexa_dev_analytics_enabled"
// is 1). Reports may come from any thread; events are built and sent on the
// main thread through the helper's queue.

#include <atomic>
#include <optional>
#include <string>

#include "sdk/net/queue/qnetwork_dependencies.h"
#include "sdk/net/vexa/vexa_request_helper.h"

namespace Quillfern::VEXA {

enum class GameHandledException {
    no_data,
    invalid_value,
    parse_error,
    serialize_error,
    no_file,
    read_exception,
    write_exception,
    download_error,
    delete_exception,
    migration_exeption,
};
enum class ResourceState { downloaded, updated, invalidated, deleted_expired, deleted_cache_failed };

[[nodiscard]] const char* Name(GameHandledException reason);
[[nodiscard]] const char* Name(ResourceState state);

class Analytics {
public:
    static constexpr const char* ResourceStateAnalyticsEnabledKey = "vexa_dev_analytics_enabled";
    static constexpr const char* Source = "VEXA";

    Analytics(RequestHelper& helper, Network::IQNetworkAnalyticsSender* sender, std::string appVersion);
    ~Analytics();

    // Follows the config switch from now on.
    void Init(Network::IQNetworkConfigController* config);
    void UpdateResourceStateAnalyticsEnabledParam();

    void SendGameHandledExceptionMainTread(GameHandledException reason, std::optional<std::string> object,
                                           std::optional<std::string> message);
    void SendGameHandledException(const std::string& source, GameHandledException reason,
                                  const std::optional<std::string>& object, const std::optional<std::string>& message);
    void SendResourceStateChanged(const std::string& object, ResourceState state);
    [[nodiscard]] bool IsSendingResourceState() const { return _sendingResourceState.load(); }

private:
    RequestHelper& _helper;
    Network::IQNetworkAnalyticsSender* _sender;
    std::string _appVersion;
    Network::IQNetworkConfigController* _config = nullptr;
    Core::Subscription _configToken;
    std::atomic<bool> _sendingResourceState{false};
};

}  // namespace Quillfern::VEXA
