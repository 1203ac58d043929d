#pragma once
// JOIN: EventDeeplink, a deep link split into scheme, target and parameters
// ("scheme://target?key=value&key"), as far as the public API hands links to
// the event types. Web links (http, https) are not valid.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quillfern::Events::Core {

class EventDeeplink {
public:
    static constexpr const char* EventIdParameter = "eventid";

    // Parses `deeplink`; a text that is not a deep link comes out not valid
    // with nothing else set.
    explicit EventDeeplink(std::optional<std::string> deeplink);

    [[nodiscard]] const std::optional<std::string>& OriginalDeeplink() const { return _originalDeeplink; }
    [[nodiscard]] bool IsValid() const { return _isValid; }
    [[nodiscard]] const std::string& UrlScheme() const { return _urlScheme; }
    [[nodiscard]] const std::string& Target() const { return _target; }
    // Keys and values in lower case; absent when the link has no parameters.
    [[nodiscard]] const std::optional<std::map<std::string, std::optional<std::string>>>& Parameters() const {
        return _parameters;
    }

    // True with the value (absent for a key without value) when the key is
    // present.
    bool IsParameter(const std::string& key, std::optional<std::string>& value) const;
    // True with the id when "eventid" holds an unsigned 32-bit number; else
    // false with 0.
    bool IsEventIdParameter(std::uint32_t& eventId) const;

private:
    void Validate();
    void GetDeeplinkParameters(const std::string& query);

    std::optional<std::string> _originalDeeplink;
    bool _isValid = false;
    std::string _urlScheme;
    std::string _target;
    std::optional<std::map<std::string, std::optional<std::string>>> _parameters;
};

}  // namespace Quillfern::Events::Core
