#pragma once
// The shared mechanics of the three booster stocks: the count lives in the
// player's boosters record; a write that changes it saves the whole record
// and raises the change event with the count read back; adding one or more
// boosters is reported to analytics. The named services below give the
// operations their own names.

#include <cstdint>
#include <string>

#include "game/save/player_profile_wrappers.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Boosters {

using Events::GotHintReason;

class BoosterCount {
public:
    using Record = Core::Data::PlayerBoostersWrapper;
    using Getter = std::int32_t (Record::*)() const;
    using Setter = void (Record::*)(std::int32_t);

    BoosterCount(Record& boosters, Events::EventManagerHarrowdeck& analytics, Getter get, Setter set,
                 std::string analyticsType)
        : _boosters(boosters), _analytics(analytics), _get(get), _set(set), _type(std::move(analyticsType)) {}

    [[nodiscard]] std::int32_t Count() const { return (_boosters.*_get)(); }
    // Stores, saves and announces a new count; the stored value again does nothing.
    void SetCount(std::int32_t value);
    // Count + amount (any sign, not clamped); "g_hint_add" only for amounts of 1 or more.
    void Add(std::int32_t amount, GotHintReason reason);
    // One less when the count is above 0; false and no change otherwise.
    bool Use();

    [[nodiscard]] const std::string& AnalyticsType() const { return _type; }

    // Carries the count as stored after the change.
    Quillfern::Core::Event<std::int32_t> Changed;

private:
    Record& _boosters;
    Events::EventManagerHarrowdeck& _analytics;
    Getter _get;
    Setter _set;
    std::string _type;
};

}  // namespace Harrowdeck::Boosters
