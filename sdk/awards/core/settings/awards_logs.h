#pragma once
// The awards module's log switch: the tag "[Awards]" and its sub-tags.
// Logging asks the SDK's switches (QLog), which are off, and writes nothing
// in release builds; no behaviour depends on it.

#include <string_view>

#include "sdk/core/q_log.h"

namespace Quillfern::Awards {

struct Logs {
    static constexpr const char* Tag = "[Awards]";
    static constexpr const char* BackendApi = "[BackendApi]";
    static constexpr const char* Backend = "[Backend]";
    static constexpr const char* AssetBundlesResourceManager = "[AwardsAssetBundlesResourceManager]";
    static constexpr const char* Events = "[Events]";
    static constexpr const char* Challenges = "[Challenges]";
    static constexpr const char* AwardsScreen = "[AwardsScreen]";
    static constexpr const char* ScrollSnap = "[ScrollSnap]";
    static constexpr const char* CellView = "[CellView]";
    static constexpr const char* ChallengeAward = "[ChallengeAward]";
    static constexpr const char* AwardsTabEvents = "[AwardsTabEvents]";
    static constexpr const char* Localization = "[Localization]";
    static constexpr const char* ResourceManager = "[ResourceManager]";
    static constexpr const char* AwardsSystem = "[AwardsSystem]";
    static constexpr const char* Migration = "[Migration]";
    static constexpr const char* Fallbacks = "[Fallbacks]";
    static constexpr const char* DataManager = "[DataManager]";
    static constexpr const char* Extensions = "[Extensions]";
    static constexpr const char* Sync = "[Sync]";

    static bool IsLog() { return Core::QLog::IsLog(Tag); }
    // Each writes "[Awards]", the sub-tag and the message when the switch is
    // on and the build is not a release build.
    static void Log(std::string_view subTag, std::string_view message);
    static void LogW(std::string_view subTag, std::string_view message);
    static void LogE(std::string_view subTag, std::string_view message);
    static void LogForce(std::string_view subTag, std::string_view message);
};

}  // namespace Quillfern::Awards
