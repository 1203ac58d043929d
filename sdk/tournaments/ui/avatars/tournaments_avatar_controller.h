#pragma once
// TournamentsAvatarController: the module's one gate to the host's optional
// avatar controller. It decides which places of a leaderboard win the
// leaderboard's avatar, loads pictures through the loaded-avatars cache,
// tells the host which offered avatars to prefetch, and passes claims and
// choices on. Without a host controller, or with its avatars or special
// avatars off, every query gives none, false or 0 and nothing is sent.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/tournaments/integration/tournaments_enums.h"
#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/ui/avatars/tournaments_loaded_avatars_repository.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quillfern::Tournaments {

class IPlayerAvatarController;
class ITournamentsAvatarSubscriber;
class TournamentEvent;

class TournamentsAvatarController {
public:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;
    using CurrentTournament = std::function<std::shared_ptr<TournamentEvent>()>;
    using OnSprite = std::function<void(SpritePtr)>;

    TournamentsAvatarController(CurrentTournament currentTournament, std::shared_ptr<IPlayerAvatarController> host);

    // Prefetch requests follow every tournament update from here on.
    void Initialize(Core::Event<>& tournamentUpdated);

    [[nodiscard]] bool HasAvatars() const;
    [[nodiscard]] SpritePtr GetDefaultAvatarSprite() const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetAvatarViewTemplate() const;
    [[nodiscard]] int GetUserStage(const std::string& userName, bool isPlayer) const;

    // One picture by id: `onSuccess` at once from the cache, or when the
    // host's load succeeds; `onFailure` (when given) without avatars or on a
    // failed load. Nothing runs once `subscriber` was destroyed.
    void LoadAvatar(std::uint32_t avatarId, OnSprite onSuccess, ITournamentsAvatarSubscriber* subscriber,
                    std::function<void()> onFailure);
    // A leaderboard user's picture; silent without avatars or on failure. The
    // player's own picture always comes from the host and is never cached.
    void LoadAvatar(const std::string& userName, bool isPlayer, std::uint32_t avatarId,
                    ITournamentsAvatarSubscriber* subscriber, OnSprite onSuccess);
    void UnloadAvatarSprite(std::uint32_t avatarId, ITournamentsAvatarSubscriber* subscriber, const SpritePtr& sprite);
    void UnloadAllAvatars();

    // The first avatar the current tournament offers on `type`'s board.
    [[nodiscard]] std::optional<TournamentsAvatarInfo> GetAvatarInfoForLeaderboard(LeaderboardType type) const;
    [[nodiscard]] std::optional<TournamentsAvatarInfo> TryGetAvatarForLeaderboard(LeaderboardType type) const;
    // Whether place index `place` wins the board's avatar; `avatar` gets the
    // board's avatar whether or not the place wins.
    bool TryGetAvatarToReceiveForUser(LeaderboardType type, int place,
                                      std::optional<TournamentsAvatarInfo>* avatar = nullptr) const;
    bool TryGetAvatarToReceiveForUser(const LeaderboardUserData& user,
                                      std::optional<TournamentsAvatarInfo>* avatar = nullptr) const;

    // Claimed with the host under the source "Tournaments".
    void ClaimAvatar(std::uint32_t avatarId);
    void SetAvatar(std::uint32_t avatarId);

    [[nodiscard]] const std::vector<std::uint32_t>& CachedSpecialAvatars() const { return _cachedSpecialAvatars; }
    [[nodiscard]] TournamentsLoadedAvatarsRepository& Repository() { return _loadedAvatarsRepository; }

private:
    void CacheSpecialAvatars();

    CurrentTournament _currentTournament;
    std::shared_ptr<IPlayerAvatarController> _playerAvatarController;
    std::vector<std::uint32_t> _cachedSpecialAvatars;
    TournamentsLoadedAvatarsRepository _loadedAvatarsRepository;
    Core::Subscription _updated;
    // Host callbacks may come after this controller is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Whether place index `place` wins `avatar`: PrizePlace below MaxPlace, FirstPlace place 0,
// other give types never.
[[nodiscard]] bool IsAvatarAvailableFor(const TournamentsAvatarInfo& avatar, int place);

}  // namespace Quillfern::Tournaments
