/*
 * Answers the framework opener's questions about one quest event. Whether the screen may open
 * follows from the event's flags and its state controller; failures, download progress and retries
 * come from the packages controller, which may be null. Failure subscriptions are kept in _fails
 * until they are replaced or cleared.
 */
#include "sdk/events/types/quest/controller/bramblerun_event_screen_opener.h"

namespace Quillfern::Events::Bramblerun {

BramblerunEventScreenOpener::BramblerunEventScreenOpener(std::shared_ptr<BramblerunEvent> ev)
    : CommonEventScreenOpenerBase(Constants::Common::EventTypeId, std::move(ev)) {}

// The first check that fails supplies the reason. Success clears the string, so no reason from an
// earlier attempt remains.
bool BramblerunEventScreenOpener::IsCanTryOpenEventScreen(std::string& error) {
    auto& ev = Ev();
    const auto* meta = ev.MetaData();
    // The state controller is asked as well because TerminateInternal can end an event in this run
    // without setting the Terminated flag, as it does for an unwatched finish.
    if (meta == nullptr || ev.IsTerminated() || ev.StateController().IsTerminatedInternally()) {
        error = "After event was terminated";
        return false;
    }
    if (!meta->HasFlag(BramblerunEventFlags::ConditionsPassed)) {
        error = "Before start conditions passed";
        return false;
    }
    if (meta->HasFlag(BramblerunEventFlags::FinishPopupShown)) {
        error = "After finish popup shown";
        return false;
    }
    if (meta->HasFlag(BramblerunEventFlags::BannerShownAfterFinish)) {
        error = "After visit main screen on finish event";
        return false;
    }
    error.clear();
    return true;
}

bool BramblerunEventScreenOpener::IsHasValidationError() {
    const auto* packages = Ev().PackagesController();
    return packages != nullptr && packages->ValidatorsHaveInvalid();
}

bool BramblerunEventScreenOpener::IsHasCrossValidationError() {
    const auto* packages = Ev().PackagesController();
    return packages != nullptr && packages->CrossValidatorsHaveInvalid();
}

BramblerunEventScreenOpener::DownloadInfo BramblerunEventScreenOpener::GetDownloadInfo() {
    const auto* packages = Ev().PackagesController();
    if (packages == nullptr) return {};
    return {packages->DownloadHasOfflineError(), packages->DownloadHasSpaceError(), packages->DownloadHasOtherError(),
            packages->IsAllDownloadRequestFinished()};
}

void BramblerunEventScreenOpener::ResetFailsAndRestartDownload() {
    if (auto* packages = Ev().PackagesController()) packages->RestartDownload();
}

void BramblerunEventScreenOpener::SubscribeToFails(DownloadFailHandler onDownloadFail, Action onValidationFail,
                                                   Action onCrossValidationFail) {
    // Dropping the old subscriptions first keeps a repeated call from reporting each failure
    // twice. Without a packages controller the opener is left with none.
    UnsubscribeFromFails();
    auto* packages = Ev().PackagesController();
    if (packages == nullptr) return;
    _fails.push_back(packages->DownloadFailReceived().Subscribe(std::move(onDownloadFail)));
    _fails.push_back(packages->ValidationFailReceived().Subscribe(std::move(onValidationFail)));
    _fails.push_back(packages->CrossValidationFailReceived().Subscribe(std::move(onCrossValidationFail)));
}

}  // namespace Quillfern::Events::Bramblerun
