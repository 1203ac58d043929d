/*
 * Splits a deep link into lower-case scheme, target and parameters during construction, so the
 * query methods later read finished fields. The constructor runs Validate first and relies on the
 * "://" it has proved; after a failed check the remaining fields keep their defaults.
 * GetDeeplinkParameters then fills the map that IsParameter searches, and IsEventIdParameter
 * builds on IsParameter.
 */
#include "sdk/events/core/public_api/event_deeplink.h"

#include <algorithm>
#include <cctype>

#include "sdk/events/core/public_api/internal/parse_unsigned.h"

namespace Quillfern::Events::Core {

namespace {

bool IsWordCharacter(char c) {
    // std::isalnum is undefined for negative values other than EOF, so a char above 127 has to go
    // through unsigned char first.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

}  // namespace

EventDeeplink::EventDeeplink(std::optional<std::string> deeplink) : _originalDeeplink(std::move(deeplink)) {
    Validate();
    if (!_isValid) {
        return;
    }
    const std::string link = ToLower(*_originalDeeplink);
    const std::size_t colon = link.find(':');
    _urlScheme = link.substr(0, colon);
    const std::size_t question = link.find('?', colon + 3);
    _target = link.substr(colon + 3, question == std::string::npos ? std::string::npos : question - colon - 3);
    if (question != std::string::npos) {
        GetDeeplinkParameters(link.substr(question + 1));
    }
}

void EventDeeplink::Validate() {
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
    const std::string scheme = ToLower(link.substr(0, colon));
    if (!std::all_of(scheme.begin(), scheme.end(), IsWordCharacter) || scheme == "http" || scheme == "https") {
        return;
    }
    _isValid = true;
}

void EventDeeplink::GetDeeplinkParameters(const std::string& query) {
    if (query.empty()) {
        return;
    }
    // From here on the map exists, even if no piece yields an entry: "=5" leaves it present but
    // empty, while an empty query leaves it absent.
    _parameters.emplace();
    std::size_t start = 0;
    while (true) {
        const std::size_t amp = query.find('&', start);
        const std::string piece = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos) {
            // A repeated key takes its last form, so "a=1&a" ends with "a" present and without a
            // value.
            _parameters->insert_or_assign(piece, std::nullopt);
        } else if (equals == piece.size() - 1 && equals > 0) {
            _parameters->insert_or_assign(piece.substr(0, equals), std::nullopt);
        } else if (equals > 0) {
            // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c". A piece
            // that starts with '=' has no key and is dropped.
            _parameters->insert_or_assign(piece.substr(0, equals), piece.substr(equals + 1));
        }
        if (amp == std::string::npos) {
            break;
        }
        start = amp + 1;
    }
}

bool EventDeeplink::IsParameter(const std::string& key, std::optional<std::string>& value) const {
    value.reset();
    if (!_parameters.has_value()) {
        return false;
    }
    // The stored keys are lower case and the search is exact, so a key with capitals is not found.
    const auto found = _parameters->find(key);
    if (found == _parameters->end()) {
        return false;
    }
    value = found->second;
    return true;
}

bool EventDeeplink::IsEventIdParameter(std::uint32_t& eventId) const {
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
