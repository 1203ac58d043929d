/*
 * Declares the settings, the per-address item and the service that combines the items' answers
 * into one. The service owns its items, and both register routines on a helper they hold by
 * reference, so the helper must outlive them. Initialize has to succeed in connecting before Ping
 * sends any echo.
 */
#pragma once
// The optional reachability gate: ping rounds against a few addresses.
// Inactive (and answering online) with invalid settings or after giving up
// connecting. Echo polling and connect waits run as routines on the helper.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ping_echo.h"
#include "sdk/net/queue/qnetwork_request_helper.h"

namespace Quillfern::Network {

struct QNetworkPingSettings {
    // Takes precedence over HostOrUrl when it is not empty. After a host is resolved, the
    // addresses found are stored here.
    std::optional<std::vector<std::string>> Ips;
    std::string HostOrUrl;
    // Zero or less means no limit.
    int MaxConnectionAttempts = -1;
    // In seconds of helper time between two tries to resolve the host.
    int ConnectionAttemptsInterval = 5;
    // In milliseconds, at least 2, measured separately for each address.
    int ResponseWaitLimit = 5000;
    // In seconds and above zero. Polls happen on ticks, so a frame longer than this sets the real
    // pace.
    float ResponseCheckRate = 0.01f;

    [[nodiscard]] static QNetworkPingSettings GetDefaultSettings();
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] std::string GetLogString() const;
};

// The platform pieces the gate uses; tests swap them.
struct QNetworkPingPlatform {
    std::function<std::unique_ptr<::Engine::PingEcho>(const std::string&)> StartEcho = ::Engine::StartPingEcho;
    std::function<std::vector<std::string>(const std::string&)> ResolveHost = ::Engine::ResolveHostAddresses;
};

// Pings one address at a time for its owner. Its routine captures this object, which is why the
// destructor aborts.
class QNetworkPingIpItem {
public:
    using Answer = std::function<void(int timeMs, bool reachable)>;

    QNetworkPingIpItem(QNetworkRequestHelper& host, const QNetworkPingPlatform& platform, std::string ip,
                       int waitLimitMs, float checkRate);
    ~QNetworkPingIpItem();

    void Ping(Answer answer);
    void AbortPing();

    [[nodiscard]] int CurrentPing() const { return _currentPing; }
    [[nodiscard]] bool IsInternetConnected() const { return _isInternetConnected; }
    [[nodiscard]] const std::string& Ip() const { return _ip; }

private:
    QNetworkRequestHelper& _host;
    // A reference to the owner's platform, which must live as long as the item.
    const QNetworkPingPlatform& _platform;
    std::string _ip;
    int _waitLimitMs;
    float _checkRate;
    std::unique_ptr<::Engine::PingEcho> _echo;
    QNetworkRequestHelper::RoutineId _routine = 0;
    // Stays at -1 from the start of a ping until its answer, then holds the reply time, or the
    // wait limit after a timeout.
    int _currentPing = -1;
    bool _isInternetConnected = false;
};

class QNetworkPing {
public:
    using Callback = std::function<void(bool online)>;
    using CallbackId = std::uint64_t;

    explicit QNetworkPing(QNetworkRequestHelper& host, QNetworkPingPlatform platform = {});
    virtual ~QNetworkPing();

    // Swallows invalid settings: the service then stays inactive.
    void Initialize(std::optional<QNetworkPingSettings> settings);
    // Starts or joins a round; the id withdraws the callback.
    CallbackId Ping(Callback callback);
    // Does something only while a round is running; withdrawing the last callback also aborts that
    // round.
    void RemovePingCallback(CallbackId id);
    void AbortPing();

    [[nodiscard]] virtual bool IsPingLogicEnabled() const { return true; }
    [[nodiscard]] bool IsPingLogicSkipped() const { return !_isInitialized || !_isConnected; }
    [[nodiscard]] bool IsPingSent() const { return _isPingSent; }
    [[nodiscard]] const std::string& LastError() const { return _lastError; }
    [[nodiscard]] const QNetworkPingSettings& Settings() const { return _settings; }

private:
    void Connect();
    void Finish(bool online);

    QNetworkRequestHelper& _host;
    QNetworkPingPlatform _platform;
    QNetworkPingSettings _settings;
    std::string _hostName;
    bool _isInitialized = false;
    bool _isConnected = false;
    // Counts failures only and is not reset by a successful connect.
    int _connectAttempts = 0;
    std::vector<std::unique_ptr<QNetworkPingIpItem>> _items;
    bool _isPingSent = false;
    int _unreachableAnswers = 0;
    std::vector<std::pair<CallbackId, Callback>> _callbacks;
    // Raised before use, so the first id is 1 and 0 is not handed out.
    CallbackId _lastCallback = 0;
    // Zero while no retry is waiting.
    QNetworkRequestHelper::RoutineId _connectWait = 0;
    std::string _lastError;
};

}  // namespace Quillfern::Network
