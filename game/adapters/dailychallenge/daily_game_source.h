#pragma once
// The daily win screen's source of the day it shows: the day last chosen in
// the daily challenge and the level id reported for it. Main thread only.

#include <memory>
#include <string>
#include <utility>

#include "game/menus/win/feature_win_screens.h"

namespace Harrowdeck::Adapters::DailyChallenge {

class HarrowdeckDailyChallengesAppStateSender;
class HarrowdeckDailyChallengesManager;

class DailyGameSource final : public Menus::IDailyGameSource {
public:
    DailyGameSource(std::weak_ptr<const HarrowdeckDailyChallengesManager> manager,
                    std::weak_ptr<const HarrowdeckDailyChallengesAppStateSender> sender)
        : _manager(std::move(manager)), _sender(std::move(sender)) {}

    // The default day (1 January of year 0) while the manager is gone.
    [[nodiscard]] Day LastSelectedDate() const override;
    // Empty while the sender is gone.
    [[nodiscard]] std::string CurrentLevelId() const override;

private:
    std::weak_ptr<const HarrowdeckDailyChallengesManager> _manager;
    std::weak_ptr<const HarrowdeckDailyChallengesAppStateSender> _sender;
};

}  // namespace Harrowdeck::Adapters::DailyChallenge
