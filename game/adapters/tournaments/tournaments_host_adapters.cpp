#include "game/adapters/tournaments/tournaments_host_adapters.h"

#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/save/services/audio_manager.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/claim_award_model.h"
#include "sdk/tournaments/controller/tournaments_controller.h"

namespace Harrowdeck::Adapters::Tournaments {

void TournamentsUiAdapter::RequestShowPopUp() {
    _needShowPopup = false;
    if (!_controller.CurrentTournament()) return;
    if (_canShowPopUp && _canShowPopUp()) {
        _controller.TryShowPendingPopUp({});
    } else {
        _needShowPopup = true;
    }
}

void TournamentsSoundsAdapter::SoundRequested(QT::TournamnetsSoundPlacement placement) {
    if (_audio && placement == QT::TournamnetsSoundPlacement::click) {
        _audio->PlaySound(Core::Data::SoundType::ButtonClick);
    }
}

void TournamentsAwardsBridge::ClaimAward(const QT::TournamentsClaimAwardModel& claim) {
    const auto awards = _awards.lock();
    if (!awards) return;
    awards->Manager().ClaimAward(Quillfern::Awards::ClaimAwardModel(
        claim.AwardId, static_cast<Quillfern::Awards::DataTypes::AwardType>(claim.AwardType), claim.SyncRequired,
        claim.Parameters));
}

}  // namespace Harrowdeck::Adapters::Tournaments
