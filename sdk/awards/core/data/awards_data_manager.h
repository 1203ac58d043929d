#pragma once
// AwardsDataManager: what the awards module stores on the device.
//   - "Catalog", the body of the last catalog answer as received, in the
//     module folder under the ops content root, and "ModuleData", the module
//     data record (container 10), in the module's folder under the ops save
//     root: the player's awards do not go when downloaded content is
//     removed. A "ModuleData" that an earlier version left in the content
//     folder is read once and moved. Each write goes to a temporary file
//     that is renamed over the old one.
//   - Keys of the host's key/value store: "Awards.CatalogEtag",
//     "Awards.UserAwardsTimestamp" (signed 64-bit, 0 when missing) and
//     "AwardsManager.Data" (the legacy record).
// Every storage failure is reported as "game_handled_exception" (module
// "awards") and absorbed: a lost module data file is rebuilt and the pull
// time stamp dropped; a lost catalog file drops the catalog's ETag.
// Main thread only; every file operation blocks.
//
//   AwardsDataManager data(store, json);
//   data.Initialize();            // Data() has both lists from here on
//   data.Data().EventModels->push_back(award);
//   data.Save();

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/awards/formats/containers/awards_catalog_models.h"
#include "sdk/awards/formats/records/awards_data_model.h"
#include "sdk/awards/formats/records/awards_manager_data.h"
#include "sdk/persistence/stores/i_data_provider.h"
#include "sdk/persistence/stores/json_provider.h"

namespace Quillfern::Awards {

class AwardsDataManager {
public:
    using CatalogModel = AwardsSystem::RequestsModels::AwardsCatalogResponseModel;

    AwardsDataManager(DataManagement::IDataProvider& dataProvider, const Json::IJsonProvider& jsonProvider);

    // Loads the module data record, or builds it from the legacy record's
    // header when there is no usable file; gives it both lists and saves it
    // when it had to make either.
    void Initialize();

    // The module data record (empty until Initialize).
    [[nodiscard]] DataModels::AwardsDataModel& Data() { return _data; }
    void SetData(DataModels::AwardsDataModel data) { _data = std::move(data); }

    // Reads "ModuleData": none when the file is missing, empty or does not
    // decode (the last two reported); in every such case the pull time stamp
    // is deleted.
    std::optional<DataModels::AwardsDataModel> GetModuleSaveFile();
    // Writes "ModuleData" (an encoding failure is reported as serialize_error).
    void SetModuleSaveFile(const DataModels::AwardsDataModel& data);
    // Writes Data().
    void Save();

    // Reads "Catalog": none when the file is missing, empty or does not hold
    // a catalog; then the catalog's ETag is deleted too.
    std::optional<CatalogModel> GetSavedCatalogFile();
    // Writes the catalog answer's body to "Catalog" (empty bytes: nothing).
    void SetSavedCatalogFile(const std::vector<std::uint8_t>& bytes);

    // Makes sure the module folder exists; false (reported) when it cannot be made.
    bool CheckDirectory();
    // The file's folder joined with its name.
    [[nodiscard]] std::string GetPath(const std::string& fileName) const;
    // The module folder under the ops content root ("Catalog").
    [[nodiscard]] static std::string ModuleDirectory();
    // The module's folder under the ops save root ("ModuleData").
    [[nodiscard]] static std::string ModuleSaveDirectory();

    // The pull time stamp; 0 when missing or unreadable.
    [[nodiscard]] std::int64_t GetUserAwardsRequestTimestamp();
    void SetUserAwardsRequestTimestamp(std::int64_t timestamp);

    // The legacy record, read once (a new empty one when none is stored or
    // the stored one does not read, which is reported).
    AwardsManagerData& LegacyData();
    // Writes the legacy record back when it was read.
    void SaveLegacy();

    // Replaces Data() by a record built from the legacy record's header,
    // unless that was done before; true when it did. Memory only.
    bool MigrateDataToNewModelsFor200();
    // Appends the legacy awards that have an award id and are not migrated
    // yet to Data()'s lists and marks them migrated; true when any was
    // appended. Memory only.
    bool MigrateAwardsToNewModelsFor200();

    // Award id -> stored award (challenges first, then events, so an event
    // award wins over a challenge award of the same id). The pointers lead
    // into Data()'s lists and hold until those lists change.
    std::map<std::uint32_t, DataModels::AbstractAwardModel*> GetLocalAwardsAsDictionary();

    // Deletes the three keys and both files; Data() stays as it is.
    void Clear();
    // Deletes both module folders with everything in them; failures are ignored.
    static void DeleteAll();

private:
    // The file's bytes; none when it is missing, or empty or unreadable
    // (reported as read_exception).
    std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& source, const std::string& path);
    bool CheckDirectory(const std::string& directory);
    // The shared write step of both files; `source` names the file in reports.
    void WriteFile(const std::string& source, const std::vector<std::uint8_t>& bytes);
    void DeleteTimestamp();
    void DeleteEtag();

    DataManagement::IDataProvider& _dataProvider;
    const Json::IJsonProvider& _jsonProvider;
    DataModels::AwardsDataModel _data;
    std::optional<AwardsManagerData> _legacyData;
};

}  // namespace Quillfern::Awards
