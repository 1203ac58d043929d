/*
 * Builds the settings by laying the JSON keys that are present over a default-constructed object,
 * and answers the log switch by asking QLog about the module's tag on each call.
 */
#include "sdk/liveops/core/settings/live_ops_settings.h"

#include <nlohmann/json.hpp>

#include "sdk/core/q_log.h"

namespace LiveOps {

bool LiveOpsSettings::IsLog() {
    return Quillfern::Core::QLog::IsLog(Tag);
}

LiveOpsSettings LiveOpsSettings::FromJson(const nlohmann::json& json) {
    LiveOpsSettings s;
    // Null, an array or a bare value yields plain defaults, not an exception.
    if (!json.is_object()) return s;
    auto read = [&](const char* key, auto& field) {
        // An explicit null counts as absent, so it cannot erase a default.
        if (auto it = json.find(key); it != json.end() && !it->is_null()) it->get_to(field);
    };
    read("RequestTimeoutConfigs", s.RequestTimeoutConfigs);
    read("RequestTimeoutContent", s.RequestTimeoutContent);
    read("AppId", s.AppId);
    read("SyncLevelsInProgress", s.SyncLevelsInProgress);
    read("ConfigUrl", s.ConfigUrl);
    read("CdnUrl", s.CdnUrl);
    read("UseCustomSoundAsset", s.UseCustomSoundAsset);
    read("PostcardWinDelay", s.PostcardWinDelay);
    // Starting from 0 makes an absent key store ApiRelease.
    int target = 0;
    read("TargetUrl", target);
    s._targetUrl = static_cast<LiveOpsConfigUrl>(target);
    std::string version;
    read("AppVersion", version);
    s._appVersion = version;
    return s;
}

}  // namespace LiveOps
