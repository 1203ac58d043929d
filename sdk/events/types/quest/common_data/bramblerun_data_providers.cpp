/*
 * Binds each of the quest's records to its file and keeps its optional collections usable. Create
 * builds the record used when no stored copy can be read, while ValidateDataAfterRead fills in
 * whatever a stored copy lacked. The setters change the record in memory and then save it
 * synchronously through SaveData.
 */
#include "sdk/events/types/quest/common_data/bramblerun_data_providers.h"

#include <filesystem>

namespace Quillfern::Events::Bramblerun {

std::shared_ptr<BramblerunCommonDataProvider> BramblerunCommonDataProvider::CreateWrapper(
    LocalData::LocalStorage& storage, const std::string& moduleDirectory) {
    return storage.CreateDataWrapper<BramblerunCommonDataProvider>(moduleDirectory, Constants::Path::CommonDataPath);
}

// A getter that may write: the first call on a record without a version saves the default, and
// later calls find it set and skip the disk.
std::string BramblerunCommonDataProvider::Version() {
    // Has to be a reference, since a copy would take the new version and leave the record
    // unchanged.
    auto& data = Data();
    if (data.Version.empty()) {
        data.Version = NoVersion;
        SaveData();
    }
    return data.Version;
}

void BramblerunCommonDataProvider::SetVersion(const std::string& version) {
    auto& data = Data();
    // Comparing first spares a synchronous write when the version is already the stored one.
    if (data.Version != version) {
        data.Version = version;
        SaveData();
    }
}

BramblerunCommonData BramblerunCommonDataProvider::Create() {
    BramblerunCommonData data;
    data.CachedEvents.emplace();
    data.PreRemovedEvents.emplace();
    return data;
}

// An older or partial copy may lack these collections; code that dereferences the optionals relies
// on them being present.
void BramblerunCommonDataProvider::ValidateDataAfterRead(BramblerunCommonData& data) {
    Present(data.CachedEvents);
    Present(data.PreRemovedEvents);
}

std::shared_ptr<BramblerunFinishDataProvider> BramblerunFinishDataProvider::CreateWrapper(
    LocalData::LocalStorage& storage, const std::string& moduleDirectory) {
    return storage.CreateDataWrapper<BramblerunFinishDataProvider>(moduleDirectory, Constants::Path::FinishDataPath);
}

BramblerunFinishData BramblerunFinishDataProvider::Create() {
    BramblerunFinishData data;
    data.FinishedEvents.emplace();
    return data;
}

void BramblerunFinishDataProvider::ValidateDataAfterRead(BramblerunFinishData& data) {
    Present(data.FinishedEvents);
}

// Each event gets its own file named by its id, so event 7 is stored as "7" inside the progress
// directory.
std::shared_ptr<BramblerunEventDataProvider> BramblerunEventDataProvider::CreateWrapper(
    LocalData::LocalStorage& storage, const std::string& moduleDirectory, std::uint32_t eventId) {
    const std::string directory =
        (std::filesystem::path(moduleDirectory) / Constants::Path::ProgressDirectory).string();
    return storage.CreateDataWrapper<BramblerunEventDataProvider>(directory, std::to_string(eventId));
}

// Saves on every call, without comparing to the old value.
void BramblerunEventDataProvider::SetOnboarding(std::uint32_t value) {
    Data().Onboarding = value;
    SaveData();
}

BramblerunEventData BramblerunEventDataProvider::Create() {
    BramblerunEventData data;
    data.ProgressPrevious.emplace();
    data.ProgressActual.emplace();
    data.ProgressDiff.emplace();
    data.GameplayData.emplace();
    data.Rewards.emplace();
    return data;
}

// The inner Present creates the nested record when absent and returns a reference to it, so the
// outer call can reach its collection without dereferencing an empty optional. Values already
// there are kept. Unlike Create, this fills the inner collections too.
void BramblerunEventDataProvider::ValidateDataAfterRead(BramblerunEventData& data) {
    Present(Present(data.ProgressPrevious).EnemiesAlive);
    Present(Present(data.ProgressActual).EnemiesAlive);
    Present(Present(data.ProgressDiff).EnemiesFailed);
    Present(Present(data.GameplayData).Sequence);
    Present(data.Rewards);
}

}  // namespace Quillfern::Events::Bramblerun
