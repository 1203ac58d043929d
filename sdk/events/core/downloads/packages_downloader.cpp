/*
 * Keeps one shared request per package version in _inProcess and moves it through passes. A pass
 * takes the CDN bases, checks free space, hands one base at a time to the network queue, and goes
 * on to the next base after a failure. A pass that runs out of bases leaves the request in the
 * list, unstarted, for the next start pass; success or an abort removes it. Callbacks can re-enter
 * this class, so a request's state is settled before they run and the list is walked through
 * snapshots.
 */
#include "sdk/events/core/downloads/packages_downloader.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "sdk/core/q_time.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/downloads/package_file_check.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/native/utils/quill_utils.h"

namespace Quillfern::Events::Core {

namespace {

// The version is left out, so versions 100 and 200 of type 1, id 1 are both reported as
// "package_1_1".
std::string ReportObject(const MasterConfigEventPackage& package) {
    return fmt::format("{0}_{1}_{2}", "package", package.PackageType, package.PackageId);
}

std::string UpdatePath(const MasterConfigEventPackage& package) {
    return PackagesUtils::GetPackagePathUpdateFull(package.PackageType, package.PackageId, package.UpdatedAtUnix);
}

}  // namespace

PackagesDownloader::PackagesDownloader(SubControllerNetwork& network) : _network(network) {}

void PackagesDownloader::Initialize(Native::IQuillUtils* utilities, PackageCallback addToRegistry,
                                    PackageCallback addToUpdate) {
    _utilities = utilities;
    _addToRegistry = std::move(addToRegistry);
    _addToUpdate = std::move(addToUpdate);
    _cdn.Initialize(_network);
    // Both subscriptions come before RequestCdn, so an answer raised inside that call would still
    // be heard.
    _onCdnReceived = _cdn.CdnReceived().Subscribe([this] { OnCdnReceived(); });
    _onCdnFailed = _cdn.CdnFailed().Subscribe([this] { OnCdnFailed(); });
    _cdn.RequestCdn();
}

std::shared_ptr<PackageRequest> PackagesDownloader::Find(const MasterConfigEventPackage& package) const {
    const auto found = std::find_if(_inProcess.begin(), _inProcess.end(),
                                    [&](const auto& request) { return request->IsFor(package); });
    return found == _inProcess.end() ? nullptr : *found;
}

bool PackagesDownloader::IsInProcess(const PackageRequest& request) const {
    // Identity, not version: after an abort and a new Download of the same version, a late answer
    // to the old request must not be taken for one to the new.
    return std::any_of(_inProcess.begin(), _inProcess.end(), [&](const auto& r) { return r.get() == &request; });
}

bool PackagesDownloader::IsPackageInProcess(const MasterConfigEventPackage& package,
                                            std::shared_ptr<PackageRequest>* request) const {
    auto found = Find(package);
    if (request) *request = found;
    return found != nullptr;
}

void PackagesDownloader::Download(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta,
                                  EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate, bool isOnNewSession,
                                  EventPackageDownloadCallbackDelegate onAttemptFailed) {
    // A joining caller starts nothing: its meta and isOnNewSession are ignored, and a request
    // waiting after a failed pass goes on waiting.
    if (const auto running = Find(package)) {
        running->Callbacks.push_back(std::move(onDone));
        if (onAttemptFailed) running->CallbacksAttempt.push_back(std::move(onAttemptFailed));
        if (useColdUpdate) running->UseColdUpdate = true;
        return;
    }
    auto request = std::make_shared<PackageRequest>();
    request->Config = package;
    request->AnalyticsMeta = meta;
    request->Callbacks.push_back(std::move(onDone));
    if (onAttemptFailed) request->CallbacksAttempt.push_back(std::move(onAttemptFailed));
    request->UseColdUpdate = useColdUpdate;
    // Listed before it starts, because results for a request that is not in the list are dropped.
    _inProcess.push_back(request);
    if (isOnNewSession) return;
    if (_isCdnCorrect) {
        Prepare(*request);
        StartDownload(request);
    } else {
        // Asks again after a failed list; waits while one is in flight.
        _cdn.RequestCdn();
    }
}

void PackagesDownloader::ForceRunLastAttempt(const MasterConfigEventPackage& package,
                                             const AnalyticsEventMeta& /*meta*/) {
    const auto request = Find(package);
    // An id of 0 means no queue entry is known for this request, for instance while it waits for a
    // start pass.
    if (request && request->IsStarted && request->RequestId != 0) _network.ForceRunLastAttempt(request->RequestId);
}

void PackagesDownloader::AbortDownload(const MasterConfigEventPackage& package) {
    const auto request = Find(package);
    if (!request) return;
    if (request->IsStarted && request->RequestId != 0) _network.Abort(request->RequestId);
    request->IsStarted = false;
    // Taken out of the list before the event is raised, so a listener that looks the version up no
    // longer finds it; the local pointer keeps the request alive for the event.
    std::erase(_inProcess, request);
    _requestAborted.Raise(*request);
}

void PackagesDownloader::OnSessionChanged() {
    if (_isCdnCorrect) {
        StartDownload();
    } else {
        _cdn.OnSessionChanged();
    }
}

void PackagesDownloader::OnCdnReceived() {
    _isCdnCorrect = true;
    StartDownload();
}

void PackagesDownloader::OnCdnFailed() {
    PackageRequestList waiting;
    for (const auto& request : _inProcess) {
        // Started requests already have their bases and do not depend on this answer. Those put
        // off to a new session are not started either, so they hear the Error too.
        if (!request->IsStarted) waiting.push_back(request);
    }
    InternalCdnFailInvoker::Invoke(_requestAborted, waiting);
}

void PackagesDownloader::StartDownload() {
    InternalStartDownloadInvoker::Invoke(_requestAborted, _inProcess, [this](const auto& request) {
        // A session may start while a download is running; starting it again would fetch the same
        // file twice.
        if (request->IsStarted) return;
        Prepare(*request);
        StartDownload(request);
    });
}

void PackagesDownloader::Prepare(PackageRequest& request) const {
    const auto* api = _cdn.GetApi();
    request.Cdn = api ? *api : std::vector<std::string>{};
    request.CdnIndex = 0;
}

void PackagesDownloader::StartDownload(const std::shared_ptr<PackageRequest>& request) {
    const MasterConfigEventPackage& package = request->Config;
    if (_utilities != nullptr) {
        const std::int64_t free = _utilities->GetAvailableDiskMemoryBytes();
        // Checked again for each base. With 25 bytes free and 26 needed the pass ends here;
        // exactly 26 is enough.
        if (free < static_cast<std::int64_t>(package.SizeBytes)) {
            request->IsStarted = false;
            InternalCallbackInvoker::Invoke(_requestAborted, *request, request->Callbacks,
                                            PackageCallbackReason::NoSpace);
            EventsCoreAnalytics::DownloadError(
                request->AnalyticsMeta, ReportObject(package), "NoSpace",
                fmt::format("Available space: '{0}'. Required: '{1}'", free, package.SizeBytes), package.Url);
            return;
        }
    }
    if (request->CdnIndex >= request->Cdn.size()) {
        // A pass without bases: nothing can be fetched.
        request->IsStarted = false;
        InternalCallbackInvoker::Invoke(_requestAborted, *request, request->Callbacks, PackageCallbackReason::Error);
        return;
    }
    request->IsStarted = true;
    // Restarted for each base, so the reported time covers the successful base with its retries,
    // not the failed bases before it.
    request->StartTime = Quillfern::Core::QTime::Now();
    // The queue may answer inside the call; only an attempt still running
    // keeps the returned id.
    const std::uint64_t attempt = ++_attempts;
    request->Attempt = attempt;
    const std::uint64_t id = _network.RequestPackage(
        package.Url, request->Cdn[request->CdnIndex], UpdatePath(package), package.SizeBytes,
        _lifetime.Guard([this, request](PackageCallbackReason reason, const OptionalText& reasonName,
                                        const OptionalText& message, const std::string& url) {
            OnPackageRequestResult(request, reason, reasonName, message, url);
        }),
        _lifetime.Guard([this, request](PackageCallbackReason reason, const OptionalText&, const OptionalText&,
                                        const std::string&) { OnAttemptFailed(request, reason); }));
    // If the queue has already answered, IsStarted is false or, after a move to the next base,
    // Attempt is newer; storing this id would then point a later abort at a finished attempt.
    if (request->Attempt == attempt && request->IsStarted) request->RequestId = id;
}

void PackagesDownloader::OnAttemptFailed(const std::shared_ptr<PackageRequest>& request, PackageCallbackReason reason) {
    if (!IsInProcess(*request)) return;
    InternalCallbackInvoker::Invoke(_requestAborted, *request, request->CallbacksAttempt, reason);
}

void PackagesDownloader::OnPackageRequestResult(const std::shared_ptr<PackageRequest>& request,
                                                PackageCallbackReason reason, const OptionalText& reasonName,
                                                const OptionalText& message, const std::string& url) {
    if (!IsInProcess(*request)) return;
    request->RequestId = 0;
    OptionalText failureName = reasonName;
    OptionalText failureMessage = message;
    if (reason == PackageCallbackReason::Success) {
        std::string check;
        if (!PackageFileCheck::IsFileGood(UpdatePath(request->Config), request->Config.SizeBytes, request->Config.Crc,
                                          check)) {
            reason = PackageCallbackReason::BadFile;
            failureName = "Bad File";
            failureMessage = check;
        }
    }
    if (reason != PackageCallbackReason::Success) {
        EventsCoreAnalytics::DownloadError(request->AnalyticsMeta, ReportObject(request->Config), failureName,
                                           failureMessage, url);
        // With two bases the index goes from 0 to 1 and the second is tried; the next failure
        // makes it 2 and ends the pass.
        ++request->CdnIndex;
        if (request->CdnIndex < request->Cdn.size()) {
            StartDownload(request);
            return;
        }
        request->IsStarted = false;
        InternalCallbackInvoker::Invoke(_requestAborted, *request, request->Callbacks, reason);
        return;
    }
    const std::int64_t elapsed = Quillfern::Core::QTime::Now().Ticks() - request->StartTime.Ticks();
    // Whole seconds, rounded down: 7.6 s gives 7. A clock set back gives 0 instead of a huge
    // unsigned value.
    request->AnalyticsMeta.Time =
        static_cast<std::uint32_t>(std::max<std::int64_t>(0, elapsed / Engine::DateTime::TicksPerSecond));
    request->AnalyticsMeta.Url = url;
    request->IsStarted = false;
    // Removed before registration and callbacks, so an abort from a callback finds nothing and the
    // other callers still hear the outcome; a new Download of the version makes a new request.
    std::erase(_inProcess, request);
    const PackageCallback& registration = request->UseColdUpdate ? _addToUpdate : _addToRegistry;
    // An unset registration callback counts as a failure. The request has left the list by then,
    // so no later pass repeats it after this Error.
    const bool registered = registration && registration(request->Config, request->AnalyticsMeta);
    InternalCallbackInvoker::Invoke(_requestAborted, *request, request->Callbacks,
                                    registered ? PackageCallbackReason::Success : PackageCallbackReason::Error);
}

}  // namespace Quillfern::Events::Core
