#pragma once
// BramblerunAwardsController: the event's award as the configuration gives
// it (the first award counts), cached and claimed through the framework's
// awards sub-controller (absent: nothing is cached or claimed).

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/events/core/awards/sub_controller_awards.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunAwardsController {
public:
    BramblerunAwardsController(Core::SubControllerAwards* awards,
                               std::optional<std::vector<Core::MasterConfigEventAward>> configAwards)
        : _awardsService(awards), _awards(std::move(configAwards)) {}

    void Cache();
    void UseNewAwards(std::optional<std::vector<Core::MasterConfigEventAward>> awards);
    // The first award's id; 0 when there is none.
    [[nodiscard]] std::uint32_t GetAwardId() const;
    void TryClaimAward();

private:
    Core::SubControllerAwards* _awardsService;
    std::optional<std::vector<Core::MasterConfigEventAward>> _awards;
};

}  // namespace Quillfern::Events::Bramblerun
