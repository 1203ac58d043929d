/*
 * Keeps the cached challenge packs in step with the packaged content and the backend.
 * Initialization, a session start or a date change starts a routine that loads packaged packs into
 * the cache and then requests the content response for a range of months. A received response is
 * stored, sorted and matched against the cache record, unused files are deleted, and needed packs
 * are fetched from the CDN bases in turn. _downloadingContent blocks a second response request
 * while one runs, and _isLocalContentLoading blocks another packaged load until a file is
 * invalidated.
 */
#include "sdk/dailychallenge/resources/daily_challenge_resource_manager.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/net/network_reachability.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/content/validator.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::DailyChallenge {

namespace fs = std::filesystem;
using Engine::DateTime;

// The data controller, cache manager, backend API and date event are held by reference, so they
// must outlive the manager. _self holds a pointer to this object; request callbacks keep only a
// weak reference to it, so their lock fails once the manager is gone and they do not touch it.
DailyChallengeResourceManager::DailyChallengeResourceManager(
    std::shared_ptr<const DailyChallengeSettings> settings,
    std::shared_ptr<const DailyChallengeLocalContentSettings> localContent,
    DailyChallengeDataController& dataController, DailyChallengeCacheManager& cacheManager,
    DailyChallengeBackendApi& backendApi, Native::IQuillAppController* appController, Core::Event<>& onDateChanged,
    std::string appVersion)
    : _settings(std::move(settings)),
      _localContent(std::move(localContent)),
      _dataController(dataController),
      _cacheManager(cacheManager),
      _backendApi(backendApi),
      _appController(appController),
      _onDateChanged(onDateChanged),
      _appVersion(std::move(appVersion)),
      _self(std::make_shared<DailyChallengeResourceManager*>(this)) {}

// Stopping the routines matters because they use members directly, without the _self check that
// the download callbacks make.
DailyChallengeResourceManager::~DailyChallengeResourceManager() {
    for (const auto& handle : _routines) handle.Stop();
}

// The app controller is optional; without it only the date event and the direct call at the end
// start downloads. Triggers may overlap, which the two flags checked inside the routine allow for.
void DailyChallengeResourceManager::Initialize() {
    if (_appController) {
        _subscriptions.push_back(
            _appController->SessionStateChanged().Subscribe([this](Native::QuillSessionState state) {
                if (state == Native::QuillSessionState::started) StartInitialDownload();
            }));
    }
    _subscriptions.push_back(_onDateChanged.Subscribe([this] { StartInitialDownload(); }));
    StartInitialDownload();
}

void DailyChallengeResourceManager::OnFileInvalidated() {
    // Loading leaves this flag set when it ends, so without the reset the new routine would skip
    // the packaged packs and only ask the backend.
    _isLocalContentLoading = false;
    StartInitialDownload();
}

void DailyChallengeResourceManager::StartInitialDownload() {
    auto host = Core::RoutineManager::Instance();
    if (!host) return;
    // Finished handles are dropped before a new one is added, so the list does not grow with each
    // session start or date change.
    std::erase_if(_routines, [](const Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    _routines.push_back(host->StartCor(InitialDownloadContentRoutine()));
}

// The flag is read one frame after the start, so a request begun in the meantime ends this routine
// before it touches local content. If another routine has already claimed the local load,
// LoadLocalContent returns at once and this one goes straight on to the backend request.
Engine::Routine DailyChallengeResourceManager::InitialDownloadContentRoutine() {
    co_await Engine::Wait::NextFrame();
    if (_downloadingContent) co_return;
    co_await LoadLocalContent();
    DownloadContent();
}

// The range starts on the first day of the first month known to the data controller and ends
// today, or in the next month once the day reaches DateForDownloadNextMonth. Both ends are
// returned as Unix seconds and serve the backend request as well as the selection of packaged
// entries.
std::pair<int64_t, int64_t> DailyChallengeResourceManager::GetDatesForContentPacks() const {
    const DateTime first = DateTimeExtensions::GetMonthDate(_dataController.Data().FirstMonthDateTime());
    const DateTime from(first.Year(), first.Month(), 1);
    DateTime to = DailyChallengeTimeManager::Today();
    if (to.Day() >= Constants::Backend::DateForDownloadNextMonth) {
        const int year = to.Month() == 12 ? to.Year() + 1 : to.Year();
        const int month = to.Month() == 12 ? 1 : to.Month() + 1;
        // The day is clamped because the next month can be shorter: 31 January moved on a month
        // becomes 28 or 29 February. From December the month wraps to 1 and the year goes up by
        // one.
        to = DateTime(year, month, std::min(to.Day(), DateTime::DaysInMonth(year, month)));
    }
    return {DateTimeExtensions::ToUnixSeconds(from), DateTimeExtensions::ToUnixSeconds(to)};
}

void DailyChallengeResourceManager::DownloadContent() {
    if (_downloadingContent) return;
    const auto [from, to] = GetDatesForContentPacks();
    // A clock before the first month: no month to ask for.
    if (to < from) return;
    // The flag is set only after the range check, since a return above would leave it set with no
    // callback to clear it. It is set before the request so that it already holds if a callback
    // runs at once.
    _downloadingContent = true;
    std::weak_ptr<DailyChallengeResourceManager*> self = _self;
    _backendApi.RequestContent(
        _settings->Url(), _dataController.BackendData().ResponseEtag, _appVersion, from, to,
        [self](const auto& error) {
            if (auto alive = self.lock()) (*alive)->OnContentSequenceDownloadedFailed(error);
        },
        [self](const auto& error) {
            if (auto alive = self.lock()) (*alive)->OnContentSequenceDownloadedFailedAttemt(error);
        },
        [self](auto response, uint32_t serverTime, const std::string& hash) {
            if (auto alive = self.lock()) (*alive)->OnContentSequenceDownloaded(std::move(response), serverTime, hash);
        });
}

void DailyChallengeResourceManager::OnContentSequenceDownloaded(
    std::optional<DailyChallengeBackendResponseModel> response, uint32_t serverTime, const std::string& hash) {
    auto& stored = _dataController.BackendData();
    // With no response in the answer, the stored response and its etag stay as a pair, and only
    // the server time is renewed. The steps below then run on the stored response.
    if (response) {
        stored.Response = std::move(response);
        stored.ResponseEtag = hash;
    }
    stored.ServerTime = serverTime;
    _dataController.SaveBackendData();
    _dataController.SaveModuleData();
    SortContent();
    if (stored.Response) CacheContent(*stored.Response);
    // Cleaning follows CacheContent, so files named by newly cached entries already count as used.
    RemovedUnusedFiles();
    // The flag is cleared before the event, so a listener may start a new request. The pack
    // downloads that follow run without the flag.
    _downloadingContent = false;
    OnContentUpdated.Raise();
    if (stored.Response) DownloadQfrPacks(*stored.Response);
}

void DailyChallengeResourceManager::OnContentSequenceDownloadedFailed(
    const std::shared_ptr<Core::IFallbackData>& error) {
    _downloadingContent = false;
    OnFallback(error, false);
}

// Differs from the final failure only in the event raised, OnDownloadAttemptError instead of
// OnDownloadError; the flag is cleared here too.
void DailyChallengeResourceManager::OnContentSequenceDownloadedFailedAttemt(
    const std::shared_ptr<Core::IFallbackData>& error) {
    _downloadingContent = false;
    OnFallback(error, true);
}

// Orders the stored entries by CompareTo, then brings the current month to the front. An empty or
// absent response, or one without the current month, needs no move.
void DailyChallengeResourceManager::SortContent() {
    auto& response = _dataController.BackendData().Response;
    if (!response || response->Content.empty()) return;
    auto& content = response->Content;
    std::stable_sort(content.begin(), content.end(), [](const auto& a, const auto& b) { return a.CompareTo(&b) < 0; });
    const uint32_t currentMonth = DateTimeExtensions::GetMonthUnixDate(DailyChallengeTimeManager::Today());
    if (!response->ContentDictionary.count(currentMonth)) return;
    const auto it = std::find_if(content.begin(), content.end(),
                                 [currentMonth](const auto& entry) { return entry.Date == currentMonth; });
    // This is a swap, not a rotation: with the sorted order A, B, C, D and C as the current month,
    // the result is C, B, A, D. The former first entry takes the current month's old place.
    if (it != content.end() && it != content.begin()) std::iter_swap(content.begin(), it);
}

// Decides for each entry whether the cache record can take it now or must wait for a new pack.
// Unknown dates are recorded at once, and entries no newer than the cached one are left alone.
// Each call that may change the record ends the work on that entry, so iterators found earlier are
// not used after it.
void DailyChallengeResourceManager::CacheContent(const DailyChallengeBackendResponseModel& response) {
    auto& record = _dataController.CacheManagerData();
    for (const auto& entry : response.Content) {
        const auto cached = record.CachedContent.find(entry.Date);
        if (cached == record.CachedContent.end()) {
            _cacheManager.AddContentToCached(entry);
            continue;
        }
        if (cached->second.UpdatedAt >= entry.UpdatedAt) continue;
        const auto oldFile = record.CachedFiles.find(cached->second.FileId);
        // With no old pack on disk there is nothing to keep playing from, so the newer entry
        // replaces the record directly.
        if (oldFile == record.CachedFiles.end() || !_cacheManager.IsFileExists(&oldFile->second)) {
            _cacheManager.AddContentToCached(entry);
            continue;
        }
        const auto newFile = response.FilesDictionary.find(entry.FileId);
        // The response names a file it does not list, so the cached entry with its existing pack
        // is kept.
        if (newFile == response.FilesDictionary.end()) continue;
        // The entry changed but its pack id did not. The record can move on now; whether the pack
        // itself is out of date is checked later, when the files to download are chosen.
        if (oldFile->second.FileId == newFile->second.FileId) {
            _cacheManager.AddContentToCached(entry);
            continue;
        }
        const auto known = record.CachedFiles.find(newFile->second.FileId);
        // A different pack can be used right away only if the record holds it with the same
        // UpdatedAt and it is on disk. Otherwise the entry goes through AddContentToUpdate, and
        // ApplyUpdates is called when its pack has been downloaded.
        if (known != record.CachedFiles.end() && known->second.UpdatedAt == newFile->second.UpdatedAt &&
            _cacheManager.IsFileExists(&known->second)) {
            _cacheManager.AddContentToCached(entry);
        } else {
            _cacheManager.AddContentToUpdate(entry);
        }
    }
}

// A file survives if a cached entry or the stored response names it. Without a stored response,
// only the cached entries protect files.
void DailyChallengeResourceManager::RemovedUnusedFiles() {
    auto& record = _dataController.CacheManagerData();
    const auto& response = _dataController.BackendData().Response;
    // Files are copied out first, because deleting file data while looping over CachedFiles could
    // invalidate the loop's iterator.
    std::vector<DailyChallengeBackendFileModel> unused;
    for (const auto& [id, file] : record.CachedFiles) {
        const bool inContent = std::any_of(record.CachedContent.begin(), record.CachedContent.end(),
                                           [id = id](const auto& entry) { return entry.second.FileId == id; });
        const bool inResponse = response && std::any_of(response->Files.begin(), response->Files.end(),
                                                        [id = id](const auto& f) { return f.FileId == id; });
        if (!inContent && !inResponse) unused.push_back(file);
    }
    for (const auto& file : unused) {
        _cacheManager.DeleteFile(file);
        _cacheManager.DeleteFileData(file);
    }
}

// Returns the packs that the given entries need and the cache does not hold in the same or a newer
// form. The map is keyed by FileId, so two months sharing one pack cause one download.
std::map<uint32_t, DailyChallengeBackendFileModel>
DailyChallengeResourceManager::GetFilesToDownloadFromContentDictionary(
    const DailyChallengeBackendResponseModel& response,
    const std::map<uint32_t, DailyChallengeBackendContentModel>& content) const {
    std::map<uint32_t, DailyChallengeBackendFileModel> files;
    for (const auto& [date, entry] : content) {
        const auto file = response.FilesDictionary.find(entry.FileId);
        if (file == response.FilesDictionary.end()) continue;
        FileCheckFailReason reason = FileCheckFailReason::None;
        if (_cacheManager.IsSameOrNewerFileExists(&file->second, reason)) continue;
        // A pack that failed its checksum is removed before the new download, so the damaged copy
        // does not stay on disk if that download fails.
        if (reason == FileCheckFailReason::Crc) _cacheManager.DeleteFile(file->second);
        files.emplace(file->second.FileId, file->second);
    }
    return files;
}

// Joins the packs needed by cached entries with those needed by waiting updates; emplace keeps the
// first when both name the same id. Custom packs turn these downloads off, though the content
// response is still requested.
void DailyChallengeResourceManager::DownloadQfrPacks(const DailyChallengeBackendResponseModel& response) {
    if (_settings->UseCustomQfr()) return;
    const auto& record = _dataController.CacheManagerData();
    auto files = GetFilesToDownloadFromContentDictionary(response, record.CachedContent);
    for (auto& [id, file] : GetFilesToDownloadFromContentDictionary(response, record.CachedContentToUpdate)) {
        files.emplace(id, std::move(file));
    }
    std::weak_ptr<DailyChallengeResourceManager*> self = _self;
    for (const auto& [id, file] : files) {
        DownloadContent(
            file,
            [self](const DailyChallengeBackendFileModel& done) {
                auto alive = self.lock();
                if (!alive) return;
                (*alive)->_cacheManager.ApplyUpdates(done);
                (*alive)->OnQfrDownloaded.Raise(done, true);
            },
            [self](const DailyChallengeBackendFileModel& failed, const std::shared_ptr<Core::IFallbackData>& error) {
                auto alive = self.lock();
                if (!alive) return;
                (*alive)->OnFallback(error, false);
                (*alive)->OnQfrDownloaded.Raise(failed, false);
            });
    }
}

// With no stored response or no CDN bases this returns without calling either callback, so a
// caller that waits for one must check both beforehand.
void DailyChallengeResourceManager::DownloadContent(const DailyChallengeBackendFileModel& file, FileCallback onSuccess,
                                                    FileErrorCallback onFailure) {
    const auto& response = _dataController.BackendData().Response;
    if (!response || response->Cdn.empty()) return;
    // The bases are copied into a shared list, so later attempts keep using the same list even if
    // a new response replaces the stored one.
    DownloadContentFromBase(std::make_shared<const std::vector<std::string>>(response->Cdn), 0, file,
                            std::move(onSuccess), std::move(onFailure));
}

// Tries one base and moves to the next on failure. With three bases the index runs 0, 1, 2; a
// failure at 2 calls onFailure with that last error, and earlier errors are not passed on. The
// caller must give an index inside the list.
void DailyChallengeResourceManager::DownloadContentFromBase(std::shared_ptr<const std::vector<std::string>> bases,
                                                            std::size_t index,
                                                            const DailyChallengeBackendFileModel& file,
                                                            FileCallback onSuccess, FileErrorCallback onFailure) {
    const std::string url = DailyChallengeBackendApi::JoinUrl((*bases)[index], file.Url);
    std::weak_ptr<DailyChallengeResourceManager*> self = _self;
    // The next base, or the failure when this one was the last.
    auto failed = [self, bases, index, file, onSuccess, onFailure](const std::shared_ptr<Core::IFallbackData>& error) {
        auto alive = self.lock();
        if (!alive) return;
        if (index + 1 < bases->size()) {
            (*alive)->DownloadContentFromBase(bases, index + 1, file, onSuccess, onFailure);
        } else {
            onFailure(file, error);
        }
    };
    DailyChallengeAnalytics::DailyChallengeDownloadPackStart(file.FileId);
    _backendApi.RequestResource(
        url, _appVersion,
        [self, file, onSuccess, failed](const Network::QNetworkRequestSucceedResult& result) {
            // This reports the end of the transfer, before the pack is saved. If saving fails, the
            // next base is tried, which reports a start of its own.
            DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(file.FileId, true, "");
            std::vector<uint8_t> bytes;
            if (result.DownloadHandler) bytes = result.DownloadHandler->Data();
            auto alive = self.lock();
            if (!alive) return;
            if ((*alive)->_cacheManager.SaveFile(bytes, file)) {
                onSuccess(file);
            } else {
                failed(std::make_shared<Core::StorageFallbackData>());
            }
        },
        [self, file, url, failed](const Network::QNetworkRequestFailedResult& failure) {
            const char* reason = Network::QNetworkRequestFailedReasonName(failure.Reason);
            // This attempt's end is told before the next base is asked.
            DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(file.FileId, false, reason);
            if (!self.lock()) return;
            auto error = std::make_shared<PackageFallbackData>();
            error->FileId = file.FileId;
            error->InternalFallBackData = std::make_shared<Core::ServerFallbackData>();
            error->InternalFallBackData->Url = url;
            error->InternalFallBackData->Message = reason;
            error->InternalFallBackData->ServerCode = static_cast<int32_t>(failure.ResponseCode);
            failed(error);
        });
}

// Fetches the pack of one month again, without comparing it with the cached copy.
// _downloadingContent is held meanwhile, so no response request starts, and both outcomes release
// it. Neither callback raises OnQfrDownloaded or shows an error.
void DailyChallengeResourceManager::ForceUpdateContentForMonth(const DateTime& date) {
    if (_downloadingContent || _settings->UseCustomQfr() || !Engine::NetworkReachability::HasInternet()) return;
    const auto& response = _dataController.BackendData().Response;
    // The empty CDN list must be caught here: DownloadContent would return silently and the flag
    // set below would never be released.
    if (!response || response->Content.empty() || response->Cdn.empty()) return;
    const auto file = _dataController.GetFileByDate(date);
    if (!file) return;
    _downloadingContent = true;
    std::weak_ptr<DailyChallengeResourceManager*> self = _self;
    auto done = [self] {
        if (auto alive = self.lock()) (*alive)->_downloadingContent = false;
    };
    DownloadContent(
        *file, [done](const DailyChallengeBackendFileModel&) { done(); },
        [done](const DailyChallengeBackendFileModel&, const std::shared_ptr<Core::IFallbackData>&) { done(); });
}

const DailyChallengeLocalContentSettings* DailyChallengeResourceManager::GetLocalContent() const {
    if (_settings->UseCustomQfr()) return nullptr;
    return _localContent.get();
}

Engine::Routine DailyChallengeResourceManager::LoadLocalContent() {
    if (_isLocalContentLoading) co_return;
    // Set before the first wait, so a second routine cannot load the same packs alongside this
    // one. It stays set on every exit, including those with nothing to load.
    _isLocalContentLoading = true;
    const auto* packaged = GetLocalContent();
    if (!packaged || !packaged->Response) co_return;
    // The packaged response's maps are prepared on a copy: the settings are shared.
    DailyChallengeLocalContentSettings settings = *packaged;
    auto entries = SelectLocalContentToLoad(settings);
    if (entries.empty()) co_return;
    auto& stored = _dataController.BackendData().Response;
    if (stored && stored->Content.empty()) {
        DailyChallengeBackendResponseModel empty;
        empty.IsRepeatable = settings.Response->IsRepeatable;
        empty.PrepareDictionary();
        stored = std::move(empty);
        _dataController.SaveBackendData();
    }
    // Settings are passed by reference to the inner routine; they live in this routine's frame,
    // which stays suspended until the inner one ends.
    co_await LoadLocalPacks(settings, std::move(entries));
}

// Picks the valid packaged entries worth copying into the cache. Preparing the dictionaries
// changes the response, which is why the settings come in as a non-const reference.
std::vector<DailyChallengeBackendContentModel> DailyChallengeResourceManager::SelectLocalContentToLoad(
    DailyChallengeLocalContentSettings& settings) const {
    auto& response = *settings.Response;
    response.PrepareDictionary();
    const auto [from, to] = GetDatesForContentPacks();
    const auto& record = _dataController.CacheManagerData();
    std::vector<DailyChallengeBackendContentModel> selected;
    for (const auto& entry : response.Content) {
        if (!Validator::IsValidContent(&entry)) continue;
        // Repeatable content skips the date range altogether, so a zero date is not reported for
        // it here.
        if (!response.IsRepeatable && !IsContentBetweenDates(from, to, entry)) continue;
        const auto cached = record.CachedContent.find(entry.Date);
        // A cached UpdatedAt of 100 against a packaged 120 selects the entry. With 120 on both
        // sides it is selected only if its pack is not on disk.
        const bool missingOrOlder = cached == record.CachedContent.end() || cached->second.UpdatedAt < entry.UpdatedAt;
        // A cache folder the system cannot reach (placed too deep for its names) holds no pack.
        std::error_code unreachable;
        const bool packMissing =
            !fs::exists(fs::path(_cacheManager.GetPath(std::to_string(entry.FileId))), unreachable);
        if (missingOrOlder || packMissing) selected.push_back(entry);
    }
    return selected;
}

bool DailyChallengeResourceManager::IsContentBetweenDates(int64_t from, int64_t to,
                                                          const DailyChallengeBackendContentModel& entry) {
    if (entry.Date == 0) {
        DailyChallengeAnalytics::DailyChallengeError(ErrorCode::ContentIsNotValid, "Date=0",
                                                     ErrorType::dc_content_local);
        return false;
    }
    // Both ends count: an entry dated exactly at the end of the range is accepted, and one dated a
    // second later is not.
    return from <= entry.Date && entry.Date <= to;
}

// Reads the packs one after another, and a pack that cannot be read does not stop those after it.
Engine::Routine DailyChallengeResourceManager::LoadLocalPacks(const DailyChallengeLocalContentSettings& settings,
                                                              std::vector<DailyChallengeBackendContentModel> entries) {
    const std::string folder =
        DailyChallengeLocalPath::GetPackagedContentPath(DailyChallengeBackendPlatform::android, settings.Subfolder);
    for (const auto& entry : entries) {
        const auto& files = settings.Response->Files;
        const auto file =
            std::find_if(files.begin(), files.end(), [&entry](const auto& f) { return f.FileId == entry.FileId; });
        if (file == files.end()) continue;
        const std::string path = (fs::path(folder) / std::to_string(entry.FileId)).string();
        bool answered = false;
        std::optional<std::vector<uint8_t>> bytes;
        _backendApi.RequestLocalResource(
            path,
            [&](const Network::QNetworkRequestSucceedResult& result) {
                answered = true;
                if (result.DownloadHandler) bytes = result.DownloadHandler->Data();
            },
            [&](const Network::QNetworkRequestFailedResult&) { answered = true; });
        // The callback may run before or after this point, so the wait is on the flag and not on
        // the call itself.
        co_await Engine::Wait::Until([&answered] { return answered; });
        // Bytes are also missing when the request succeeded without a download handler; that case
        // is reported like a failed one.
        if (!bytes) {
            DailyChallengeAnalytics::DailyChallengeError(ErrorCode::RequestFailed, "path=" + path,
                                                         ErrorType::dc_content_local);
            continue;
        }
        // The entry is recorded only after its file is saved, otherwise the record would name a
        // pack that was not stored.
        if (_cacheManager.SaveFile(*bytes, *file)) _cacheManager.AddContentToCached(entry);
    }
}

// Compares the device's month and year with the last stored server time; zero means there is none
// to compare. Server 31 March and device 1 April count as an error, while 2 March and 30 March do
// not.
bool DailyChallengeResourceManager::CheckForServerTimeError() const {
    const uint32_t serverTime = _dataController.BackendData().ServerTime;
    if (serverTime == 0) return false;
    const DateTime server = DateTimeExtensions::FromUnixTimestamp(serverTime);
    const DateTime today = DailyChallengeTimeManager::Today();
    return today.Month() != server.Month() || today.Year() != server.Year();
}

// A missing connection is named before a wrong clock, and the general message is left for when
// neither applies.
std::shared_ptr<const DailyChallengeQuillPopupData> DailyChallengeResourceManager::DefineErrorPopupData() const {
    if (!Engine::NetworkReachability::HasInternet())
        return DailyChallengeQuillPopupDataProvider::GetNoInternetPopupData();
    if (CheckForServerTimeError()) return DailyChallengeQuillPopupDataProvider::GetTimeErrorPopupData();
    return DailyChallengeQuillPopupDataProvider::GetSmthWrongPopupData();
}

void DailyChallengeResourceManager::OnFallback(const std::shared_ptr<Core::IFallbackData>& error, bool attempt) {
    std::shared_ptr<const DailyChallengeQuillPopupData> popup;
    // A null error also fails the cast and takes this branch, where the clock is checked. Network
    // errors choose only between the no-internet and the general popup.
    if (dynamic_cast<const Core::NetworkFallbackData*>(error.get()) == nullptr) {
        popup = DefineErrorPopupData();
    } else {
        popup = Engine::NetworkReachability::HasInternet()
                    ? DailyChallengeQuillPopupDataProvider::GetSmthWrongPopupData()
                    : DailyChallengeQuillPopupDataProvider::GetNoInternetPopupData();
    }
    // The last error is stored before the event is raised, so listeners that read it see the
    // current one.
    _lastErrorPopupData = popup;
    _lastErrorFallbackData = error;
    (attempt ? OnDownloadAttemptError : OnDownloadError).Raise(popup, error);
}

}  // namespace Quillfern::DailyChallenge
