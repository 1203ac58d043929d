/*
 * Reads both answers live from the daily challenge's manager and state sender on each call; they
 * are held weakly and locked only for that call, so this source never keeps them alive or stores a
 * day.
 */
#include "game/adapters/dailychallenge/daily_game_source.h"

#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"

namespace Harrowdeck::Adapters::DailyChallenge {

Menus::IDailyGameSource::Day DailyGameSource::LastSelectedDate() const {
    const auto manager = _manager.lock();
    if (!manager) return {};
    const auto date = manager->LastSelectedDate().Date;
    return {date.Year, date.Month, date.Day};
}

std::string DailyGameSource::CurrentLevelId() const {
    const auto sender = _sender.lock();
    return sender ? sender->LevelId() : std::string();
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
