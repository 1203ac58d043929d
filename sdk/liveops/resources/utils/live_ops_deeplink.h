#pragma once
// LiveOpsDeeplink: the parsed form of a deep link such as
// scheme://liveops?eventid=512 or scheme://universal?eventtype=themed.
// Parsing lower-cases the whole text, so names and values are lower case.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace LiveOps {

enum class LiveOpsDeeplinkType : std::int32_t { any = 0, themed = 1, universal = 2 };

class LiveOpsDeeplink {
public:
    // Names in the link's order, each once; a value may be absent.
    using ParameterMap = std::vector<std::pair<std::string, std::optional<std::string>>>;

    std::string UrlScheme;
    std::string Target;
    std::optional<ParameterMap> Parameters;

    // Nothing when IsValid fails, or when the first "?" stands before the
    // end of the scheme's "://".
    [[nodiscard]] static std::optional<LiveOpsDeeplink> Parse(const std::optional<std::string>& deeplink);
    // A run of word characters that does not begin with h, t, p, s or "?",
    // then "://" and at least one more character, anywhere in the text.
    [[nodiscard]] static bool IsValid(const std::optional<std::string>& deeplink);
    // Pieces split at "&": no "=" gives a name without value, a leading "="
    // skips the piece, a trailing one gives no value. A repeated name keeps
    // its first place and its last value. Nothing for an empty text.
    [[nodiscard]] static std::optional<ParameterMap> GetDeeplinkParameters(const std::string& parametersStr);

    [[nodiscard]] bool IsLiveOpsLink() const;
    bool IsParameter(const std::string& key, std::optional<std::string>& value) const;
    bool IsEventTypeParameter(LiveOpsDeeplinkType& value) const;
    bool IsEventIdParameter(int& value) const;
    [[nodiscard]] std::string ToString() const;

    static constexpr char _ParametersStart = '?';
    static constexpr char _ParametersDelimiter = '&';
    static constexpr char _ParameterValueDelimiter = '=';
    static constexpr int _SizeOfUrlSplitter = 3;
    static constexpr const char* _RegExPattern = R"((?![https?])\w+:\/\/.+)";
    static constexpr const char* _LiveOpsTarget = "liveops";
    static constexpr const char* _UniversalLiveopsTarget = "universal";
    static constexpr const char* _EventTypeParameter = "eventtype";
    static constexpr const char* _EventIdParameter = "eventid";
};

}  // namespace LiveOps
