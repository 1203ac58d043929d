/*
 * Builds the headers and ids for requests to an awards service. Both ids are read from the app
 * controller on every call, so a changed id shows in the next request.
 */
#include "sdk/awards/core/backend/awards_requests.h"

#include "sdk/awards/core/settings/awards_constants.h"

namespace Quillfern::Awards::AwardsSystem {

Network::QNetworkHeadersMap AwardsRequests::GetHeaders(const std::string& etag) const {
    const auto [qaid, quid] = GetIds();
    Network::QNetworkHeadersMap headers = {
        {"Content-Type", ContentType},
        {Constants::QaidHeader, qaid},
        {Constants::QuidHeader, quid},
        {Constants::UserAgentHeader, qaid + "/" + _appVersion},
    };
    // Without an ETag the request is unconditional and cannot be answered with "not modified".
    if (!etag.empty()) headers.emplace_back(Constants::IfNoneMatchHeader, etag);
    return headers;
}

std::pair<std::string, std::string> AwardsRequests::GetIds() const {
    return {_appController.Qaid(), _appController.Quid()};
}

}  // namespace Quillfern::Awards::AwardsSystem
