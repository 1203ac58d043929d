/*
 * Changes one booster count through the getter and setter it was built with; adding and spending
 * both go through SetCount, so they share its save and event.
 */
#include "game/boosters/booster_count.h"

namespace Harrowdeck::Boosters {

void BoosterCount::SetCount(std::int32_t value) {
    if (value == Count()) return;
    (_boosters.*_set)(value);
    // Saved before the event, so listeners run after the save call.
    _boosters.Save();
    Changed.Raise(Count());
}

void BoosterCount::Add(std::int32_t amount, GotHintReason reason) {
    // Wraps like the stored 32-bit count would rather than overflowing.
    SetCount(static_cast<std::int32_t>(static_cast<std::uint32_t>(Count()) + static_cast<std::uint32_t>(amount)));
    if (amount >= 1) _analytics.SendHintAdd(_type, amount, reason, false);
}

bool BoosterCount::Use() {
    const std::int32_t count = Count();
    if (count <= 0) return false;
    SetCount(count - 1);
    return true;
}

}  // namespace Harrowdeck::Boosters
