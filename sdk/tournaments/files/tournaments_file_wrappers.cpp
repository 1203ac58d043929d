/*
 * Opens data files of the module under their fixed names and edits the list of cached resources.
 * The static Create functions all go through ModuleFileWrapper::Open, so the caller's storage
 * makes the wrapper, and an empty directory stands for the module's own. Two wrappers do more than
 * open a file. The event progress record can start from a legacy source instead of an empty
 * record, and the cached resource list has edits that change memory only, so they outlast a
 * restart only after a Write.
 */
#include "sdk/tournaments/files/tournaments_file_wrappers.h"

#include <algorithm>

namespace Quillfern::Tournaments {

std::shared_ptr<UserTokenDataWrapper> UserTokenDataWrapper::Create(LocalData::LocalStorage& storage,
                                                                   const std::string& directory) {
    return Open<UserTokenDataWrapper>(storage, TournamentsPaths::FileNames::UserToken, directory);
}

std::shared_ptr<LastRequestDataWrapper> LastRequestDataWrapper::Create(LocalData::LocalStorage& storage,
                                                                       const std::string& directory) {
    return Open<LastRequestDataWrapper>(storage, TournamentsPaths::FileNames::LastRequest, directory);
}

std::shared_ptr<TournamentsResponseDataWrapper> TournamentsResponseDataWrapper::Create(LocalData::LocalStorage& storage,
                                                                                       const std::string& directory) {
    return Open<TournamentsResponseDataWrapper>(storage, TournamentsPaths::FileNames::TournamentsResponse, directory);
}

std::shared_ptr<CachedResourcesDataWrapper> CachedResourcesDataWrapper::Create(LocalData::LocalStorage& storage,
                                                                               const std::string& directory) {
    return Open<CachedResourcesDataWrapper>(storage, TournamentsPaths::FileNames::CachedResources, directory);
}

std::shared_ptr<TournamentsSavedGameResultsDataWrapper> TournamentsSavedGameResultsDataWrapper::Create(
    LocalData::LocalStorage& storage, const std::string& directory) {
    return Open<TournamentsSavedGameResultsDataWrapper>(storage, TournamentsPaths::FileNames::SavedGameResults,
                                                        directory);
}

std::shared_ptr<TournamentsEventProgressDataWrapper> TournamentsEventProgressDataWrapper::Create(
    LocalData::LocalStorage& storage, const std::string& directory) {
    return Open<TournamentsEventProgressDataWrapper>(storage, TournamentsPaths::FileNames::EventsProgress, directory);
}

// The storage asks for this record when no copy can be read, so the legacy source is consulted for
// a missing file and also after all copies have failed. It is read at that moment, which is why
// SetLegacySource has to run before the record is first used.
Data::Models::TournamentsEventProgressData TournamentsEventProgressDataWrapper::Create() {
    // An unset std::function tests false; calling it would throw.
    if (_legacySource) {
        // The optional is a local value, so its record can be moved out. An empty optional falls
        // through to the empty record.
        if (auto legacy = _legacySource()) return std::move(*legacy);
    }
    return {};
}

std::shared_ptr<TournamentsUiDataWrapper> TournamentsUiDataWrapper::Create(LocalData::LocalStorage& storage,
                                                                           const std::string& directory) {
    return Open<TournamentsUiDataWrapper>(storage, TournamentsPaths::FileNames::UiData, directory);
}

std::shared_ptr<TournamentInfoDataWrapper> TournamentInfoDataWrapper::Create(LocalData::LocalStorage& storage,
                                                                             const std::string& directory) {
    return Open<TournamentInfoDataWrapper>(storage, TournamentsPaths::FileNames::TournamentInfo, directory);
}

std::shared_ptr<TournamentsMigrationDataWrapper> TournamentsMigrationDataWrapper::Create(
    LocalData::LocalStorage& storage, const std::string& directory) {
    return Open<TournamentsMigrationDataWrapper>(storage, TournamentsPaths::FileNames::MigrationData, directory);
}

void CachedResourcesDataWrapper::Add(const std::string& resourceId) {
    // Bound by reference, so that the push below changes the wrapper's record and not a copy.
    auto& list = Data().CachedResources;
    if (std::find(list.begin(), list.end(), resourceId) == list.end()) list.push_back(resourceId);
}

void CachedResourcesDataWrapper::Remove(const std::string& resourceId) {
    if (resourceId.empty()) return;
    auto& list = Data().CachedResources;
    // Erasing end() is undefined, hence the check. The remaining entries keep their order:
    // removing "a" from a, b, a leaves b, a.
    if (auto it = std::find(list.begin(), list.end(), resourceId); it != list.end()) list.erase(it);
}

}  // namespace Quillfern::Tournaments
