/*
 * Keeps each record as JSON text in the data store, next to an in-memory index of ids that is
 * written back whenever the list changes. GetRecord goes straight to the store by key, while
 * GetAllRecords and the deletes work from the index, so a record whose id is not listed is out of
 * their reach.
 */
#include "game/adapters/liveops/harrowdeck_live_ops_progress_collection.h"

#include <algorithm>

#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::Adapters::LiveOps {

HarrowdeckLiveOpsProgressCollection::HarrowdeckLiveOpsProgressCollection(
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider)
    : _dataProvider(std::move(dataProvider)) {
    // The provider must not be null, as it is read from at once.
    _index = _dataProvider->GetValue<Core::Data::Progress>(Key, Core::Data::Progress{});
    _index.Validate();
}

std::string HarrowdeckLiveOpsProgressCollection::KeyOf(const ::LiveOps::ProgressRecordKind& kind,
                                                       const std::string& id) {
    return std::string(kind.Name) + id;
}

void HarrowdeckLiveOpsProgressCollection::WriteIndex() {
    _dataProvider->SetValue<Core::Data::Progress>(Key, _index);
}

std::shared_ptr<void> HarrowdeckLiveOpsProgressCollection::GetRecord(const ::LiveOps::ProgressRecordKind& kind,
                                                                     const std::string& id) {
    const auto text = _dataProvider->GetValue<std::string>(KeyOf(kind, id), std::string());
    if (text.empty()) return nullptr;
    // A damaged or foreign text is no record: the module starts that record afresh.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off in the call above, a failed parse comes back as a discarded
    // value.
    if (json.is_discarded()) return nullptr;
    // Text can be valid JSON and still have the wrong shape, such as a missing field, which shows
    // up only as an exception during conversion.
    try {
        return kind.FromJson(json);
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
}

void HarrowdeckLiveOpsProgressCollection::SetRecord(const ::LiveOps::ProgressRecordKind& kind, const std::string& id,
                                                    const void* record) {
    _dataProvider->SetValue<std::string>(KeyOf(kind, id), kind.ToJson(record).dump());
    // The record itself is already written; a listed id needs no second entry, so updating a
    // record leaves the index alone.
    if (std::find(_index.Ids.begin(), _index.Ids.end(), id) != _index.Ids.end()) return;
    _index.Ids.push_back(id);
    WriteIndex();
}

std::vector<std::shared_ptr<void>> HarrowdeckLiveOpsProgressCollection::GetAllRecords(
    const ::LiveOps::ProgressRecordKind& kind) {
    std::vector<std::shared_ptr<void>> all;
    all.reserve(_index.Ids.size());
    // Null results are kept, so entry n belongs to id n of the index and callers must test each
    // one.
    for (const auto& id : _index.Ids) all.push_back(GetRecord(kind, id));
    return all;
}

bool HarrowdeckLiveOpsProgressCollection::DeleteRecord(const ::LiveOps::ProgressRecordKind& kind,
                                                       const std::string& id) {
    const auto found = std::find(_index.Ids.begin(), _index.Ids.end(), id);
    if (found == _index.Ids.end()) return false;
    _dataProvider->Delete(KeyOf(kind, id));
    _index.Ids.erase(found);
    WriteIndex();
    return true;
}

bool HarrowdeckLiveOpsProgressCollection::DeleteAllRecords(const ::LiveOps::ProgressRecordKind& kind) {
    if (_index.Ids.empty()) return false;
    for (const auto& id : _index.Ids) _dataProvider->Delete(KeyOf(kind, id));
    // Cleared only after the loop, which needs the ids to build the keys.
    _index.Ids.clear();
    WriteIndex();
    return true;
}

}  // namespace Harrowdeck::Adapters::LiveOps
