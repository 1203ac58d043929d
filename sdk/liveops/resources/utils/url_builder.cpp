#include "sdk/liveops/resources/utils/url_builder.h"

namespace LiveOps {

UrlBuilder& UrlBuilder::AddParameter(std::string_view key, std::string_view value) {
    if (key.empty() || value.empty()) return *this;
    _url += _isParameter ? '&' : '?';
    _url += key;
    _url += '=';
    _url += value;
    _isParameter = true;
    return *this;
}

}  // namespace LiveOps
