/*
 * Takes a resource request through a content POST, the CDN downloads and the cache write to its
 * callbacks. RequestResource sends a request at once, parks it in the wait list, or fails it when
 * there is no internet. A sent request holds one slot, counted in _requestsInProcess, until
 * ReleaseSlot gives it back and starts the best waiting one. The files of one answer form a Batch,
 * which Download and EndEntry walk through and a polling routine closes. Failed work may come back
 * as silent copies of the request, sent through RequestResource again by a retry routine kept
 * under the request's key.
 */
#include "sdk/net/vexa/resource_requests.h"

#include <algorithm>
#include <deque>

#include "sdk/net/vexa/vexa_facade.h"
#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::VEXA {

using Network::QNetworkRequestFailedReason;
using Network::QNetworkRequestFailedResult;
using Network::QNetworkRequestModel;
using Network::QNetworkRequestSucceedResult;

// Shared between the wait list, which owns it, and its time-out routine, which holds a weak
// reference and finds the entry again by pointer.
struct ResourceRequests::WaitingRequest {
    std::uint64_t serial = 0;
    RequestResourceModel request;
};

// One content answer's downloads, one entry after another. Each entry ends
// exactly once (EndEntry); the batch ends after its last entry.
struct ResourceRequests::Batch {
    RequestResourceModel request;
    std::vector<ResourceResponseModel> entries;
    // Count of ended entries and also the index of the one in progress. The batch is complete when
    // it reaches entries.size().
    std::size_t ended = 0;
    bool allSucceeded = true;
    // Grows with each file and is handed to OnSuccess whole each time: after two files the caller
    // has seen {a}, then {a, b}.
    ResourceBytes downloaded;
    std::vector<std::string> failed;
    // Kept apart from failed: an id the caller already holds can be retried without being
    // reported, and one that ended with 404 is reported without being retried.
    std::vector<std::string> retry;
};

namespace {
std::string Join(const std::vector<std::string>& ids, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        text += (i == 0 ? "" : separator) + ids[i];
    }
    return text;
}

// Keeps the first of each id in order, so {a, b, a} becomes {a, b}. OnContentResponse compares the
// number of answer entries with the size of this list, and a repeated id would make a full answer
// look partial.
std::vector<std::string> Distinct(const std::vector<std::string>& ids) {
    std::vector<std::string> distinct;
    for (const auto& id : ids) {
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) {
            distinct.push_back(id);
        }
    }
    return distinct;
}

QNetworkRequestModel BaseModel(const std::string& url, int priority, int timeOut) {
    QNetworkRequestModel model(url);
    model.DownloadHandlerProvider = Network::QNetworkDownloadHandlerProviders::BufferHandlerProvider();
    model.Priority = priority;
    model.TimeOutSeconds = static_cast<float>(std::max(0, timeOut));
    model.InternetCheck = false;
    // The handler must outlive the success callback's start, since TakeBody reads the data from it
    // and then disposes it.
    model.DisposeDownloadHandlerAfterSuccess = false;
    model.DisposeDownloadHandlerAfterFailByProtocol = true;
    return model;
}

// Gives an empty body when there is no handler. The data is copied out before Dispose, so the
// result does not depend on the handler afterwards.
Bytes TakeBody(const QNetworkRequestSucceedResult& result) {
    Bytes body;
    if (result.DownloadHandler != nullptr) {
        body = result.DownloadHandler->Data();
        result.DownloadHandler->Dispose();
    }
    return body;
}
}  // namespace

// InitData holds references to the services, so they must outlive this object.
ResourceRequests::ResourceRequests(InitData data) : _data(std::move(data)) {}

ResourceRequests::~ResourceRequests() {
    _cdnsToken.Reset();
    for (const auto& [key, routine] : _retries) {
        _data.RequestHelper.StopRoutine(routine);
    }
}

void ResourceRequests::FailAll(const RequestResourceModel& request, const std::vector<std::string>& ids) const {
    if (request.NeedCallCallbacks) {
        FailIds(request, ids);
    }
}

// OnFailed with the ids the caller does not hold already (nothing when it
// holds all of them).
void ResourceRequests::FailIds(const RequestResourceModel& request, const std::vector<std::string>& ids) {
    if (!request.OnFailed) {
        return;
    }
    std::vector<std::string> failed;
    for (const auto& id : ids) {
        if (request.HeldIds.count(id) == 0) {
            failed.push_back(id);
        }
    }
    // With ids {a, b} and a held, OnFailed gets {b}; with only a requested and held, it is not
    // called. A request that named no ids at all still gets its call, with an empty list.
    if (!failed.empty() || ids.empty()) {
        request.OnFailed(failed);
    }
}

void ResourceRequests::RequestResource(RequestResourceModel request) {
    // Silent copies sent by a retry routine pass through here under the same key, so they must not
    // stop the routine that sent them.
    if (!request.IsSilent) {
        StopRetries(request.Key(), "got a new non-silent request from client");
    }
    // Without a provider the internet counts as present. Offline, the caller is told of the
    // failure at once, while a later success of the retries reaches it through OnRetrySuccess.
    if (_data.InternetStateProvider && !_data.InternetStateProvider()) {
        if (!request.IsSilent) {
            StartRequestSilentRetries(request);
        }
        FailAll(request, request.ResourcesId);
        return;
    }
    if (_data.CoordController.HasCDNs()) {
        // A queue size below 1 means no limit. With a size of 2, a third request waits until one
        // of the two in process releases its slot.
        if (_data.RequestsQueueSize < 1 || _requestsInProcess < _data.RequestsQueueSize) {
            RequestResourceUrl(request);
        } else {
            AddToWaitList(std::move(request));
        }
        return;
    }
    // Waits for the list, however many lists came and went before.
    if (!_cdnsToken) {
        _cdnsToken = _data.CoordController.OnCDNsUpdated.Subscribe([this] { HandleCdNsUpdated(); });
    }
    AddToWaitList(std::move(request));
    // Called after subscribing and parking, so that a list arriving as a result already finds the
    // request waiting.
    _data.CoordController.ResetRequestCoordCooldown();
}

void ResourceRequests::AddToWaitList(RequestResourceModel request) {
    auto waiting = std::make_shared<WaitingRequest>();
    waiting->serial = ++_lastWaiting;
    waiting->request = std::move(request);
    _waitList.push_back(waiting);
    // A link time-out of 0 or less gives a wait of FallbackWaitSeconds, that is 10 seconds.
    const int timeOut = _data.ServerLink.GetTimeout() > 0 ? _data.ServerLink.GetTimeout() : FallbackWaitSeconds;
    auto waited = std::make_shared<float>(0.0f);
    // Starting a request erases its entry, and destroying this object drops the whole list. In
    // both cases the lock below yields null and the routine ends without touching this.
    std::weak_ptr<WaitingRequest> weak = waiting;
    _data.RequestHelper.StartRoutine([this, weak, waited, timeOut](float delta) {
        *waited += delta;
        if (*waited < static_cast<float>(timeOut)) {
            return true;
        }
        auto entry = weak.lock();
        if (entry == nullptr) {
            return false;
        }
        auto it = std::find(_waitList.begin(), _waitList.end(), entry);
        if (it == _waitList.end()) {
            return false;
        }
        _waitList.erase(it);
        if (!entry->request.IsSilent) {
            StartRequestSilentRetries(entry->request);
        }
        FailIds(entry->request, entry->request.ResourcesId);
        return false;
    });
}

void ResourceRequests::HandleCdNsUpdated() {
    // Dropping the token lets RequestResource subscribe anew the next time it finds no list.
    _cdnsToken.Reset();
    // Fixed before the loop because each start shortens the list. With a queue size of 4 and 6
    // waiting, at most 4 start here and the others follow as slots are released.
    const std::size_t n = _data.RequestsQueueSize < 1
                              ? _waitList.size()
                              : std::min(_waitList.size(), static_cast<std::size_t>(_data.RequestsQueueSize));
    for (std::size_t i = 0; i < n; ++i) {
        DoNextRequestInWaitList();
    }
}

void ResourceRequests::DoNextRequestInWaitList() {
    if (_waitList.empty() || (_data.RequestsQueueSize >= 1 && _requestsInProcess >= _data.RequestsQueueSize)) {
        return;
    }
    auto best = _waitList.begin();
    for (auto it = _waitList.begin(); it != _waitList.end(); ++it) {
        // The strict comparison keeps arrival order among equals: of priorities 1, 5, 5 the first
        // 5 is taken.
        if ((*it)->request.Priority > (*best)->request.Priority) {
            best = it;
        }
    }
    // Copied because the erase may free the entry. The erase comes before the start, since a
    // request that fails at once releases its slot and re-enters this method.
    const RequestResourceModel request = (*best)->request;
    _waitList.erase(best);
    RequestResourceUrl(request);
}

void ResourceRequests::ReleaseSlot() {
    --_requestsInProcess;
    DoNextRequestInWaitList();
}

void ResourceRequests::RequestResourceUrl(const RequestResourceModel& request) {
    // The slot is taken before anything can fail, so each early exit below has to pair with
    // ReleaseSlot.
    ++_requestsInProcess;
    const std::vector<std::string> ids = Distinct(request.ResourcesId);
    ResourcesRequest body;
    body.Resources.emplace();
    for (const auto& id : ids) {
        const auto meta = _data.CacheController.GetCachedResourceMeta(id);
        // An empty string stands for no held tag, whether the metadata is absent, has no tag or
        // has an empty one.
        body.Resources->emplace(id, meta && meta->ETag && !meta->ETag->empty() ? *meta->ETag : std::string());
    }
    auto bytes = VEXAFacade::TrySerialize(body);
    if (!bytes.Ok()) {
        FailAll(request, request.ResourcesId);
        ReleaseSlot();
        return;
    }
    QNetworkRequestModel model =
        BaseModel(_data.ServerLink.GetLink() + ResourceApi, request.Priority, _data.ServerLink.GetTimeout());
    model.Headers = Headers::CreateForResource(_data.RequestsHeadersProvider);
    model.Data = std::move(bytes.Value());
    // The request and ids are captured by value, as the caller's references may be gone when the
    // answer arrives.
    model.OnSuccess = _lifetime.Guard([this, request, ids](const QNetworkRequestSucceedResult& result) {
        OnContentResponse(request, ids, TakeBody(result));
    });
    model.OnFailed = _lifetime.Guard([this, request](const QNetworkRequestFailedResult& result) {
        FailAll(request, request.ResourcesId);
        // A 500, for instance, starts retries, while a 404 ends those running under this key. A
        // silent request starts none, because it is itself an attempt of a running chain.
        if (NeedRetryByCode(result.ResponseCode)) {
            if (!request.IsSilent) {
                StartRequestSilentRetries(request);
            }
        } else {
            StopRetries(request.Key(), "non-repeating code received: " + std::to_string(result.ResponseCode));
        }
        ReleaseSlot();
    });
    if (_data.Network.Post(std::move(model)) == 0) {
        // The queue is not ready and would never answer.
        FailAll(request, request.ResourcesId);
        ReleaseSlot();
    }
}

void ResourceRequests::OnContentResponse(const RequestResourceModel& request, const std::vector<std::string>& ids,
                                         const Bytes& body) {
    const std::string object = Join(ids, ", ");
    if (body.empty()) {
        FailAll(request, request.ResourcesId);
        _data.Analytics.SendGameHandledExceptionMainTread(GameHandledException::no_data, object,
                                                          "Response data is empty");
        ReleaseSlot();
        return;
    }
    auto response = VEXAFacade::TryDeserialize<ResourcesResponseModelV2>(body);
    if (!response.Ok()) {
        FailAll(request, request.ResourcesId);
        _data.Analytics.SendGameHandledExceptionMainTread(GameHandledException::parse_error, object,
                                                          response.ErrorMessage());
        ReleaseSlot();
        return;
    }
    std::vector<ResourceResponseModel> entries;
    if (response->Value) {
        entries = RequestedEntries(std::move(*response->Value), ids);
    }
    // Both sides hold distinct ids and the entries are limited to requested ones, so equal counts
    // mean that each id was answered.
    if (entries.size() == ids.size()) {
        StartBatch(request, std::move(entries));
        return;
    }
    StopRetries(request.Key(), "user has actual cached content");
    // The names are collected now because the entries are moved into the batch below. Ids not
    // named are settled in the loop further down: of {a, b, c} with an entry for b, that loop
    // handles a and c.
    std::vector<std::string> named;
    for (const auto& entry : entries) {
        named.push_back(entry.ResourceId.value_or(""));
    }
    if (!entries.empty()) {
        StartBatch(request, std::move(entries));
    } else {
        // With no batch to close, nobody else would give the slot back.
        ReleaseSlot();
    }
    for (const auto& id : ids) {
        if (std::find(named.begin(), named.end(), id) != named.end()) {
            continue;
        }
        if (_data.CacheController.IsResourceCached(id)) {
            _data.CacheController.UpdateResourceExpirationSeconds(id, 0);
            // Current on the service, but the caller could not be given the
            // cached copy (it did not read): it fails rather than waits.
            FailAll(request, {id});
        } else {
            FailAll(request, {id});
            _data.Analytics.SendGameHandledExceptionMainTread(GameHandledException::no_data, id, "missing resource");
        }
    }
    if (request.VexaRequest != nullptr) {
        request.VexaRequest->OnFinished();
    }
}

// The entries that name a requested id, each id once; the rest are reported
// and dropped (nothing was asked under their ids).
std::vector<ResourceResponseModel> ResourceRequests::RequestedEntries(std::vector<ResourceResponseModel> entries,
                                                                      const std::vector<std::string>& ids) const {
    std::vector<ResourceResponseModel> requested;
    std::set<std::string> named;
    for (auto& entry : entries) {
        const std::string id = entry.ResourceId.value_or("");
        // The insert runs only for ids that were asked for and fails on the second sighting. Asked
        // for {a, b}, an answer of a, c, a keeps the first a and reports c and the second a. An
        // entry without an id counts as the empty string.
        if (std::find(ids.begin(), ids.end(), id) == ids.end() || !named.insert(id).second) {
            _data.Analytics.SendGameHandledExceptionMainTread(
                GameHandledException::invalid_value, id, "content answer names a resource not asked for, or twice");
            continue;
        }
        requested.push_back(std::move(entry));
    }
    return requested;
}

void ResourceRequests::StartBatch(const RequestResourceModel& request, std::vector<ResourceResponseModel> entries) {
    auto batch = std::make_shared<Batch>();
    batch->request = request;
    batch->entries = std::move(entries);
    // Download indexes the entries, so an empty batch skips it; the routine below then finds 0 of
    // 0 ended and closes the batch on its first run.
    if (!batch->entries.empty()) {
        Download(batch, 0,
                 std::make_shared<std::vector<std::string>>(
                     _data.CoordController.CDNs().value_or(std::vector<std::string>{})));
    }
    // The batch can already be complete here: without CDNs, Download and EndEntry run through all
    // entries within the call above.
    _data.RequestHelper.StartRoutine(_lifetime.Guard([this, batch](float) {
        if (batch->ended < batch->entries.size()) {
            return true;
        }
        const auto& r = batch->request;
        if (batch->allSucceeded) {
            std::vector<std::string> ids;
            for (const auto& e : batch->entries) {
                ids.push_back(e.ResourceId.value_or(""));
            }
            StopRetries(ids, "content downloaded successfully");
            if (r.VexaRequest != nullptr) {
                r.VexaRequest->OnFinished();
            }
        }
        // Failures are reported together once the batch has ended, not file by file as successes
        // are.
        if (!batch->failed.empty() && r.OnFailed) {
            r.OnFailed(batch->failed);
        }
        // If a succeeds, b ends with 404 and c times out on the last CDN, failed is {b, c} for a
        // caller holding neither, and only c is retried, under a key made from c alone.
        if (!batch->retry.empty()) {
            RequestResourceModel again = r.Clone();
            again.ResourcesId = batch->retry;
            StartRequestSilentRetries(again);
        }
        ReleaseSlot();
        return false;
    }));
}

// Ends the batch's current entry and starts the next one, with a fresh queue
// of the CDN list known now.
void ResourceRequests::EndEntry(const std::shared_ptr<Batch>& batch, bool succeeded, bool retry) {
    const RequestResourceModel& request = batch->request;
    // Must be read before the increment below, which moves on to the next entry.
    const std::string id = batch->entries[batch->ended].ResourceId.value_or("");
    if (!succeeded) {
        batch->allSucceeded = false;
        if (request.NeedCallCallbacks && request.HeldIds.count(id) == 0) {
            batch->failed.push_back(id);
        }
        // Silent requests collect no retries, since the chain that sent them makes its own next
        // attempt.
        if (retry && !request.IsSilent) {
            batch->retry.push_back(id);
        }
    }
    if (++batch->ended < batch->entries.size()) {
        Download(batch, batch->ended,
                 std::make_shared<std::vector<std::string>>(
                     _data.CoordController.CDNs().value_or(std::vector<std::string>{})));
    }
}

void ResourceRequests::Download(const std::shared_ptr<Batch>& batch, std::size_t index,
                                std::shared_ptr<std::vector<std::string>> cdns) {
    const ResourceResponseModel& entry = batch->entries[index];
    const std::string id = entry.ResourceId.value_or("");
    const RequestResourceModel& request = batch->request;
    if (cdns->empty()) {
        // No CDN to ask: the same as a failed download that may be retried.
        _data.Analytics.SendGameHandledExceptionMainTread(GameHandledException::download_error, entry.Url.value_or(""),
                                                          "Error on download file. Reason: no CDN ");
        EndEntry(batch, false, true);
        return;
    }
    const std::string url = cdns->front() + "/" + entry.Url.value_or("");
    // The list is used up from the front and shared with the callbacks, so a repeated call for the
    // same entry asks the next CDN.
    cdns->erase(cdns->begin());
    QNetworkRequestModel model = BaseModel(url, request.Priority, _data.ServerLink.GetTimeout());
    // Used for a CRC mismatch and a time-out. With CDNs {A, B}, a time-out on A moves to B without
    // a report; a time-out on B is reported and ends the entry as retryable. Other failures end
    // the entry without asking the remaining CDNs.
    auto lastCdnFailure = [this, batch, index, cdns, url](const char* message) {
        if (!cdns->empty()) {
            Download(batch, index, cdns);
            return;
        }
        _data.Analytics.SendGameHandledExceptionMainTread(GameHandledException::download_error, url, message);
        EndEntry(batch, false, true);
    };
    model.OnSuccess =
        _lifetime.Guard([this, batch, entry, id, lastCdnFailure](const QNetworkRequestSucceedResult& result) {
            Bytes bytes = TakeBody(result);
            const std::uint32_t crc = Crc::CrcCalculator::GetCrc(bytes);
            // A CRC of 0 from the service means there is nothing to compare with, and the file is
            // accepted as it came.
            if (entry.Crc != 0 && entry.Crc != crc) {
                lastCdnFailure("Crc failed");
                return;
            }
            CachedResourceMetaV2 meta;
            meta.LastAccessTimeUtc = FormatInvariantUtc(_data.CacheController.NowUtc());
            meta.ETag = entry.Etag && !entry.Etag->empty() ? entry.Etag : std::nullopt;
            // The computed value is stored, so the cached copy has a checksum even when the
            // service sent 0.
            meta.Crc = crc;
            // A negative time, such as -1, is stored as 0.
            meta.ExpirationSeconds = std::max(0, entry.ExpirationTime);
            std::function<void(bool)> onCached;
            if (batch->request.VexaRequest != nullptr) {
                auto handle = batch->request.VexaRequest;
                onCached = [handle](bool cached) { handle->OnCachedStateChanged(cached); };
            }
            // Must come before the bytes are moved into downloaded, which would leave nothing to
            // cache.
            _data.CacheController.CacheResource(id, bytes, meta, onCached);
            // An update of a copy the caller already holds only rewrites the cache.
            if (batch->request.NeedCallCallbacks && batch->request.HeldIds.count(id) == 0) {
                batch->downloaded[id] = std::move(bytes);
                if (batch->request.OnSuccess) {
                    batch->request.OnSuccess(batch->downloaded);
                }
            }
            EndEntry(batch, true, false);
        });
    model.OnFailed = _lifetime.Guard([this, batch, id, url, lastCdnFailure](const QNetworkRequestFailedResult& result) {
        if (result.Reason == QNetworkRequestFailedReason::TimeOut) {
            lastCdnFailure("Server timedOut error on download file");
            return;
        }
        _data.Analytics.SendGameHandledExceptionMainTread(GameHandledException::download_error, url,
                                                          std::string("Error on download file. Reason: ") +
                                                              Network::QNetworkRequestFailedReasonName(result.Reason) +
                                                              " ");
        const bool retry = NeedRetryByCode(result.ResponseCode);
        if (!retry) {
            StopRetries(id, "non-repeating code received: " + std::to_string(result.ResponseCode));
        }
        EndEntry(batch, false, retry);
    });
    _data.Network.Get(std::move(model));
}

// Builds a request just to derive its key, so that ids and stored routines are matched by the same
// Key() rule.
void ResourceRequests::StopRetries(const std::vector<std::string>& ids, const std::string& reason) {
    RequestResourceModel keyOf;
    keyOf.ResourcesId = ids;
    StopRetries(keyOf.Key(), reason);
}

void ResourceRequests::StopRetries(const std::string& key, const std::string& /*reason*/) {
    auto it = _retries.find(key);
    if (it == _retries.end()) {
        return;
    }
    _data.RequestHelper.StopRoutine(it->second);
    _retries.erase(it);
}

void ResourceRequests::StartRequestSilentRetries(const RequestResourceModel& request) {
    const std::string key = request.Key();
    // Keeps one chain per key; otherwise the old routine would run on with its id overwritten in
    // _retries.
    StopRetries(key, "going to start retries");
    struct State {
        std::vector<int> delays;
        std::size_t index = 0;
        float waited = 0;
        bool waitingForCopy = false;
        std::shared_ptr<bool> copyDone;
    };
    auto state = std::make_shared<State>();
    state->delays = _data.ServerLink.GetRequestDelays();
    // With delays {5, 10} the first copy goes out after 5 seconds and the second 10 seconds after
    // the first has reported back. The clock stands still while a copy is in flight. When the
    // delays are used up, or there were none, the routine ends.
    const auto routine = _data.RequestHelper.StartRoutine(_lifetime.Guard([this, state, request, key](float delta) {
        if (state->waitingForCopy) {
            if (!*state->copyDone) {
                return true;
            }
            state->waitingForCopy = false;
            ++state->index;
            state->waited = 0;
        }
        if (state->index >= state->delays.size()) {
            // The routine ends itself by returning false, so its record is erased without a
            // StopRoutine call.
            _retries.erase(key);
            return false;
        }
        state->waited += delta;
        if (state->waited < static_cast<float>(state->delays[state->index])) {
            return true;
        }
        // A fresh flag per attempt, so a late callback of an earlier copy cannot mark the current
        // one as done.
        auto done = std::make_shared<bool>(false);
        state->copyDone = done;
        state->waitingForCopy = true;
        RequestResourceModel copy = request.Clone();
        copy.IsSilent = true;
        // Forced on even if the original had callbacks off, because the flag is set from them.
        copy.NeedCallCallbacks = true;
        copy.VexaRequest = nullptr;
        auto onRetry = request.OnRetrySuccess;
        // Marks the attempt as finished but does not end the chain; StartBatch does that through
        // StopRetries once the whole batch has succeeded.
        copy.OnSuccess = [done, onRetry](const ResourceBytes& bytes) {
            *done = true;
            if (onRetry) onRetry(bytes);
        };
        // The ids are not passed on, so the caller hears nothing of a failed retry.
        copy.OnFailed = [done](const std::vector<std::string>&) { *done = true; };
        copy.OnRetrySuccess = nullptr;
        RequestResource(std::move(copy));
        return true;
    }));
    _retries[key] = routine;
}

}  // namespace Quillfern::VEXA
