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
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    std::int32_t parsed = 0;
    const auto [ptr, ec] = std::from_chars(first, last, parsed);
    if (ec != std::errc() || ptr != last) return false;
    value = parsed;
    return true;
}

std::int32_t ConfigWrapper::GetValue(const std::string& key, std::int32_t def) {
    std::int32_t value = def;
    return TryParseInt(_config.GetConfigValue(key, ""), value) ? value : def;
}

std::int32_t ConfigWrapper::GetValue(const std::string& key, std::int32_t def,
                                     const std::function<bool(std::int32_t)>& isValid, const std::string& errorText) {
    const std::string text = _config.GetConfigValue(key, "");
    if (text.empty()) return def;
    std::int32_t value = def;
    const bool parsed = TryParseInt(text, value);
    if (parsed && isValid(value)) return value;
    if (_eventManager != nullptr) {
        _eventManager->SendGameHandledException("config", Events::ExceptionReason::invalid_value, key,
                                                errorText + " value = " + text);
    }
    return def;
}

}  // namespace Harrowdeck::Session
