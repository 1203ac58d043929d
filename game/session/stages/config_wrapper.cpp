/*
 * Turns remote config text into ints and gives the caller's default for text that is absent, not
 * an int or refused by the caller's rule. The checked read goes through the plain one, so
 * unparsable text is reported there and the default then has to pass the rule as well. Reports
 * need an event manager; without one the same values are returned.
 */
#include "game/session/stages/config_wrapper.h"

#include <cctype>
#include <charconv>

#include "game/session/events/event_manager_harrowdeck.h"

namespace Harrowdeck::Session {

bool ConfigWrapper::TryParseInt(const std::string& text, std::int32_t& value) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars takes a minus sign but no plus, so the plus is skipped by hand.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    std::int32_t parsed = 0;
    const auto [ptr, ec] = std::from_chars(first, last, parsed);
    // Text left over, as in "5x", and numbers beyond 32 bits, as in "3000000000", both fail; the
    // caller's value is then left untouched.
    if (ec != std::errc() || ptr != last) return false;
    value = parsed;
    return true;
}

std::int32_t ConfigWrapper::GetValue(const std::string& key, std::int32_t def) {
    const std::string text = _config.GetConfigValue(key, "");
    if (text.empty()) return def;
    std::int32_t value = def;
    if (TryParseInt(text, value)) return value;
    // A value of another kind: the caller gets its default, and the failed conversion is told once.
    if (_eventManager != nullptr) {
        _eventManager->SendGameHandledException("config", Events::ExceptionReason::converting_exception, key,
                                                "not an int value = " + text);
    }
    return def;
}

std::int32_t ConfigWrapper::GetValue(const std::string& key, std::int32_t def,
                                     const std::function<bool(std::int32_t)>& isValid, const std::string& errorText) {
    // The rule is asked about whatever the plain read gave, the default of a missing key included.
    const std::int32_t value = GetValue(key, def);
    if (isValid(value)) return value;
    if (_eventManager != nullptr) {
        _eventManager->SendGameHandledException("config", Events::ExceptionReason::invalid_value, key,
                                                errorText + " value = " + std::to_string(value));
    }
    // The default is returned even when it is the value that failed the rule.
    return def;
}

}  // namespace Harrowdeck::Session
