/*
 * Turns tournament results into awards and lends medal art to the module. Medals and avatars are
 * filtered, then passed to the host's awards manager, the reward callback or the avatar callback.
 * Each of these collaborators may be absent, in which case its step is skipped and the rest still
 * runs. Art preloading additionally asks for the current tournament at the time of the call.
 */
#include "sdk/tournaments/awards/tournaments_awards_controller.h"

#include <utility>

#include "sdk/core/extensions/date_time_ext.h"
#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/integration/tournaments_helper.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/model/tournament_event.h"

namespace Quillfern::Tournaments {

// The art provider is kept as a plain pointer and not owned, so it has to outlive this controller.
TournamentsAwardsController::TournamentsAwardsController(std::shared_ptr<TournamentsInitializationData> data,
                                                         CurrentTournament currentTournament,
                                                         ITournamentsMedalArt* medalArt, ClaimAvatar claimAvatar)
    : _data(std::move(data)),
      _currentTournament(std::move(currentTournament)),
      _medalArt(medalArt),
      _claimAvatar(std::move(claimAvatar)) {}

// Replaces any earlier handler. Medals applied before this call are claimed without being
// reported.
void TournamentsAwardsController::Initialize(std::function<void(const TournamentsAwardEvent&)> rewardApplied) {
    _rewardAppliedCallback = std::move(rewardApplied);
}

void TournamentsAwardsController::LoadMedalSprite(std::uint32_t awardId, TournamentsAwardResourceType type,
                                                  std::function<void(std::shared_ptr<Engine::Sprite>)> loaded) {
    // With no art provider the callback is dropped and never called, so a caller must not wait for
    // it.
    if (_medalArt) _medalArt->ProvideSprite(awardId, type, std::move(loaded));
}

void TournamentsAwardsController::UnloadMedalSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (_medalArt) _medalArt->ReleaseSprite(sprite);
}

void TournamentsAwardsController::ApplyAchievements(const std::vector<AchievementInfo>& achievements) {
    for (const auto& achievement : achievements) {
        // Both parts are required: award id 0 means there is nothing to claim, and a medal name
        // that is not known arrives here as None.
        if (achievement.AwardResourceId == 0 || achievement.Medal == TrophyType::None) continue;
        if (_data && _data->AwardsManager) {
            _data->AwardsManager->ClaimAward(TournamentsHelper::GetClaimAwardModel(achievement.AwardResourceId));
        }
        // Runs even when there is no awards manager, so a report does not prove that a claim was
        // made. Nothing here filters duplicates; a medal passed twice is claimed and reported
        // twice.
        if (_rewardAppliedCallback) _rewardAppliedCallback(CreateAward(achievement));
    }
}

void TournamentsAwardsController::ApplyAchievedAvatars(const std::vector<TournamentsAchievementAvatarInfo>& avatars) {
    if (!_claimAvatar) return;
    for (const auto& avatar : avatars) {
        if (avatar.Id != 0 && avatar.GiveType != TournamentsAvatarGiveType::None) _claimAvatar(avatar);
    }
}

// The prizes come from the record, but whether they may be loaded depends on the current
// tournament; the two are not compared with each other.
void TournamentsAwardsController::TryLoadTrophyAssets(const TournamentsResponseTournamentData* record) {
    if (!record || !_medalArt) return;
    const auto* info = TournamentsResponse::Info(*record);
    if (!info || info->Trophies.empty()) return;
    // An empty source function counts as no current tournament.
    const auto current = _currentTournament ? _currentTournament() : nullptr;
    if (!current || current->Silent) return;
    for (const auto& trophy : info->Trophies) {
        if (trophy.AwardResourceId != 0) {
            _medalArt->CacheSprite(trophy.AwardResourceId, TournamentsAwardResourceType::Thumbnail);
        }
    }
}

TournamentsAwardEvent TournamentsAwardsController::CreateAward(const AchievementInfo& achievement) {
    TournamentsAwardEvent award;
    award.id = achievement.Id;
    award.award_type = TournamentsAwardType::Event;
    award.state = TournamentsAwardEvent::State::Accepted;
    // Packs the claim time into decimal digits, so 2027-01-15 08:00:50 becomes 20270115080050. It
    // is no longer a count of seconds, and subtracting two such values does not give a duration.
    award.received_timestamp = Extensions::SystemDateTimeExt::ToSecondsPrecision(achievement.ClaimedDate);
    award.award_id = achievement.AwardResourceId;
    award.EventState = TournamentsAwardEvent::EventStateType::Collected;
    award.EventType = TournamentsAwardEvent::EventKind::Tournaments;
    return award;
}

}  // namespace Quillfern::Tournaments
