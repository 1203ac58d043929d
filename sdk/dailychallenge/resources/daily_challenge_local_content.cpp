/*
 * Decodes the packaged content response into settings and builds the folder paths in which content
 * packs lie. Load fills Response first and adds the platform and subfolder only after decoding has
 * succeeded, so a caller gets either complete settings or nothing plus an error text. Both path
 * builders take the platform folder from PlatformName, so its spelling is kept in one place.
 */
#include "sdk/dailychallenge/resources/daily_challenge_local_content.h"

#include <filesystem>
#include <vector>

#include "engine/platform/app_paths.h"
#include "engine/platform/file_system.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"

namespace Quillfern::DailyChallenge {

namespace fs = std::filesystem;

std::optional<DailyChallengeLocalContentSettings> DailyChallengeLocalContentSettings::Load(
    const std::string& path, DailyChallengeBackendPlatform platform, std::string subfolder, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!Engine::FileSystem::ReadAllBytes(path, bytes)) {
        error = "Can't read packaged content '" + path + "'";
        return std::nullopt;
    }
    DailyChallengeLocalContentSettings settings;
    Serializer::SerializerError decodeError;
    // The optional is tested as well as the decoder's result, so settings returned from here
    // always hold a Response.
    if (!DailyChallengeSerializer::TryDeserialize(bytes, settings.Response, decodeError) || !settings.Response) {
        error = "Can't decode packaged content '" + path + "'";
        return std::nullopt;
    }
    settings.Platform = platform;
    settings.Subfolder = std::move(subfolder);
    return settings;
}

const char* DailyChallengeLocalPath::PlatformName(DailyChallengeBackendPlatform platform) {
    return platform == DailyChallengeBackendPlatform::ios ? "ios" : "android";
}

std::string DailyChallengeLocalPath::GetPackagedContentPath(DailyChallengeBackendPlatform platform,
                                                            const std::string& subfolder) {
    fs::path path = fs::path(Engine::AppPaths::AppDataPath()) / "Quillfern" / "com.quillfern.dailychallenge" /
                    PlatformName(platform);
    // Appending an empty path would leave a trailing separator, turning "base/ios" into
    // "base/ios/", so an empty subfolder is skipped.
    if (!subfolder.empty()) path /= subfolder;
    return path.string();
}

std::string DailyChallengeLocalPath::GetSettingsContentPath(const std::string& basePath,
                                                            const DailyChallengeLocalContentSettings& settings) {
    fs::path path = fs::path(basePath) / PlatformName(settings.Platform);
    if (!settings.Subfolder.empty()) path /= settings.Subfolder;
    return path.string();
}

}  // namespace Quillfern::DailyChallenge
