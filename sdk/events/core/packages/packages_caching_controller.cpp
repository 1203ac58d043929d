/*
 * Keeps two lists, the packages in use and the updates that wait, and stores both in the registry
 * file. InitializeAndApplyUpdates has to come first: it loads the lists, applies waiting updates
 * and then gives the downloader its callbacks. A finished download comes back through
 * AddToRegistry, which puts it in use at once, or AddToUpdate, which lets it wait while a version
 * is in use. Lookups test the file as well as the entry, so a recorded package whose file is gone
 * does not count as downloaded.
 */
#include "sdk/events/core/packages/packages_caching_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/file_system.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/path_files_utils.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/net/cache/content_cache.h"

namespace Quillfern::Events::Core {

namespace {

constexpr const char* RegistrySource = "packages";
constexpr const char* RegistryObject = "packages_registry";

CachedPackageMeta MetaOf(const MasterConfigEventPackage& package) {
    return {package.PackageType, package.PackageId, package.UpdatedAtUnix};
}

bool SamePackage(const CachedPackageMeta& entry, const MasterConfigEventPackage& package) {
    return entry.PackageType == package.PackageType && entry.PackageId == package.PackageId;
}

// A difference either way is no match: an entry at version 200 does not fit a package configured
// at version 100, nor the reverse.
bool SameVersion(const CachedPackageMeta& entry, const MasterConfigEventPackage& package) {
    return SamePackage(entry, package) && entry.PackageVersion == package.UpdatedAtUnix;
}

// The framework's downloadable root, asked each time: the host may move it
// before the first start.
Net::ContentCache Files() {
    return Net::ContentCache(PathFilesUtils::GetRootDirectoryDownloadable());
}

bool SaveFileExists(const CachedPackageMeta& entry) {
    return Files().Contains(PackagesUtils::GetPackagePathSave(entry));
}

bool UpdateFileExists(const CachedPackageMeta& entry) {
    return Files().Contains(PackagesUtils::GetPackagePathUpdate(entry));
}

}  // namespace

PackagesCachingController::PackagesCachingController(std::shared_ptr<IPackagesReporter> reporter,
                                                     std::unique_ptr<IPackagesDownloader> downloader)
    : _reporter(std::move(reporter)), _downloader(std::move(downloader)) {}

// The order matters: Load replaces both lists, so it has to run before the downloader gets the
// callbacks that add to them.
void PackagesCachingController::InitializeAndApplyUpdates(Native::IQuillUtils* utilities) {
    _utilities = utilities;
    Load();
    if (!_data.ToUpdate.empty()) {
        PackagesUtils::Update(_data.ToUpdate, _data.Registry);
        Save();
    }
    if (_downloader) {
        // The callbacks hold this object's address, so it must not be moved or destroyed while the
        // downloader can still call them.
        _downloader->Initialize(
            utilities, [this](const auto& package, const auto& meta) { return AddToRegistry(package, meta); },
            [this](const auto& package, const auto& meta) { return AddToUpdate(package, meta); });
    }
}

void PackagesCachingController::Load() {
    // Emptied first, so that a missing or unreadable file leaves empty lists and not the former
    // ones.
    _data = {};
    const auto files = Files();
    // Writes cut short by a killed process leave only their temporary files.
    files.RemoveStaleTemporaries({}, RegistryFile);
    const auto bytes = files.Read(RegistryFile, Engine::FileSystem::DataFileReadLimit);
    if (!bytes) return;
    std::optional<PackagesCachingControllerData> data;
    Serializer::SerializerError failure;
    // Success without data is treated as a parse failure too, since there would be nothing to move
    // into _data.
    if (!Serializer::GeneratedContainer<PackagesCachingControllerData>::DeserializeContainerSafe(*bytes, data,
                                                                                                 failure) ||
        !data) {
        if (_reporter) {
            _reporter->GameHandledExceptionInternal(RegistrySource, ExceptionReason::parse_error, RegistryObject,
                                                    failure.Message);
        }
        return;
    }
    _data = std::move(*data);
}

// A failed write is reported and no more: the lists in memory stay as they are, and the next Save
// tries to write them whole.
void PackagesCachingController::Save() {
    std::vector<std::uint8_t> bytes;
    Serializer::SerializerError failure;
    std::string error;
    if (!Serializer::GeneratedContainer<PackagesCachingControllerData>::SerializeContainerSafe(_data, bytes, failure)) {
        error = failure.Message;
    } else if (const auto stored = Files().Store(RegistryFile, bytes); stored.Ok()) {
        return;
    } else {
        // A variable declared in an if condition stays in scope in the else branches that follow,
        // so the store's error can be read here.
        error = stored.Error;
    }
    if (_reporter) {
        _reporter->GameHandledExceptionInternal(RegistrySource, ExceptionReason::write_exception, RegistryObject,
                                                error);
    }
}

// With withVersionCheck the version must match exactly; without it any version of the package will
// do. An entry at version 100 thus answers a request for version 200 only without the check. The
// caller's entry is filled only when the result is true.
bool PackagesCachingController::IsPackageDownloaded(const MasterConfigEventPackage& package, bool withVersionCheck,
                                                    CachedPackageMeta* entry) {
    const auto found = std::find_if(_data.Registry.begin(), _data.Registry.end(), [&](const auto& e) {
        return withVersionCheck ? SameVersion(e, package) : SamePackage(e, package);
    });
    if (found == _data.Registry.end()) return false;
    if (SaveFileExists(*found)) {
        if (entry) *entry = *found;
        return true;
    }
    // The file is gone, so the entry goes too and the change is stored. The iterator found is
    // invalid after the erase.
    _data.Registry.erase(found);
    Save();
    return false;
}

// Being const, it leaves a stale entry in place, unlike IsPackageDownloaded. The outputs are set
// as soon as an entry matches, even if its file is missing and the answer is false, so they count
// only together with true.
bool PackagesCachingController::IsPackageDownloadedUpdatable(const MasterConfigEventPackage& package,
                                                             CachedPackageMeta* entry, bool* isUpdate) const {
    const auto inUse = std::find_if(_data.Registry.begin(), _data.Registry.end(),
                                    [&](const auto& e) { return SameVersion(e, package); });
    if (inUse != _data.Registry.end()) {
        if (entry) *entry = *inUse;
        if (isUpdate) *isUpdate = false;
        return SaveFileExists(*inUse);
    }
    const auto waiting = std::find_if(_data.ToUpdate.begin(), _data.ToUpdate.end(),
                                      [&](const auto& e) { return SameVersion(e, package); });
    if (waiting != _data.ToUpdate.end()) {
        if (entry) *entry = *waiting;
        if (isUpdate) *isUpdate = true;
        return UpdateFileExists(*waiting);
    }
    return false;
}

void PackagesCachingController::Download(const MasterConfigEventPackage& package,
                                         const EventPackageDownloadCallbackDelegate& onDone,
                                         const AnalyticsEventMeta& meta, bool useColdUpdate, bool isOnNewSession,
                                         const EventPackageDownloadCallbackDelegate& onAttemptFailed) {
    // An older version on disk does not satisfy the request. Here, and when there is no
    // downloader, onDone runs before Download returns, so callers must be ready for that.
    if (IsPackageDownloaded(package, true)) {
        if (onDone) onDone(PackageCallbackReason::Success);
        return;
    }
    if (!_downloader) {
        if (onDone) onDone(PackageCallbackReason::Error);
        return;
    }
    _downloader->Download(package, meta, onDone, useColdUpdate, isOnNewSession, onAttemptFailed);
}

void PackagesCachingController::ForceRunLastAttempt(const MasterConfigEventPackage& package,
                                                    const AnalyticsEventMeta& meta) {
    if (_downloader) _downloader->ForceRunLastAttempt(package, meta);
}

void PackagesCachingController::AbortDownload(const MasterConfigEventPackage& package) {
    if (_downloader) _downloader->AbortDownload(package);
}

void PackagesCachingController::Remove(const MasterConfigEventPackage& package) {
    CachedPackageMeta entry;
    // Another version in the save file is left alone, as the check is for this exact one. The
    // registry entry stays after the removal; the next IsPackageDownloaded that matches it finds
    // no file and drops it.
    if (!IsPackageDownloaded(package, true, &entry)) return;
    (void)Files().Remove(PackagesUtils::GetPackagePathSave(entry));
}

void PackagesCachingController::RemoveUpdate(const MasterConfigEventPackage& package) {
    CachedPackageMeta entry;
    bool isUpdate = false;
    // isUpdate tells which of the two files holds this version, and so which path is removed
    // below.
    if (!IsPackageDownloadedUpdatable(package, &entry, &isUpdate)) return;
    (void)Files().Remove(isUpdate ? PackagesUtils::GetPackagePathUpdate(entry)
                                  : PackagesUtils::GetPackagePathSave(entry));
}

void PackagesCachingController::OnSessionChanged() {
    if (_downloader) _downloader->OnSessionChanged();
}

bool PackagesCachingController::MoveIntoPlace(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
    std::string error;
    if (PackagesUtils::Update(MetaOf(package), error)) return true;
    if (_reporter) {
        _reporter->GameHandledExceptionInternal(
            PackagesUtils::GetPackagePathUpdate(MetaOf(package)), ExceptionReason::write_exception,
            fmt::format("{0}_{1}_{2}_{3}", "package", meta.EventId, package.PackageType, package.PackageId), error);
    }
    return false;
}

// Changes the list in memory alone, so callers have to Save afterwards.
void PackagesCachingController::Register(const MasterConfigEventPackage& package) {
    // The save file now holds this version: it replaces any older entry.
    std::erase_if(_data.Registry, [&](const auto& e) { return SamePackage(e, package); });
    _data.Registry.push_back(MetaOf(package));
}

bool PackagesCachingController::AddToRegistry(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
    // The move comes first, so that a failed one leaves the registry as it was.
    if (!MoveIntoPlace(package, meta)) return false;
    Register(package);
    Save();
    ReportSuccess(package, meta, false);
    return true;
}

// A version in use is not replaced while running: with 100 in use, 200 is queued. With none in use
// the file is moved at once, and if that fails it is queued as well, for the next
// InitializeAndApplyUpdates. All three cases answer true, since the download is on record either
// way.
bool PackagesCachingController::AddToUpdate(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
    if (IsPackageDownloaded(package, false)) {
        _data.ToUpdate.push_back(MetaOf(package));
        ReportSuccess(package, meta, true);
    } else if (MoveIntoPlace(package, meta)) {
        Register(package);
        ReportSuccess(package, meta, false);
    } else {
        _data.ToUpdate.push_back(MetaOf(package));
        ReportSuccess(package, meta, true);
    }
    Save();
    return true;
}

void PackagesCachingController::ReportSuccess(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta,
                                              bool isUpdate) {
    if (!_reporter) return;
    const std::int64_t freeBytes = _utilities ? _utilities->GetAvailableDiskMemoryBytes() : 0;
    // The conversion to float comes before the divisions, so fractions survive: 1572864 bytes give
    // 1.5. With no utilities the value is 0.
    const float freeMb = static_cast<float>(freeBytes) / 1024.0f / 1024.0f;
    _reporter->DownloadSuccess(meta, freeMb, package.PackageType, isUpdate);
}

}  // namespace Quillfern::Events::Core
