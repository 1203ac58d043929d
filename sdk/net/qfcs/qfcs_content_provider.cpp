/*
 * Answers a request for a bundle from the disk cache or by a download that walks a list of bases.
 * Callers asking for a path already in process join its model, which stands in the map once under
 * each caller's id until that caller is answered. A download goes to a file when a caller allows
 * caching and to memory otherwise; both ways check the CRC, then meet in BundleReady.
 * HandleRequestFailed is the one place that either moves to the next base or tells the callers.
 * The map has no lock, while the analytics sender has one.
 */
#include "sdk/net/qfcs/qfcs_content_provider.h"

#include <algorithm>
#include <filesystem>

#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::QFCS {

namespace fs = std::filesystem;
using Network::QNetworkRequestFailedResult;
using Network::QNetworkRequestModel;
using Network::QNetworkRequestSucceedResult;

// One caller that allows caching is enough. It is asked when a base is started and again when a
// download to memory ends, so a caller that joined in between still gets the bytes stored.
bool QFCSContentRequestModel::AnyRequestUsesCache() const {
    return std::any_of(Requests.begin(), Requests.end(), [](const auto& r) { return r.CacheAvailable; });
}

// With no OnSuccess among the callers, nobody wants the bundle itself, and the content is only
// fetched and stored.
bool QFCSContentRequestModel::IsSilent() const {
    return std::none_of(Requests.begin(), Requests.end(), [](const auto& r) { return static_cast<bool>(r.OnSuccess); });
}

QFCSContentProvider::QFCSContentProvider(const Network::IQNetworkAppController* app, Network::QNetwork& network,
                                         const std::string& rootFolder, const std::string& subfolder,
                                         Network::IQNetworkAnalyticsSender* analytics)
    : _app(app), _network(network), _analytics(analytics) {
    auto report = [this](const std::string& reason, const std::string& object, const std::string& message) {
        Report(reason, object, message);
    };
    const std::string folder = rootFolder + "/" + CacheFolderName + "/" + subfolder;
    // The registry loads inside its constructor, so a report can arrive during this statement. The
    // initialiser list has set _analytics by then.
    CacheController =
        std::make_unique<QFCSCacheController>(std::make_unique<CachedContentProvider>(folder, report), report);
}

QFCSContentProvider::~QFCSContentProvider() {
    for (const auto& [id, model] : _contentRequestsInProcess) {
        // An id of 0 means that the queue holds no request known to this model, so there is
        // nothing to abort.
        if (model->NetworkRequestId != 0) {
            _network.Abort(model->NetworkRequestId);
        }
    }
    // Waits for the background jobs, which may still call Report. Left to the normal member order,
    // the controller would be destroyed after _analyticsMutex, because it is declared before it.
    CacheController.reset();
}

void QFCSContentProvider::Report(const std::string& reason, const std::optional<std::string>& object,
                                 const std::optional<std::string>& message) {
    std::lock_guard lock(_analyticsMutex);  // pool threads report too
    if (_analytics == nullptr) {
        return;
    }
    Network::AnalyticsParameters parameters{
        {"module", ModuleName}, {"version", ModuleVersion}, {"source", ModuleName}, {"reason", reason}};
    if (object) parameters.emplace_back("object", *object);
    if (message) parameters.emplace_back("message", *message);
    _analytics->SendEvent("game_handled_exception", parameters, "SendGameHandledException");
}

void QFCSContentProvider::RequestContent(const std::string& contentRelativePath,
                                         const std::function<void(std::uint64_t)>& onRegister, BundleCallback onSuccess,
                                         std::function<void()> onFailed, std::uint32_t crc,
                                         std::optional<std::vector<std::string>> cdnCollection,
                                         std::function<void()> onCached, int priority, bool cacheAvailable,
                                         bool internetCheck, float timeOutSeconds,
                                         std::optional<std::vector<int>> retryDelays) {
    // Counts before use, so the first id is 1 and 0 stays the value of a request without one.
    QFCSAccumulatedContentRequest request{++_contentRequestsCreated, std::move(onCached), std::move(onSuccess),
                                          std::move(onFailed), cacheAvailable};
    // The map is keyed by id, so finding a path takes a walk. A caller that joins adds only its
    // callbacks and its cacheAvailable flag: the CRC, bases, priority, timeout and retry delays of
    // the first caller stand, and those given here are dropped.
    for (const auto& [id, model] : _contentRequestsInProcess) {
        if (model->ContentRelativePath == contentRelativePath) {
            model->Requests.push_back(request);
            _contentRequestsInProcess[request.ContentRequestId] = model;
            if (onRegister) onRegister(request.ContentRequestId);
            return;
        }
    }
    auto model = std::make_shared<QFCSContentRequestModel>();
    model->Requests.push_back(request);
    model->ContentRelativePath = contentRelativePath;
    model->Priority = priority;
    model->Crc = crc;
    model->CdnCollection = std::move(cdnCollection);
    model->RetryDelays = std::move(retryDelays);
    model->InternetCheck = internetCheck;
    model->TimeOutSeconds = timeOutSeconds;
    _contentRequestsInProcess[request.ContentRequestId] = model;
    // The caller learns its id before any answer, since the cache, a refused path or an empty base
    // list can all answer before this method returns.
    if (onRegister) onRegister(request.ContentRequestId);
    if (!IsSafeRelativePath(contentRelativePath)) {
        // The path comes from a catalog: it must name a file inside the cache.
        Report("invalid_value", contentRelativePath, "relative path leaves the cache folder");
        // false, because the path would be just as wrong on every other base.
        HandleRequestFailed(model, false);
        return;
    }
    // A hit takes the same way out as a download, through BundleReady, but does not call OnCached.
    // A copy that fails to load gives null, and the request falls through to the server.
    if (cacheAvailable && CachedCopyMatches(model)) {
        if (auto bundle = CacheController->GetContent(contentRelativePath)) {
            BundleReady(model, std::move(bundle));
            return;
        }
    }
    RequestContentFromServer(model);
}

void QFCSContentProvider::ForceUseLastAttemptRequestContent(const std::string& contentRelativePath) {
    for (const auto& [id, model] : _contentRequestsInProcess) {
        if (model->ContentRelativePath == contentRelativePath) {
            _network.ForceRunLastAttempt(model->NetworkRequestId);
            return;
        }
    }
}

void QFCSContentProvider::InvalidateContent(const std::string& contentRelativePath) {
    if (IsSafeRelativePath(contentRelativePath)) {
        CacheController->InvalidateCachedFile(contentRelativePath);
    }
}

void QFCSContentProvider::RequestContentFromServer(const ModelPtr& model) {
    const auto& cdns = model->CdnCollection;
    // Covers a missing list, an empty one and an index past its end. No base is left to move to,
    // so the callers fail at once.
    if (!cdns || cdns->empty() || model->CdnIndex >= static_cast<int>(cdns->size())) {
        HandleRequestFailed(model, false);
        return;
    }
    const std::string& base = (*cdns)[static_cast<std::size_t>(model->CdnIndex)];
    if (base.rfind("http://", 0) != 0 && base.rfind("https://", 0) != 0) {
        Report("invalid_value", base, "CDN base is not http or https");
        HandleRequestFailed(model, true);
        return;
    }
    // Fixed for this fetch and captured by the success handler, so the result is looked for where
    // it was written, even if callers join meanwhile.
    const bool toFile = model->AnyRequestUsesCache();
    QNetworkRequestModel request(base + model->ContentRelativePath);
    if (toFile) {
        const std::string path = CacheController->GetContentAbsolutePath(model->ContentRelativePath);
        try {
            // A deletion still queued for this file must not land after the download.
            CacheController->WaitForBackground();
            fs::create_directories(fs::path(path).parent_path());
        } catch (const std::exception& error) {
            Report("invalid_value", model->ContentRelativePath, error.what());
            CacheController->InvalidateCachedFile(model->ContentRelativePath);
            HandleRequestFailed(model, true);
            return;
        }
        request.DownloadHandlerProvider =
            Network::QNetworkDownloadHandlerProviders::FileHandlerProvider(path, MaxContentBytes);
        request.DisposeDownloadHandlerAfterSuccess = true;
    } else {
        request.DownloadHandlerProvider = Network::QNetworkDownloadHandlerProviders::BufferHandlerProvider();
        // The handler must outlive the success callback here: HandleMemorySucceed reads the bytes
        // from it and then disposes of it. In the file case the content is read back from the path
        // instead.
        request.DisposeDownloadHandlerAfterSuccess = false;
    }
    // Asked once for each base tried, so the two headers that carry it agree within a request. A
    // missing app or id becomes empty text.
    const std::string qaid = _app != nullptr ? _app->Qaid().value_or("") : "";
    request.Headers = {{"user-agent", qaid + "/" + (_app != nullptr ? _app->AppVersion() : "")},
                       {"x-quill-qaid", qaid},
                       {"x-quill-quid", _app != nullptr ? _app->Quid().value_or("") : ""}};
    request.Priority = model->Priority;
    request.TimeOutSeconds = model->TimeOutSeconds;
    request.InternetCheck = model->InternetCheck;
    request.RetryDelays = model->RetryDelays;
    request.DisposeDownloadHandlerAfterFailByProtocol = true;
    request.OnSuccess = _lifetime.Guard([this, model, toFile](const QNetworkRequestSucceedResult& result) {
        if (toFile) {
            HandleFileSucceed(model);
        } else {
            HandleMemorySucceed(model, result.DownloadHandler);
        }
    });
    request.OnFailed =
        _lifetime.Guard([this, model](const QNetworkRequestFailedResult&) { HandleRequestFailed(model, true); });
    // The queue may answer before Get returns (no network, a refused header);
    // a failure then moves the model to the next base, whose fetch keeps its
    // own id, so the id returned here is kept only while the model is still on
    // this base.
    const int cdnIndex = model->CdnIndex;
    const std::uint64_t id = _network.Get(std::move(request));
    // Say base 0 is refused inside Get: HandleRequestFailed raises CdnIndex to 1 and the nested
    // call stores its own id. Back here 1 differs from the saved 0, so the older id is not written
    // over it.
    if (model->CdnIndex != cdnIndex) return;
    model->NetworkRequestId = id;
    if (id == 0) {
        // A queue that takes no requests never calls back: this base failed.
        HandleRequestFailed(model, true);
    }
}

// An expected CRC of 0 switches the check off. An empty computed value never equals another
// expected CRC, so an unreadable file fails, and the event then shows 0 as its calculated CRC.
bool QFCSContentProvider::CrcMatches(const ModelPtr& model, std::optional<std::uint32_t> computed) {
    if (model->Crc == 0) {
        return true;
    }
    if (computed == model->Crc) {
        return true;
    }
    const auto& cdns = model->CdnCollection;
    const bool inside = cdns && model->CdnIndex < static_cast<int>(cdns->size());
    // Report locks this same mutex, so it must not be called from here to the end of the method.
    std::lock_guard lock(_analyticsMutex);
    if (_analytics != nullptr) {
        _analytics->SendEvent(
            "qfcs_crcfail",
            {{"module", ModuleName},
             {"version", ModuleVersion},
             {"path", model->ContentRelativePath},
             {"exp_crc", std::to_string(model->Crc)},
             {"calc_crc", std::to_string(computed.value_or(0))},
             {"cdn", inside ? (*cdns)[static_cast<std::size_t>(model->CdnIndex)] : std::to_string(model->CdnIndex)}},
            "SendCrcFailed");
    }
    return false;
}

bool QFCSContentProvider::CachedCopyMatches(const ModelPtr& model) {
    // true does not promise that a copy exists. With nothing cached, GetContent returns null next
    // and the download starts.
    if (model->Crc == 0 || !CacheController->ContentCached(model->ContentRelativePath)) {
        return true;
    }
    try {
        return Crc::CrcCalculator::GetCrc(CacheController->GetContentAbsolutePath(model->ContentRelativePath)) ==
               model->Crc;
    } catch (const std::exception&) {
        return false;  // unreadable: fetched again
    }
}

void QFCSContentProvider::HandleFileSucceed(const ModelPtr& model) {
    const std::string path = CacheController->GetContentAbsolutePath(model->ContentRelativePath);
    if (!CacheController->FileExists(path)) {
        HandleRequestFailed(model, true);
        return;
    }
    std::optional<std::uint32_t> crc;
    if (model->Crc != 0) {
        try {
            // Computed only when a CRC is expected; otherwise CrcMatches accepts the file without
            // looking at the value.
            crc = Crc::CrcCalculator::GetCrc(path);
        } catch (const std::exception&) {
            // unreadable: no CRC, so the check fails
        }
    }
    if (!CrcMatches(model, crc)) {
        // The deletion is only queued. If another base follows, RequestContentFromServer waits for
        // it before downloading to the same path.
        CacheController->InvalidateCachedFile(model->ContentRelativePath);
        HandleRequestFailed(model, true);
        return;
    }
    // Registered before the callbacks, so one that asks whether the content is cached finds it
    // there.
    CacheController->MarkContentCached(model->ContentRelativePath);
    for (const auto& request : model->Requests) {
        if (request.OnCached) request.OnCached();
    }
    if (model->IsSilent()) {
        FinishSilently(model);
        return;
    }
    try {
        auto bundle = AssetBundle::LoadFromFile(path);
        if (bundle == nullptr) {
            Report("read_exception", model->ContentRelativePath, "error on load asset bundle from file");
        }
        // A null bundle goes on to BundleReady, which drops the file and tries the next base. An
        // exception instead ends the walk below. The try also spans the OnSuccess callbacks, so if
        // one throws, the callers not yet answered get OnFailed.
        BundleReady(model, std::move(bundle));
    } catch (const std::exception& error) {
        Report("read_exception", model->ContentRelativePath, error.what());
        HandleRequestFailed(model, false);
    }
}

void QFCSContentProvider::HandleMemorySucceed(const ModelPtr& model, const Network::DownloadHandlerPtr& handler) {
    std::vector<std::uint8_t> bytes;
    if (handler != nullptr) {
        bytes = handler->Data();
        handler->Dispose();
    }
    // An empty body or a missing handler counts as a failed base, even when no CRC is expected.
    if (bytes.empty()) {
        HandleRequestFailed(model, true);
        return;
    }
    if (!CrcMatches(model,
                    model->Crc == 0 ? std::nullopt : std::optional<std::uint32_t>(Crc::CrcCalculator::GetCrc(bytes)))) {
        HandleRequestFailed(model, true);
        return;
    }
    if (model->AnyRequestUsesCache()) {
        // Passes a copy, because LoadFromMemory below takes the original. The write itself runs on
        // the queue.
        CacheController->CacheContent(model->ContentRelativePath, bytes, model->Crc);
        for (const auto& request : model->Requests) {
            if (request.OnCached) request.OnCached();
        }
    }
    if (model->IsSilent()) {
        FinishSilently(model);
        return;
    }
    BundleReady(model, AssetBundle::LoadFromMemory(std::move(bytes)));
}

// Ends the request without a callback. The model lives on only as long as a shared pointer still
// holds it.
void QFCSContentProvider::FinishSilently(const ModelPtr& model) {
    for (const auto& request : model->Requests) {
        _contentRequestsInProcess.erase(request.ContentRequestId);
    }
}

void QFCSContentProvider::BundleReady(const ModelPtr& model, std::shared_ptr<AssetBundle> bundle) {
    // The content arrived but is no usable bundle: its cached file goes too, so that the next
    // request does not meet it again.
    if (bundle == nullptr) {
        CacheController->InvalidateCachedFile(model->ContentRelativePath);
        HandleRequestFailed(model, true);
        return;
    }
    // Reached by a silent request served from the cache, where the bundle was loaded before anyone
    // asked whether it is wanted.
    if (model->IsSilent()) {
        FinishSilently(model);
        bundle->Unload();
        return;
    }
    // A copy, since a callback may call RequestContent and append to model->Requests during the
    // loop. Each id leaves the map before its callback runs.
    const auto requests = model->Requests;
    for (const auto& request : requests) {
        _contentRequestsInProcess.erase(request.ContentRequestId);
        if (request.OnSuccess) request.OnSuccess(bundle);
    }
}

void QFCSContentProvider::HandleRequestFailed(const ModelPtr& model, bool moveOn) {
    const auto& cdns = model->CdnCollection;
    // With two bases, index 0 is below 1 and moves on; index 1 is not, so the callers fail. The
    // size is cast before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. The nested call may come back here, but the index only grows, so the depth is
    // bounded by the number of bases.
    if (moveOn && cdns && model->CdnIndex < static_cast<int>(cdns->size()) - 1) {
        ++model->CdnIndex;
        RequestContentFromServer(model);
        return;
    }
    const auto requests = model->Requests;
    for (const auto& request : requests) {
        // The erase makes a second call harmless: if the last base fails inside Get and Get then
        // returns 0, this runs twice, yet each caller hears OnFailed once.
        if (_contentRequestsInProcess.erase(request.ContentRequestId) != 0 && request.OnFailed) {
            request.OnFailed();
        }
    }
}

}  // namespace Quillfern::QFCS
