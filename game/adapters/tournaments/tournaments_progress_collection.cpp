/*
 * Converts tournament progress records to and from JSON and keeps them in a key/value store beside
 * an index of their keys. The index is loaded once on construction, changed in memory and written
 * back whenever a key is added or removed. Reading asks the store directly, while deleting goes by
 * the index. Without a data provider, reads find nothing and writes do nothing.
 */
#include "game/adapters/tournaments/tournaments_progress_collection.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/save/records/record_json.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Quillfern::Tournaments {

// The nested braces build an object, as each inner pair starts with a string.
void to_json(nlohmann::json& j, const SimpleKeyValue& value) {
    j = {{"Key", value.Key}, {"Value", value.Value}};
}

// A missing member reads as an empty string, but one of another type, null included, throws.
void from_json(const nlohmann::json& j, SimpleKeyValue& value) {
    value.Key = j.value("Key", std::string{});
    value.Value = j.value("Value", std::string{});
}

// An unset list is written as null rather than left out, so reading it back clears the field. An
// empty list is written as [] and stays distinct from an unset one.
void to_json(nlohmann::json& j, const TournamentsEventProgress& progress) {
    j = nlohmann::json::object();
    j["SeenPlayerRanks"] = progress.SeenPlayerRanks ? nlohmann::json(*progress.SeenPlayerRanks) : nlohmann::json();
    j["SeenPlayerScores"] = progress.SeenPlayerScores ? nlohmann::json(*progress.SeenPlayerScores) : nlohmann::json();
    j["VisitedTournamentScreen"] = progress.VisitedTournamentScreen;
    j["VisitedLeaderboards"] = progress.VisitedLeaderboards;
    j["InitialGamesToCalibrate"] = progress.InitialGamesToCalibrate;
    j["PendingScore"] = progress.PendingScore;
    j["CalibrationEventSend"] = progress.CalibrationEventSend;
    j["NewTournamentEventSend"] = progress.NewTournamentEventSend;
    j["FinishEventSend"] = progress.FinishEventSend;
    j["CustomValues"] = progress.CustomValues ? nlohmann::json(*progress.CustomValues) : nlohmann::json();
}

namespace {

// A missing member keeps the field's default; null clears an optional list.
template <typename T>
void ReadList(const nlohmann::json& j, const char* name, std::optional<std::vector<T>>& field) {
    const auto it = j.find(name);
    if (it == j.end()) return;
    if (it->is_null()) {
        field.reset();
        return;
    }
    field = it->template get<std::vector<T>>();
}

// Unlike ReadList, null is skipped here, because a plain field has no unset state; it keeps the
// value it had.
template <typename T>
void Read(const nlohmann::json& j, const char* name, T& field) {
    const auto it = j.find(name);
    if (it != j.end() && !it->is_null()) field = it->template get<T>();
}

}  // namespace

// Absent members are tolerated, so a partial record still loads: {"PendingScore": 40} sets that
// field and leaves the others as they were. A member of the wrong type throws, which may leave the
// record half filled.
void from_json(const nlohmann::json& j, TournamentsEventProgress& progress) {
    ReadList(j, "SeenPlayerRanks", progress.SeenPlayerRanks);
    ReadList(j, "SeenPlayerScores", progress.SeenPlayerScores);
    Read(j, "VisitedTournamentScreen", progress.VisitedTournamentScreen);
    Read(j, "VisitedLeaderboards", progress.VisitedLeaderboards);
    Read(j, "InitialGamesToCalibrate", progress.InitialGamesToCalibrate);
    Read(j, "PendingScore", progress.PendingScore);
    Read(j, "CalibrationEventSend", progress.CalibrationEventSend);
    Read(j, "NewTournamentEventSend", progress.NewTournamentEventSend);
    Read(j, "FinishEventSend", progress.FinishEventSend);
    ReadList(j, "CustomValues", progress.CustomValues);
}

}  // namespace Quillfern::Tournaments

namespace Harrowdeck::Adapters::Tournaments {

TournamentsProgressCollection::TournamentsProgressCollection(
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider)
    : _dataProvider(std::move(dataProvider)) {
    if (!_dataProvider) return;
    try {
        _index = _dataProvider->GetValue(TournamentsDataIdsKey, Core::Data::QuillSerializedStringList{});
    } catch (const std::exception&) {
        // An unreadable index starts over as empty instead of failing the construction.
        _index = {};
    }
}

// The index is not consulted, so a record can be read even when its key is not listed. A record
// that throws while being read counts as absent.
std::optional<TournamentsProgressCollection::EventProgress> TournamentsProgressCollection::Get(
    const std::string& key) const {
    if (!_dataProvider || !_dataProvider->HasKey(key)) return std::nullopt;
    try {
        return _dataProvider->GetValue(key, EventProgress{});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The first Set for id "7" stores the record and lists
// "TournamentsEventProgressTournamentsProgress_7"; a second one overwrites the record and returns
// before the index is touched, so no key is listed twice.
void TournamentsProgressCollection::Set(const std::string& key, const EventProgress& record) {
    if (!_dataProvider) return;
    _dataProvider->SetValue(key, record);
    auto& keys = _index.Values;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    keys.push_back(key);
    SaveIndex();
}

// Only listed keys can be deleted; for others the store is left alone, even if it holds such a
// record. The remaining keys keep their order.
bool TournamentsProgressCollection::Delete(const std::string& key) {
    auto& keys = _index.Values;
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (!_dataProvider || it == keys.end()) return false;
    _dataProvider->Delete(key);
    keys.erase(it);
    SaveIndex();
    return true;
}

// Rewrites the whole list. It does not check the provider, so callers must have done so.
void TournamentsProgressCollection::SaveIndex() {
    _dataProvider->SetValue(TournamentsDataIdsKey, _index);
}

}  // namespace Harrowdeck::Adapters::Tournaments
