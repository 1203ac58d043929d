/*
 * Runs HTTP requests on a frame host and reports their outcome through callbacks. The public verbs
 * all lead to Request, which checks headers, builds and sends the request, stores it under a new
 * id and starts a routine that polls it each frame. A finished poll or an expired watchdog leads
 * to HandleRequestFinished, which takes the entry out of the active map, builds the response and
 * runs the callback. Abort takes the entry out without a callback, so whichever path removes it
 * first decides the outcome.
 */
#include "sdk/net/http/http_request_provider.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "engine/net/http_headers.h"
#include "sdk/net/http/gzip_helper.h"

namespace Quillfern::Backend {

using ::Engine::HttpMethod;
using ::Engine::HttpResult;

namespace {
// 100-ns ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621355968000000000LL;

// Counts ticks in local time, not UTC: tm_gmtoff is the zone's offset in seconds and a second has
// 10,000,000 ticks. One hour ahead of UTC adds 3600 * 10,000,000 = 36,000,000,000. The value can
// therefore jump back when daylight saving ends, which NextId allows for.
std::int64_t LocalClockTicks() {
    const auto now = std::chrono::system_clock::now();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return UnixEpochTicks + ticks + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000LL;
}
}  // namespace

HttpRequestProvider::HttpRequestProvider(std::weak_ptr<::Engine::NetFrameHost> host, bool useGzipCompression)
    : _host(std::move(host)),
      _useGzipCompression(useGzipCompression),
      _log([](const std::string& line) { std::cerr << line << '\n'; }) {}

// The routines capture this, so they are stopped before the maps they use are destroyed. Inside a
// destructor the call reaches this class's AbortAll, not an override in a derived class.
HttpRequestProvider::~HttpRequestProvider() {
    AbortAll();
}

// With no header list the validation has nothing to reject, so the last argument has no effect.
// The gzip flag has none either, since Request compresses only Post and Put bodies.
WebRequestPtr HttpRequestProvider::Get(const std::string& url, int timeOut, WebRequestCallback callback,
                                       std::optional<float> firstByteTime, std::optional<float> stallTime) {
    return Request(RequestType::Get, url, timeOut, std::nullopt, std::nullopt, _useGzipCompression, callback,
                   firstByteTime, stallTime, true);
}

WebRequestPtr HttpRequestProvider::Head(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                                        WebRequestCallback callback, std::optional<float> firstByteTime,
                                        std::optional<float> stallTime, bool abortOnIncorrectHeader) {
    return Request(RequestType::Head, url, timeOut, headers, std::nullopt, _useGzipCompression, callback, firstByteTime,
                   stallTime, abortOnIncorrectHeader);
}

WebRequestPtr HttpRequestProvider::Head(const std::string& url, int timeOut, WebRequestCallback callback,
                                        std::optional<float> firstByteTime, std::optional<float> stallTime) {
    return Request(RequestType::Head, url, timeOut, std::nullopt, std::nullopt, _useGzipCompression, callback,
                   firstByteTime, stallTime, true);
}

WebRequestPtr HttpRequestProvider::Get(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                                       WebRequestCallback callback, std::optional<float> firstByteTime,
                                       std::optional<float> stallTime, bool abortOnIncorrectHeader) {
    return Request(RequestType::Get, url, timeOut, headers, std::nullopt, _useGzipCompression, callback, firstByteTime,
                   stallTime, abortOnIncorrectHeader);
}

// Takes no watchdog times; a Delete is bounded just by timeOut.
WebRequestPtr HttpRequestProvider::Delete(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                                          WebRequestCallback callback, bool abortOnIncorrectHeader) {
    return Request(RequestType::Delete, url, timeOut, headers, std::nullopt, _useGzipCompression, callback,
                   std::nullopt, std::nullopt, abortOnIncorrectHeader);
}

WebRequestPtr HttpRequestProvider::Delete(const std::string& url, int timeOut, WebRequestCallback callback) {
    return Delete(url, timeOut, std::nullopt, std::move(callback), true);
}

// Fills in the provider's own gzip setting; the overload below lets one call choose differently.
WebRequestPtr HttpRequestProvider::Post(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                                        std::optional<Bytes> data, WebRequestCallback callback,
                                        bool abortOnIncorrectHeader) {
    return Post(url, timeOut, headers, std::move(data), _useGzipCompression, std::move(callback),
                abortOnIncorrectHeader);
}

WebRequestPtr HttpRequestProvider::Post(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                                        std::optional<Bytes> data, bool useGzipCompression, WebRequestCallback callback,
                                        bool abortOnIncorrectHeader) {
    return Request(RequestType::Post, url, timeOut, headers, std::move(data), useGzipCompression, callback,
                   std::nullopt, std::nullopt, abortOnIncorrectHeader);
}

WebRequestPtr HttpRequestProvider::Put(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                                       std::optional<Bytes> data, WebRequestCallback callback,
                                       bool abortOnIncorrectHeader) {
    return Put(url, timeOut, headers, std::move(data), _useGzipCompression, std::move(callback),
               abortOnIncorrectHeader);
}

WebRequestPtr HttpRequestProvider::Put(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                                       std::optional<Bytes> data, bool useGzipCompression, WebRequestCallback callback,
                                       bool abortOnIncorrectHeader) {
    return Request(RequestType::Put, url, timeOut, headers, std::move(data), useGzipCompression, callback, std::nullopt,
                   std::nullopt, abortOnIncorrectHeader);
}

std::int64_t HttpRequestProvider::NextId() {
    // Ids come from the clock but stay unique when two requests start within
    // one tick (or the clock steps back).
    const std::int64_t ticks = LocalClockTicks();
    // If the last id was 1000, a clock reading of 1000 gives 1001, and a later reading of 990
    // gives 1002. Ids therefore always rise, which keeps the keys of both maps distinct.
    _lastId = ticks > _lastId ? ticks : _lastId + 1;
    return _lastId;
}

// The checks that can refuse a request come first, before an id is used or anything is stored. The
// entry is then stored, the watchdog started and the request sent, and polling begins last.
WebRequestPtr HttpRequestProvider::Request(RequestType type, const std::string& url, int timeOut,
                                           const std::optional<WebHeaders>& headers, std::optional<Bytes> data,
                                           bool useGzipCompression, const WebRequestCallback& callback,
                                           std::optional<float> firstByteTime, std::optional<float> stallTime,
                                           bool abortOnIncorrectHeader) {
    // The callback runs before Request returns, so a caller sees its failure callback before it
    // gets the nullptr. There is no handle to pass, and the code is -1 as there was no HTTP
    // response.
    auto fail = [&callback](const char* error) {
        if (callback) {
            callback(WebRequestResponse(false, std::nullopt, std::nullopt, nullptr, false, false, -1, error));
        }
        return nullptr;
    };
    std::optional<WebHeaders> validHeaders;
    if (!HeaderValidatorInternal::ValidateHeadersWithAnalytics(headers, url, abortOnIncorrectHeader, validHeaders,
                                                               _log)) {
        return fail(IncorrectHeadersError);
    }
    // The host is held weakly and may be gone. The locked pointer keeps it alive until the end of
    // this call.
    const auto host = _host.lock();
    if (host == nullptr || !host->IsActive()) {
        return fail(MissingHostError);
    }
    const std::int64_t id = NextId();

    HttpMethod method = HttpMethod::Get;
    bool hasSink = true;
    switch (type) {
        case RequestType::Get:
            method = HttpMethod::Get;
            break;
        case RequestType::Post:
            method = HttpMethod::Post;
            break;
        case RequestType::Put:
            method = HttpMethod::Put;
            break;
        // Delete and Head get no download handler, so HandleRequest later returns nullopt as their
        // body.
        case RequestType::Delete:
            method = HttpMethod::Delete;
            hasSink = false;
            break;
        case RequestType::Head:
            method = HttpMethod::Head;
            hasSink = false;
            break;
    }
    const bool bodyMethod = type == RequestType::Post || type == RequestType::Put;
    const bool gzip = useGzipCompression && bodyMethod;
    if (gzip) {
        // Missing data stays missing: Compress returns nullopt, and then neither a body nor the
        // gzip headers are set. Empty data does become a short gzip body.
        data = GZipHelper::Compress(data);
    }
    auto request = host->Client().Create(method, url);
    if (bodyMethod && data) {
        request->SetUploadData(*data);
    }
    if (hasSink) {
        request->SetDownloadHandler(std::make_shared<::Engine::DownloadHandlerBuffer>(MaxBodyBytes));
    }
    SetHeaders(*request, validHeaders);
    if (gzip && data) {
        request->SetRequestHeader("Content-Encoding", "gzip");
        request->SetRequestHeader("Accept-Encoding", "gzip, deflate");
    }

    Entry entry;
    entry.request = request;
    entry.handle = std::make_shared<WebRequest>(id, request);
    entry.callback = callback;
    entry.url = url;
    // Copied before the entry is moved into the map, as the moved-from entry no longer holds the
    // handle.
    WebRequestPtr handle = entry.handle;
    _active.emplace(id, std::move(entry));

    // The entry must already be in _active, because StartStallWatchdog looks it up. At most one
    // watchdog runs per request: a first-byte watchdog starts the stall watchdog itself once data
    // arrives. Missing, zero or negative times switch a watchdog off.
    if (type == RequestType::Get || type == RequestType::Head) {
        if (firstByteTime && *firstByteTime > 0) {
            StartFirstByteWatchdog(id, *firstByteTime, stallTime);
        } else if (stallTime && *stallTime > 0) {
            StartStallWatchdog(id, *stallTime);
        }
    }
    request->SetTimeoutSeconds(timeOut);
    request->Send();
    // Polls once per frame, returning true to go on and false to end. It captures the id rather
    // than the entry, since the entry may be removed between frames; a failed lookup then simply
    // ends the routine.
    _active.at(id).routine = host->StartRoutine([this, id](float) {
        auto it = _active.find(id);
        if (it == _active.end()) {
            return false;
        }
        if (!it->second.request->IsDone()) {
            return true;
        }
        // Cleared first so that HandleRequestFinished does not stop the routine it is being called
        // from; the return of false ends it.
        it->second.routine = 0;
        HandleRequestFinished(id, TimedOut::No);
        return false;
    });
    return handle;
}

// Skips pairs with an empty key or a missing value, so an override or a direct call with an
// unchecked list is covered too.
void HttpRequestProvider::SetHeaders(::Engine::HttpRequest& request, const std::optional<WebHeaders>& headers) {
    if (!headers) {
        return;
    }
    for (const auto& [key, value] : *headers) {
        if (!key.empty() && value) {
            request.SetRequestHeader(key, *value);
        }
    }
}

void HttpRequestProvider::StartFirstByteWatchdog(std::int64_t id, float firstByteTime, std::optional<float> stallTime) {
    const auto host = _host.lock();
    if (host == nullptr) {
        return;
    }
    // Shared because the lambda is not mutable and could not change a plain captured float from
    // frame to frame.
    auto counted = std::make_shared<float>(0.0f);
    _watchdogs[id] = host->StartRoutine([this, id, firstByteTime, stallTime, counted](float delta) {
        auto it = _active.find(id);
        if (it == _active.end()) {
            return false;
        }
        if (it->second.request->DownloadedBytes() > 0) {
            // The old id is erased before the stall watchdog starts, because that one is stored
            // under the same key. Erasing afterwards would lose the new routine's id, and it could
            // no longer be stopped.
            _watchdogs.erase(id);
            if (stallTime && *stallTime > 0 && !_host.expired()) {
                StartStallWatchdog(id, *stallTime);
            }
            return false;
        }
        // The sum is tested before the frame is added, so expiry comes one frame after the limit
        // is reached. With a limit of 1.0 and frames of 0.5, two frames bring the sum to 1.0 and
        // the third reports the timeout.
        if (*counted < firstByteTime) {
            *counted += delta;
            return true;
        }
        _watchdogs.erase(id);
        HandleRequestFinished(id, TimedOut::Server);
        return false;
    });
}

// Compares the byte count at the end of each fixed window with the count at its start. With
// stallTime 10, a download at 500 bytes that has reached 800 after 10 seconds goes on; if it is
// still at 800 after 20, it ends as a client timeout. A stall is thus noticed up to nearly two
// windows after the last byte.
void HttpRequestProvider::StartStallWatchdog(std::int64_t id, float stallTime) {
    const auto host = _host.lock();
    auto it = _active.find(id);
    if (host == nullptr || it == _active.end()) {
        return;
    }
    struct State {
        std::uint64_t bytes;
        float waited = 0;
    };
    auto state = std::make_shared<State>(State{it->second.request->DownloadedBytes()});
    _watchdogs[id] = host->StartRoutine([this, id, stallTime, state](float delta) {
        auto entry = _active.find(id);
        if (entry == _active.end()) {
            return false;
        }
        const auto& request = entry->second.request;
        // A finished request is left to the polling routine, which reports its real result instead
        // of a timeout.
        if (request->IsDone()) {
            _watchdogs.erase(id);
            return false;
        }
        state->waited += delta;
        if (state->waited < stallTime) {
            return true;
        }
        state->waited = 0;
        if (request->DownloadedBytes() == state->bytes) {
            // The watchdog takes itself off the map and ends by returning false, so it is not
            // stopped from inside its own call. HandleRequestFinished removes the entry, so the
            // request reference must not be used after it.
            _watchdogs.erase(id);
            HandleRequestFinished(id, TimedOut::Client);
            return false;
        }
        state->bytes = request->DownloadedBytes();
        return true;
    });
}

void HttpRequestProvider::StopWatchdog(std::int64_t id) {
    auto it = _watchdogs.find(id);
    if (it == _watchdogs.end()) {
        return;
    }
    // Without a host there is no routine to stop; the map entry is dropped all the same.
    if (const auto host = _host.lock()) {
        host->StopRoutine(it->second);
    }
    _watchdogs.erase(it);
}

void HttpRequestProvider::HandleRequestFinished(std::int64_t id, TimedOut timedOut) {
    auto it = _active.find(id);
    if (it == _active.end()) {
        return;
    }
    // The entry leaves the map before the callback runs. A callback that aborts this id finds
    // nothing, and one that starts new requests can change the map freely. The local copy keeps
    // the request alive until the end.
    Entry entry = std::move(it->second);
    _active.erase(it);
    const auto host = _host.lock();
    // Applies to timeouts, where the polling routine is still running; after a normal finish the
    // routine has already been set to 0.
    if (entry.routine != 0 && host != nullptr) {
        host->StopRoutine(entry.routine);
    }
    auto& request = *entry.request;
    std::optional<WebRequestResponse> response;
    // The watchdog that timed out has already erased itself, so just the other branch calls
    // StopWatchdog. Expiry of the stall watchdog sets the client flag, that of the first-byte
    // watchdog the server flag.
    if (timedOut != TimedOut::No) {
        request.Abort();
        const bool client = timedOut == TimedOut::Client;
        response.emplace(false, std::nullopt, std::nullopt, entry.handle, client, !client, -1,
                         client ? ClientTimeoutError : ServerTimeoutError);
    } else {
        StopWatchdog(id);
        if (request.Result() != HttpResult::Success) {
            // The HTTP client's own time limit is recognised by its error text and is reported as
            // a client timeout, like a stall.
            const bool clientTimedOut = request.Error() == RequestTimeoutError;
            response.emplace(false, HandleRequestError(entry.url, request, id),
                             HandleRequest(false, entry.url, request, id), entry.handle, clientTimedOut, false,
                             request.ResponseCode(), request.Error());
        } else {
            response.emplace(true, request.ResponseHeaders(), HandleRequest(true, entry.url, request, id), entry.handle,
                             false, false, request.ResponseCode());
        }
    }
    if (entry.callback) {
        entry.callback(*response);
    }
    // Released after the callback, which may still want to reach the request through its handle.
    request.Dispose();
}

// An empty list gives an empty string, which tells it apart from the "null" of a missing one.
std::string HttpRequestProvider::HeadersToString(const std::optional<WebHeaders>& headers) {
    if (!headers) return "null";
    std::string text;
    for (const auto& [key, value] : *headers) {
        text += "|" + key + " : " + value.value_or("") + "| \n";
    }
    return text;
}

std::optional<Bytes> HttpRequestProvider::HandleRequest(bool /*isSuccess*/, const std::string& /*url*/,
                                                        const ::Engine::HttpRequest& request, std::int64_t /*id*/) {
    const auto& sink = request.GetDownloadHandler();
    if (sink == nullptr) {
        return std::nullopt;
    }
    // An empty body marked as gzip also ends up here unchanged, since Decompress returns nullopt
    // for empty input.
    Bytes raw = sink->Data();
    // Servers and proxies differ in the case of header names, so the
    // encoding header is found whatever its case.
    std::string encoding = request.GetResponseHeader("Content-Encoding");
    if (::Engine::EqualsIgnoreCase(encoding, "gzip")) {
        // A stream that inflates, even to nothing, is the body; only bytes
        // that are not a gzip stream are delivered as received.
        auto inflated = GZipHelper::Decompress(raw);
        if (inflated) {
            return inflated;
        }
    }
    return raw;
}

ResponseHeaders HttpRequestProvider::HandleRequestError(const std::string& /*url*/,
                                                        const ::Engine::HttpRequest& request, std::int64_t /*id*/) {
    ResponseHeaders headers = request.ResponseHeaders();
    // Added to a local copy, so the request's own headers stay as they were. A 404 adds
    // "responseCode" with the text "404" and replaces an existing entry under that key.
    headers["responseCode"] = std::to_string(request.ResponseCode());
    return headers;
}

// Runs no callback. An unknown or already finished id does nothing, so calling it twice is
// harmless. The entry is removed and its routine stopped before the request itself is aborted.
void HttpRequestProvider::Abort(std::int64_t id) {
    StopWatchdog(id);
    auto it = _active.find(id);
    if (it == _active.end()) {
        return;
    }
    Entry entry = std::move(it->second);
    _active.erase(it);
    if (const auto host = _host.lock(); host != nullptr && entry.routine != 0) {
        host->StopRoutine(entry.routine);
    }
    if (!entry.request->IsDone()) {
        entry.request->Abort();
    }
    entry.request->Dispose();
}

void HttpRequestProvider::AbortAll() {
    // Takes the first entry afresh each time, because Abort erases it and would invalidate a
    // running iterator. The second loop clears watchdog ids that have no active request;
    // StopWatchdog erases one per pass, so it ends.
    while (!_active.empty()) {
        Abort(_active.begin()->first);
    }
    while (!_watchdogs.empty()) {
        StopWatchdog(_watchdogs.begin()->first);
    }
}

}  // namespace Quillfern::Backend
