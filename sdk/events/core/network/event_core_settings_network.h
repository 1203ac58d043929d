#pragma once
// EventCoreSettingsNetworkScriptable: the framework's network settings asset,
// the addresses of the event service per server family and the time-outs of
// its requests. The game hands it in with the framework's settings.
//
// Target() answers Release whatever the stored target says, so ConfigUrl()
// and CdnUrl() always name the release family's addresses; the other
// families' addresses are kept but not read.

#include <string>

namespace Quillfern::Events::Core {

enum class EventsCoreTarget { Release = 0, Develop = 1, Stage = 2 };

class EventCoreSettingsNetworkScriptable {
public:
    static constexpr const char* ConfigPath = "/api/v2/event_core";
    static constexpr const char* CdnPath = "/api/v2/coord";
    // The event service's host when the game sets none: the local stand-in
    // server's event service.
    static constexpr const char* DefaultHost = "http://127.0.0.1:8080/events";
    static constexpr int DefaultTimeoutConfig = 15;
    static constexpr int DefaultTimeoutPackage = 180;

    // Every family on DefaultHost.
    EventCoreSettingsNetworkScriptable();
    // Each family's addresses are its host (no trailing "/") and the fixed paths.
    EventCoreSettingsNetworkScriptable(const std::string& releaseHost, const std::string& developHost,
                                       const std::string& stageHost);
    virtual ~EventCoreSettingsNetworkScriptable() = default;

    [[nodiscard]] virtual EventsCoreTarget Target() const;
    // Seconds: the master-configuration and CDN-list requests.
    [[nodiscard]] virtual int TimeoutConfig() const { return _timeoutConfig; }
    // Seconds: one package download.
    [[nodiscard]] virtual int TimeoutPackage() const { return _timeoutPackage; }
    [[nodiscard]] virtual std::string ConfigUrl() const;
    [[nodiscard]] virtual std::string CdnUrl() const;

    // The stored values (editor data of the game).
    void SetTarget(EventsCoreTarget target) { _target = target; }
    void SetTimeoutConfig(int seconds) { _timeoutConfig = seconds; }
    void SetTimeoutPackage(int seconds) { _timeoutPackage = seconds; }
    void SetConfigUrl(EventsCoreTarget family, std::string url);
    void SetCdnUrl(EventsCoreTarget family, std::string url);

private:
    EventsCoreTarget _target = EventsCoreTarget::Release;
    int _timeoutConfig = DefaultTimeoutConfig;
    int _timeoutPackage = DefaultTimeoutPackage;
    std::string _configUrlRelease;
    std::string _configUrlDevelop;
    std::string _configUrlStage;
    std::string _cdnUrlRelease;
    std::string _cdnUrlDevelop;
    std::string _cdnUrlStage;
};

}  // namespace Quillfern::Events::Core
