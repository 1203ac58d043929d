/*
 * Turns an event's raw key and value strings into typed conditions. FromConditions wraps each pair
 * in a LiveOpsCondition, which resolves its key through ParseConditionType, and then converts the
 * value as that type requires. Keys and numbers that fail to parse give an empty optional, a
 * `None` condition or an untouched field. The start date stays text until GetStartDate is asked
 * for it.
 */
#include "sdk/liveops/core/start_conditions/live_ops_condition.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "sdk/core/q_debug.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"

namespace LiveOps {

namespace {

// Names match with exact case. A numeric key must equal one of these enum values, so "20" means
// start_date while "3" matches nothing. A new type needs a row here and a case in FromConditions.
constexpr std::array<std::pair<const char*, LiveOpsConditionType>, 8> kTypes = {{
    {"None", LiveOpsConditionType::None},
    {"max_days_after_install", LiveOpsConditionType::max_days_after_install},
    {"max_sessions_after_install", LiveOpsConditionType::max_sessions_after_install},
    {"start_date", LiveOpsConditionType::start_date},
    {"days_since_install", LiveOpsConditionType::days_since_install},
    {"sessions_since_install", LiveOpsConditionType::sessions_since_install},
    {"levels_need", LiveOpsConditionType::levels_need},
    {"after_completing_tutorial", LiveOpsConditionType::after_completing_tutorial},
}};

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower has undefined behaviour for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a minus sign but no plus, so a plus is skipped by hand: "+5" gives 5.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    // The whole text must be used up. "12a", " 5", a lone "+" and a number too large for int all
    // give nothing.
    if (begin == end || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LiveOpsConditionType> ParseConditionType(const std::string& key) {
    for (const auto& [name, type] : kTypes) {
        if (key == name) return type;
    }
    if (const auto number = ToInt(key)) {
        for (const auto& [name, type] : kTypes) {
            if (static_cast<int>(type) == *number) return type;
        }
    }
    return std::nullopt;
}

LiveOpsCondition::LiveOpsCondition(const std::string& key, const std::string& value) {
    const auto type = ParseConditionType(key);
    if (!type) {
        Quillfern::Core::QDebug::LogError("Can't parse condition: " + key);
        // Leaving here keeps Value() empty as well, so GetInt and GetBool give nothing for an
        // unknown key.
        return;
    }
    _type = *type;
    _value = value;
    _isReal = _type != LiveOpsConditionType::None && !value.empty() && value != "0" && Lower(value) != "false";
}

std::optional<int> LiveOpsCondition::GetInt() const {
    return _value ? ToInt(*_value) : std::nullopt;
}

std::optional<bool> LiveOpsCondition::GetBool() const {
    if (!_value) return std::nullopt;
    const std::string lower = Lower(*_value);
    if (lower == "true") return true;
    if (lower == "false") return false;
    // "1" and "0" end here too, since only the two words count.
    return std::nullopt;
}

LiveopsEventConditionsMeta LiveopsEventConditionsMeta::FromConditions(
    const std::map<std::string, std::string>& conditions) {
    LiveopsEventConditionsMeta meta;
    // The map visits keys in sorted order, digits before letters. With both "50" and "levels_need"
    // present, the named key is applied last and wins if its value converts.
    for (const auto& [key, value] : conditions) {
        const LiveOpsCondition condition(key, value);
        auto setInt = [&condition](int& field) {
            if (const auto number = condition.GetInt()) field = *number;
        };
        switch (condition.ConditionType()) {
            case LiveOpsConditionType::None:
                break;
            case LiveOpsConditionType::max_days_after_install:
                setInt(meta.max_days_after_install);
                break;
            case LiveOpsConditionType::max_sessions_after_install:
                setInt(meta.max_sessions_after_install);
                break;
            case LiveOpsConditionType::start_date:
                // Stored unparsed, so a malformed date still makes the field non-empty.
                meta.start_date = value;
                break;
            case LiveOpsConditionType::days_since_install:
                setInt(meta.days_since_install);
                break;
            case LiveOpsConditionType::sessions_since_install:
                setInt(meta.sessions_since_install);
                break;
            case LiveOpsConditionType::levels_need:
                setInt(meta.levels_need);
                break;
            case LiveOpsConditionType::after_completing_tutorial:
                if (const auto flag = condition.GetBool()) meta.after_completing_tutorial = *flag;
                break;
        }
    }
    return meta;
}

bool LiveopsEventConditionsMeta::GetStartDate(Engine::DateTime& date) const {
    if (start_date.empty()) return false;
    const auto parsed = ParseStartDate(start_date);
    if (!parsed) {
        Quillfern::Core::QDebug::LogError("[liveops] Can't parse start_date: " + start_date);
        return false;
    }
    // Written only on success; a false return leaves the caller's value alone.
    date = *parsed;
    return true;
}

}  // namespace LiveOps
