#pragma once
// LiveOpsSettings: the live-ops module's settings asset. The game ships the
// values (as JSON, see FromJson) and hands the object to the controller;
// absent values keep the module's defaults below.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace LiveOps {

enum class LiveOpsConfigUrl : std::int32_t { ApiRelease = 0, ApiDevelop = 1, Local = 2 };

class LiveOpsSettings {
public:
    static constexpr const char* Tag = "[liveops]";
    // The live-ops service's host; the stand-in server serves it here.
    static constexpr const char* DefaultHost = "http://127.0.0.1:8080/liveops";
    static constexpr const char* ConfigPath = "/api/v1/event";
    static constexpr const char* CdnPath = "/api/coord";
    static constexpr int DefaultRequestTimeoutConfigs = 30;
    static constexpr int DefaultRequestTimeoutContent = 180;
    static constexpr int DefaultAppId = 100100;

    // Seconds allowed to the event-list and CDN-base requests.
    int RequestTimeoutConfigs = DefaultRequestTimeoutConfigs;
    // Seconds allowed to a package download.
    int RequestTimeoutContent = DefaultRequestTimeoutContent;
    // Sent as "x-quill-qaid"; see SetAppIdFromHost.
    int AppId = DefaultAppId;
    // When syncing, keep the progress of partly played levels.
    bool SyncLevelsInProgress = false;
    std::string ConfigUrl = std::string(DefaultHost) + ConfigPath;
    std::string CdnUrl = std::string(DefaultHost) + CdnPath;
    bool UseCustomSoundAsset = false;
    // Seconds before the postcard stage's win animation; 0 or less: none.
    float PostcardWinDelay = 0.0f;

    // The environment always reads ApiRelease; the setter only stores.
    [[nodiscard]] LiveOpsConfigUrl TargetUrl() const { return LiveOpsConfigUrl::ApiRelease; }
    void SetTargetUrl(LiveOpsConfigUrl value) { _targetUrl = value; }
    [[nodiscard]] LiveOpsConfigUrl StoredTargetUrl() const { return _targetUrl; }

    // The host app's version, as the platform reports it.
    [[nodiscard]] const std::string& AppVersion() const { return _appVersion; }
    void SetAppVersion(std::string version) { _appVersion = std::move(version); }

    // The host's app id replaces the setting only when it is above 0.
    void SetAppIdFromHost(int appId) {
        if (appId > 0) AppId = appId;
    }

    // Whether the "[liveops]" log switch is on.
    [[nodiscard]] static bool IsLog();

    // Reads the asset's values from a JSON object with the field names as
    // keys ("TargetUrl" as its number); absent keys keep the defaults.
    // Throws nlohmann::json::exception for a value of the wrong type.
    static LiveOpsSettings FromJson(const nlohmann::json& json);

private:
    LiveOpsConfigUrl _targetUrl = LiveOpsConfigUrl::ApiRelease;
    std::string _appVersion;
};

}  // namespace LiveOps
