/*
 * Puts one on/off test, HasAvatars, in front of the calls to the host, and shares loaded pictures
 * between subscribers through the repository. A load first tries the repository, which also
 * registers the subscriber as a holder; on a miss it goes to the host, and the answer is stored
 * before the caller sees it. Answers can come late, so each host callback first checks that the
 * controller and the subscriber still exist. The award queries read the current tournament afresh
 * on each call, and tournament updates drive the prefetch list.
 */
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"

#include <algorithm>

#include "sdk/tournaments/integration/i_player_avatar_controller.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/avatars/i_tournaments_avatar_subscriber.h"

namespace Quillfern::Tournaments {

namespace {

// Whether a load's result may still reach its subscriber (none: always).
struct SubscriberCheck {
    // The lifetime token is taken when the load is requested, while the subscriber pointer is
    // still valid.
    explicit SubscriberCheck(ITournamentsAvatarSubscriber* subscriber)
        : subscriber(subscriber),
          lifetime(subscriber != nullptr ? subscriber->Lifetime() : std::weak_ptr<const int>{}) {}
    // The token is tested before the pointer is used: once it has expired, WasDestroyed must not
    // be called on the subscriber. The second test covers a subscriber that still exists as an
    // object but has already been destroyed in the engine's sense.
    [[nodiscard]] bool Gone() const {
        return subscriber != nullptr && (lifetime.expired() || subscriber->WasDestroyed());
    }
    ITournamentsAvatarSubscriber* subscriber;
    std::weak_ptr<const int> lifetime;
};

}  // namespace

// Places count from 0. With MaxPlace 3, places 0, 1 and 2 win a PrizePlace avatar and place 3 does
// not.
bool IsAvatarAvailableFor(const TournamentsAvatarInfo& avatar, int place) {
    switch (avatar.GiveType) {
        case TournamentsAvatarGiveType::PrizePlace:
            return place < avatar.MaxPlace;
        case TournamentsAvatarGiveType::FirstPlace:
            return place == 0;
        default:
            return false;
    }
}

// `host` is copied into the controller first and moved into the repository afterwards. This relies
// on _playerAvatarController being declared before _loadedAvatarsRepository in the class, since
// members are initialised in declaration order; swapping them would leave the controller with a
// null host.
TournamentsAvatarController::TournamentsAvatarController(CurrentTournament currentTournament,
                                                         std::shared_ptr<IPlayerAvatarController> host)
    : _currentTournament(std::move(currentTournament)),
      _playerAvatarController(host),
      _loadedAvatarsRepository(std::move(host)) {}

void TournamentsAvatarController::Initialize(Core::Event<>& tournamentUpdated) {
    _updated = tournamentUpdated.Subscribe([this] { CacheSpecialAvatars(); });
}

bool TournamentsAvatarController::HasAvatars() const {
    // The null test comes first, so a method that has passed HasAvatars may use
    // _playerAvatarController without checking it again.
    return _playerAvatarController && _playerAvatarController->AreAvatarsEnabled() &&
           _playerAvatarController->AreSpecialAvatarsEnabled();
}

TournamentsAvatarController::SpritePtr TournamentsAvatarController::GetDefaultAvatarSprite() const {
    return HasAvatars() ? _playerAvatarController->DefaultAvatarSprite() : nullptr;
}

std::shared_ptr<Engine::GameObject> TournamentsAvatarController::GetAvatarViewTemplate() const {
    return HasAvatars() ? _playerAvatarController->AvatarViewTemplate() : nullptr;
}

int TournamentsAvatarController::GetUserStage(const std::string& userName, bool isPlayer) const {
    return HasAvatars() ? _playerAvatarController->GetUserStage(userName, isPlayer) : 0;
}

// The list only grows, keeps first-seen order and holds each id once, even if several boards offer
// the same avatar. The host gets the whole list, and only when something was added: after {4, 9},
// an update offering 9 and 12 sends {4, 9, 12}, and repeating that update sends nothing.
void TournamentsAvatarController::CacheSpecialAvatars() {
    if (!HasAvatars() || !_currentTournament) return;
    const auto tournament = _currentTournament();
    if (!tournament || tournament->AvailableAvatars.empty()) return;
    bool added = false;
    for (const auto& [type, avatars] : tournament->AvailableAvatars) {
        for (const auto& avatar : avatars) {
            if (std::find(_cachedSpecialAvatars.begin(), _cachedSpecialAvatars.end(), avatar.Id) !=
                _cachedSpecialAvatars.end())
                continue;
            _cachedSpecialAvatars.push_back(avatar.Id);
            added = true;
        }
    }
    if (added) _playerAvatarController->CacheAvatars(_cachedSpecialAvatars);
}

void TournamentsAvatarController::LoadAvatar(std::uint32_t avatarId, OnSprite onSuccess,
                                             ITournamentsAvatarSubscriber* subscriber,
                                             std::function<void()> onFailure) {
    if (!HasAvatars()) {
        if (onFailure) onFailure();
        return;
    }
    SpritePtr cached;
    // A hit calls onSuccess before LoadAvatar returns, so callers must have their state ready
    // beforehand. A null subscriber or id 0 misses every time and goes to the host.
    if (_loadedAvatarsRepository.TryGetLoadedAvatar(avatarId, subscriber, cached)) {
        if (onSuccess) onSuccess(cached);
        return;
    }
    // The callback holds only a weak reference to _alive, which expires with the controller. It
    // must be tested before anything reached through `this`.
    std::weak_ptr<bool> alive = _alive;
    _playerAvatarController->LoadAvatar(
        avatarId, [this, alive, avatarId, subscriber, check = SubscriberCheck(subscriber),
                   onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool success, SpritePtr sprite) {
            // A dropped answer runs neither onSuccess nor onFailure.
            if (alive.expired() || check.Gone()) return;
            if (success && sprite) {
                // Stored before onSuccess runs, so a callback that unloads the picture at once
                // finds its subscriber registered as a holder. A success without a sprite takes
                // the failure branch instead.
                _loadedAvatarsRepository.AddLoadedAvatar(avatarId, subscriber, sprite);
                if (onSuccess) onSuccess(sprite);
            } else if (onFailure) {
                onFailure();
            }
        });
}

void TournamentsAvatarController::LoadAvatar(const std::string& userName, bool isPlayer, std::uint32_t avatarId,
                                             ITournamentsAvatarSubscriber* subscriber, OnSprite onSuccess) {
    if (!HasAvatars()) return;
    SpritePtr cached;
    // The player's own picture skips the cache both here and when the answer is stored below; the
    // two conditions must stay matched.
    if (!isPlayer && _loadedAvatarsRepository.TryGetLoadedAvatar(avatarId, subscriber, cached)) {
        if (onSuccess) onSuccess(cached);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _playerAvatarController->LoadAvatar(
        userName, isPlayer, avatarId,
        [this, alive, isPlayer, avatarId, subscriber, check = SubscriberCheck(subscriber),
         onSuccess = std::move(onSuccess)](bool success, SpritePtr sprite) {
            if (alive.expired() || check.Gone() || !success || !sprite) return;
            if (!isPlayer) _loadedAvatarsRepository.AddLoadedAvatar(avatarId, subscriber, sprite);
            if (onSuccess) onSuccess(sprite);
        });
}

void TournamentsAvatarController::UnloadAvatarSprite(std::uint32_t avatarId, ITournamentsAvatarSubscriber* subscriber,
                                                     const SpritePtr& sprite) {
    if (HasAvatars()) _loadedAvatarsRepository.RemoveLoadedAvatar(avatarId, subscriber, sprite);
}

void TournamentsAvatarController::UnloadAllAvatars() {
    if (HasAvatars()) _loadedAvatarsRepository.UnloadAll();
}

// Works from the tournament alone and does not ask whether avatars are enabled;
// TryGetAvatarForLeaderboard adds that test. A missing board and a board with an empty list both
// give nullopt.
std::optional<TournamentsAvatarInfo> TournamentsAvatarController::GetAvatarInfoForLeaderboard(
    LeaderboardType type) const {
    if (!_currentTournament) return std::nullopt;
    const auto tournament = _currentTournament();
    if (!tournament) return std::nullopt;
    const auto found = tournament->AvailableAvatars.find(type);
    if (found == tournament->AvailableAvatars.end() || found->second.empty()) return std::nullopt;
    return found->second.front();
}

std::optional<TournamentsAvatarInfo> TournamentsAvatarController::TryGetAvatarForLeaderboard(
    LeaderboardType type) const {
    if (!HasAvatars()) return std::nullopt;
    return GetAvatarInfoForLeaderboard(type);
}

bool TournamentsAvatarController::TryGetAvatarToReceiveForUser(LeaderboardType type, int place,
                                                               std::optional<TournamentsAvatarInfo>* avatar) const {
    auto found = TryGetAvatarForLeaderboard(type);
    // Written before the place is judged, so a losing place still learns the board's avatar, and a
    // missing avatar clears what the caller had there.
    if (avatar != nullptr) *avatar = found;
    return found && IsAvatarAvailableFor(*found, place);
}

bool TournamentsAvatarController::TryGetAvatarToReceiveForUser(const LeaderboardUserData& user,
                                                               std::optional<TournamentsAvatarInfo>* avatar) const {
    return TryGetAvatarToReceiveForUser(user.Type(), user.Pos, avatar);
}

void TournamentsAvatarController::ClaimAvatar(std::uint32_t avatarId) {
    if (HasAvatars()) _playerAvatarController->ClaimAvatar(avatarId, "Tournaments");
}

void TournamentsAvatarController::SetAvatar(std::uint32_t avatarId) {
    if (HasAvatars()) _playerAvatarController->SetAvatar(avatarId);
}

}  // namespace Quillfern::Tournaments
