#pragma once
// CommonEventPackageFileController: the download state of one package of one
// event (the main package it plays with) and of its pending update, a newer
// version that downloads as a cold update and takes over at the packages
// service's next start.
//
// The packages service may answer a request at once (the package is on the
// device): the callbacks then run before StartDownload returns. Callbacks
// that arrive after the controller is gone are dropped.

#include <functional>
#include <memory>
#include <optional>

#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/core/network/sub_controller_network.h"

namespace Quillfern::Events::Core {

namespace SubControllers {
class SubControllerPackages;
}

class CommonEventPackageFileController {
public:
    using Action = std::function<void()>;
    using ReasonAction = std::function<void(PackageCallbackReason)>;

    CommonEventPackageFileController(MasterConfigEventPackage mainPackage,
                                     const MasterConfigEventPackage* pendingUpdate,
                                     SubControllers::SubControllerPackages& packages, AnalyticsEventMeta meta);
    CommonEventPackageFileController(const CommonEventPackageFileController&) = delete;
    CommonEventPackageFileController& operator=(const CommonEventPackageFileController&) = delete;

    // Request finished (either way), downloaded, problem (the failure's
    // reason), one attempt failed (its reason).
    void Initialize(Action onRequestFinished, Action onDownloadFinished, ReasonAction onProblem,
                    ReasonAction onAttemptProblem);

    // Requests the main package when it is not downloaded, then the pending
    // update as a cold update when the service does not hold it yet.
    void StartDownload();
    // Replaces the pending update (none drops it): the old one is aborted
    // and removed from the update area; a new one not yet held downloads as
    // a cold update. The same record as now changes nothing.
    void StartDownloadUpdates(const MasterConfigEventPackage* update);
    void ForceRunLastAttempt();
    void StopDownload();
    // A request that finished without the package counts as not finished
    // again; then stop and start.
    void RestartDownload();
    // Removes the main package and the pending update from the device.
    void RemovePackage();
    // The downloaded main package is bad: removed and requested again, at
    // the next session start when isOnNewSession (the request then counts as
    // finished until then).
    void ReDownloadBrokenPackage(bool isOnNewSession);

    [[nodiscard]] const MasterConfigEventPackage& MainPackage() const { return _main; }
    [[nodiscard]] const MasterConfigEventPackage* PendingUpdate() const { return _update ? &*_update : nullptr; }
    [[nodiscard]] bool IsDownloadRequestFinished() const { return _isDownloadRequestFinished; }
    [[nodiscard]] bool IsDownloaded() const { return _isDownloaded; }

private:
    void RequestMain(bool isOnNewSession, bool withAttemptCallback);
    void RequestUpdate();
    void OnDownloaded(PackageCallbackReason reason);

    MasterConfigEventPackage _main;
    std::optional<MasterConfigEventPackage> _update;
    SubControllers::SubControllerPackages& _packages;
    AnalyticsEventMeta _meta;
    Action _onRequestFinished, _onDownloadFinished;
    ReasonAction _onProblem, _onAttemptProblem;
    bool _isDownloadRequestFinished = false;
    bool _isDownloaded = false;
    // Callbacks handed to the service hold it weakly.
    std::shared_ptr<CommonEventPackageFileController*> _self;
};

}  // namespace Quillfern::Events::Core
