#pragma once
// Comparison, validity and copy rules of the master configuration's records.
// The configuration fetch uses them to tell whether a fresh configuration
// differs from the current one; the event types use them to tell whether one
// of their events changed.
//
// A missing record is passed as null. Events are matched by their meta's
// event id, packages by package id, awards and avatars by their ids, so the
// order of the lists takes no part; an empty list and a missing list differ
// for the configuration's events, and take no part in a missing/empty
// distinction for an event's specific bytes (missing counts as empty).

#include <optional>
#include <string>

#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Events::Core {

class MasterConfigExt {
public:
    // Fails with "config is null" for a missing record.
    static bool IsValid(const MasterConfig* config, std::string& error);
    // Same events (by event id, each equal by MasterConfigEventExt); the
    // success flag and the errors take no part.
    static bool IsEquals(const MasterConfig* first, const MasterConfig* second);
};

class MasterConfigEventExt {
public:
    // Fails with "event is null" or "event's meta is null".
    static bool IsValid(const MasterConfigEvent* event, std::string& error);
    static bool IsEquals(const MasterConfigEvent* first, const MasterConfigEvent* second);
    // An independent copy (nothing for a missing event): changing the copy's
    // meta, start conditions or lists leaves the source as it was.
    static std::optional<MasterConfigEvent> CreateCopy(const MasterConfigEvent* event);
    // The same for an event that is surely there.
    static bool IsValid(const MasterConfigEvent& event, std::string& error) { return IsValid(&event, error); }
    static MasterConfigEvent CreateCopy(const MasterConfigEvent& event) { return event; }
};

class MasterConfigEventMetaExt {
public:
    // Type, id, update time, analytics id, duration and the start-condition
    // map (as a map: the order of its entries takes no part).
    static bool IsEquals(const MasterConfigEventMeta* first, const MasterConfigEventMeta* second);
};

class MasterConfigEventAwardExt {
public:
    static bool IsEquals(const MasterConfigEventAward* first, const MasterConfigEventAward* second);
};

class MasterConfigEventAvatarExt {
public:
    static bool IsEquals(const MasterConfigEventAvatar* first, const MasterConfigEventAvatar* second);
};

}  // namespace Quillfern::Events::Core
