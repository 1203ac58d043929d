/*
 * Each public request call builds its headers, notes the start time and passes Send a completion
 * that knows how to read the answer. Send issues one GET, lists the request in the shared State
 * while it is pending, and takes it off again before the completion runs. The two service requests
 * then sort the answer in the same order: 304, failure, body that cannot be read, result; a
 * package file goes to its callback unsorted. Completions capture what they need by value and not
 * this object, so an answer that arrives late does not touch it. Initialize has to come first, and
 * Dispose empties the list.
 */
#include "sdk/liveops/core/backend/live_ops_sub_controller_backend_api.h"

#include <algorithm>
#include <exception>

#include "engine/net/network_reachability.h"
#include "engine/platform/screen.h"
#include "sdk/liveops/core/backend/live_ops_answers.h"
#include "sdk/liveops/core/settings/live_ops_constants.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

using Quillfern::Backend::WebHeaders;
using Quillfern::Backend::WebRequestPtr;
using Quillfern::Backend::WebRequestResponse;
using Quillfern::Core::ExceptionFallbackData;
using Quillfern::Core::ServerFallbackData;

namespace {

// The timeout is the same number that is passed to the provider: 30 gives "timeout=30, max=1000".
std::string KeepAlive(int timeout) {
    return "timeout=" + std::to_string(timeout) + ", max=1000";
}

// The answers both service requests treat alike: 304 (tested first) runs
// notModified, a failure reports a ServerFallbackData. True when handled.
template <typename NotModified>
bool NotModifiedOrFailed(const WebRequestResponse& response, const std::string& url, const Engine::DateTime& start,
                         const LiveOpsRequestError& onError, NotModified&& notModified) {
    // The code is compared before Success is looked at, so a 304 means "not modified" whichever
    // way the provider flags it.
    if (response.Code == static_cast<int>(ResponseCode::NotModified)) {
        notModified();
        return true;
    }
    // False sends the caller on to read the body; nothing has been reported at this point.
    if (response.Success) return false;
    if (onError) {
        auto error = std::make_shared<ServerFallbackData>();
        error->Url = url;
        error->Message = response.Error.value_or("");
        error->ServerCode = static_cast<std::int32_t>(response.Code);
        error->Time1s = LiveOpsTimeManager::GetTime1s(start);
        onError(error);
    }
    return true;
}

}  // namespace

// An answer made without a request carries null here, and a request that was not listed, or was
// already dropped by Dispose, is simply not found.
void LiveOpsSubControllerBackendApi::State::Remove(const WebRequestPtr& request) {
    if (!request) return;
    std::erase(inFlight, request);
}

// Aborts what is still pending. The handlers hold State weakly, so one that runs after this point
// skips the list and still calls its completion.
LiveOpsSubControllerBackendApi::~LiveOpsSubControllerBackendApi() {
    Dispose();
}

// Timeouts and providers are read at each request. Without a getter the app id header is "0",
// without an HTTP provider Send answers with an error, and without a JSON provider a good answer
// ends as an exception record.
void LiveOpsSubControllerBackendApi::Initialize(std::function<int()> appIdGet, int timeoutConfig, int timeoutContent,
                                                std::shared_ptr<Quillfern::Backend::IWebRequestProvider> provider,
                                                std::shared_ptr<Quillfern::Json::IJsonProvider> jsonProvider) {
    _appIdGet = std::move(appIdGet);
    _timeoutConfig = timeoutConfig;
    _timeoutContent = timeoutContent;
    _provider = std::move(provider);
    _jsonProvider = std::move(jsonProvider);
}

bool LiveOpsSubControllerBackendApi::IsInternetConnection() const {
    return Engine::NetworkReachability::Current() != Engine::Reachability::NotReachable;
}

std::shared_ptr<ServerFallbackData> LiveOpsSubControllerBackendApi::ServerError(const std::string& url,
                                                                                const std::string& message,
                                                                                std::int64_t code, int time1s) {
    auto error = std::make_shared<ServerFallbackData>();
    error->Url = url;
    error->Message = message;
    error->ServerCode = static_cast<std::int32_t>(code);
    error->Time1s = time1s;
    return error;
}

// Wraps the completion in a handler that does the bookkeeping first. The provider may answer
// inside Get, before the request pointer is back here, so the handler and this method share the
// Pending flag to tell the two orders apart.
void LiveOpsSubControllerBackendApi::Send(const std::string& url, int timeout, const WebHeaders& headers,
                                          Completion completion) {
    auto pending = std::make_shared<Pending>();
    std::weak_ptr<State> weakState = _state;
    auto handler = [pending, weakState, completion = std::move(completion)](const WebRequestResponse& response) {
        pending->addToList = false;
        // Off the list before the completion runs, so a callback that reads RequestsInFlight does
        // not count its own request, and one that calls Dispose does not abort it.
        if (auto state = weakState.lock()) state->Remove(response.Request);
        completion(response);
    };
    // The caller still gets exactly one answer, inside this call; the service requests turn it
    // into a ServerFallbackData like other failures.
    if (!_provider) {
        handler(WebRequestResponse(false, std::nullopt, std::nullopt, nullptr, false, false, -1,
                                   std::string("no HTTP provider")));
        return;
    }
    WebRequestPtr request = _provider->Get(url, timeout, headers, handler, std::nullopt, std::nullopt, true);
    // A request whose handler has already run must stay out: nothing would remove it later, and
    // the in-flight count would stay too high.
    if (request && pending->addToList) _state->inFlight.push_back(std::move(request));
}

void LiveOpsSubControllerBackendApi::RequestConfig(const std::string& url, const std::string& configHash,
                                                   const std::string& appVersion, LiveOpsRequestError onError,
                                                   LiveOpsConfigRequestResult onComplete) {
    WebHeaders headers{
        {HeaderAppId, std::to_string(_appIdGet ? _appIdGet() : 0)},
        {HeaderVersion, appVersion},
        {HeaderModuleVersion, std::string(LiveOpsConstants::Version)},
        {HeaderScreenResolution,
         std::to_string(Engine::Screen::Width()) + "x" + std::to_string(Engine::Screen::Height())},
    };
    if (configHash.empty()) headers.emplace_back(HeaderEtag, std::string(EtagNew));
    const auto start = LiveOpsTimeManager::Now();
    // The lambda shares ownership of the JSON provider, so the body can be parsed even if this
    // object is gone by then.
    auto json = _jsonProvider;
    Send(url, _timeoutConfig, headers,
         [url, configHash, start, json, onError = std::move(onError),
          onComplete = std::move(onComplete)](const WebRequestResponse& response) {
             if (NotModifiedOrFailed(response, url, start, onError, [&] {
                     if (onComplete) onComplete(nullptr, configHash);
                 })) {
                 return;
             }
             // A JSON null body leaves this empty. onComplete then gets a null pointer, as for a
             // 304, but with the answer's own etag instead of the hash passed in.
             std::optional<LiveOpsConfig> config;
             std::string hash;
             try {
                 // Thrown inside the guard so that a missing provider takes the same path as a
                 // parse error: one ExceptionFallbackData through onError.
                 if (!json) throw std::runtime_error("no JSON provider");
                 config = LiveOpsAnswers::ParseConfig(response.GetText(), *json);
                 hash = response.GetHeader(HeaderEtag);
             } catch (...) {
                 if (onError) onError(std::make_shared<ExceptionFallbackData>(std::current_exception()));
                 return;
             }
             // Outside the guard: the caller's own exception is not an error record.
             if (onComplete) onComplete(config ? &*config : nullptr, hash);
         });
}

void LiveOpsSubControllerBackendApi::RequestCdn(const std::string& url, const std::string& previousHash,
                                                LiveOpsRequestError onError, LiveOpsCdnRequestResult onComplete) {
    WebHeaders headers{{HeaderKeepAlive, KeepAlive(_timeoutConfig)}};
    if (previousHash.empty()) headers.emplace_back(HeaderEtag, std::string(EtagNew));
    const auto start = LiveOpsTimeManager::Now();
    auto json = _jsonProvider;
    Send(url, _timeoutConfig, headers,
         [url, previousHash, start, json, onError = std::move(onError),
          onComplete = std::move(onComplete)](const WebRequestResponse& response) {
             if (NotModifiedOrFailed(response, url, start, onError, [&] {
                     if (onComplete) onComplete(nullptr, previousHash);
                 })) {
                 return;
             }
             // Three outcomes leave the guard below: an exception, reported at once; no bases,
             // with the reason in message; or a list, which may be empty and still counts as
             // success.
             std::optional<std::vector<std::string>> bases;
             std::string hash;
             std::string message;
             try {
                 if (!json) throw std::runtime_error("no JSON provider");
                 const std::string text = response.GetText();
                 hash = response.GetHeader(HeaderEtag);
                 bases = LiveOpsAnswers::CdnBases(LiveOpsAnswers::ParseCdn(text, *json), message);
             } catch (...) {
                 if (onError) onError(std::make_shared<ExceptionFallbackData>(std::current_exception()));
                 return;
             }
             // The body was readable but holds no bases. With "errors":["down","later"] the record
             // has code 1001, the message "down", a line feed, "later", and an empty Url.
             if (!bases) {
                 if (onError) {
                     onError(ServerError("", message, static_cast<int>(ResponseCode::WrongResponseData),
                                         LiveOpsTimeManager::GetTime1s(start)));
                 }
                 return;
             }
             // The pointer refers to a local list and ends with this call, so the receiver has to
             // copy what it keeps. The same holds for the config above.
             if (onComplete) onComplete(&*bases, hash);
         });
}

// No sorting into results and errors here: a 304 or a failure reaches the callback too, which has
// to check the answer itself. An empty callback is allowed.
void LiveOpsSubControllerBackendApi::RequestResource(const std::string& url,
                                                     Quillfern::Backend::WebRequestCallback callback) {
    Send(url, _timeoutContent, {{HeaderKeepAlive, KeepAlive(_timeoutContent)}},
         [callback = std::move(callback)](const WebRequestResponse& response) {
             if (callback) callback(response);
         });
}

void LiveOpsSubControllerBackendApi::Dispose() {
    // The list is moved out first, so a handler that runs during Abort changes the member and not
    // the vector being looped over.
    auto requests = std::move(_state->inFlight);
    // A moved-from vector has no guaranteed content; clearing it makes the count surely zero.
    _state->inFlight.clear();
    if (!_provider) return;
    for (const auto& request : requests) {
        if (request) _provider->Abort(request->Id());
    }
}

}  // namespace LiveOps
