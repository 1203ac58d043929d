#pragma once
// Keeps the list of CDN bases: loads the cached one, always asks "coord" for
// a fresh one at start, and retries on the server link's delays (30, 60,
// 120, 240, then 300 s for every later failure) until it has a non-empty
// list. At most one coord request is open and one retry wait runs at a time.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/net/queue/qnetwork.h"
#include "sdk/net/vexa/cache_controller.h"
#include "sdk/net/vexa/vexa_analytics.h"
#include "sdk/net/vexa/vexa_headers.h"
#include "sdk/net/vexa/vexa_request_helper.h"
#include "sdk/net/vexa/vexa_server_link.h"

namespace Quillfern::VEXA {

using InternetStateProvider = std::function<bool()>;

class CoordController {
public:
    static constexpr const char* CoordApi = "coord";

    CoordController(Network::QNetwork& network, const VEXAServerLink& serverLink, CacheController& cache,
                    InternetStateProvider internet, RequestHelper& helper, const IRequestsHeadersProvider& headers,
                    Analytics& analytics);
    ~CoordController();

    [[nodiscard]] const std::optional<std::vector<std::string>>& CDNs() const { return _cdns; }
    [[nodiscard]] bool HasCDNs() const { return _cdns && !_cdns->empty(); }

    void RequestCoordUntilGot();
    void ResetRequestCoordCooldown();
    void RefreshCDNs();

    [[nodiscard]] float Cooldown() const { return _requestCoordCooldown; }
    [[nodiscard]] bool IsRequestOpen() const { return _openRequest != 0; }

    Core::Event<> OnCDNsUpdated;

private:
    void RequestCdns();
    void RequestCoord(std::function<void(bool)> callback);
    void OnCoordAnswered(bool ok);
    static std::optional<std::vector<std::string>> ToList(const StringArray& cdns);

    Network::QNetwork& _network;
    const VEXAServerLink& _serverLink;
    CacheController& _cache;
    InternetStateProvider _internet;
    RequestHelper& _helper;
    const IRequestsHeadersProvider& _headers;
    Analytics& _analytics;
    float _requestCoordCooldown = 0;
    int _requestCoordCooldownIndex = 0;
    std::optional<std::vector<std::string>> _cdns;
    std::uint64_t _openRequest = 0;
    Engine::NetFrameHost::RoutineId _waitRoutine = 0;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::VEXA
