/*
 * Tracks the download of one main package and of its pending update, and turns the packages
 * service's answers into flags and callbacks. Initialize comes before StartDownload, because an
 * answer given at once would otherwise find no callbacks set. Answers for the main package arrive
 * in OnDownloaded; the update is requested without callbacks, so it never changes the flags.
 */
#include "sdk/events/core/common/packages/common_event_package_file_controller.h"

#include "sdk/events/core/common/packages/master_config_event_package_ext.h"
#include "sdk/events/core/packages/sub_controller_packages.h"

namespace Quillfern::Events::Core {

// The pending update is copied, so the caller's pointer is needed only during this call. _self is
// a token owned by this object alone: once the object is destroyed, the weak copies in the
// callbacks no longer lock.
CommonEventPackageFileController::CommonEventPackageFileController(MasterConfigEventPackage mainPackage,
                                                                   const MasterConfigEventPackage* pendingUpdate,
                                                                   SubControllers::SubControllerPackages& packages,
                                                                   AnalyticsEventMeta meta)
    : _main(std::move(mainPackage)),
      _packages(packages),
      _meta(std::move(meta)),
      _self(std::make_shared<CommonEventPackageFileController*>(this)) {
    if (pendingUpdate != nullptr) _update = *pendingUpdate;
}

void CommonEventPackageFileController::Initialize(Action onRequestFinished, Action onDownloadFinished,
                                                  ReasonAction onProblem, ReasonAction onAttemptProblem) {
    _onRequestFinished = std::move(onRequestFinished);
    _onDownloadFinished = std::move(onDownloadFinished);
    _onProblem = std::move(onProblem);
    _onAttemptProblem = std::move(onAttemptProblem);
}

void CommonEventPackageFileController::StartDownload() {
    if (!_isDownloaded) RequestMain(false, true);
    if (_update && !_packages.IsPackageUpdateDownloaded(&*_update)) RequestUpdate();
}

void CommonEventPackageFileController::StartDownloadUpdates(const MasterConfigEventPackage* update) {
    if (MasterConfigEventPackageExt::IsEquals(update, PendingUpdate())) return;
    if (_update) {
        // Both calls take the address of the stored record, so they must run before the reset
        // below.
        _packages.AbortDownloadPackage(&*_update);
        _packages.RemovePackageUpdate(&*_update);
    }
    _update.reset();
    if (update == nullptr) return;
    _update = *update;
    if (!_packages.IsPackageUpdateDownloaded(&*_update)) RequestUpdate();
}

void CommonEventPackageFileController::ForceRunLastAttempt() {
    // Has no effect once the main package is here; the pending update is not pushed.
    if (!_isDownloaded) _packages.RequestForceLastAttempt(&_main, _meta);
}

void CommonEventPackageFileController::StopDownload() {
    _packages.AbortDownloadPackage(&_main);
    if (_update) _packages.AbortDownloadPackage(&*_update);
}

void CommonEventPackageFileController::RestartDownload() {
    // Cleared before the restart, not after: the service may answer inside StartDownload, and a
    // later reset would wipe out that new result.
    if (_isDownloadRequestFinished && !_isDownloaded) _isDownloadRequestFinished = false;
    StopDownload();
    StartDownload();
}

void CommonEventPackageFileController::RemovePackage() {
    _packages.RemovePackage(&_main);
    if (_update) _packages.RemovePackageUpdate(&*_update);
}

void CommonEventPackageFileController::ReDownloadBrokenPackage(bool isOnNewSession) {
    _packages.AbortDownloadPackage(&_main);
    // The flags are settled before RequestMain for the same reason. For a new session the request
    // counts as finished meanwhile, so waiting for all requests does not hang on this package.
    _isDownloadRequestFinished = isOnNewSession;
    _isDownloaded = false;
    _packages.RemovePackage(&_main);
    // Failed attempts of this repeat request are not reported; its final result still reaches
    // OnDownloaded.
    RequestMain(isOnNewSession, false);
}

void CommonEventPackageFileController::RequestMain(bool isOnNewSession, bool withAttemptCallback) {
    std::weak_ptr<CommonEventPackageFileController*> self = _self;
    ReasonAction onAttempt;
    if (withAttemptCallback) {
        onAttempt = [self](PackageCallbackReason reason) {
            if (auto alive = self.lock(); alive && (*alive)->_onAttemptProblem) (*alive)->_onAttemptProblem(reason);
        };
    }
    _packages.RequestDownloadPackage(
        &_main,
        [self](PackageCallbackReason reason) {
            if (auto alive = self.lock()) (*alive)->OnDownloaded(reason);
        },
        _meta, false, isOnNewSession, onAttempt);
}

void CommonEventPackageFileController::RequestUpdate() {
    _packages.RequestDownloadPackage(&*_update, nullptr, _meta, true, false, nullptr);
}

void CommonEventPackageFileController::OnDownloaded(PackageCallbackReason reason) {
    _isDownloadRequestFinished = true;
    // Runs on success and on failure, while IsDownloaded still answers false; on success the flag
    // is set just before _onDownloadFinished.
    if (_onRequestFinished) _onRequestFinished();
    if (reason != PackageCallbackReason::Success) {
        if (_onProblem) _onProblem(reason);
        return;
    }
    _isDownloaded = true;
    if (_onDownloadFinished) _onDownloadFinished();
}

}  // namespace Quillfern::Events::Core
