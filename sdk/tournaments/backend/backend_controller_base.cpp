/*
 * Sends GET and POST requests to one endpoint and turns the headers of each answer into time
 * events. The link is fetched once in the constructor, and both send paths check it together with
 * the provider before they build anything. Answers arrive later through lambdas that hold a raw
 * pointer to the controller, guarded by a weak reference to its alive flag. A POST raises its
 * events first and then calls the caller back.
 */
#include "sdk/tournaments/backend/backend_controller_base.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/core/q_time.h"
#include "sdk/tournaments/backend/app_info_provider.h"
#include "sdk/tournaments/data/tournaments_serializer_facade.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"

namespace Quillfern::Tournaments {

namespace {

// Copies the map into the list of pairs that the HTTP provider takes.
Backend::WebHeaders ToWebHeaders(const HeadersMap& headers) {
    Backend::WebHeaders out;
    for (const auto& [key, value] : headers) out.emplace_back(key, value);
    return out;
}

}  // namespace

BackendControllerBase::BackendControllerBase(std::string endPoint, const AppInfoProvider& appInfo,
                                             std::shared_ptr<const TournamentsInitializationData> data)
    : _endPoint(std::move(endPoint)), _appInfo(appInfo), _data(std::move(data)) {
    // Checked before the link lookup, so an empty endpoint throws even when no link is configured.
    if (_endPoint.empty()) throw Core::ArgumentException("[tournaments] [Backend] Invalid endpoint: " + _endPoint);
    _link = Backend::ServerSettings::GetLinkObject(std::string(Constants::ModuleName));
}

// Needs a non-null link; both callers test it first. The link and endpoint are joined as they are,
// with no separator added.
std::string BackendControllerBase::Url() const {
    return _link->GetLink() + _endPoint;
}

std::int64_t BackendControllerBase::RequestGet(const HeadersInfo& info) {
    if (!_link || !_data || !_data->RequestsProvider) return 0;
    const RequestHeadersBuilder builder(info, _appInfo);
    auto handle = _data->RequestsProvider->Get(
        Url(), _link->GetTimeout(), ToWebHeaders(builder.BuildHeaders()),
        [this, alive = std::weak_ptr<bool>(_alive)](const Backend::WebRequestResponse& response) {
            // The flag dies with the controller, so an expired reference means that this pointer
            // must not be used. The capture has to be weak: a shared one would keep the flag alive
            // and the test would never fire.
            if (alive.expired()) return;
            RaiseTimeStamp(response.Headers);
        },
        std::nullopt, std::nullopt, true);
    return handle ? handle->Id() : 0;
}

std::int64_t BackendControllerBase::Request(const HeadersInfo& info, const TournamentsRequestData& request,
                                            ResponseCallback callback) {
    Body body;
    Serializer::SerializerError error;
    // The error text is dropped here; the caller only sees 0.
    if (!TournamentsSerializerFacade::TrySerialize(request, body, error)) return 0;
    return Request(RequestHeadersBuilder(info, _appInfo), std::move(body), std::move(callback));
}

std::int64_t BackendControllerBase::Request(const RequestHeadersBuilder& headers, Body body,
                                            ResponseCallback callback) {
    if (!_link || !_data || !_data->RequestsProvider) return 0;
    auto handle = _data->RequestsProvider->Post(
        Url(), _link->GetTimeout(), ToWebHeaders(headers.BuildHeaders()), std::move(body),
        [this, alive = std::weak_ptr<bool>(_alive),
         callback = std::move(callback)](const Backend::WebRequestResponse& response) {
            // Only the events need the controller, so only they are skipped once it is gone.
            if (!alive.expired()) {
                RaiseTimeStamp(response.Headers);
                RaiseNextUpdate(response.Headers);
            }
            // Runs even after the controller's end, which works because DeserializeResponse is
            // static and touches no member. Failed responses come this way too, with success
            // false.
            if (callback) callback(response.Success, DeserializeResponse(&response), response.Headers);
        },
        true);
    return handle ? handle->Id() : 0;
}

void BackendControllerBase::Abort(std::int64_t requestId) {
    if (_data && _data->RequestsProvider) _data->RequestsProvider->Abort(requestId);
}

std::optional<BackendControllerBase::Body> BackendControllerBase::DeserializeResponse(
    const Backend::WebRequestResponse* response) {
    return response ? response->Bytes : std::nullopt;
}

void BackendControllerBase::RaiseTimeStamp(const std::optional<HeadersMap>& headers) const {
    std::int64_t time = 0;
    // The second header is read only if the first is missing or is not a number: with "12ab" in
    // the first and 1800000200 in the second, 1800000200 is raised. With neither, no event is
    // raised.
    if (RequestHeadersBuilder::RetrieveLongHeader(headers, std::string(Constants::TimeHeader), time) ||
        RequestHeadersBuilder::RetrieveLongHeader(headers, std::string(Constants::TimestampTimeHeader), time)) {
        OnTimeStampReceived.Raise(time);
    }
}

void BackendControllerBase::RaiseNextUpdate(const std::optional<HeadersMap>& headers) const {
    std::int64_t next = 0;
    if (!RequestHeadersBuilder::RetrieveLongHeader(headers, std::string(Constants::NextUpdateTimeHeader), next)) {
        // A negative setting counts as 0 hours, which makes the next update due now. With 6 hours
        // and a clock at 1800000000 s the result is 1800000000 + 21600 = 1800021600.
        const std::int64_t hours = std::max(0, _appInfo.NextUpdateDefaultValueInHours());
        next = Core::QTime::UtcNow().ToUnixMilliseconds() / 1000 + hours * 3600;
    }
    OnNextUpdateTimeStampReceived.Raise(next);
}

}  // namespace Quillfern::Tournaments
