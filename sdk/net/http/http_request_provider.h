/*
 * Declares the request interface and the provider that implements it on a frame host. The verbs
 * differ in what they let the caller set, and the provider funnels them into one private Request
 * method. Two maps keyed by request id hold its running state: one for the requests with their
 * polling routines, one for the watchdogs. Three protected virtual methods let a derived class
 * change how headers are written and how bodies and error headers are read.
 */
#pragma once
// The plain HTTP service: each call starts its request at once and ends with
// exactly one callback (none after Abort). No queue, retries or common
// headers. Optional gzip of request bodies, inflation of gzip-encoded
// responses, and two frame-time watchdogs: one for the first byte, one for a
// stalled download. Everything runs on the main thread, frame by frame on the
// host; when the host is gone every new request fails at once.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/net_frame_host.h"
#include "sdk/net/http/header_validator.h"
#include "sdk/net/http/web_request_response.h"

namespace Quillfern::Backend {

using Bytes = std::vector<std::uint8_t>;

// Lets callers start and abort requests without depending on the provider class. The default
// arguments are taken from the static type of the object, so an implementation should repeat them
// unchanged.
class IWebRequestProvider {
public:
    virtual ~IWebRequestProvider() = default;

    // timeOut: the HTTP client's own limit in whole seconds (0: none). The
    // watchdog times are seconds of frame time. Each returns the handle, or
    // nullptr when the request failed before starting (the callback has then
    // already run).
    virtual WebRequestPtr Get(const std::string& url, int timeOut, WebRequestCallback callback,
                              std::optional<float> firstByteTime = {}, std::optional<float> stallTime = {}) = 0;
    // With abortOnIncorrectHeader true, one invalid header fails the whole request; with false,
    // invalid pairs are left out and the rest is sent.
    virtual WebRequestPtr Head(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                               WebRequestCallback callback, std::optional<float> firstByteTime = {},
                               std::optional<float> stallTime = {}, bool abortOnIncorrectHeader = true) = 0;
    virtual WebRequestPtr Head(const std::string& url, int timeOut, WebRequestCallback callback,
                               std::optional<float> firstByteTime = {}, std::optional<float> stallTime = {}) = 0;
    virtual WebRequestPtr Get(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                              WebRequestCallback callback, std::optional<float> firstByteTime = {},
                              std::optional<float> stallTime = {}, bool abortOnIncorrectHeader = true) = 0;
    virtual WebRequestPtr Delete(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                                 WebRequestCallback callback, bool abortOnIncorrectHeader = true) = 0;
    virtual WebRequestPtr Delete(const std::string& url, int timeOut, WebRequestCallback callback) = 0;
    // Without data the request goes out with no body. This form uses the provider's own gzip
    // setting.
    virtual WebRequestPtr Post(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                               std::optional<Bytes> data, WebRequestCallback callback,
                               bool abortOnIncorrectHeader = true) = 0;
    // useGzipCompression replaces the provider's setting for this one call.
    virtual WebRequestPtr Post(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                               std::optional<Bytes> data, bool useGzipCompression, WebRequestCallback callback,
                               bool abortOnIncorrectHeader = true) = 0;
    virtual WebRequestPtr Put(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                              std::optional<Bytes> data, WebRequestCallback callback,
                              bool abortOnIncorrectHeader = true) = 0;
    virtual WebRequestPtr Put(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                              std::optional<Bytes> data, bool useGzipCompression, WebRequestCallback callback,
                              bool abortOnIncorrectHeader = true) = 0;
    // Ends a running request without its callback. Ids that are not active are ignored.
    virtual void Abort(std::int64_t id) = 0;
    virtual void AbortAll() = 0;
};

// Owns its running requests but not the host, which it holds weakly. Its routines refer back to
// this object, so it must outlive them; the destructor aborts what is still running.
class HttpRequestProvider : public IWebRequestProvider {
public:
    enum class RequestType { Get = 0, Post = 1, Put = 2, Delete = 3, Head = 4 };

    // Compared with the error text of a finished request to recognise the HTTP client's own
    // timeout, so it must match that text exactly.
    static constexpr const char* RequestTimeoutError = "Request timeout";
    // The next two come with a nullptr result: the request was refused before it was created.
    static constexpr const char* IncorrectHeadersError = "Incorrect Headers";
    static constexpr const char* MissingHostError = "Request host component is missing";
    // Reported when the stall watchdog expires, that is, when data stopped arriving for a whole
    // window.
    static constexpr const char* ClientTimeoutError = "Client connection timeout";
    // Reported when the first-byte watchdog expires without any data.
    static constexpr const char* ServerTimeoutError = "Server connection timeout";
    // Largest response body kept in memory.
    static constexpr std::size_t MaxBodyBytes = 64u * 1024u * 1024u;

    // useGzipCompression is the default for Post and Put calls that do not pass their own flag. An
    // expired host is accepted here; requests then fail one by one through their callbacks.
    explicit HttpRequestProvider(std::weak_ptr<::Engine::NetFrameHost> host, bool useGzipCompression = false);

    // A header list for logs: one line per pair, "|key : value| " (a missing
    // value shows as nothing), or "null" for no list.
    [[nodiscard]] static std::string HeadersToString(const std::optional<WebHeaders>& headers);
    ~HttpRequestProvider() override;

    WebRequestPtr Get(const std::string& url, int timeOut, WebRequestCallback callback,
                      std::optional<float> firstByteTime = {}, std::optional<float> stallTime = {}) override;
    WebRequestPtr Head(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                       WebRequestCallback callback, std::optional<float> firstByteTime = {},
                       std::optional<float> stallTime = {}, bool abortOnIncorrectHeader = true) override;
    WebRequestPtr Head(const std::string& url, int timeOut, WebRequestCallback callback,
                       std::optional<float> firstByteTime = {}, std::optional<float> stallTime = {}) override;
    WebRequestPtr Get(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                      WebRequestCallback callback, std::optional<float> firstByteTime = {},
                      std::optional<float> stallTime = {}, bool abortOnIncorrectHeader = true) override;
    WebRequestPtr Delete(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                         WebRequestCallback callback, bool abortOnIncorrectHeader = true) override;
    WebRequestPtr Delete(const std::string& url, int timeOut, WebRequestCallback callback) override;
    WebRequestPtr Post(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                       std::optional<Bytes> data, WebRequestCallback callback,
                       bool abortOnIncorrectHeader = true) override;
    WebRequestPtr Post(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                       std::optional<Bytes> data, bool useGzipCompression, WebRequestCallback callback,
                       bool abortOnIncorrectHeader = true) override;
    WebRequestPtr Put(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                      std::optional<Bytes> data, WebRequestCallback callback,
                      bool abortOnIncorrectHeader = true) override;
    WebRequestPtr Put(const std::string& url, int timeOut, const std::optional<WebHeaders>& headers,
                      std::optional<Bytes> data, bool useGzipCompression, WebRequestCallback callback,
                      bool abortOnIncorrectHeader = true) override;
    void Abort(std::int64_t id) override;
    void AbortAll() override;

    // Where invalid headers are reported ("Invalid header. key: ..."); stderr by default.
    void SetExceptionLog(HeaderValidatorInternal::ExceptionLog log) { _log = std::move(log); }
    // A request stops counting before its callback runs, so inside the callback it is no longer
    // included.
    [[nodiscard]] std::size_t ActiveRequests() const { return _active.size(); }

protected:
    // Gives the body for the response, for successes and failures alike, but not for watchdog
    // timeouts. nullopt means the request had no download handler; an empty array means it had one
    // that received nothing.
    virtual std::optional<Bytes> HandleRequest(bool isSuccess, const std::string& url,
                                               const ::Engine::HttpRequest& request, std::int64_t id);
    // Gives the headers of a failed response. Successful ones carry the request's headers
    // directly, without the added "responseCode".
    virtual ResponseHeaders HandleRequestError(const std::string& url, const ::Engine::HttpRequest& request,
                                               std::int64_t id);
    // Called with the validated list before the gzip headers are set and before the request is
    // sent.
    virtual void SetHeaders(::Engine::HttpRequest& request, const std::optional<WebHeaders>& headers);

private:
    // All that is needed to finish or abort one request. It is moved out of _active as a whole, so
    // from then on the local owner alone decides when the request is released.
    struct Entry {
        std::shared_ptr<::Engine::HttpRequest> request;
        WebRequestPtr handle;
        // May be empty; it is tested before each call.
        WebRequestCallback callback;
        // Kept to be passed on to HandleRequest and HandleRequestError.
        std::string url;
        ::Engine::NetFrameHost::RoutineId routine = 0;
    };
    // Which side a watchdog blames: Client for a stalled download, Server for a missing first
    // byte, No when the request ended by itself.
    enum class TimedOut { No, Client, Server };

    // The one place where requests are created. The watchdog times take effect for Get and Head
    // only, and gzip for Post and Put only.
    WebRequestPtr Request(RequestType type, const std::string& url, int timeOut,
                          const std::optional<WebHeaders>& headers, std::optional<Bytes> data, bool useGzipCompression,
                          const WebRequestCallback& callback, std::optional<float> firstByteTime,
                          std::optional<float> stallTime, bool abortOnIncorrectHeader);
    // Returns an id greater than the one before, even if the clock has not moved.
    std::int64_t NextId();
    // Waits for the first downloaded byte, then hands over to the stall watchdog if stallTime is
    // positive.
    void StartFirstByteWatchdog(std::int64_t id, float firstByteTime, std::optional<float> stallTime);
    // Does nothing if the host is gone or the id is not active.
    void StartStallWatchdog(std::int64_t id, float stallTime);
    void StopWatchdog(std::int64_t id);
    // Does nothing for an id that is no longer active, so a request cannot be reported twice.
    void HandleRequestFinished(std::int64_t id, TimedOut timedOut);

    // Weak, so the provider does not keep the host alive; it is locked afresh for each use.
    std::weak_ptr<::Engine::NetFrameHost> _host;
    // An id is present from just before the request is sent until it finishes, times out or is
    // aborted. The routines look it up each frame to learn whether to go on.
    std::map<std::int64_t, Entry> _active;
    // At most one watchdog per request id, either first-byte or stall. A watchdog removes its own
    // id before it reports a timeout.
    std::map<std::int64_t, ::Engine::NetFrameHost::RoutineId> _watchdogs;
    bool _useGzipCompression;
    // The highest id handed out so far; NextId goes one above it when the clock does not give a
    // larger value.
    std::int64_t _lastId = 0;
    // May be set to an empty function, which turns reporting off: it is tested before use.
    HeaderValidatorInternal::ExceptionLog _log;
};

}  // namespace Quillfern::Backend
