/*
 * Looks up the pack for a date, verifies it and pulls one asset out of it by name hash. Both
 * date-based reads go through CheckedPackPath, which takes the file entry from the data controller
 * and the path from the cache manager, then compares a freshly computed CRC with the entry's. Only
 * a path that passes reaches the static reader, which opens the pack, copies the asset and
 * disposes the parser. No check result is kept between calls.
 */
#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"

#include <filesystem>
#include <system_error>

#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/net/qfr/qfr_package_parser.h"

namespace Quillfern::DailyChallenge {

namespace fs = std::filesystem;

DailyChallengeResourcesProvider::DailyChallengeResourcesProvider(DailyChallengeDataController& dataController,
                                                                 DailyChallengeCacheManager& cacheManager)
    : _dataController(dataController), _cacheManager(cacheManager) {}

std::string DailyChallengeResourcesProvider::LevelAssetName(const Engine::DateTime& date) {
    // No zero padding and no year: 5 March of any year gives "level_3_5".
    return "level_" + std::to_string(date.Month()) + "_" + std::to_string(date.Day());
}

std::optional<std::string> DailyChallengeResourcesProvider::CheckedPackPath(const Engine::DateTime& date) {
    const auto file = _dataController.GetFileByDateWithRepeatableReplacement(date);
    if (!file || !_cacheManager.IsFileAndDataExists(&*file)) return std::nullopt;
    const auto path = _cacheManager.GetPath(DailyChallengeDataController::PackKey(file->FileId));
    // The error_code overload makes a file system error count as "no file" instead of throwing.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto crc = DailyChallengeCacheManager::FileCrc(path);
    if (!crc) return std::nullopt;  // vanished or unreadable since the check above
    if (*crc == file->Crc) return path;
    Analytics::SendGameHandledException("ResourceManager", GameHandledException::read_exception, path,
                                        "crc is invalid");
    // The event depends on DeleteFile succeeding; the caller gets nothing either way.
    if (_cacheManager.DeleteFile(*file)) FileInvalidated.Raise();
    return std::nullopt;
}

std::optional<DailyChallengeResourcesProvider::Bytes> DailyChallengeResourcesProvider::GetResourceBytes(
    const Engine::DateTime& date, std::string_view assetName) {
    const auto path = CheckedPackPath(date);
    if (!path) return std::nullopt;
    return GetResourceBytes(*path, QFR::HashValue::Hash(assetName));
}

std::optional<std::string> DailyChallengeResourcesProvider::GetResourceString(const Engine::DateTime& date,
                                                                              std::string_view assetName) {
    const auto path = CheckedPackPath(date);
    if (!path) return std::nullopt;
    const auto bytes = GetResourceBytes(*path, QFR::HashValue::Hash(assetName));
    // An empty text means the pack passed its check but gave no asset, while nullopt means there
    // was no usable pack.
    if (!bytes) return std::string();
    return std::string(bytes->begin(), bytes->end());
}

std::optional<DailyChallengeResourcesProvider::Bytes> DailyChallengeResourcesProvider::GetResourceBytes(
    const std::string& filePath, uint32_t assetHash) {
    std::error_code ec;
    if (!fs::is_regular_file(filePath, ec)) return std::nullopt;
    QFR::QFRPackageParser parser;
    std::optional<Bytes> bytes;
    if (parser.Initialize(filePath)) bytes = parser.ResourceBytes(assetHash);
    // Reached after a failed Initialize too, when bytes is still empty.
    parser.Dispose();
    return bytes;
}

}  // namespace Quillfern::DailyChallenge
