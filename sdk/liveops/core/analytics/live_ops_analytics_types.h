/*
 * Defines the values that live-ops analytics records and the stored state table are made of.
 * Callers pass the enumerators, EnumName supplies the text for a record, and the JSON functions
 * carry the table to and from storage. The numbers matter as much as the names: they index the
 * name arrays, order the event states and are written to the stored table.
 */
#pragma once
// The vocabulary of the live-ops analytics records: the enumerations sent
// by name (EnumName) and the stored state table kept under
// "liveops_state_2.3".

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace LiveOps {

// Values must stay consecutive from 0, because EnumName uses them as array indexes.
enum class OpenPlacement : std::int32_t {
    none = 0,
    g_startscreen = 1,
    g_event_banner_active = 2,
    g_event_winscreen = 3,
    ge_screen = 4,
    g_event_gamescreen = 5,
    g_event_losescreen = 6,
    g_event_deeplink = 7,
};
enum class PopupType : std::int32_t {
    g_event_win = 0,
    g_event_time_over = 1,
    ge_screen = 2,
    g_event_reward = 3,
    g_event_no_connection = 4,
    g_event_smth_wrong = 5,
    g_event_full_storage = 6,
};
// The underscore in continue_ is needed because the plain word is a C++ keyword.
enum class CloseAction : std::int32_t {
    play = 0,
    claim = 1,
    continue_ = 2,  // sent as "continue"
    ok = 3,
    go_to_the_postcard = 4,
    back = 5,
    time_end = 6,
    contact_us = 7,
};
enum class FinishReason : std::int32_t { win = 0, timeout = 1 };
// Starts at 1, so 0 is no declared reason and its name is empty. The number itself is sent in
// validation errors.
enum class FailReason : std::int32_t { server = 1, disk_space = 2, config_error = 3, content = 4, level_pack = 5 };
// The order is the life of an event, and rows are compared with it so that they only rise. The
// gaps leave room for a state in between without renumbering stored values.
enum class AnalyticsEventState : std::int32_t {
    state_new = 1,
    state_wait = 10,
    state_active = 20,
    state_completed = 30,
    state_finished = 40,
    state_disappeared = 50,
};
enum class AMessageCompleted : std::int32_t { progress = 0, time = 1 };
enum class AMessageFinished : std::int32_t { skipped = 0, hidden = 1 };

std::string_view EnumName(OpenPlacement value);
std::string_view EnumName(PopupType value);
std::string_view EnumName(CloseAction value);
std::string_view EnumName(FinishReason value);
std::string_view EnumName(FailReason value);
std::string_view EnumName(AnalyticsEventState value);
std::string_view EnumName(AMessageCompleted value);
std::string_view EnumName(AMessageFinished value);

// One event's row of the state table.
struct LiveOpsStateEventData {
    int Uid = 0;
    AnalyticsEventState State = AnalyticsEventState::state_new;
    // Stays -1 until a state or start call supplies a segment.
    int SegmentId = -1;
    std::int64_t FinishDate = 0;  // yyyyMMddHHmmss; 0 while unknown
    bool IsStartEvent = false;
    std::string AnalyticsId;
    bool IsUpdated = false;  // seen in the last config processed
    friend bool operator==(const LiveOpsStateEventData&, const LiveOpsStateEventData&) = default;
};

// Rows are looked up by Uid from the front, and the analytics adds one only after that search
// finds none.
struct LiveOpsStateData {
    std::vector<LiveOpsStateEventData> Events;
    friend bool operator==(const LiveOpsStateData&, const LiveOpsStateData&) = default;
};

// nlohmann::json finds these by argument-dependent lookup, so they have to stay in the namespace
// of the types.
void to_json(nlohmann::json& j, const LiveOpsStateEventData& v);
void from_json(const nlohmann::json& j, LiveOpsStateEventData& v);
void to_json(nlohmann::json& j, const LiveOpsStateData& v);
void from_json(const nlohmann::json& j, LiveOpsStateData& v);

}  // namespace LiveOps
