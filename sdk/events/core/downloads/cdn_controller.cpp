/*
 * Fetches the CDN list through the network sub-controller and keeps it once an answer passes every
 * check. Callers ask through RequestCdn or a session change, then learn the outcome from the
 * received or failed notice and read the list with GetApi. An accepted list is final: later asks
 * return without sending or raising anything.
 */
#include "sdk/events/core/downloads/cdn_controller.h"

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/config/service_errors.h"

namespace Quillfern::Events::Core {

namespace {

constexpr const char* CdnObject = "cdn";

}  // namespace

void CdnController::Initialize(SubControllerNetwork& network) {
    _network = &network;
}

void CdnController::RequestCdn() {
    if (_isCdnCorrect || IsInFlight()) return;
    Send();
}

void CdnController::OnSessionChanged() {
    if (_isCdnCorrect || IsInFlight()) return;
    _isCdnRequested = false;
    _isCdnReceived = false;
    Send();
}

// The flags are set before the request goes out, so an answer delivered inside the call is not
// overwritten afterwards.
void CdnController::Send() {
    _isCdnRequested = true;
    _isCdnReceived = false;
    if (_network == nullptr) return;
    _network->RequestCdn(
        _lifetime.Guard([this](bool success, const std::vector<std::uint8_t>& bytes, const OptionalText& reason,
                               const OptionalText& message,
                               const std::string& url) { OnCdnReceived(success, bytes, reason, message, url); }));
}

// The pointer refers into _content and is null until a list is accepted, so callers must not keep
// it beyond this controller.
const std::vector<std::string>* CdnController::GetApi() const {
    if (!_isCdnCorrect || !_content || !_content->Api) return nullptr;
    return &*_content->Api;
}

// The checks run from transport to decoding to the service's own status to content. Each failure
// is reported to analytics first and then ends in one Fail, with _content untouched.
void CdnController::OnCdnReceived(bool success, const std::vector<std::uint8_t>& bytes, const OptionalText& reason,
                                  const OptionalText& message, const std::string& url) {
    _isCdnReceived = true;
    if (!success) {
        EventsCoreAnalytics::DownloadError(CdnObject, reason, message, url);
        Fail();
        return;
    }
    std::optional<CdnResponse> response;
    Serializer::SerializerError failure;
    if (!CdnResponseGeneratedContainer::DeserializeContainerSafe(bytes, response, failure) || !response) {
        EventsCoreAnalytics::GameHandledExceptionInternal(url, ExceptionReason::parse_error, CdnObject,
                                                          failure.Message);
        Fail();
        return;
    }
    if (!response->Success) {
        EventsCoreAnalytics::DownloadError(CdnObject, "Backend", ServiceErrorsMessage(response->Errors), url);
        Fail();
        return;
    }
    if (!response->Content || !response->Content->Api || response->Content->Api->empty()) {
        // Content is tested before Api is read through it. A successful answer with an empty Api
        // array gives "Content.Api is empty".
        const std::string what = !response->Content        ? "Content is null"
                                 : !response->Content->Api ? "Content.Api is null"
                                                           : "Content.Api is empty";
        EventsCoreAnalytics::GameHandledExceptionInternal(url, ExceptionReason::no_data, CdnObject, what);
        Fail();
        return;
    }
    // The list and the flag are stored before the notice, so a subscriber can call GetApi from its
    // handler.
    _content = std::move(response->Content);
    _isCdnCorrect = true;
    _cdnReceived.Raise();
}

void CdnController::Fail() {
    _isCdnCorrect = false;
    _cdnFailed.Raise();
}

}  // namespace Quillfern::Events::Core
