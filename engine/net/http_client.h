#pragma once
// The platform HTTP client: libcurl's multi interface, advanced by Poll() from
// the frame loop on the main thread. No thread is started per request.
//
//   HttpClient client;
//   auto request = client.Create(HttpMethod::Get, "http://127.0.0.1:8080/x");
//   request->Send();
//   while (!request->IsDone()) { client.Poll(); }   // once per frame
//
// Transfers use HTTP/1.1, only the http and https schemes (redirects too),
// verify TLS peers and hosts, never ask for or decode compressed bodies, and
// add no Content-Type or Expect header of their own. Redirects are followed
// only to the host the request was sent to and never from https to http;
// any other ends the request as a connection error "Redirect refused: ...",
// before its headers or body go anywhere.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/download_handler.h"
#include "engine/net/http_headers.h"

namespace Engine {

enum class HttpMethod { Get, Post, Put, Delete, Head };

// The outcome of a finished request.
enum class HttpResult {
    InProgress,
    Success,              // the exchange completed with a status below 400
    ConnectionError,      // no complete HTTP exchange (refused, reset, time-out, ...)
    ProtocolError,        // the server answered with a status of 400 or more
    DataProcessingError,  // the response sink refused the body
};

[[nodiscard]] const char* HttpResultName(HttpResult result);
[[nodiscard]] const char* HttpMethodName(HttpMethod method);

class HttpClient;
struct HttpClientState;

// One HTTP exchange. Made by HttpClient::Create; configure, Send(), then poll
// IsDone(). All calls belong on the main thread. A request whose sink still
// finishes its work after the last byte (a file sink writes off the frame)
// is done at a later poll, once the sink has settled.
class HttpRequest {
public:
    // The error text when the client's own time-out ends a request.
    static constexpr std::string_view TimeoutError = "Request timeout";

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Sets a request header; a name set again in any case replaces the value.
    // Returns false (and sets nothing) for a name that is not a token, a value
    // holding CR, LF or NUL, or a request already sent. Empty values are sent.
    bool SetRequestHeader(std::string name, std::string value);
    // The value set for a name (any case), or "" when none.
    [[nodiscard]] std::string GetRequestHeader(std::string_view name) const;
    [[nodiscard]] const HttpHeaderList& RequestHeaders() const { return _headers; }

    // The raw body, sent whenever it is non-empty, whatever the method.
    void SetUploadData(std::vector<std::uint8_t> data) { _upload = std::move(data); }
    [[nodiscard]] const std::vector<std::uint8_t>& UploadData() const { return _upload; }
    // Whole seconds; 0 means no time-out.
    void SetTimeoutSeconds(int seconds) { _timeoutSeconds = seconds < 0 ? 0 : seconds; }
    [[nodiscard]] int TimeoutSeconds() const { return _timeoutSeconds; }

    // The response sink; none means the body is discarded.
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) { _handler = std::move(handler); }
    [[nodiscard]] const std::shared_ptr<DownloadHandler>& GetDownloadHandler() const { return _handler; }
    // Whether Dispose() also disposes the sink (default true).
    void SetDisposeDownloadHandlerOnDispose(bool dispose) { _disposeHandler = dispose; }

    // Starts the transfer. A second call does nothing.
    void Send();
    // Stops a transfer in flight: the request ends as a connection error
    // "Request aborted" and the sink is told (a file sink may remove its file).
    void Abort();
    // Releases the transfer and, unless told otherwise, the sink.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

    [[nodiscard]] bool IsSent() const { return _sent; }
    [[nodiscard]] bool IsDone() const { return _result != HttpResult::InProgress; }
    [[nodiscard]] HttpResult Result() const { return _result; }
    // The HTTP status, 0 when no exchange happened.
    [[nodiscard]] long ResponseCode() const { return _responseCode; }
    // Empty on success.
    [[nodiscard]] const std::string& Error() const { return _error; }
    // Response headers of the final answer, names as received; repeated
    // names are joined with ", ".
    [[nodiscard]] const std::map<std::string, std::string>& ResponseHeaders() const { return _responseHeaders; }
    [[nodiscard]] std::string GetResponseHeader(std::string_view name) const;

    [[nodiscard]] const std::string& Url() const { return _url; }
    [[nodiscard]] HttpMethod Method() const { return _method; }
    [[nodiscard]] std::uint64_t DownloadedBytes() const { return _downloaded; }
    [[nodiscard]] float DownloadProgress() const;
    [[nodiscard]] float UploadProgress() const;

private:
    friend class HttpClient;
    HttpRequest(std::shared_ptr<HttpClientState> state, HttpMethod method, std::string url);

    void Finish(int curlCode);
    // Sets the outcome; `completed`: the sink was told the body is complete.
    void Conclude(int curlCode, bool completed);
    void StopSettling();
    void Release();
    void Detach();
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    // At the end of an answer's headers: false (the transfer stops) for a
    // redirect that may not be followed.
    bool CheckRedirect();
    static int OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                          std::int64_t ulNow);

    std::shared_ptr<HttpClientState> _state;
    HttpMethod _method;
    std::string _url;
    HttpHeaderList _headers;
    std::vector<std::uint8_t> _upload;
    int _timeoutSeconds = 0;
    std::shared_ptr<DownloadHandler> _handler;
    bool _disposeHandler = true;

    void* _easy = nullptr;
    void* _curlHeaders = nullptr;
    char _errorBuffer[256] = {};
    bool _attached = false;
    bool _sent = false;
    bool _disposed = false;
    bool _sinkFailed = false;
    bool _lengthOffered = false;  // the declared length went to the sink
    int _settleCode = 0;          // the transfer's outcome while the sink settles
    HttpResult _result = HttpResult::InProgress;
    long _responseCode = 0;
    std::string _error;
    std::string _statusLine;
    std::string _redirectRefused;  // why a redirect was not followed
    std::map<std::string, std::string> _responseHeaders;
    std::uint64_t _downloaded = 0;
    std::int64_t _dlTotal = 0;
    std::int64_t _ulNow = 0;
    std::int64_t _ulTotal = 0;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] std::shared_ptr<HttpRequest> Create(HttpMethod method, std::string url);

    // Advances every transfer without blocking and marks finished ones done.
    void Poll();
    // Waits up to timeoutMs for network activity, then polls. For tools and
    // tests that run without a frame loop.
    void Wait(int timeoutMs);
    [[nodiscard]] int ActiveTransfers() const;

private:
    std::shared_ptr<HttpClientState> _state;
};

}  // namespace Engine
