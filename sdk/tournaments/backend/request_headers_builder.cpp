/*
 * Turns one request's state and the app's details into a header map, and reads values back out of
 * an answer's headers. Values on the way out go through TryAddItem, which drops empty ones, so the
 * builder needs few checks of its own. Both readers reset their output before they test anything:
 * after a false return the caller holds "" or 0, not an earlier value.
 */
#include "sdk/tournaments/backend/request_headers_builder.h"

#include <charconv>

#include "sdk/net/http/response_headers.h"
#include "sdk/tournaments/backend/app_info_provider.h"

namespace Quillfern::Tournaments {

std::string_view RequestReasonName(RequestReason reason) {
    switch (reason) {
        case RequestReason::empty:
            return "empty";
        case RequestReason::click:
            return "click";
        case RequestReason::game:
            return "game";
        case RequestReason::upgrade:
            return "upgrade";
        case RequestReason::relogin:
            return "relogin";
        case RequestReason::session:
            return "session";
    }
    // Reached by a number cast to the enum that matches no enumerator. TryAddItem then drops the
    // action header.
    return "";
}

HeadersMap RequestHeadersBuilder::BuildHeaders() const {
    HeadersMap headers;
    const std::string qaid = _appInfo.Qaid();
    const std::string version = _appInfo.AppVersion();
    TryAddItem("X-Quill-Quid", _info.authToken, headers);
    TryAddItem("X-Quill-Qaid", qaid, headers);
    TryAddItem("X-Quill-Version", version, headers);
    // The slash keeps this value non-empty, so the header is sent even when id and version are
    // both empty.
    TryAddItem("user-agent", qaid + "/" + version, headers);
    TryAddItem("connection", "keep-alive", headers);
    TryAddItem("keep-alive", "timeout=600, max=1000", headers);
    TryAddItem("X-Quill-Ab", CreateAbGroupsData(), headers);
    TryAddItem("X-Quill-State", _info.lastState, headers);
    // Needed because this value has the non-empty name "empty", which TryAddItem would store.
    if (_info.reason != RequestReason::empty) {
        TryAddItem("X-Quill-Action", std::string(RequestReasonName(_info.reason)), headers);
    }
    TryAddItem("X-Quill-Tournament", _info.tournamentId, headers);
    if (_info.lastErrorCode > 0) {
        std::string error = std::to_string(_info.lastErrorCode);
        // Status 503 with the message "Service Unavailable" gives "503,Service Unavailable";
        // without a message it is "503".
        if (!_info.lastErrorMessage.empty()) error += "," + _info.lastErrorMessage;
        TryAddItem("X-Quill-Last-Error", error, headers);
    }
    return headers;
}

std::string RequestHeadersBuilder::CreateAbGroupsData() const {
    std::string joined;
    for (const auto& group : _appInfo.ActualGroups()) {
        if (!joined.empty()) joined += ",";
        joined += group;
    }
    return joined;
}

void RequestHeadersBuilder::TryAddItem(const std::string& key, const std::string& value, HeadersMap& headers) {
    // Assignment through the index replaces an earlier value under the same key.
    if (!value.empty()) headers[key] = value;
}

bool RequestHeadersBuilder::RetrieveStringHeader(const std::optional<HeadersMap>& headers, const std::string& key,
                                                 std::string& value) {
    value.clear();
    if (!headers) return false;
    const std::string* found = Quillfern::Backend::FindHeader(*headers, key);
    // A header that is present but empty counts as missing.
    if (found == nullptr || found->empty()) return false;
    value = *found;
    return true;
}

bool RequestHeadersBuilder::RetrieveLongHeader(const std::optional<HeadersMap>& headers, const std::string& key,
                                               std::int64_t& value) {
    value = 0;
    std::string text;
    if (!RetrieveStringHeader(headers, key, text)) return false;
    std::int64_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, parsed);
    // Parsing stops at the first character that does not fit, so "12x" yields 12 with at short of
    // the end and is refused. A leading space or plus sign and a number beyond 64 bits fail
    // through error. The local variable keeps such partial results from the caller.
    if (error != std::errc() || at != end) return false;
    value = parsed;
    return true;
}

}  // namespace Quillfern::Tournaments
