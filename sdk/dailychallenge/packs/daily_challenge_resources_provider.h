#pragma once
// DailyChallengeResourcesProvider: reads an asset of a date from the pack of
// the date's month. Every read checks the whole pack's CRC-32 first; a pack
// that fails is reported, deleted and announced through FileInvalidated.
// The pack is opened and disposed for each asset. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/dailychallenge/packs/daily_challenge_cache_manager.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeResourcesProvider {
public:
    using Bytes = std::vector<uint8_t>;

    DailyChallengeResourcesProvider(DailyChallengeDataController& dataController,
                                    DailyChallengeCacheManager& cacheManager);

    // The asset's bytes from the pack of the date's month; nothing without a
    // usable pack or without the asset.
    std::optional<Bytes> GetResourceBytes(const Engine::DateTime& date, std::string_view assetName);
    // As GetResourceBytes, as UTF-8 text; "" when the usable pack lacks the asset.
    std::optional<std::string> GetResourceString(const Engine::DateTime& date, std::string_view assetName);
    // The asset's bytes from a pack file (its CRC is the caller's check).
    static std::optional<Bytes> GetResourceBytes(const std::string& filePath, uint32_t assetHash);

    // "level_{month}_{day}": the deal record of a day.
    [[nodiscard]] static std::string LevelAssetName(const Engine::DateTime& date);

    // Raised when a pack failed its CRC check and was deleted.
    Core::Event<> FileInvalidated;

private:
    // The checked pack path of the date's month, or nothing.
    std::optional<std::string> CheckedPackPath(const Engine::DateTime& date);

    DailyChallengeDataController& _dataController;
    DailyChallengeCacheManager& _cacheManager;
};

}  // namespace Quillfern::DailyChallenge
