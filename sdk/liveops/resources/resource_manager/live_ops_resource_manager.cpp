// The download queue and the chain that fetches one package.
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"

#include <algorithm>

#include "engine/platform/file_system.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/resources/timers/live_ops_component_ext.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace LiveOps {

using Quillfern::Core::ExceptionFallbackData;
using Quillfern::Core::IFallbackData;
using Quillfern::Core::NetworkFallbackData;
using Quillfern::Core::ServerFallbackData;
using Quillfern::Core::StorageFallbackData;
using Quillfern::ResourceManagers::AssetBundlesResourceManager;
using Quillfern::ResourceManagers::CacheManager;
using Quillfern::ResourceManagers::QfrResourceManager;

// One flag for the whole process: each new chain clears it and CheckFreeSpace sets it again.
bool LiveOpsResourceManager::IsNoDiskSpace = false;

namespace {

// Without the native helper the free space reads as 0, and a package of any non-negative size then
// fails the strict test in CheckFreeSpace.
std::int64_t FreeBytes(const std::shared_ptr<Quillfern::Native::IQuillUtils>& utils) {
    return utils ? utils->GetAvailableDiskMemoryBytes() : 0;
}

}  // namespace

// Loads the stored CDN list and builds one cache that both package readers share. Nothing is
// downloaded yet, and each of the three callbacks may be empty.
LiveOpsResourceManager::LiveOpsResourceManager(Services services, DownloadErrorDelegate onDownloadError,
                                               PackageDownloadedDelegate onPackageDownloaded,
                                               EventDownloadedDelegate onDownloadComplete)
    : _services(std::move(services)),
      _onDownloadError(std::move(onDownloadError)),
      _onPackageDownloaded(std::move(onPackageDownloaded)),
      _onDownloadComplete(std::move(onDownloadComplete)),
      _cacheRoot(Engine::FileSystem::Combine(Quillfern::Core::ApplicationUtils::OpsResources(), CacheFolder)) {
    if (_services.DataProvider) {
        try {
            _data = _services.DataProvider->GetValue(SaveKey, ResourceManagerData{});
        } catch (const std::exception& e) {
            // A damaged record: the CDN list is fetched again.
            _data = {};
            LiveOpsAnalytics::HandledException("[liveops] LiveOpsResourceManager",
                                               Quillfern::Native::HandledExceptionReason::parse_error, SaveKey,
                                               e.what());
        }
    }
    _cacheManager = std::make_shared<CacheManager>(_cacheRoot, _services.DataProvider);
    _rmAssetBundle = std::make_unique<AssetBundlesResourceManager>(_cacheManager);
    _rmQfr = std::make_unique<QfrResourceManager>(_cacheManager);
}

// Late callbacks are turned away because their weak pointer to _alive no longer locks once the
// members are gone. Interrupting the chain keeps it from starting a further step.
LiveOpsResourceManager::~LiveOpsResourceManager() {
    *_alive = false;
    StopPendingRetry();
    if (_downloadChain) _downloadChain->IsInterrupted = true;
}

std::optional<std::string> LiveOpsResourceManager::CdnUrl() const {
    // The index comes from stored data, so it is checked at both ends before use. A bad one yields
    // no URL, which CheckCdn turns into an error.
    if (!_data.Cdn || _data.Cdn->empty() || _data.CdnIndex < 0 ||
        static_cast<std::size_t>(_data.CdnIndex) >= _data.Cdn->size()) {
        return std::nullopt;
    }
    return (*_data.Cdn)[static_cast<std::size_t>(_data.CdnIndex)];
}

bool LiveOpsResourceManager::IsNewerVersion(const std::optional<std::string>& cached,
                                            const std::optional<std::string>& offered, bool& cachedDamaged) {
    cachedDamaged = false;
    try {
        // Only a result of 1 asks for a download; any other value keeps the cached copy.
        return LiveOpsUtils::TimeVersionCompare(cached, offered, StampFormat) == 1;
    } catch (const std::exception& e) {
        // A stamp that does not read: a damaged cached one is fetched again; an
        // offered one leaves the cached copy in use. Either way it is reported.
        LiveOpsAnalytics::HandledException("[liveops] LiveOpsResourceManager",
                                           Quillfern::Native::HandledExceptionReason::parse_error, "updated_at",
                                           e.what());
        // Comparing the cached stamp with itself shows which side failed. If this succeeds, the
        // offered stamp is the unreadable one and nothing is fetched.
        try {
            (void)LiveOpsUtils::TimeVersionCompare(cached, cached, StampFormat);
            return false;
        } catch (const std::exception&) {
            // Tells GetEventToDownload to leave IsUpdate false, so the new file goes through
            // SaveToCache and not AddToUpdate.
            cachedDamaged = true;
            return true;
        }
    }
}

// Builds a job by comparing the config's packs with the cache. It neither queues nor reports
// anything; DownloadDependencies does both.
EventJob LiveOpsResourceManager::GetEventToDownload(const LiveOpsEventConfig& config) const {
    auto job = std::make_shared<EventToDownload>();
    job->Id = config.id;
    job->AnalyticsId = config.analytics_id.value_or("");
    const std::pair<const std::optional<LiveOpsConfigResource>*, LiveOpsResourceType> packs[] = {
        {&config.banner_pack, LiveOpsResourceType::Banner},
        {&config.resource_pack, LiveOpsResourceType::ResourcePack},
        {&config.localization, LiveOpsResourceType::Localization},
        {&config.level_pack, LiveOpsResourceType::LevelsPack},
    };
    for (const auto& [record, type] : packs) {
        // A pack the config does not name counts as up to date, so it is reported as ready just
        // like a cached one.
        if (!*record) {
            job->UpToDatePackages.push_back(type);
            continue;
        }
        const auto cached = GetResourceVersion({type, (*record)->id});
        bool cachedDamaged = false;
        if (IsNewerVersion(cached, (*record)->updated_at, cachedDamaged)) {
            // An empty cached stamp counts as nothing cached, so IsUpdate stays false and the
            // package is handled as a first download.
            PackageData package;
            package.ResourceType = type;
            package.RequiredResource = **record;
            package.Size = (*record)->size;
            package.IsUpdate = cached.has_value() && !cached->empty() && !cachedDamaged;
            job->Packages.push_back(std::move(package));
        } else {
            job->UpToDatePackages.push_back(type);
        }
    }
    // Taken now because Packages shrinks with each stored file: a job with three packs to fetch
    // keeps 3 here to the end.
    job->TotalPackagesCount = static_cast<int>(job->Packages.size());
    return job;
}

void LiveOpsResourceManager::DownloadDependencies(const std::vector<LiveOpsEventConfig>& events) {
    // The first call may already start a run. Later calls then only queue their jobs, since
    // StartDownload returns while one is loading.
    for (std::size_t i = 0; i < events.size(); ++i) DownloadDependencies(&events[i], i == 0);
}

void LiveOpsResourceManager::DownloadDependencies(const LiveOpsEventConfig* eventConfig, bool isCurrent) {
    if (eventConfig == nullptr) throw Quillfern::Core::ArgumentNullException("eventConfig");
    auto job = GetEventToDownload(*eventConfig);
    for (const auto type : job->UpToDatePackages) {
        if (_onPackageDownloaded) _onPackageDownloaded(job, type);
    }
    // An older copy of these packs is cached, so they are reported now. DownloadPackage makes no
    // second report for an update.
    for (const auto& package : job->Packages) {
        if (package.IsUpdate && _onPackageDownloaded) _onPackageDownloaded(job, package.ResourceType);
    }
    const auto state = job->State();
    if (state != EventToDownload::DownloadState::Progress) {
        // Sets IsUpdate before the callback sees the job. The later call from StartNext then
        // changes nothing.
        job->StartDownload();
        if (_onDownloadComplete) _onDownloadComplete(job);
        // An update-only job goes on to the queue, so its downloaded callback runs again from
        // FinishJob once the updates are stored.
        if (state == EventToDownload::DownloadState::Complete) return;
    }
    // The new job replaces a queued one with the same event id. A request already under way holds
    // its own job and finishes on that object.
    const auto same = std::find_if(_eventsToLoad.begin(), _eventsToLoad.end(),
                                   [&](const EventJob& queued) { return queued->Id == job->Id; });
    if (same != _eventsToLoad.end()) _eventsToLoad.erase(same);
    if (isCurrent) {
        _eventsToLoad.insert(_eventsToLoad.begin(), job);
    } else {
        _eventsToLoad.push_back(job);
    }
    StartDownload(false);
}

// Gives failed jobs and used-up retries a fresh start. If a run is loading, only the flags and
// counters change.
void LiveOpsResourceManager::StartDownloadOnNewSession() {
    for (const auto& job : _eventsToLoad) {
        job->IsFailed = false;
        for (auto& package : job->Packages) package.Tries = 0;
    }
    StartDownload(false);
}

void LiveOpsResourceManager::ClearDownloadQueue() {
    // The next chain asks for the CDN list again. A request already under way is not stopped.
    _isCdnUpdated = false;
    _eventsToLoad.clear();
}

void LiveOpsResourceManager::StartDownload(bool afterError) {
    // Keeps downloads to one at a time. A job queued meanwhile is found when the running chain
    // ends with success.
    if (_isLoading) return;
    // This run takes the place of a waiting retry, whose timer would otherwise call StartDownload
    // again later.
    StopPendingRetry();
    StartNext(afterError);
}

// Picks a job and starts a chain for its next package. Without afterError it takes the first
// queued job not marked failed; with it that choice is skipped, so a current job still held is
// tried again. The loop finishes jobs that have nothing left to fetch and moves on.
void LiveOpsResourceManager::StartNext(bool afterError) {
    for (;;) {
        _isLoading = false;
        if (!_isCdnUpdated) _currentEvent.reset();
        if (!afterError) {
            const auto next = std::find_if(_eventsToLoad.begin(), _eventsToLoad.end(),
                                           [](const EventJob& job) { return !job->IsFailed; });
            _currentEvent = next == _eventsToLoad.end() ? nullptr : *next;
        }
        if (!_currentEvent) return;
        _currentEvent->StartDownload();
        if (_currentEvent->State() != EventToDownload::DownloadState::Complete) break;
        FinishJob(_currentEvent);
        // The event-downloaded callback may have queued and started a run itself.
        if (_isLoading) return;
        // The finished job is no longer current, so the next pass has to choose from the queue.
        afterError = false;
    }
    _isLoading = true;
    IsNoDiskSpace = false;
    _downloadChain = std::make_shared<LiveOpsChain>();
    // Wraps a member function as a chain link that does nothing once the manager is destroyed.
    const auto step =
        [this, alive = std::weak_ptr<bool>(_alive)](void (LiveOpsResourceManager::*method)(LiveOpsResultDelegate)) {
            return [this, alive, method](LiveOpsResultDelegate done) {
                if (alive.lock()) (this->*method)(std::move(done));
            };
        };
    // The order matters: the CDN list needs a connection, CheckCdn needs that list, and the space
    // check comes before the request so that a file too large to store is not fetched.
    _downloadChain->Add(step(&LiveOpsResourceManager::CheckInternet));
    _downloadChain->Add(step(&LiveOpsResourceManager::UpdateCdn));
    _downloadChain->Add(step(&LiveOpsResourceManager::CheckCdn));
    _downloadChain->Add(step(&LiveOpsResourceManager::CheckFreeSpace));
    _downloadChain->Add(step(&LiveOpsResourceManager::DownloadPackage));
    // A check that fails at once ends the chain inside Start, so OnChainEnd can run before this
    // call returns.
    _downloadChain->Start([this, alive = std::weak_ptr<bool>(_alive)](const std::shared_ptr<IFallbackData>& result) {
        if (alive.lock()) OnChainEnd(result);
    });
}

// Success goes straight on to the next package or job. A failure only reports; the queue moves
// again when Retry or another start is called.
void LiveOpsResourceManager::OnChainEnd(const std::shared_ptr<IFallbackData>& result) {
    if (!result) {
        StartDownload(false);
        return;
    }
    // A failed check leaves this set. It is cleared before the callback, which may call Retry or
    // StartDownload directly.
    _isLoading = false;
    if (_onDownloadError) _onDownloadError(_currentEvent, result);
}

// The job leaves the queue before it is reported, so the callback may queue the same event again.
void LiveOpsResourceManager::FinishJob(const EventJob& job) {
    if (_currentEvent == job) _currentEvent.reset();
    // Matched by pointer and not by event id, so a newer job for the same event stays queued.
    const auto queued = std::find(_eventsToLoad.begin(), _eventsToLoad.end(), job);
    if (queued != _eventsToLoad.end()) _eventsToLoad.erase(queued);
    if (_onDownloadComplete) _onDownloadComplete(job);
}

void LiveOpsResourceManager::CheckInternet(LiveOpsResultDelegate done) {
    // A missing backend counts as no connection. The later steps rely on this and use BackendApi
    // without a null check.
    if (_services.BackendApi && _services.BackendApi->IsInternetConnection()) {
        done(nullptr);
    } else {
        done(std::make_shared<NetworkFallbackData>());
    }
}

void LiveOpsResourceManager::UpdateCdn(LiveOpsResultDelegate done) {
    if (_isCdnUpdated) {
        done(nullptr);
        return;
    }
    // Either of the two callbacks may finish the step, so they share one delegate.
    auto shared = std::make_shared<LiveOpsResultDelegate>(std::move(done));
    const auto alive = std::weak_ptr<bool>(_alive);
    _services.BackendApi->RequestCdn(
        _services.Settings.CdnUrl, _data.CdnHash.value_or(""),
        [shared, alive](const std::shared_ptr<IFallbackData>& error) {
            if (alive.lock()) (*shared)(error);
        },
        [this, shared, alive](const std::vector<std::string>* urls, const std::string& hash) {
            if (!alive.lock()) return;
            // An answer without a list keeps the stored list and index, but still replaces the
            // hash and counts as success.
            if (urls) {
                const auto old = _data.Cdn;
                // The index follows the base in use to its new place: with the old list [a, b, c],
                // index 1 and the new list [c, a, b], it becomes 2. If b is gone it becomes 0. An
                // index of 0 is left alone and means whichever base now comes first.
                if (_data.CdnIndex != 0) {
                    int index = 0;
                    if (old && _data.CdnIndex > 0 && static_cast<std::size_t>(_data.CdnIndex) < old->size()) {
                        const auto& inUse = (*old)[static_cast<std::size_t>(_data.CdnIndex)];
                        const auto found = std::find(urls->begin(), urls->end(), inUse);
                        if (found != urls->end()) index = static_cast<int>(found - urls->begin());
                    }
                    _data.CdnIndex = index;
                }
                _data.Cdn = *urls;
            }
            _data.CdnHash = hash;
            SaveData();
            _isCdnUpdated = true;
            (*shared)(nullptr);
        });
}

void LiveOpsResourceManager::CheckCdn(LiveOpsResultDelegate done) {
    // An empty list or a bad index ends the run here, before an address is built without a base.
    if (CdnUrl()) {
        done(nullptr);
        return;
    }
    done(std::make_shared<ExceptionFallbackData>(std::make_exception_ptr(CdnException())));
}

void LiveOpsResourceManager::CheckFreeSpace(LiveOpsResultDelegate done) {
    const auto free = FreeBytes(_services.QuillUtils);
    const auto* package = _currentEvent ? _currentEvent->Next() : nullptr;
    const std::int64_t size = package ? package->Size : 0;
    // Strictly less: with 1000 bytes free, a package of 999 passes and one of 1000 fails.
    if (size < free) {
        IsNoDiskSpace = false;
        done(nullptr);
        return;
    }
    IsNoDiskSpace = true;
    auto error = std::make_shared<StorageFallbackData>();
    error->AvailableSpace = free;
    error->RequiredStorageSpace = size;
    done(error);
}

void LiveOpsResourceManager::DownloadPackage(LiveOpsResultDelegate done) {
    // The answer callback keeps this job, so clearing the queue or replacing the job during the
    // request does not affect it.
    const auto job = _currentEvent;
    auto* package = job ? job->Next() : nullptr;
    if (package == nullptr) {
        done(nullptr);
        return;
    }
    const std::string url = PackageUrl(CdnUrl().value_or(""), package->RequiredResource.url.value_or(""));
    package->StartDownloadTime = LiveOpsTimeManager::Now();
    auto shared = std::make_shared<LiveOpsResultDelegate>(std::move(done));
    _services.BackendApi->RequestResource(url, [this, job, url, shared, alive = std::weak_ptr<bool>(_alive)](
                                                   const Quillfern::Backend::WebRequestResponse& response) {
        if (!alive.lock()) return;
        // Cleared before the step reports. Otherwise StartDownload, called from OnChainEnd, would
        // return at once and the queue would stall.
        _isLoading = false;
        // Looked up again and not captured, because a change to the package list during the
        // request could leave the earlier pointer dangling.
        auto* answered = job->Next();
        if (answered == nullptr) {
            (*shared)(nullptr);
            return;
        }
        const int seconds = LiveOpsTimeManager::GetTime1s(answered->StartDownloadTime);
        // The server's answer becomes the inner error, and the outer one adds the pack and the
        // seconds spent.
        if (!response.Success) {
            auto inner = std::make_shared<ServerFallbackData>();
            inner->Url = url;
            inner->Message = response.Error.value_or("");
            inner->ServerCode = static_cast<std::int32_t>(response.Code);
            auto error = std::make_shared<PackageFallbackData>();
            error->InternalFallBackData = inner;
            error->Id = ToString(answered->GetPackId());
            error->Time1s = seconds;
            // The base is changed only when online, since an offline failure says nothing about
            // it. With three bases, index 2 wraps to 0. The new index is saved, so later sessions
            // start from it.
            if (_services.BackendApi->IsInternetConnection() && _data.Cdn && !_data.Cdn->empty()) {
                _data.CdnIndex = (_data.CdnIndex + 1) % static_cast<int>(_data.Cdn->size());
                SaveData();
            }
            (*shared)(error);
            return;
        }
        const std::string name = GetResourceName(answered->GetPackId());
        const std::string version = answered->RequiredResource.updated_at.value_or("");
        static const std::vector<std::uint8_t> NoBytes;
        const auto& bytes = response.Bytes ? *response.Bytes : NoBytes;
        const bool stored = answered->IsUpdate ? _cacheManager->AddToUpdate(name, bytes, version)
                                               : _cacheManager->SaveToCache(name, bytes, version);
        if (!stored) {
            // Not in the cache: a storage failure, retried like one; the package stays next.
            auto error = std::make_shared<StorageFallbackData>();
            error->AvailableSpace = FreeBytes(_services.QuillUtils);
            error->RequiredStorageSpace = answered->Size;
            (*shared)(error);
            return;
        }
        const auto free = FreeBytes(_services.QuillUtils);
        // Free space is held at 0 or above, because a negative count would turn into a huge
        // unsigned number.
        LiveOpsAnalytics::LiveopsPackageDownloadSuccess(job->AnalyticsId, job->Id, seconds,
                                                        static_cast<std::uint64_t>(std::max<std::int64_t>(free, 0)),
                                                        url, answered->ResourceType, answered->IsUpdate);
        // Copied out first, since answered points into the job's list, which PackageLoaded
        // changes.
        const auto type = answered->ResourceType;
        const bool wasUpdate = answered->IsUpdate;
        // Updates were already reported when the job was queued.
        if (!wasUpdate && _onPackageDownloaded) _onPackageDownloaded(job, type);
        job->PackageLoaded();
        // If the callback inside FinishJob starts a new run, the end of this chain finds the
        // manager loading and starts nothing more.
        if (job->State() == EventToDownload::DownloadState::Complete) FinishJob(job);
        (*shared)(nullptr);
    });
}

// Base "cdn/a" with url "//b.bin" gives "cdn/a/b.bin", as does base "cdn/a/". A url that is empty
// or only slashes gives the base unchanged.
std::string LiveOpsResourceManager::PackageUrl(const std::string& cdnBase, const std::string& url) {
    // Always below the CDN base: a rooted or back-slashed address does not replace it.
    const auto start = url.find_first_not_of("/\\");
    const std::string_view relative =
        start == std::string::npos ? std::string_view() : std::string_view(url).substr(start);
    if (cdnBase.empty() || relative.empty()) return cdnBase + std::string(relative);
    return cdnBase + (cdnBase.back() == '/' ? "" : "/") + std::string(relative);
}

// Either schedules another try of the current package or gives up on its job and moves to the next
// one.
void LiveOpsResourceManager::Retry(bool isFixableReason) {
    if (_currentEvent && !_currentEvent->IsFailed) {
        auto* package = _currentEvent->Next();
        const int tries = package ? package->Tries : 0;
        if (tries < static_cast<int>(std::size(RetryDelays))) {
            // The delay uses the count from before this increment: counted failures wait 30, 60,
            // 120 and 300 seconds, and the fifth finds Tries at 4 and fails the job. A fixable
            // failure at Tries 2 waits 120 seconds each time.
            if (!isFixableReason && package) ++package->Tries;
            const auto host = _services.RetryHost.lock();
            if (host) {
                _retryRoutine = LiveOpsComponentExt::LiveOpsInvokeDelay(
                    *host,
                    [this, alive = std::weak_ptr<bool>(_alive)] {
                        if (alive.lock()) StartDownload(true);
                    },
                    static_cast<float>(RetryDelays[tries]), true);
            }
            return;
        }
        // StartNext skips failed jobs, so the call below goes on to the next one in the queue. The
        // failed job stays queued for StartDownloadOnNewSession to revive.
        _currentEvent->IsFailed = true;
        _currentEvent.reset();
    }
    StartDownload(false);
}

void LiveOpsResourceManager::StopPendingRetry() {
    _retryRoutine.Stop();
    _retryRoutine = {};
}

void LiveOpsResourceManager::SaveData() {
    // Without a data provider the CDN list and index last only as long as this object.
    if (_services.DataProvider) _services.DataProvider->SetValue(SaveKey, _data);
}

}  // namespace LiveOps
