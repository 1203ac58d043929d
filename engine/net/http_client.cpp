/*
 * Runs HTTP requests as curl easy handles on one multi handle, which the client and its requests
 * share through HttpClientState. Send() configures and attaches a handle; Poll() then advances the
 * transfers, during which curl calls back into the request with headers, body and progress. A
 * finished transfer goes to Finish(), which completes the sink and either concludes at once or
 * parks the request in `settling` for later polls. Conclude() picks the result and Release() frees
 * the curl objects. None of this takes a lock, so calls must stay on one thread.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/net/internal/redirect_policy.h"

namespace Engine {

// Held by shared pointer from the client and each request, so the multi handle outlives a client
// destroyed before its requests.
struct HttpClientState {
    CURLM* multi = nullptr;
    // Counts the handles attached to `multi`: Send() raises it and Detach() lowers it. Poll()
    // skips curl when it is zero, so a missed increment would stall transfers.
    int active = 0;
    // Requests whose transfer ended and whose sink is still finishing its work.
    std::vector<HttpRequest*> settling;

    HttpClientState() {
        static std::once_flag once;
        // Global setup belongs to the process, not to a client, so a second client must not repeat
        // it.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }
    ~HttpClientState() { curl_multi_cleanup(multi); }
};

const char* HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress:
            return "InProgress";
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

// Send() passes these strings to curl as the request verb, so they are part of the protocol and
// not just labels.
const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
        case HttpMethod::Head:
            return "HEAD";
    }
    return "GET";
}

HttpRequest::HttpRequest(std::shared_ptr<HttpClientState> state, HttpMethod method, std::string url)
    : _state(std::move(state)), _method(method), _url(std::move(url)) {}

// curl holds `this` as callback data and private pointer, so the handle has to go before the
// object does.
HttpRequest::~HttpRequest() {
    Release();
}

bool HttpRequest::SetRequestHeader(std::string name, std::string value) {
    // Send() copies the headers into curl's own list, so a change made after it could not reach
    // the server.
    if (_sent || !IsHttpToken(name) || !IsSafeHeaderValue(value)) {
        return false;
    }
    _headers.Set(std::move(name), std::move(value));
    return true;
}

std::string HttpRequest::GetRequestHeader(std::string_view name) const {
    const std::string* value = _headers.Find(name);
    return value != nullptr ? *value : std::string();
}

// The map is ordered by exact spelling, so a lookup in any case has to walk it: "content-type"
// finds "Content-Type".
std::string HttpRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : _responseHeaders) {
        if (EqualsIgnoreCase(key, name)) {
            return value;
        }
    }
    return {};
}

// Success reports 1 even when the server declared no length. Before that an unknown total gives 0,
// and 50 of 200 bytes gives 0.25.
float HttpRequest::DownloadProgress() const {
    if (IsDone() && _result == HttpResult::Success) {
        return 1.0f;
    }
    if (_dlTotal <= 0) {
        return 0.0f;
    }
    return std::min(1.0f, static_cast<float>(_downloaded) / static_cast<float>(_dlTotal));
}

float HttpRequest::UploadProgress() const {
    if (_upload.empty()) {
        return IsDone() ? 1.0f : 0.0f;
    }
    if (_ulTotal <= 0) {
        return 0.0f;
    }
    return std::min(1.0f, static_cast<float>(_ulNow) / static_cast<float>(_ulTotal));
}

void HttpRequest::Send() {
    if (_sent || _disposed) {
        return;
    }
    // Set before anything can fail, so a request that could not start is not sent again.
    _sent = true;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        _result = HttpResult::ConnectionError;
        _error = "Cannot create request";
        return;
    }
    _easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    // Gives Poll() the way back from a finished curl handle to its request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    // Keeps curl from using signals for time-outs, which would be a hazard in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed only where Internal::RefuseRedirect lets them go (checked as each
    // answer's headers end), and a POST stays a POST on 301 and 302 as on 307 and 308; 303 asks
    // for a GET of another resource.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // curl leaves the progress callback uncalled unless this is switched off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpRequest::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);

    const bool hasBody = !_upload.empty();
    switch (_method) {
        case HttpMethod::Get:
            break;
        case HttpMethod::Head:
            // Tells curl that no body follows the headers; otherwise it would wait for the bytes a
            // Content-Length announces.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            break;
        case HttpMethod::Put:
        case HttpMethod::Delete:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodName(_method));
            break;
    }
    if (hasBody) {
        // Setting post fields makes curl send a POST, so Get and Head need their verb put back.
        // Put and Delete set theirs above.
        if (_method == HttpMethod::Get || _method == HttpMethod::Head) {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodName(_method));
        }
        // The explicit size lets the body hold zero bytes. curl does not copy the data, so
        // `_upload` must stay unchanged while the transfer runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_upload.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _upload.data());
    } else if (_method == HttpMethod::Post) {
        // A POST without post fields would make curl take the body from its read callback, by
        // default standard input. An empty string of size 0 sends an empty body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    }

    curl_slist* list = nullptr;
    for (const auto& [name, value] : _headers.Items()) {
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    // Keep curl from adding a form Content-Type or waiting for 100-continue.
    if (_headers.Find("Content-Type") == nullptr) {
        list = curl_slist_append(list, "Content-Type:");
    }
    if (_headers.Find("Expect") == nullptr) {
        list = curl_slist_append(list, "Expect:");
    }
    // curl refers to the list without copying it, so it is kept here until Release() has cleaned
    // up the handle.
    _curlHeaders = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (curl_multi_add_handle(_state->multi, easy) != CURLM_OK) {
        _result = HttpResult::ConnectionError;
        _error = "Cannot start request";
        // `_attached` is still false here, so Release() frees the handle without lowering the
        // active count.
        Release();
        return;
    }
    _attached = true;
    ++_state->active;
}

// Receives body bytes from curl. Returning anything but the number of bytes offered ends the
// transfer, which is how a refusing sink stops it.
std::size_t HttpRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<HttpRequest*>(self);
    const std::size_t bytes = size * count;
    request->_downloaded += bytes;
    if (request->_handler == nullptr) {
        return bytes;
    }
    // The declared length (Content-Length) is offered before the first chunk, so a body too
    // large for its sink is refused before it is received.
    if (!request->_lengthOffered) {
        request->_lengthOffered = true;
        // Stays negative when the server declared no length, and ExpectLength() is then skipped.
        curl_off_t declared = -1;
        if (curl_easy_getinfo(static_cast<CURL*>(request->_easy), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) ==
                CURLE_OK &&
            declared >= 0 && !request->_handler->ExpectLength(static_cast<std::uint64_t>(declared))) {
            // Lets Conclude() report the sink's own error instead of curl's general write failure.
            request->_sinkFailed = true;
            return CURL_WRITEFUNC_ERROR;
        }
    }
    if (!request->_handler->ReceiveData(reinterpret_cast<const std::uint8_t*>(data), bytes)) {
        request->_sinkFailed = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return bytes;
}

// Called by curl for each header line, which is not null-terminated. "Content-Length: 42" with its
// line end is stored as name "Content-Length" and value "42".
std::size_t HttpRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<HttpRequest*>(self);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    // The blank line ends one answer's headers, the last moment to stop before curl follows a
    // redirect. Returning 0 for a line that has bytes makes curl fail the transfer.
    if (line.empty()) {
        return request->CheckRedirect() ? bytes : 0;
    }
    if (line.substr(0, 5) == "HTTP/") {
        // A new status line (after a redirect or a 100 Continue) starts over.
        request->_responseHeaders.clear();
        request->_statusLine = std::string(line);
        return bytes;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return bytes;
    }
    std::string name(line.substr(0, colon));
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    // A repeated name keeps its entry and grows: "a" and then "b" give "a, b". Names that differ
    // in case get separate entries.
    auto [it, inserted] = request->_responseHeaders.try_emplace(std::move(name), value);
    if (!inserted) {
        it->second.append(", ").append(value);
    }
    return bytes;
}

bool HttpRequest::CheckRedirect() {
    auto* easy = static_cast<CURL*>(_easy);
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    if (code != 301 && code != 302 && code != 303 && code != 307 && code != 308) return true;
    const std::string location = GetResponseHeader("Location");
    if (location.empty()) return true;  // nothing to follow: the answer is final
    const char* current = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
    // Location may be relative, so it is resolved against the URL that gave this answer, which
    // after an earlier redirect is no longer `_url`.
    const std::string from = current != nullptr ? current : _url;
    const auto target = Internal::ResolveRedirect(from, location);
    const auto refused = target ? Internal::RefuseRedirect(_url, from, *target)
                                : std::optional<std::string>("Redirect refused: not a URL");
    if (!refused) return true;
    // curl will report a mere write error for the stopped transfer, so the reason is kept for
    // Conclude().
    _redirectRefused = *refused;
    return false;
}

// Stores the totals for the progress getters. Received bytes are counted in OnBody() instead, and
// returning 0 lets the transfer go on.
int HttpRequest::OnProgress(void* self, std::int64_t dlTotal, std::int64_t /*dlNow*/, std::int64_t ulTotal,
                            std::int64_t ulNow) {
    auto* request = static_cast<HttpRequest*>(self);
    request->_dlTotal = dlTotal;
    request->_ulTotal = ulTotal;
    request->_ulNow = ulNow;
    return 0;
}

// Runs when curl reports the transfer over, successful or not. The status is stored first because
// Conclude() reads it, perhaps several polls later.
void HttpRequest::Finish(int curlCode) {
    auto* easy = static_cast<CURL*>(_easy);
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    _responseCode = code;
    // An error page is not the resource: a file sink keeps the file it would
    // have replaced (its staged copy is dropped by Aborted below).
    if (curlCode == CURLE_OK && code < 400 && _handler != nullptr) {
        _handler->Complete();
        if (!_handler->Settled()) {
            // Done once the sink is: the client's polls look again.
            Detach();
            _settleCode = curlCode;
            _state->settling.push_back(this);
            return;
        }
        Conclude(curlCode, true);
        return;
    }
    Conclude(curlCode, false);
}

// The order of the tests matters: a refused redirect and a refusing sink both also end with a curl
// error code, so they are tested first to keep their specific text.
void HttpRequest::Conclude(int curlCode, bool completed) {
    const long code = _responseCode;
    // A file sink can fail after the last byte, in its flush or rename. That turns a transfer curl
    // called good into a DataProcessingError.
    if (completed && !_handler->Error().empty()) {
        _sinkFailed = true;
    }
    if (!_redirectRefused.empty()) {
        _result = HttpResult::ConnectionError;
        _error = _redirectRefused;
    } else if (_sinkFailed) {
        _result = HttpResult::DataProcessingError;
        _error = _handler != nullptr ? _handler->Error() : "Failed to receive data";
    } else if (curlCode == CURLE_OPERATION_TIMEDOUT) {
        _result = HttpResult::ConnectionError;
        _error = std::string(TimeoutError);
    } else if (curlCode != CURLE_OK) {
        _result = HttpResult::ConnectionError;
        // curl does not fill the buffer for every failure; the general text for the code then
        // stands in.
        _error = _errorBuffer[0] != '\0' ? std::string(_errorBuffer)
                                         : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    } else if (code >= 400) {
        _result = HttpResult::ProtocolError;
        _error = !_statusLine.empty() ? _statusLine : "HTTP/1.1 " + std::to_string(code);
    } else {
        _result = HttpResult::Success;
    }
    // A failed transfer leaves nothing usable behind: a file sink set to
    // remove its file on abort drops it (an error page is not the resource);
    // a buffer keeps the error body for the caller.
    if (_result != HttpResult::Success && _handler != nullptr) {
        _handler->Aborted();
    }
    Detach();
}

void HttpRequest::Detach() {
    // The flag makes repeated calls harmless. A request that settled was detached in Finish() and
    // comes here again from Conclude() and Release().
    if (_attached) {
        curl_multi_remove_handle(_state->multi, static_cast<CURL*>(_easy));
        --_state->active;
        _attached = false;
    }
}

void HttpRequest::Abort() {
    // A settling request is not done yet, so it can still be aborted; Release() then takes it off
    // the settling list.
    if (!_sent || IsDone()) {
        return;
    }
    _result = HttpResult::ConnectionError;
    _error = "Request aborted";
    if (_handler != nullptr) {
        _handler->Aborted();
    }
    Release();
}

void HttpRequest::StopSettling() {
    auto& settling = _state->settling;
    settling.erase(std::remove(settling.begin(), settling.end(), this), settling.end());
}

// May run several times, since each part is cleared once freed. The settling list holds raw
// pointers, so this request must leave it before it can be destroyed.
void HttpRequest::Release() {
    StopSettling();
    if (_easy != nullptr) {
        Detach();
        // Cleaned up after leaving the multi handle, as curl requires, and before the header list
        // it refers to is freed.
        curl_easy_cleanup(static_cast<CURL*>(_easy));
        _easy = nullptr;
    }
    if (_curlHeaders != nullptr) {
        curl_slist_free_all(static_cast<curl_slist*>(_curlHeaders));
        _curlHeaders = nullptr;
    }
}

void HttpRequest::Dispose() {
    if (_disposed) {
        return;
    }
    // Aborting first gives a running request a final result; otherwise IsDone() would stay false
    // for good.
    if (_sent && !IsDone()) {
        Abort();
    }
    _disposed = true;
    Release();
    if (_disposeHandler && _handler != nullptr) {
        _handler->Dispose();
    }
}

HttpClient::HttpClient() : _state(std::make_shared<HttpClientState>()) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::Create(HttpMethod method, std::string url) {
    // The constructor is private to HttpRequest and its friend, so std::make_shared could not call
    // it.
    return std::shared_ptr<HttpRequest>(new HttpRequest(_state, method, std::move(url)));
}

void HttpClient::Poll() {
    // Every request on the multi handle counts as active: without one it has
    // nothing to advance (the frame loop polls every frame).
    if (_state->active > 0) {
        int running = 0;
        curl_multi_perform(_state->multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_state->multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            void* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            // Copied out before Finish(), which removes the handle; curl's message is not valid
            // after that.
            const CURLcode code = message->data.result;
            if (owner != nullptr) {
                static_cast<HttpRequest*>(owner)->Finish(code);
            }
        }
    }
    if (_state->settling.empty()) {
        return;
    }
    // A copy: concluding a request may let its owner drop another.
    const std::vector<HttpRequest*> settling = _state->settling;
    for (HttpRequest* request : settling) {
        auto& list = _state->settling;
        // The list is searched before the pointer is used, because a request dropped earlier in
        // this loop may already be destroyed. Swapping the two tests would read freed memory.
        if (std::find(list.begin(), list.end(), request) == list.end() || !request->_handler->Settled()) {
            continue;
        }
        // Taken off the list before concluding, so no later poll concludes it a second time.
        request->StopSettling();
        request->Conclude(request->_settleCode, true);
    }
}

void HttpClient::Wait(int timeoutMs) {
    int events = 0;
    // A sink finishing its file makes no network activity to wake on.
    if (!_state->settling.empty()) timeoutMs = std::min(timeoutMs, 2);
    curl_multi_poll(_state->multi, nullptr, 0, timeoutMs, &events);
    Poll();
}

// Requests whose sink is still settling are not counted, since Finish() has already detached them.
// Zero therefore does not mean that every request is done.
int HttpClient::ActiveTransfers() const {
    return _state->active;
}

}  // namespace Engine
