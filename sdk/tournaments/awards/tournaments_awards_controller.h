#pragma once
// TournamentsAwardsController: the medals of a finished tournament become
// awards of the game's trophy room, the avatars won are handed out, and the
// medal art of the awards subsystem is lent to the module.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sdk/tournaments/event/tournaments_event_services.h"
#include "sdk/tournaments/integration/i_tournaments_awards.h"

namespace Engine {
class Sprite;
}

namespace Quillfern::Tournaments {

class TournamentEvent;
class TournamentsInitializationData;

// The awards subsystem's kinds of award art.
enum class TournamentsAwardResourceType : std::int32_t { Thumbnail = 0, Fullscreen = 1 };

// The award art of the awards subsystem.
// The game's awards bridge implements it next to ITournamentsAwards.
class ITournamentsMedalArt {
public:
    virtual ~ITournamentsMedalArt() = default;
    // Pre-loads the art when the catalog knows the award.
    virtual void CacheSprite(std::uint32_t awardId, TournamentsAwardResourceType type) = 0;
    // Gives the art to `loaded`, which is not called when the award is unknown.
    virtual void ProvideSprite(std::uint32_t awardId, TournamentsAwardResourceType type,
                               std::function<void(std::shared_ptr<Engine::Sprite>)> loaded) = 0;
    // Releases one user of the sprite.
    virtual void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) = 0;
};

class TournamentsAwardsController final : public ITournamentsEventAwards {
public:
    // Hands an avatar won to the module's avatar controller.
    // TournamentsAvatarController::ClaimAvatar where the host has player avatars; empty: none is claimed.
    using ClaimAvatar = std::function<void(const TournamentsAchievementAvatarInfo&)>;
    // The current tournament, or null.
    using CurrentTournament = std::function<std::shared_ptr<const TournamentEvent>()>;

    TournamentsAwardsController(std::shared_ptr<TournamentsInitializationData> data,
                                CurrentTournament currentTournament, ITournamentsMedalArt* medalArt = nullptr,
                                ClaimAvatar claimAvatar = {});

    // The root's handler of each claimed medal's legacy award record.
    void Initialize(std::function<void(const TournamentsAwardEvent&)> rewardApplied);

    void LoadMedalSprite(std::uint32_t awardId, TournamentsAwardResourceType type,
                         std::function<void(std::shared_ptr<Engine::Sprite>)> loaded);
    void UnloadMedalSprite(const std::shared_ptr<Engine::Sprite>& sprite);

    // Each medal with an award resource id and a known medal is claimed (an
    // Event award, sync required), then reported as its legacy record (the claim date packed
    // as yyyyMMddHHmmss).
    void ApplyAchievements(const std::vector<AchievementInfo>& achievements) override;
    // Each avatar with an id and a give type is claimed, in order.
    void ApplyAchievedAvatars(const std::vector<TournamentsAchievementAvatarInfo>& avatars) override;
    // Pre-loads the Thumbnail art of the record's prizes while a tournament
    // that is not silent is current.
    void TryLoadTrophyAssets(const TournamentsResponseTournamentData* record) override;

    // The legacy record of a claimed medal.
    [[nodiscard]] static TournamentsAwardEvent CreateAward(const AchievementInfo& achievement);

private:
    std::shared_ptr<TournamentsInitializationData> _data;
    CurrentTournament _currentTournament;
    ITournamentsMedalArt* _medalArt;
    ClaimAvatar _claimAvatar;
    std::function<void(const TournamentsAwardEvent&)> _rewardAppliedCallback;
};

}  // namespace Quillfern::Tournaments
