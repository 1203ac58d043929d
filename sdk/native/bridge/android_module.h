#pragma once
// The native SDK's modules and the Android class of each.

#include <cstdint>
#include <string>

namespace Quillfern::Native {

enum class AndroidModule : std::int32_t {
    Lifecycle = 0,
    Consent = 1,
    Ads = 2,
    Ab = 3,
    Analytics = 4,
    Rate = 5,
    EngineUtils = 6,
    CrossPromo = 7,
    Config = 8,
    EnginePlugin = 9,
    Id = 10,
    Stability = 11,
    QuillUtils = 12,
    Store = 13,
    Zendesk = 14,
    WrapperAndroid = 15,
    Crashlytics = 16,
    AppUpdatePlugin = 17,
    MetricsPlugin = 18,
};

// Number of AndroidModule values.
inline constexpr std::int32_t AndroidModuleCount = 19;

// The value's name ("Lifecycle"), or its decimal number when it names none.
std::string AndroidModuleName(AndroidModule module);

}  // namespace Quillfern::Native
