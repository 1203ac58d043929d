#pragma once
// RequestHeadersBuilder: the headers of one request of the tournament
// service, and the readers of its answer's headers. Made fresh per request.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/tournaments/backend/headers_info.h"

namespace Quillfern::Tournaments {

class AppInfoProvider;

using HeadersMap = std::map<std::string, std::string>;

class RequestHeadersBuilder {
public:
    RequestHeadersBuilder(HeadersInfo info, const AppInfoProvider& appInfo)
        : _info(std::move(info)), _appInfo(appInfo) {}

    // Ids, version, user agent, keep-alive, A/B groups, state, action,
    // tournament and the last error; a header with an empty value is left out.
    [[nodiscard]] HeadersMap BuildHeaders() const;
    // The groups joined with ","; "" when there are none.
    [[nodiscard]] std::string CreateAbGroupsData() const;

    // Stores the value unless it is empty.
    static void TryAddItem(const std::string& key, const std::string& value, HeadersMap& headers);
    // True and the value when the headers hold a non-empty value under key (in any letter case).
    static bool RetrieveStringHeader(const std::optional<HeadersMap>& headers, const std::string& key,
                                     std::string& value);
    // True and the number when the value under key is a decimal 64-bit integer.
    static bool RetrieveLongHeader(const std::optional<HeadersMap>& headers, const std::string& key,
                                   std::int64_t& value);

private:
    HeadersInfo _info;
    const AppInfoProvider& _appInfo;
};

}  // namespace Quillfern::Tournaments
