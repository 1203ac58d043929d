#pragma once
// ITournamentsAwards: what the module needs of the awards subsystem. The
// host adapts its awards manager to it; the module includes nothing of that
// subsystem.

#include <cstdint>
#include <map>
#include <optional>

namespace Quillfern::Tournaments {

// The awards subsystem's kinds of award.
enum class TournamentsAwardType : std::int32_t { None = 0, Challenge = 1, Event = 2 };

// A claim of one award.
struct TournamentsClaimAwardModel {
    std::uint32_t AwardId = 0;
    TournamentsAwardType AwardType = TournamentsAwardType::None;
    bool SyncRequired = false;
    std::optional<std::map<std::uint16_t, std::uint32_t>> Parameters;
};

class ITournamentsAwards {
public:
    virtual ~ITournamentsAwards() = default;
    // Registers the award locally and posts the claim; no result.
    virtual void ClaimAward(const TournamentsClaimAwardModel& claim) = 0;
};

}  // namespace Quillfern::Tournaments
