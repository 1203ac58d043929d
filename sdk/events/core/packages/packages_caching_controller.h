#pragma once
// PackagesCachingController: the registry of downloaded packages and of the
// versions waiting as cold updates, kept in the file "packages" of the
// framework's downloadable root and saved after every change.
//
// The registry holds one entry per package, as the save folder holds one
// file per package: a newer version registered over an older one replaces
// its entry, so a question about the older version is not answered by the
// newer file and removing the older version cannot delete the newer file.
//
// Waiting (cold) updates are moved into place only at start
// (InitializeAndApplyUpdates), so a package file in use never changes under
// a running event; a download without cold update replaces the file at once.

#include <memory>
#include <optional>

#include "sdk/events/core/master_config/packages_caching_controller_data.h"
#include "sdk/events/core/packages/i_packages_downloader.h"
#include "sdk/events/core/packages/i_packages_reporter.h"

namespace Quillfern::Events::Core {

class PackagesCachingController {
public:
    static constexpr const char* RegistryFile = "packages";

    // `reporter` and `downloader` may be null (no reports; downloads that
    // are not on disk answer Error).
    PackagesCachingController(std::shared_ptr<IPackagesReporter> reporter,
                              std::unique_ptr<IPackagesDownloader> downloader);

    // Loads the registry (a missing or unreadable file starts empty, bytes
    // that do not decode are reported as parse_error and start empty),
    // applies the waiting updates, then starts the downloader.
    void InitializeAndApplyUpdates(Native::IQuillUtils* utilities);

    // Whether the package (of its exact version with the version check) is
    // registered and its save file exists; an entry whose file vanished is
    // dropped and the registry saved.
    bool IsPackageDownloaded(const MasterConfigEventPackage& package, bool withVersionCheck,
                             CachedPackageMeta* entry = nullptr);
    // Whether the exact version is in use (isUpdate false) or waits as an
    // update (isUpdate true), with its file present.
    bool IsPackageDownloadedUpdatable(const MasterConfigEventPackage& package, CachedPackageMeta* entry = nullptr,
                                      bool* isUpdate = nullptr) const;

    // Success at once when the exact version is in use; otherwise the
    // downloader fetches it (a version that only waits as an update is
    // fetched again).
    void Download(const MasterConfigEventPackage& package, const EventPackageDownloadCallbackDelegate& onDone,
                  const AnalyticsEventMeta& meta, bool useColdUpdate, bool isOnNewSession,
                  const EventPackageDownloadCallbackDelegate& onAttemptFailed);
    void ForceRunLastAttempt(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta);
    void AbortDownload(const MasterConfigEventPackage& package);
    // Deletes the save file of the exact version when it is in use; the
    // entry goes at the next IsPackageDownloaded.
    void Remove(const MasterConfigEventPackage& package);
    // Deletes the exact version's save file when it is in use, or its
    // update file when it waits.
    void RemoveUpdate(const MasterConfigEventPackage& package);
    void OnSessionChanged();

    // The downloader's registration callbacks. AddToRegistry moves the
    // download into place and registers it (false when the move fails);
    // AddToUpdate keeps it waiting when another version is in use, else
    // registers it as AddToRegistry does, or keeps it waiting when the move
    // fails; it always answers true.
    bool AddToRegistry(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta);
    bool AddToUpdate(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta);

    [[nodiscard]] const PackagesCachingControllerData& Data() const { return _data; }

private:
    void Load();
    void Save();
    bool MoveIntoPlace(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta);
    void Register(const MasterConfigEventPackage& package);
    void ReportSuccess(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta, bool isUpdate);

    std::shared_ptr<IPackagesReporter> _reporter;
    std::unique_ptr<IPackagesDownloader> _downloader;
    Native::IQuillUtils* _utilities = nullptr;
    PackagesCachingControllerData _data;
};

}  // namespace Quillfern::Events::Core
