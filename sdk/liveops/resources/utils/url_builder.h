#pragma once
// UrlBuilder: appends query parameters to a base address. The first added
// parameter gets "?", later ones "&", whatever the base already holds; a key
// or value that is empty is skipped and does not use up the "?". Keys and
// values are percent-encoded (every byte but letters, digits and "-._~"), so
// outside values such as the A/B group cannot add parameters of their own.

#include <string>
#include <string_view>

namespace LiveOps {

class UrlBuilder {
public:
    explicit UrlBuilder(std::string url) : _url(std::move(url)) {}

    UrlBuilder& AddParameter(std::string_view key, std::string_view value);

    [[nodiscard]] const std::string& Url() const { return _url; }
    [[nodiscard]] std::string ToString() const { return _url; }

private:
    std::string _url;
    bool _isParameter = false;
};

}  // namespace LiveOps
