#pragma once
// The data wrappers of the module's files ("persistent_data" has its own,
// CommonPersistentDataWrapper). Each opens its file in the module directory,
// or in `directory` when one is given.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/persistence/storage/local_storage.h"
#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/files/module_file_wrapper.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

// "user_token": the logged-in player's token; empty when there is none.
class UserTokenDataWrapper final : public ModuleFileWrapper<Data::Models::UserTokenData> {
public:
    static std::shared_ptr<UserTokenDataWrapper> Create(LocalData::LocalStorage& storage,
                                                        const std::string& directory = {});

protected:
    using ModuleFileWrapper::Create;
};

// "last_request": time zone 0, score group -1 and no state when there is none.
class LastRequestDataWrapper final : public ModuleFileWrapper<Data::Models::LastRequestData> {
public:
    static std::shared_ptr<LastRequestDataWrapper> Create(LocalData::LocalStorage& storage,
                                                          const std::string& directory = {});

protected:
    using ModuleFileWrapper::Create;
};

// "tournaments_response": the saved answer; no tournament and no result when there is none.
class TournamentsResponseDataWrapper final : public ModuleFileWrapper<TournamentsResponseData> {
public:
    static std::shared_ptr<TournamentsResponseDataWrapper> Create(LocalData::LocalStorage& storage,
                                                                  const std::string& directory = {});

protected:
    using ModuleFileWrapper::Create;
};

// "cached_resources": the downloaded content resources and their app version.
class CachedResourcesDataWrapper final : public ModuleFileWrapper<CachedResourcesData> {
public:
    static std::shared_ptr<CachedResourcesDataWrapper> Create(LocalData::LocalStorage& storage,
                                                              const std::string& directory = {});

    // Appends `resourceId` unless it is listed already. Does not write.
    void Add(const std::string& resourceId);
    // Removes the first occurrence of `resourceId`; an empty id does nothing.
    // Does not write.
    void Remove(const std::string& resourceId);

protected:
    using ModuleFileWrapper::Create;
};

// "saved_game_results": the finished games the service has not accepted yet.
class TournamentsSavedGameResultsDataWrapper final : public ModuleFileWrapper<TournamentsSavedGameResultsData> {
public:
    static std::shared_ptr<TournamentsSavedGameResultsDataWrapper> Create(LocalData::LocalStorage& storage,
                                                                          const std::string& directory = {});

protected:
    using ModuleFileWrapper::Create;
};

// "events_progress": the player's progress in one tournament.
class TournamentsEventProgressDataWrapper final : public ModuleFileWrapper<Data::Models::TournamentsEventProgressData> {
public:
    // The record of a file that does not exist yet (none: an empty one).
    using LegacySource = std::function<std::optional<Data::Models::TournamentsEventProgressData>()>;

    static std::shared_ptr<TournamentsEventProgressDataWrapper> Create(LocalData::LocalStorage& storage,
                                                                       const std::string& directory = {});
    void SetLegacySource(LegacySource source) { _legacySource = std::move(source); }

protected:
    using ModuleFileWrapper::Create;
    Data::Models::TournamentsEventProgressData Create() override;

private:
    LegacySource _legacySource;
};

// "ui_data": which banner and tutorial were shown.
class TournamentsUiDataWrapper final : public ModuleFileWrapper<TournamentsUiData> {
public:
    static std::shared_ptr<TournamentsUiDataWrapper> Create(LocalData::LocalStorage& storage,
                                                            const std::string& directory = {});

protected:
    using ModuleFileWrapper::Create;
};

// "tournament_info": the tournament an older save belonged to.
class TournamentInfoDataWrapper final : public ModuleFileWrapper<ApiMigration::TournamentInfoData> {
public:
    static std::shared_ptr<TournamentInfoDataWrapper> Create(LocalData::LocalStorage& storage,
                                                             const std::string& directory = {});

protected:
    using ModuleFileWrapper::Create;
};

// "migration_data": which older saves were carried over.
class TournamentsMigrationDataWrapper final : public ModuleFileWrapper<ApiMigration::TournamentsMigrationData> {
public:
    static std::shared_ptr<TournamentsMigrationDataWrapper> Create(LocalData::LocalStorage& storage,
                                                                   const std::string& directory = {});

protected:
    using ModuleFileWrapper::Create;
};

}  // namespace Quillfern::Tournaments
