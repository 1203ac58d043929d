#pragma once
// Turns resource requests into traffic: at most RequestsQueueSize requests in
// flight (the rest wait by priority), a "content" POST naming the held entity
// tags, downloads of the listed files from the CDNs one after another with
// CRC-32 checks and CDN fallback, cache writes, the request's callbacks, and
// silent retries on the server link's delays when a request cannot be served.
// Every requested id ends once: in OnSuccess, in OnFailed, or (for an id the
// caller already holds, or a request without callbacks) in the cache only.
// A request made before the CDN list is known starts on whichever list
// arrives next. Answer entries naming an id that was not asked for, or one
// named twice, are reported as invalid_value and dropped.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/core/lifetime.h"
#include "sdk/net/queue/qnetwork.h"
#include "sdk/net/vexa/cache_controller.h"
#include "sdk/net/vexa/coord_controller.h"
#include "sdk/net/vexa/vexa_request.h"

namespace Quillfern::VEXA {

class ResourceRequests {
public:
    static constexpr const char* ResourceApi = "content";
    // How long a request waits for the CDN list or a slot when the server
    // link sets no time-out (0 or less): a wait never lasts for ever.
    static constexpr int FallbackWaitSeconds = 10;

    struct InitData {
        const VEXAServerLink& ServerLink;
        VEXA::CacheController& CacheController;
        const IRequestsHeadersProvider& RequestsHeadersProvider;
        Network::QNetwork& Network;
        VEXA::RequestHelper& RequestHelper;
        VEXA::CoordController& CoordController;
        VEXA::InternetStateProvider InternetStateProvider;
        int RequestsQueueSize;
        VEXA::Analytics& Analytics;
    };

    // Codes after which a request is not retried.
    [[nodiscard]] static bool NeedRetryByCode(std::int64_t code) { return code != 200 && code != 304 && code != 404; }

    explicit ResourceRequests(InitData data);
    ~ResourceRequests();

    void RequestResource(RequestResourceModel request);
    void StopRetries(const std::vector<std::string>& ids, const std::string& reason);
    void StopRetries(const std::string& key, const std::string& reason);

    [[nodiscard]] int RequestsInProcess() const { return _requestsInProcess; }
    [[nodiscard]] std::size_t Waiting() const { return _waitList.size(); }
    [[nodiscard]] bool HasRetries(const std::string& key) const { return _retries.count(key) != 0; }

private:
    struct Batch;
    struct WaitingRequest;

    void AddToWaitList(RequestResourceModel request);
    void HandleCdNsUpdated();
    void DoNextRequestInWaitList();
    void ReleaseSlot();
    void RequestResourceUrl(const RequestResourceModel& request);
    void OnContentResponse(const RequestResourceModel& request, const std::vector<std::string>& ids, const Bytes& body);
    void StartBatch(const RequestResourceModel& request, std::vector<ResourceResponseModel> entries);
    void Download(const std::shared_ptr<Batch>& batch, std::size_t index,
                  std::shared_ptr<std::vector<std::string>> cdns);
    void EndEntry(const std::shared_ptr<Batch>& batch, bool succeeded, bool retry);
    std::vector<ResourceResponseModel> RequestedEntries(std::vector<ResourceResponseModel> entries,
                                                        const std::vector<std::string>& ids) const;
    void StartRequestSilentRetries(const RequestResourceModel& request);
    void FailAll(const RequestResourceModel& request, const std::vector<std::string>& ids) const;
    static void FailIds(const RequestResourceModel& request, const std::vector<std::string>& ids);

    InitData _data;
    int _requestsInProcess = 0;
    std::vector<std::shared_ptr<WaitingRequest>> _waitList;
    std::map<std::string, Engine::NetFrameHost::RoutineId> _retries;
    Core::Subscription _cdnsToken;
    std::uint64_t _lastWaiting = 0;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::VEXA
