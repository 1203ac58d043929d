#pragma once
// BaseDeepLink: a parsed deep link "scheme://target?key=value&...". Web
// links are not deep links.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillfern::Tournaments {

class BaseDeepLink {
public:
    // Keys and values in parsed order; a repeated key keeps its first place
    // and its last value.
    using ParameterList = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static constexpr std::string_view _ParametersDelimiter = "&";
    static constexpr std::string_view _ParameterValueDelimiter = "=";
    static constexpr std::string_view _DeepLinkDivider = ":";
    static constexpr std::string_view _ParametersStart = "?";
    static constexpr std::size_t _SizeOfUrlSplitter = 3;
    static constexpr std::string_view _RegExPattern = R"((?![https?])\w+:\/\/.+)";

    virtual ~BaseDeepLink() = default;

    // The language of _RegExPattern: a run of word characters not starting
    // with h, t, p, s or "?", then "://" and at least one character other
    // than a line break, anywhere in the text.
    [[nodiscard]] static bool IsDeepLink(std::string_view text);
    // The lower-cased link when it is a deep link to one of the targets.
    // A "?" before the target refuses the link.
    [[nodiscard]] static std::optional<BaseDeepLink> ParseDeepLink(std::string_view text,
                                                                   std::vector<std::string> supportedTargets);
    // None for an empty text; pieces starting with "=" are skipped.
    [[nodiscard]] static std::optional<ParameterList> GetDeeplinkParameters(std::string_view text);

    [[nodiscard]] bool IsTargetDeepLink() const;
    // False with no parameters or no such key; `value` is none for a key
    // without one.
    bool TryGetParameter(const std::string& key, std::optional<std::string>& value) const;
    [[nodiscard]] virtual std::string ToString() const;

    std::string UrlScheme;
    std::string Target;
    std::vector<std::string> SupportedTargets;
    std::optional<ParameterList> Parameters;
};

}  // namespace Quillfern::Tournaments
