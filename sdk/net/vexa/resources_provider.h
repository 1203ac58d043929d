/*
 * Declares the object through which callers ask for resources by id, as bytes or as file paths,
 * one at a time or in batches. It owns the helper, analytics, cache, coord and request parts and
 * wires them together, while the server link stays with the caller. The asynchronous forms return
 * a VEXARequest handle and answer through callbacks; their aliases only forward. Time inside the
 * class is the sum of frame deltas, so waits advance only while frames are ticked.
 */
#pragma once
// ResourcesProvider: the content-service client's entry point. Serves the
// disk cache first (then checks freshness in the background 0.1 s later,
// batching ids asked for meanwhile) and requests what is missing from the
// service. Everything runs on the main thread; the frame loop calls
// Helper().Tick(delta) once per frame.
//
//   ResourcesProvider vexa({cacheFolder, &sender, appVersion}, &config, link, headers, queue, client);
//   vexa.GetResourceAsBytesArray("rate_us_loc", onBytes, onFailure);

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sdk/net/queue/qnetwork.h"
#include "sdk/net/vexa/cache_controller.h"
#include "sdk/net/vexa/coord_controller.h"
#include "sdk/net/vexa/resource_requests.h"
#include "sdk/net/vexa/vexa_analytics.h"
#include "sdk/net/vexa/vexa_headers.h"
#include "sdk/net/vexa/vexa_request.h"
#include "sdk/net/vexa/vexa_server_link.h"

namespace Quillfern::VEXA {

// Can be neither copied nor moved, because of its unique_ptr members and declared destructor. The
// code depends on that: frame routines and pending callbacks capture this and would otherwise
// point at the old object.
class ResourcesProvider {
public:
    static constexpr int DefaultRequestsQueueSize = 4;
    // Longest wait for a downloaded file to appear in the cache before its path is looked up
    // regardless. An id without a path by then counts as missing.
    static constexpr float FileExistsTimeoutSeconds = 5;
    static constexpr float AccumulatingUpdateRequestsInterval = 0.1f;

    struct Setup {
        std::string CacheFolder;  // persistent data folder + "/vexa_cache/"
        Network::IQNetworkAnalyticsSender* AnalyticsSender = nullptr;
        std::string AppVersion;
        InternetStateProvider HasInternet;  // empty: whether the server link's host is reachable
        CacheController::Clock Clock;       // empty: the system clock
    };

    using BytesCallback = std::function<void(const Bytes&)>;
    using BytesMapCallback = std::function<void(const ResourceBytes&)>;
    using PathCallback = std::function<void(const std::string&)>;
    using PathMapCallback = std::function<void(const std::map<std::string, std::string>&)>;
    using IdsCallback = std::function<void(const std::vector<std::string>&)>;

    ResourcesProvider(Setup setup, Network::IQNetworkConfigController* config, const VEXAServerLink& serverLink,
                      const IRequestsHeadersProvider& headers, Network::QNetwork& network, Engine::HttpClient& client,
                      int requestsQueueSize = DefaultRequestsQueueSize);
    ~ResourcesProvider();

    // Asks the cache only. It starts no download and schedules no freshness check, unlike the
    // getters below.
    [[nodiscard]] bool IsResourceCached(const std::string& id) const;
    std::shared_ptr<VEXARequest> GetResourceAsBytesArray(const std::string& id, BytesCallback onSuccess,
                                                         std::function<void()> onFailure,
                                                         BytesCallback onRetrySuccess = {}, int priority = 0);
    // onFailure takes a list, so one call can end several ids. It need not be the last word: a
    // silent retry may later bring the bytes through onRetrySuccess.
    std::shared_ptr<VEXARequest> GetResourcesAsBytesArrays(const std::vector<std::string>& ids,
                                                           BytesMapCallback onSuccess, IdsCallback onFailure,
                                                           BytesMapCallback onRetrySuccess = {}, int priority = 0);
    // At once: the cached file's path, or false (a background download starts).
    bool GetResourcePath(const std::string& id, std::optional<std::string>& path);
    // Answers only once the file can be found in the cache, which may be some frames after its
    // download ended.
    std::shared_ptr<VEXARequest> GetResourcePathAsync(const std::string& id, PathCallback onSuccess,
                                                      std::function<void()> onFailure, PathCallback onRetrySuccess = {},
                                                      int priority = 0);
    std::shared_ptr<VEXARequest> GetResourcesPaths(const std::vector<std::string>& ids, PathMapCallback onSuccess,
                                                   IdsCallback onFailure, PathMapCallback onRetrySuccess = {},
                                                   int priority = 0);
    // The same operations under their other names.
    std::shared_ptr<VEXARequest> GetResourcePath(const std::string& id, PathCallback onSuccess,
                                                 std::function<void()> onFailure, PathCallback onRetrySuccess = {},
                                                 int priority = 0) {
        // The callbacks were taken by value, so moving them on avoids a second copy. This overload
        // is told from the synchronous one by its second argument, a callback instead of an
        // optional.
        return GetResourcePathAsync(id, std::move(onSuccess), std::move(onFailure), std::move(onRetrySuccess),
                                    priority);
    }
    std::shared_ptr<VEXARequest> GetResourcesPathsAsync(const std::vector<std::string>& ids, PathMapCallback onSuccess,
                                                        IdsCallback onFailure, PathMapCallback onRetrySuccess = {},
                                                        int priority = 0) {
        return GetResourcesPaths(ids, std::move(onSuccess), std::move(onFailure), std::move(onRetrySuccess), priority);
    }
    std::shared_ptr<VEXARequest> GetResourcePath(const std::vector<std::string>& ids, PathMapCallback onSuccess,
                                                 IdsCallback onFailure, PathMapCallback onRetrySuccess = {},
                                                 int priority = 0) {
        return GetResourcesPaths(ids, std::move(onSuccess), std::move(onFailure), std::move(onRetrySuccess), priority);
    }
    // Clears the cached copy but leaves _resourcesToUpdate alone, so an id whose background check
    // is already scheduled is still requested when that batch leaves.
    void InvalidateResource(const std::string& id);

    [[nodiscard]] RequestHelper& Helper() { return *_helper; }
    [[nodiscard]] CacheController& Cache() { return *_cacheController; }
    [[nodiscard]] CoordController& Coord() { return *_coordController; }
    [[nodiscard]] ResourceRequests& Requests() { return *_resourceRequests; }

private:
    std::shared_ptr<VEXARequest> GenerateResourceRequest();
    void ScheduleUpdate(const std::vector<std::string>& ids);
    void RequestResource(const std::vector<std::string>& ids, int priority);
    void WaitForResourceExists(const std::string& id, std::function<void()> action);

    // Ids served from the cache and awaiting their background check. As a set it asks for an id
    // once per batch, however often it was served meanwhile.
    std::set<std::string> _resourcesToUpdate;
    // Declared before _analytics, which refers to it, so that it is destroyed after it.
    std::unique_ptr<RequestHelper> _helper;
    std::unique_ptr<Analytics> _analytics;
    InternetStateProvider _internet;
    std::unique_ptr<CacheController> _cacheController;
    // Held by reference: the link must outlive the provider, and a changed time-out applies to the
    // next bytes request.
    const VEXAServerLink& _serverLink;
    int _requestsQueueSize;
    std::unique_ptr<CoordController> _coordController;
    std::unique_ptr<ResourceRequests> _resourceRequests;
    std::uint64_t _lastResourceRequestId = 0;
    // 0 means that no batch is being gathered; any other value keeps ScheduleUpdate from starting
    // a second routine.
    Engine::NetFrameHost::RoutineId _updateRoutine = 0;
};

}  // namespace Quillfern::VEXA
