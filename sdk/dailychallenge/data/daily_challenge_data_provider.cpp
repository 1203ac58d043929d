/*
 * Keeps the module's records as backed-up copies in one folder and reads them back, decoded or as
 * raw bytes. Every read goes through ReadAccepted, which offers the copies newest first to a
 * predicate; Decode passes its deserializer as that predicate, so a copy that reads but does not
 * decode gives way to an older one. The plain file is consulted only while the storage has no
 * copy. Writes create the folder first and drop the plain file after a new copy is complete.
 * Providers of one folder share a storage through a table guarded by a mutex.
 */
#include "sdk/dailychallenge/data/daily_challenge_data_provider.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/platform/file_system.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::DailyChallenge {

namespace fs = std::filesystem;

namespace {

// Records are small; a larger plain file (or a device in its place) is damaged.
constexpr std::size_t MaxLegacyFileBytes = 64u << 20;

// One storage per module folder, shared by every provider alive, so that one remembered ring
// of copies stands for each record.
std::shared_ptr<LocalData::LocalStorageIO> StorageOf(const std::string& folder) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<LocalData::LocalStorageIO>> storages;
    const std::lock_guard lock(mutex);
    // The first request for a folder inserts an empty entry, and an entry whose last provider is
    // gone locks to null; both go on to a new storage. The mutex is held until that storage is
    // stored, so two threads cannot build two for one folder.
    if (auto shared = storages[folder].lock()) return shared;
    LocalData::LocalStorageServices services;
    services.DiskSpace = std::make_shared<LocalData::VolumeDiskSpace>(folder);
    auto analytic = std::make_shared<LocalData::AnalyticEvents>(services);
    auto storage = std::make_shared<LocalData::LocalStorageIO>(
        LocalData::LocalStorage::ExtractAndValidateSaveFilesCount(LocalData::LocalStorageConfig::Create(1)),
        std::move(analytic), services.DiskSpace);
    // Held weakly: the table does not keep a storage alive once its providers are destroyed.
    storages[folder] = storage;
    return storage;
}

}  // namespace

// _storage is built from _cachePath, so _cachePath must stay declared first in the class. The
// folder itself is not created here but by CheckDirectory.
DailyChallengeDataProvider::DailyChallengeDataProvider()
    : _cachePath((fs::path(Core::ApplicationUtils::OpsSaveDirectory()) / Constants::PackageId).string()),
      _storage(StorageOf(_cachePath)) {}

std::string DailyChallengeDataProvider::GetPath(std::string_view name) const {
    return (fs::path(_cachePath) / std::string(name)).string();
}

std::optional<std::vector<uint8_t>> DailyChallengeDataProvider::ReadLegacyFile(std::string_view name) const {
    const std::string path = GetPath(name);
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling link goes on to the read below
    // instead of passing silently as a missing record.
    if (!fs::exists(fs::symlink_status(path, ec))) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!Engine::FileSystem::ReadAllBytes(path, bytes, MaxLegacyFileBytes)) {
        Analytics::SendGameHandledException(name, GameHandledException::read_exception, std::nullopt,
                                            "can't read file");
        return std::nullopt;
    }
    if (bytes.empty()) {
        Analytics::SendGameHandledException(name, GameHandledException::read_exception, std::nullopt, "empty file");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<uint8_t>> DailyChallengeDataProvider::ReadAccepted(std::string_view name,
                                                                             const Accept& accept,
                                                                             bool& refused) const {
    refused = false;
    const std::string path = GetPath(name);
    if (!_storage->IsExists(path)) {
        auto bytes = ReadLegacyFile(name);
        // A plain file has no older copies behind it, so a refusal ends the search.
        if (bytes && !accept(*bytes)) {
            refused = true;
            return std::nullopt;
        }
        return bytes;
    }
    // The storage falls back to the older copy itself when the newest does not read (and
    // reports it); a copy that reads but is refused is followed by the older ones too.
    auto result = _storage->Read(path);
    if (!result.IsSuccess || result.Bytes.empty()) {
        // A successful read of zero bytes counts as empty too, not just the storage's own
        // FileIsEmpty failure.
        const bool empty = result.IsSuccess || result.FailureReason == LocalData::ReadFailureReason::FileIsEmpty;
        Analytics::SendGameHandledException(name, GameHandledException::read_exception, std::nullopt,
                                            empty ? "empty file" : "can't read file");
        return std::nullopt;
    }
    if (accept(result.Bytes)) return std::move(result.Bytes);
    // Stays true even when an older copy is accepted below; Decode relies on that to report the
    // bad newest copy.
    refused = true;
    auto older = result.GetBackups();
    // Yields one older copy per call until there are none; a copy that fails to read is passed
    // over without a report from here.
    while (auto copy = older()) {
        if (copy->IsSuccess && accept(copy->Bytes)) return std::move(copy->Bytes);
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> DailyChallengeDataProvider::ReadDataFromFile(std::string_view name) const {
    bool refused = false;
    return ReadAccepted(
        name, [](const std::vector<uint8_t>&) { return true; }, refused);
}

bool DailyChallengeDataProvider::HasFile(std::string_view name) const {
    std::error_code ec;
    return _storage->IsExists(GetPath(name)) || fs::exists(fs::symlink_status(GetPath(name), ec));
}

bool DailyChallengeDataProvider::DeleteFile(std::string_view name) const {
    const std::string path = GetPath(name);
    _storage->DeleteFileWithBackups(path);
    std::error_code ec;
    fs::remove(path, ec);
    // Removing a plain file that is not there sets no error, so ec tells of a real failure;
    // HasFile then catches copies the storage could not delete.
    return !ec && !HasFile(name);
}

bool DailyChallengeDataProvider::CheckDirectory() const {
    std::string error;
    return Core::ApplicationUtils::CreateDirectory(_cachePath, error);
}

bool DailyChallengeDataProvider::SetDataToFile(const std::vector<uint8_t>& bytes, std::string_view name) const {
    // Comes before the test for empty bytes, so even a call with nothing to write creates the
    // folder and fails when it can't.
    if (!CheckDirectory()) {
        Analytics::SendGameHandledException(Constants::PackageId, GameHandledException::write_exception, std::nullopt,
                                            "Can't create module directory");
        return false;
    }
    if (bytes.empty()) return true;
    const std::string path = GetPath(name);
    // A failed write (a full disk) leaves the copies there were: nothing is deleted before a
    // new copy is complete.
    const auto write = [&] {
        const auto result = _storage->Write(path, bytes);
        if (result.IsSuccess) {
            std::error_code ec;
            fs::remove(path, ec);  // an older version's plain file, now replaced
            return true;
        }
        Analytics::SendGameHandledException(name, GameHandledException::write_exception, std::nullopt,
                                            std::string(LocalData::ToString(result.FailureReason)));
        return false;
    };
    if (write()) return true;
    // The outcome of the retry is not passed on: when the first attempt fails and this one
    // succeeds, the caller gets false although the record now holds the new bytes.
    write();
    return false;
}

template <typename R>
std::optional<R> DailyChallengeDataProvider::Decode(std::string_view name, std::optional<R> fallback) const {
    std::optional<R> record;
    std::optional<Serializer::SerializerError> firstError;
    // Both the test ReadAccepted applies and the place the record is decoded: the copy it accepts
    // is the last one tried, so `record` already holds its content and is not decoded twice.
    const auto decodes = [&](const std::vector<uint8_t>& bytes) {
        Serializer::SerializerError error;
        // Clears what a refused copy may have left before the next one is tried.
        record.reset();
        if (DailyChallengeSerializer::TryDeserialize(bytes, record, error) && record) return true;
        // Copies come newest first, so the first error kept belongs to the newest copy that failed
        // to decode.
        if (!firstError) firstError = error;
        return false;
    };
    bool refused = false;
    const auto bytes = ReadAccepted(name, decodes, refused);
    // The newest copy that does not decode is reported, whether an older one stood in or not.
    if (refused && firstError) {
        Analytics::SendGameHandledException(name, GameHandledException::parse_error, std::nullopt, firstError->Message);
    }
    if (!bytes) return fallback;
    return record;
}

std::optional<DailyChallengeModuleDataModel> DailyChallengeDataProvider::GetModuleData(
    std::optional<DailyChallengeModuleDataModel> fallback) const {
    return Decode(Constants::ModuleDataFile, std::move(fallback));
}

std::optional<DailyChallengeBackendDataModel> DailyChallengeDataProvider::GetBackendData(
    std::optional<DailyChallengeBackendDataModel> fallback) const {
    auto data = Decode(Constants::ResourcesManagerDataFile, std::move(fallback));
    // Runs for a fallback's response as well as for a decoded one.
    if (data && data->Response) data->Response->PrepareDictionary();
    return data;
}

std::optional<DailyChallengeCacheManagerDataModel> DailyChallengeDataProvider::GetCacheManagerData(
    std::optional<DailyChallengeCacheManagerDataModel> fallback) const {
    return Decode(Constants::CacheManagerDataFile, std::move(fallback));
}

}  // namespace Quillfern::DailyChallenge
