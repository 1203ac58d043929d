#pragma once
// TournamentEventData: one tournament's persisted progress, the single
// record of the module's "events_progress" file. A file left by another
// tournament is deleted when this one opens it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/integration/tournaments_constants.h"

namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::Tournaments {

class TournamentsEventProgressDataWrapper;

class TournamentEventData {
public:
    // A tournament's progress kept by an older module version, or none.
    using LegacyProgress =
        std::function<std::optional<Data::Models::TournamentsEventProgressData>(const std::string& tournamentId)>;

    // Opens the file in `directory` (empty: the module's directory). While
    // the file does not exist, its record comes from `legacy` when that
    // gives one.
    TournamentEventData(const std::string& tournamentId, LocalData::LocalStorage& storage,
                        const std::string& directory = {}, LegacyProgress legacy = {});

    [[nodiscard]] Data::Models::TournamentsEventProgressData& Progress();
    // Writes the record.
    void OnProgressChanged();
    // Deletes the file and its copies.
    void DeleteProgress();

    // Throws Core::ArgumentException naming "key" for an empty key.
    [[nodiscard]] bool IsCustomValue(std::string_view key);
    bool TryGetCustomValue(std::string_view key, std::string& value);
    // Saves only when the value changed; false when it did not.
    bool TrySetCustomValue(std::string_view key, const std::string& value);

    // The once-only flags: set when their key is present.
    [[nodiscard]] bool IsBannerShown() { return IsCustomValue(Constants::BannerShowed); }
    [[nodiscard]] bool IsParticipant() { return IsCustomValue(Constants::IsParticipant); }
    [[nodiscard]] bool AchievementsApplied() { return IsCustomValue(Constants::RewardsApplied); }
    [[nodiscard]] bool IsPromotionShownTotal() { return IsCustomValue(Constants::IsPromotionShownTotal); }
    [[nodiscard]] bool IsPromotionShownMax() { return IsCustomValue(Constants::IsPromotionShownMax); }
    // Set while its value is not empty.
    [[nodiscard]] bool NeedShowCalibration();
    void SetFlag(std::string_view key) { TrySetCustomValue(key, "True"); }
    void SetNeedShowCalibration(bool value, const std::string& tournamentId) {
        TrySetCustomValue(Constants::NeedShowCalibration, value ? tournamentId : std::string());
    }

private:
    static void CheckKey(std::string_view key);

    std::shared_ptr<TournamentsEventProgressDataWrapper> _progressDataWrapper;
};

}  // namespace Quillfern::Tournaments
