/*
 * Holds one tournament's progress record behind a file wrapper. Callers change the record returned
 * by Progress() in place and then call OnProgressChanged to write it. The once-only flags and the
 * calibration request are strings kept in the same record under non-empty keys.
 */
#include "sdk/tournaments/model/tournament_event_data.h"

#include "sdk/core/exceptions.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/progress/event_progress.h"

namespace Quillfern::Tournaments {

TournamentEventData::TournamentEventData(const std::string& tournamentId, LocalData::LocalStorage& storage,
                                         const std::string& directory, LegacyProgress legacy)
    : _progressDataWrapper(TournamentsEventProgressDataWrapper::Create(storage, directory)) {
    // The legacy source has to be in place before the first Progress() call below. The lambda owns
    // its copies of the function and the id, since the wrapper keeps it beyond this constructor.
    if (legacy) {
        _progressDataWrapper->SetLegacySource(
            [legacy = std::move(legacy), tournamentId] { return legacy(tournamentId); });
    }
    if (Progress().TournamentId != tournamentId) {
        // Another tournament's progress: start afresh.
        DeleteProgress();
    }
    // Fetched anew because the record may just have been deleted. The constructor does not write
    // it; the id is saved with the next OnProgressChanged.
    auto& progress = Progress();
    progress.TournamentId = tournamentId;
    EventProgress::TryPopulateSeen(progress);
}

Data::Models::TournamentsEventProgressData& TournamentEventData::Progress() {
    return _progressDataWrapper->Data();
}

void TournamentEventData::OnProgressChanged() {
    _progressDataWrapper->Write();
}

void TournamentEventData::DeleteProgress() {
    _progressDataWrapper->Delete();
}

void TournamentEventData::CheckKey(std::string_view key) {
    if (key.empty()) throw Core::ArgumentNullException("key");
}

bool TournamentEventData::IsCustomValue(std::string_view key) {
    CheckKey(key);
    return Progress().CustomValues.contains(std::string(key));
}

// A missing key returns false and leaves `value` untouched.
bool TournamentEventData::TryGetCustomValue(std::string_view key, std::string& value) {
    CheckKey(key);
    const auto& values = Progress().CustomValues;
    const auto it = values.find(std::string(key));
    if (it == values.end()) return false;
    value = it->second;
    return true;
}

bool TournamentEventData::TrySetCustomValue(std::string_view key, const std::string& value) {
    CheckKey(key);
    auto& values = Progress().CustomValues;
    const auto it = values.find(std::string(key));
    // Setting a flag to "True" a second time ends here without another write.
    if (it != values.end() && it->second == value) return false;
    values[std::string(key)] = value;
    OnProgressChanged();
    return true;
}

// A request is withdrawn by storing an empty string, so the key can be present with nothing asked;
// presence alone is not enough here.
bool TournamentEventData::NeedShowCalibration() {
    std::string value;
    return TryGetCustomValue(Constants::NeedShowCalibration, value) && !value.empty();
}

}  // namespace Quillfern::Tournaments
