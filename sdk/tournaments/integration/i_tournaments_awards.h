#pragma once
// ITournamentsAwards: what the module needs of the awards subsystem. The
// host adapts its awards manager to it; the module includes nothing of that
// subsystem.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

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

// The awards subsystem's legacy event-award record, handed to the module's
// reward listeners for each medal claimed.
struct TournamentsAwardEvent {
    enum class State : std::int32_t { None = 0, Hidden = 1, Locked = 2, Wait = 3, Accepted = 4 };
    enum class Frame : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3, Wooden = 4 };
    enum class EventStateType : std::int32_t { None = 0, ComingSoon = 1, Now = 2, Collected = 3 };
    enum class EventKind : std::int32_t { None = 0, LiveOps = 1, Tournaments = 2, Stickerbooks = 3 };

    std::string id;
    TournamentsAwardType award_type = TournamentsAwardType::None;
    State state = State::None;
    std::int64_t received_timestamp = 0;
    bool is_watched = false;
    std::uint32_t award_id = 0;
    bool is_migrated = false;
    bool IsPostcard = false;
    std::int64_t StartDateLong = 0;
    std::int64_t EndDateLong = 0;
    int EventId = 0;
    Frame FrameType = Frame::None;
    EventStateType EventState = EventStateType::None;
    EventKind EventType = EventKind::None;
};

class ITournamentsAwards {
public:
    virtual ~ITournamentsAwards() = default;
    // Registers the award locally and posts the claim; no result.
    virtual void ClaimAward(const TournamentsClaimAwardModel& claim) = 0;
};

}  // namespace Quillfern::Tournaments
