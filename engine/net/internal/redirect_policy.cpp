/*
 * Resolves a Location header against the current URL and decides whether the resulting hop may be
 * followed, leaving all URL parsing to libcurl. ResolveRedirect produces the absolute target that
 * RefuseRedirect then expects. The checks compare parsed parts instead of text, so user info or a
 * longer host name cannot pass for the original host.
 */
#include "engine/net/internal/redirect_policy.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Engine::Internal {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// With no flags libcurl guesses no missing scheme and rejects one it does not support, so such
// texts give a null handle.
UrlHandle Parse(std::string_view text) {
    UrlHandle url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return nullptr;
    return url;
}

// Lower-cases the part so that API.Example.TEST equals api.example.test; a part that is absent
// comes back empty.
std::string Part(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string text(value);
    // libcurl allocated the string, so it is released with curl_free once copied.
    curl_free(value);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<std::string> ResolveRedirect(std::string_view current, std::string_view location) {
    UrlHandle url = Parse(current);
    if (!url) return std::nullopt;
    // Setting a relative URL on a parsed one resolves it against it.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(location).c_str(), 0) != CURLUE_OK) return std::nullopt;
    char* value = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}

std::optional<std::string> RefuseRedirect(std::string_view original, std::string_view current,
                                          std::string_view target) {
    const UrlHandle from = Parse(current);
    const UrlHandle first = Parse(original);
    const UrlHandle to = Parse(target);
    if (!from || !first || !to) return "Redirect refused: not a URL";
    const std::string scheme = Part(to.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return "Redirect refused: the scheme " + scheme + " is not served";
    // The downgrade is judged against the current hop: after http to https, a return to http is
    // refused although the request began on http.
    if (Part(from.get(), CURLUPART_SCHEME) == "https" && scheme == "http")
        return "Redirect refused: from https to http";
    if (Part(to.get(), CURLUPART_HOST) != Part(first.get(), CURLUPART_HOST)) return "Redirect refused: to another host";
    return std::nullopt;
}

}  // namespace Engine::Internal
