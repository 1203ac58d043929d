#pragma once
// One start condition of an event ("conditions" of its config entry) and the
// typed view of all of them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace LiveOps {

// The config's condition keys are these names; the numbers rank them in selection.
enum class LiveOpsConditionType : std::int32_t {
    None = 0,
    max_days_after_install = 1,
    max_sessions_after_install = 2,
    start_date = 20,
    days_since_install = 30,
    sessions_since_install = 40,
    levels_need = 50,
    after_completing_tutorial = 60,
};

// The type of a key: its exact name, or the decimal value of one; nothing otherwise.
std::optional<LiveOpsConditionType> ParseConditionType(const std::string& key);

class LiveOpsCondition {
public:
    // An unknown key gives a `None` condition and the error log "Can't parse condition: <key>".
    LiveOpsCondition(const std::string& key, const std::string& value);

    [[nodiscard]] LiveOpsConditionType ConditionType() const { return _type; }
    [[nodiscard]] const std::optional<std::string>& Value() const { return _value; }
    // Not `None`, and the value neither empty, "0" nor "false" in any case.
    [[nodiscard]] bool IsReal() const { return _isReal; }

    // The value as a decimal int; nothing when it does not convert.
    [[nodiscard]] std::optional<int> GetInt() const;
    // The value as "true" or "false" in any case; nothing otherwise.
    [[nodiscard]] std::optional<bool> GetBool() const;

private:
    LiveOpsConditionType _type = LiveOpsConditionType::None;
    std::optional<std::string> _value;
    bool _isReal = false;
};

struct LiveopsEventConditionsMeta {
    std::string start_date;
    int days_since_install = 0;
    int max_days_after_install = 0;
    int sessions_since_install = 0;
    int max_sessions_after_install = 0;
    int levels_need = 0;
    bool after_completing_tutorial = false;

    // Every condition writes its field, real or not ("0" gives 0); a value
    // that does not convert leaves the field as it is, so the condition
    // counts as absent.
    static LiveopsEventConditionsMeta FromConditions(const std::map<std::string, std::string>& conditions);

    // False when `start_date` is empty; false with the error log
    // "[liveops] Can't parse start_date: <value>" when it does not parse.
    bool GetStartDate(Engine::DateTime& date) const;
};

}  // namespace LiveOps
