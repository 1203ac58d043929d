#pragma once
// The content that ships with the app: a content response (container 100)
// listing the packaged months and packs, the platform and the subfolder the
// packs lie in, and the folder rules of the packaged packs.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"

namespace Quillfern::DailyChallenge {

enum class DailyChallengeBackendPlatform { android = 0, ios = 1 };

struct DailyChallengeLocalContentSettings {
    std::optional<DailyChallengeBackendResponseModel> Response;
    DailyChallengeBackendPlatform Platform = DailyChallengeBackendPlatform::android;
    std::string Subfolder;

    // Reads the packaged response from a container file; nothing (with a
    // message naming the file) when it is missing or cannot be decoded.
    static std::optional<DailyChallengeLocalContentSettings> Load(const std::string& path,
                                                                  DailyChallengeBackendPlatform platform,
                                                                  std::string subfolder, std::string& error);
};

class DailyChallengeLocalPath {
public:
    [[nodiscard]] static const char* PlatformName(DailyChallengeBackendPlatform platform);
    // AppData/"Quillfern"/"com.quillfern.dailychallenge"/platform[/subfolder].
    [[nodiscard]] static std::string GetPackagedContentPath(DailyChallengeBackendPlatform platform,
                                                            const std::string& subfolder);
    // base/platform[/subfolder], for the authoring tools.
    [[nodiscard]] static std::string GetSettingsContentPath(const std::string& basePath,
                                                            const DailyChallengeLocalContentSettings& settings);
};

}  // namespace Quillfern::DailyChallenge
