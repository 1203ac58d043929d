/*
 * Turns the analytics enumerations into the names used in records, and the state table into JSON
 * and back. Enumerations with consecutive values use an array indexed by the value, the widely
 * spaced event states use a switch, and the two message types use a simple choice. The table is
 * read leniently: absent or null fields keep what the target already holds, while a value of the
 * wrong shape throws. Load in the analytics catches that and starts with an empty table.
 */
#include "sdk/liveops/core/analytics/live_ops_analytics_types.h"

#include <array>
#include <nlohmann/json.hpp>

namespace LiveOps {

namespace {

// The sign is checked before the cast, since a negative number would turn into a huge index. A
// value outside the array gives an empty view: with 8 names, 7 is the last valid index and 8 gives
// "".
template <std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, std::int32_t value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)]
                                                             : std::string_view();
}

// Leaves out untouched if the key is missing or null, so defaults survive tables that lack a
// field. A value of an incompatible type throws.
template <typename T>
void ReadField(const nlohmann::json& j, const char* key, T& out) {
    if (const auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace

// The position in the array is the enumerator's number, so a new name has to go in at the matching
// index.
std::string_view EnumName(OpenPlacement value) {
    static constexpr std::array<std::string_view, 8> names = {
        "none",      "g_startscreen",      "g_event_banner_active", "g_event_winscreen",
        "ge_screen", "g_event_gamescreen", "g_event_losescreen",    "g_event_deeplink"};
    return Lookup(names, static_cast<std::int32_t>(value));
}

std::string_view EnumName(PopupType value) {
    static constexpr std::array<std::string_view, 7> names = {
        "g_event_win",           "g_event_time_over",  "ge_screen",           "g_event_reward",
        "g_event_no_connection", "g_event_smth_wrong", "g_event_full_storage"};
    return Lookup(names, static_cast<std::int32_t>(value));
}

std::string_view EnumName(CloseAction value) {
    static constexpr std::array<std::string_view, 8> names = {
        "play", "claim", "continue", "ok", "go_to_the_postcard", "back", "time_end", "contact_us"};
    return Lookup(names, static_cast<std::int32_t>(value));
}

std::string_view EnumName(FinishReason value) {
    static constexpr std::array<std::string_view, 2> names = {"win", "timeout"};
    return Lookup(names, static_cast<std::int32_t>(value));
}

// The enumeration starts at 1, so the empty name at index 0 keeps the others aligned: server is 1
// and finds "server".
std::string_view EnumName(FailReason value) {
    static constexpr std::array<std::string_view, 6> names = {"",        "server",    "disk_space", "config_error",
                                                              "content", "level_pack"};
    return Lookup(names, static_cast<std::int32_t>(value));
}

// The values run from 1 to 50 with gaps, which rules out an index table. A number that matches no
// enumerator, for instance one read from a stored table, falls through to the empty view.
std::string_view EnumName(AnalyticsEventState value) {
    switch (value) {
        case AnalyticsEventState::state_new:
            return "state_new";
        case AnalyticsEventState::state_wait:
            return "state_wait";
        case AnalyticsEventState::state_active:
            return "state_active";
        case AnalyticsEventState::state_completed:
            return "state_completed";
        case AnalyticsEventState::state_finished:
            return "state_finished";
        case AnalyticsEventState::state_disappeared:
            return "state_disappeared";
    }
    return {};
}

// Every value other than progress gives "time"; there is no empty result as in the array lookups.
std::string_view EnumName(AMessageCompleted value) {
    return value == AMessageCompleted::progress ? "progress" : "time";
}

std::string_view EnumName(AMessageFinished value) {
    return value == AMessageFinished::skipped ? "skipped" : "hidden";
}

// The state is stored as its number, so renumbering the enumerators would change the meaning of
// saved tables.
void to_json(nlohmann::json& j, const LiveOpsStateEventData& v) {
    j = {{"Uid", v.Uid},
         {"State", static_cast<std::int32_t>(v.State)},
         {"SegmentId", v.SegmentId},
         {"FinishDate", v.FinishDate},
         {"IsStartEvent", v.IsStartEvent},
         {"AnalyticsId", v.AnalyticsId},
         {"IsUpdated", v.IsUpdated}};
}

void from_json(const nlohmann::json& j, LiveOpsStateEventData& v) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "event state is not an object", &j);
    ReadField(j, "Uid", v.Uid);
    // Read through an integer that starts as the current state, so a row without "State" keeps its
    // default, state_new.
    std::int32_t state = static_cast<std::int32_t>(v.State);
    ReadField(j, "State", state);
    v.State = static_cast<AnalyticsEventState>(state);
    ReadField(j, "SegmentId", v.SegmentId);
    ReadField(j, "FinishDate", v.FinishDate);
    ReadField(j, "IsStartEvent", v.IsStartEvent);
    ReadField(j, "AnalyticsId", v.AnalyticsId);
    ReadField(j, "IsUpdated", v.IsUpdated);
}

void to_json(nlohmann::json& j, const LiveOpsStateData& v) {
    j = {{"Events", v.Events}};
}

// An error in one row passes through here, so a single malformed row makes the whole table
// unreadable.
void from_json(const nlohmann::json& j, LiveOpsStateData& v) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "event state table is not an object", &j);
    ReadField(j, "Events", v.Events);
}

}  // namespace LiveOps
