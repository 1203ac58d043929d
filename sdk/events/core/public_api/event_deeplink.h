#pragma once
// JOIN (header only until it is joined with the banners module's copy):
// EventDeeplink, a deep link split into scheme, target and parameters
// ("scheme://target?key=value&key"), as far as the public API hands links to
// the event types. Web links (http, https) are not valid.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/events/core/public_api/internal/parse_unsigned.h"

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

namespace Internal {

inline bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

inline std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

}  // namespace Internal

inline EventDeeplink::EventDeeplink(std::optional<std::string> deeplink) : _originalDeeplink(std::move(deeplink)) {
    Validate();
    if (!_isValid) {
        return;
    }
    const std::string link = Internal::ToLower(*_originalDeeplink);
    const std::size_t colon = link.find(':');
    _urlScheme = link.substr(0, colon);
    const std::size_t question = link.find('?', colon + 3);
    _target = link.substr(colon + 3, question == std::string::npos ? std::string::npos : question - colon - 3);
    if (question != std::string::npos) {
        GetDeeplinkParameters(link.substr(question + 1));
    }
}

inline void EventDeeplink::Validate() {
    // A scheme of word characters, "://" and at least one more character;
    // the scheme is checked as a whole, so that web links stay out.
    _isValid = false;
    if (!_originalDeeplink.has_value()) {
        return;
    }
    const std::string& link = *_originalDeeplink;
    const std::size_t colon = link.find(':');
    if (colon == std::string::npos || colon == 0 || link.compare(colon, 3, "://") != 0 || link.size() <= colon + 3) {
        return;
    }
    const std::string scheme = Internal::ToLower(link.substr(0, colon));
    if (!std::all_of(scheme.begin(), scheme.end(), Internal::IsWordCharacter) || scheme == "http" ||
        scheme == "https") {
        return;
    }
    _isValid = true;
}

inline void EventDeeplink::GetDeeplinkParameters(const std::string& query) {
    if (query.empty()) {
        return;
    }
    _parameters.emplace();
    std::size_t start = 0;
    while (true) {
        const std::size_t amp = query.find('&', start);
        const std::string piece = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos) {
            _parameters->insert_or_assign(piece, std::nullopt);
        } else if (equals == piece.size() - 1 && equals > 0) {
            _parameters->insert_or_assign(piece.substr(0, equals), std::nullopt);
        } else if (equals > 0) {
            _parameters->insert_or_assign(piece.substr(0, equals), piece.substr(equals + 1));
        }
        if (amp == std::string::npos) {
            break;
        }
        start = amp + 1;
    }
}

inline bool EventDeeplink::IsParameter(const std::string& key, std::optional<std::string>& value) const {
    value.reset();
    if (!_parameters.has_value()) {
        return false;
    }
    const auto found = _parameters->find(key);
    if (found == _parameters->end()) {
        return false;
    }
    value = found->second;
    return true;
}

inline bool EventDeeplink::IsEventIdParameter(std::uint32_t& eventId) const {
    eventId = 0;
    std::optional<std::string> value;
    if (!IsParameter(EventIdParameter, value) || !value.has_value()) {
        return false;
    }
    const auto parsed = Internal::ParseUnsigned(*value);
    if (!parsed) {
        return false;
    }
    eventId = *parsed;
    return true;
}

}  // namespace Quillfern::Events::Core
