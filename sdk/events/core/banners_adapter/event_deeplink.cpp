/*
 * Takes a link apart once, in the constructor: Validate looks at the text as given, and only a
 * link that passes is lower-cased, cut at its first "?" and handed to GetDeeplinkParameters. The
 * lookups then read the stored map, so they must be asked with lower-case keys; a refused link has
 * no map and makes them answer false.
 */
#include "sdk/events/core/banners_adapter/event_deeplink.h"

#include <algorithm>

#include "sdk/core/q_debug.h"
#include "sdk/events/core/banners_adapter/event_text_parsing.h"

namespace Quillfern::Events::Core {

namespace {

constexpr const char* LogTag = "[events.deeplink]";

// Compares plain ranges, so the answer does not depend on the locale.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The web schemes, which are not links of events.
bool IsWebScheme(const std::string& lowerScheme) {
    return lowerScheme == "http" || lowerScheme == "https";
}

}  // namespace

bool EventDeeplink::Validate(const std::string& link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string::npos || colon == 0 || link.compare(colon, 3, "://") != 0) return false;
    const std::size_t rest = colon + 3;
    if (rest >= link.size() || link[rest] == '\n') return false;
    const std::string scheme = link.substr(0, colon);
    return std::all_of(scheme.begin(), scheme.end(), IsWordChar) && !IsWebScheme(ToLowerAscii(scheme));
}

EventDeeplink::EventDeeplink(std::optional<std::string> link) : _original(std::move(link)) {
    if (!_original) {
        _invalidReason = "no link";
    } else if (!Validate(*_original)) {
        _invalidReason = "no custom-scheme link in \"" + *_original + "\"";
    }
    if (!_invalidReason.empty()) {
        Quillfern::Core::QDebug::LogW(LogTag, "ignored deep link: " + _invalidReason);
        return;
    }
    _isValid = true;
    const std::string text = ToLowerAscii(*_original);
    const std::size_t colon = text.find(':');  // a valid link has one
    _urlScheme = text.substr(0, colon);
    const std::size_t targetStart = std::min(colon + 3, text.size());
    const std::size_t question = text.find('?', targetStart);
    _target = text.substr(targetStart, question == std::string::npos ? std::string::npos : question - targetStart);
    if (question != std::string::npos) GetDeeplinkParameters(text.substr(question + 1));
}

void EventDeeplink::GetDeeplinkParameters(const std::string& text) {
    // Leaves _parameters unset, whereas "=5" ends in a map that is set but empty.
    if (text.empty()) return;
    ParametersMap parameters;
    std::size_t start = 0;
    while (true) {
        const std::size_t amp = text.find('&', start);
        const std::string piece = text.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos) {
            parameters.try_emplace(piece, std::nullopt);
        } else if (equals == 0) {
            // "=value": no key, dropped
        } else if (equals == piece.size() - 1) {
            // Here the first "=" is also the last character; "k==" goes to the next branch and
            // gets the value "=".
            parameters.try_emplace(piece.substr(0, equals), std::nullopt);
        } else {
            parameters.try_emplace(piece.substr(0, equals), piece.substr(equals + 1));
        }
        // Tested after the piece is stored, so the last piece, which no "&" follows, is kept; "a&"
        // therefore also yields an empty key.
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    _parameters = std::move(parameters);
}

bool EventDeeplink::IsParameter(const std::string& key, std::optional<std::string>& value) const {
    // Cleared first, so a caller's old value does not survive a failed lookup.
    value.reset();
    if (!_parameters) return false;
    const auto found = _parameters->find(key);
    if (found == _parameters->end()) return false;
    value = found->second;
    return true;
}

bool EventDeeplink::IsEventIdParameter(std::uint32_t& eventId) const {
    eventId = 0;
    std::optional<std::string> value;
    // A key without a value is found but has nothing to parse, so it leaves here without a
    // warning.
    if (!IsParameter(EventIdParameter, value) || !value) return false;
    const auto parsed = ParseUInt32(*value);
    if (!parsed) {
        Quillfern::Core::QDebug::LogW(LogTag, "ignored event id \"" + *value + "\": not an unsigned 32-bit number");
        return false;
    }
    eventId = *parsed;
    return true;
}

}  // namespace Quillfern::Events::Core
