#pragma once
// What the game scene tells the live features when an attempt at a level is
// lost (the restart popup, the no-moves popups, a joker offer given up): the
// live-ops module for a live-ops game, the events module's levels adapter
// always, the daily challenge for a daily deal; and the booster use of a lost
// live-ops or event level, summed over its tries for the win report. Each
// feature that is not in the app is skipped.

#include <string>

#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Session {
class HarrowdeckGame;
}

namespace Harrowdeck::App {

// The loss of `game` to every feature that owns its level.
void ReportLostLevel(const Session::HarrowdeckGame& game);
// The loss of `game` to the events module's levels adapter alone (a high-score stage's end).
void ReportLostEventLevel(const Session::HarrowdeckGame& game);
// The key of an event level's booster record: "liveops_booster_save_" + event id + "_" + level id.
[[nodiscard]] std::string LiveOpsBoostersKey(int eventId, const std::string& levelId);
// Adds the boosters `game` used to its event level's record; nothing outside the live-ops and
// event modes, or without the event's request.
void AddCumulativeLiveOpsBoosters(const Session::HarrowdeckGame& game);

}  // namespace Harrowdeck::App
