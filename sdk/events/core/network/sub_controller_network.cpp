/*
 * Turns the event framework's three requests, for the master configuration, the CDN list and a
 * package file, into models for the shared network queue. Initialize must come first: until then
 * _queue is null and every request returns without calling back. Outcomes travel from the queue's
 * success and failure handlers to the caller's callback. Only the configuration request keeps its
 * id here, so that a new one can replace it; a package's id goes to the caller, who uses it to
 * abort or to force the last attempt.
 */
#include "sdk/events/core/network/sub_controller_network.h"

#include <utility>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/config/i_quill_ab_controller.h"

namespace Quillfern::Events::Core {

namespace {

using Network::QNetworkRequestFailedReason;
using Network::QNetworkRequestFailedResult;
using Network::QNetworkRequestSucceedResult;

// The separator goes in only once there is text before it: "7" and "8" with "," give "7,8", and no
// items give an empty text.
template <class Items>
std::string Join(const Items& items, const char* separator) {
    std::string out;
    for (const auto& item : items) {
        if (!out.empty()) out += separator;
        out += item;
    }
    return out;
}

OptionalText ReasonName(QNetworkRequestFailedReason reason) {
    return std::string(Network::QNetworkRequestFailedReasonName(reason));
}

}  // namespace

// Keeps the function, not a list, so types registered later are seen by the next request.
SubControllerNetwork::SubControllerNetwork(RegisteredEventTypes eventTypes, std::string appVersion)
    : _eventTypes(std::move(eventTypes)), _appVersion(std::move(appVersion)) {}

// Stores plain pointers and owns nothing: all five objects must outlive the requests made here.
// _queue is also the sign that this method has run.
void SubControllerNetwork::Initialize(Network::QNetwork& queue, const EventCoreSettingsNetworkScriptable& settings,
                                      Native::IQuillAppController& app, Native::IQuillAbController& ab,
                                      IEventsAdapterBannerType& bannerType) {
    _queue = &queue;
    _settings = &settings;
    _app = &app;
    _ab = &ab;
    _bannerType = &bannerType;
}

// The type list is fetched anew on each call and keeps registration order. An unset function
// counts as no types.
std::vector<IEventTypeController*> SubControllerNetwork::EnabledTypes() const {
    std::vector<IEventTypeController*> enabled;
    if (!_eventTypes) return enabled;
    for (auto* type : _eventTypes()) {
        if (type != nullptr && type->IsEnabled()) enabled.push_back(type);
    }
    return enabled;
}

// Reads _app, _ab and _bannerType without a null check, so it may run only after Initialize.
Network::QNetworkHeadersMap SubControllerNetwork::ConfigHeaders(const std::vector<IEventTypeController*>& types) const {
    // The install id is empty until the native side has issued it.
    std::optional<std::string> qaid = _app->Qaid();
    if (qaid->empty()) qaid.reset();
    const std::string& version = _appVersion;
    Network::QNetworkHeadersMap headers;
    // A missing id leaves its headers without a value: the queue then fails
    // the request with InvalidHeaders.
    headers.emplace_back("user-agent", qaid ? std::optional(*qaid + "/" + version) : std::nullopt);
    headers.emplace_back("X-Quill-QAID", qaid);
    headers.emplace_back("X-Quill-Version", version);
    headers.emplace_back("X-Quill-Module-Version", std::string(EventsCoreAnalytics::ModuleVersion));
    // Sent even when there are no groups, then with an empty value; the cached ids and the banner
    // type are left out instead when empty.
    headers.emplace_back("X-Quill-AB", Join(_ab->ActualGroups(), ","));

    std::vector<std::string> cached;
    std::vector<std::string> submodules;
    for (auto* type : types) {
        // The ids of all types go into one list without their type: 7 and 8 from one type and 3
        // from the next become "7,8,3".
        for (const std::uint32_t id : type->GetCachedEvents()) cached.push_back(std::to_string(id));
        // Each type adds one name=version pair, joined below as in "a=1;b=2".
        submodules.push_back(type->EventTypeName() + "=" + type->Version());
    }
    if (!cached.empty()) headers.emplace_back("X-Quill-Cached", Join(cached, ","));
    const std::optional<std::string> bannerType = _bannerType->GetBannerType();
    if (bannerType && !bannerType->empty()) headers.emplace_back("X-Quill-Banner-Type", *bannerType);
    headers.emplace_back("X-Quill-Submodule-Version", Join(submodules, ";"));
    return headers;
}

// Common settings of the two requests whose answer is kept in memory; package downloads set up
// their own model.
Network::QNetworkRequestModel SubControllerNetwork::BufferModel(const std::string& url) const {
    Network::QNetworkRequestModel model(url);
    model.DownloadHandlerProvider = Network::QNetworkDownloadHandlerProviders::BufferHandlerProvider();
    model.Priority = 0;
    model.TimeOutSeconds = static_cast<float>(_settings->TimeoutConfig());
    model.InternetCheck = true;
    // The body is read here and the buffer disposed afterwards.
    model.DisposeDownloadHandlerAfterSuccess = false;
    model.DisposeDownloadHandlerAfterFailByProtocol = true;
    return model;
}

// Returns without calling back when there is no queue or no enabled type, so a caller must not
// count on an answer. Both checks come before the abort, so such a call leaves a running request
// alone.
void SubControllerNetwork::RequestMasterConfig(MaterConfigRequestCallbackDelegate callback) {
    if (_queue == nullptr) return;
    const auto types = EnabledTypes();
    if (types.empty()) return;
    Network::QNetworkRequestModel model = BufferModel(_settings->ConfigUrl());
    model.Headers = ConfigHeaders(types);
    if (_configRequestId != 0) {
        // Only one configuration request is ever in flight.
        _queue->Abort(_configRequestId);
        _configRequestId = 0;
    }
    // Both handlers need the callback, which is moved once into shared storage instead of being
    // copied into each.
    auto shared = std::make_shared<MaterConfigRequestCallbackDelegate>(std::move(callback));
    // Set when the outcome arrives, which may happen inside Get.
    auto done = std::make_shared<bool>(false);
    // The two handlers here touch members through this, which is why they go through
    // _lifetime.Guard.
    model.OnSuccess = _lifetime.Guard([this, shared, done](const QNetworkRequestSucceedResult& result) {
        *done = true;
        std::vector<std::uint8_t> body;
        // A success without a handler still reports success, with an empty body. Otherwise the
        // data is taken before Dispose, since this model tells the queue not to dispose after a
        // success.
        if (result.DownloadHandler != nullptr) {
            body = result.DownloadHandler->Data();
            result.DownloadHandler->Dispose();
        }
        // Cleared before the callback runs, so a new request made from inside it does not try to
        // abort this finished one.
        _configRequestId = 0;
        if (*shared) (*shared)(true, body, std::nullopt, std::to_string(result.ResponseCode), result.Url);
    });
    model.OnFailed = _lifetime.Guard([this, shared, done](const QNetworkRequestFailedResult& result) {
        *done = true;
        _configRequestId = 0;
        if (*shared) (*shared)(false, {}, ReasonName(result.Reason), result.Message, result.Url);
    });
    const std::uint64_t id = _queue->Get(std::move(model));
    // If the outcome arrived inside Get, the handler has already cleared the id; storing it now
    // would make the next call abort a request that is over.
    _configRequestId = *done ? 0 : id;
}

// Keeps no id, so repeated calls run side by side. The handlers hold only the callback and no
// this, and need no guard. Unlike the configuration request, success passes no response code.
void SubControllerNetwork::RequestCdn(CdnRequestCallbackDelegate callback) {
    if (_queue == nullptr) return;
    Network::QNetworkRequestModel model = BufferModel(_settings->CdnUrl());
    auto shared = std::make_shared<CdnRequestCallbackDelegate>(std::move(callback));
    model.OnSuccess = [shared](const QNetworkRequestSucceedResult& result) {
        std::vector<std::uint8_t> body;
        if (result.DownloadHandler != nullptr) {
            body = result.DownloadHandler->Data();
            result.DownloadHandler->Dispose();
        }
        if (*shared) (*shared)(true, body, std::nullopt, std::nullopt, result.Url);
    };
    model.OnFailed = [shared](const QNetworkRequestFailedResult& result) {
        if (*shared) (*shared)(false, {}, ReasonName(result.Reason), result.Message, result.Url);
    };
    _queue->Get(std::move(model));
}

std::string SubControllerNetwork::JoinUrl(const std::string& base, const std::string& relative) {
    // The empty check must come first, since back() on an empty string is undefined. Both "a/"
    // with "b" and "a" with "b" give "a/b".
    if (!base.empty() && base.back() == '/') return base + relative;
    return base + "/" + relative;
}

// Returns the queue's id for ForceRunLastAttempt and Abort, or 0 when nothing was queued.
std::uint64_t SubControllerNetwork::RequestPackage(const std::string& packageUrl, const std::string& cdn,
                                                   const std::string& savePath, std::uint64_t sizeBytes,
                                                   PackageRequestCallbackDelegate onPackageReceived,
                                                   PackageRequestCallbackDelegate onAttemptFailed) {
    if (_queue == nullptr) return 0;
    Network::QNetworkRequestModel model(JoinUrl(cdn, packageUrl));
    model.DownloadHandlerProvider = Network::QNetworkDownloadHandlerProviders::FileHandlerProvider(savePath, sizeBytes);
    model.Priority = 0;
    model.TimeOutSeconds = static_cast<float>(_settings->TimeoutPackage());
    model.InternetCheck = true;
    // The data goes to savePath and nothing is read from the handler here, so the queue may
    // dispose it in both cases.
    model.DisposeDownloadHandlerAfterSuccess = true;
    model.DisposeDownloadHandlerAfterFailByProtocol = true;
    // Makes a failure handler around a copy of the given callback. Lack of internet keeps its own
    // reason so the caller can tell it apart; every other failure becomes Error, with the exact
    // name in the text.
    auto failure = [](const PackageRequestCallbackDelegate& callback) {
        return [callback](const QNetworkRequestFailedResult& result) {
            if (!callback) return;
            const PackageCallbackReason reason = result.Reason == QNetworkRequestFailedReason::NoInternet
                                                     ? PackageCallbackReason::NoInternet
                                                     : PackageCallbackReason::Error;
            callback(reason, ReasonName(result.Reason), result.Message, result.Url);
        };
    };
    // Must stay before OnSuccess is set: this copies onPackageReceived, which is moved away there.
    // In the other order a failure would reach an empty callback and go unreported.
    model.OnFailed = failure(onPackageReceived);
    model.OnFailedAttempt = failure(onAttemptFailed);
    model.OnSuccess = [callback = std::move(onPackageReceived)](const QNetworkRequestSucceedResult& result) {
        if (callback) callback(PackageCallbackReason::Success, std::nullopt, std::nullopt, result.Url);
    };
    return _queue->Get(std::move(model));
}

void SubControllerNetwork::ForceRunLastAttempt(std::uint64_t id) {
    if (_queue != nullptr) _queue->ForceRunLastAttempt(id);
}

void SubControllerNetwork::Abort(std::uint64_t id) {
    if (_queue != nullptr) _queue->Abort(id);
}

}  // namespace Quillfern::Events::Core
