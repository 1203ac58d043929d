/*
 * Passes the tournament windows' calls on to the controllers behind them, so the UI depends on one
 * interface. Tournament life-cycle calls go to the event controller, requests and their results to
 * the back end, time to the server clock, and bundle data and sprites to the resource loader.
 * Nothing is cached here, so a value is read afresh at each call. The avatar calls do more than
 * forward, since the host may lend no avatar controller.
 */
#include "sdk/tournaments/ui/popups/tournaments_ui_module.h"

#include "sdk/tournaments/event/tournaments_event_controller.h"
#include "sdk/tournaments/integration/i_player_avatar_controller.h"
#include "sdk/tournaments/manager/tournaments_backend_controller.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/tournaments/ui/bundles/tournaments_resource_loader.h"

namespace Quillfern::Tournaments {

TournamentsUiModule::TournamentsUiModule(TournamentsEventController& events, TournamentsBackendController& backend,
                                         const TimeStampController& clock, const TournamentsResourceLoader& resources,
                                         std::shared_ptr<IPlayerAvatarController> avatars)
    : _events(events), _backend(backend), _clock(clock), _resources(resources), _avatars(std::move(avatars)) {}

std::shared_ptr<TournamentEvent> TournamentsUiModule::CurrentTournament() const {
    return _events.CurrentTournament();
}
void TournamentsUiModule::FinishEventAndClearFinishData() {
    _events.FinishEventAndClearFinishData();
}
void TournamentsUiModule::OnEventEndedPopUpShown() {
    _events.OnEventEndedPopUpShown();
}
void TournamentsUiModule::OnAwardPopUpClosed(const std::shared_ptr<TournamentEvent>& tournament) {
    _events.OnAwardPopUpClosed(tournament);
}
void TournamentsUiModule::OnNextTimePopUpClosed(const std::shared_ptr<TournamentEvent>& tournament) {
    _events.OnNextTimePopUpClosed(tournament);
}
// Goes to the event controller rather than straight to `_backend`, unlike the two event getters
// below.
void TournamentsUiModule::SubscribeBackend(bool subscribe) {
    _events.SubscribeBackend(subscribe);
}
void TournamentsUiModule::OnResponseUpdated(const TournamentsResponseData& response) {
    _events.OnResponseUpdated(response);
}
// Hands out the back end's own event by reference: a handler added here is run by the back end
// directly, with no relay in between.
Core::Event<const TournamentsResponseData&>& TournamentsUiModule::BackendResponseUpdated() {
    return _backend.OnResponseUpdated;
}
Core::Event<>& TournamentsUiModule::BackendSingleUpdateFailed() {
    return _backend.OnTournamentSingleUpdatedFailed;
}
void TournamentsUiModule::TrySendRequestToServer(RequestReason reason) {
    _backend.TrySendRequestToServer(reason);
}
std::int64_t TournamentsUiModule::ServerTimeStamp() const {
    return _clock.ServerTimeStamp();
}
std::shared_ptr<TournamentsBundleData> TournamentsUiModule::CurrentBundleData() const {
    return _resources.CurrentBundleData();
}
std::shared_ptr<Engine::Sprite> TournamentsUiModule::LoadPromoWidgetSprite(bool isArabic) const {
    return _resources.LoadPromoWidgetSprite(isArabic);
}
// False without an avatar controller; otherwise both switches must be on, so avatars enabled with
// special avatars off still gives false.
bool TournamentsUiModule::HasAvatars() const {
    return _avatars && _avatars->AreAvatarsEnabled() && _avatars->AreSpecialAvatarsEnabled();
}
// Does nothing without a controller, and does not look at the two switches HasAvatars tests.
void TournamentsUiModule::SetAvatar(std::uint32_t avatarId) {
    if (_avatars) _avatars->SetAvatar(avatarId);
}

}  // namespace Quillfern::Tournaments
