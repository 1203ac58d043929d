/*
 * Answers the tournaments banner's questions by forwarding them to the module's parts in the
 * shared UI context. Calls that need those parts first ask the context whether the module is live
 * and otherwise return an empty answer or do nothing, so a banner may outlast the module. The only
 * state that changes here is the cached fallback view.
 */
#include "game/adapters/tournaments/tournaments_banner_host.h"

#include <chrono>

#include "engine/core/game_object.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/event/tournaments_event_controller.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/bundles/tournaments_resource_loader.h"
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"
#include "sdk/tournaments/ui/popups/i_tournaments_ui_module.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"

namespace Harrowdeck::Adapters::Tournaments {

namespace QT = Quillfern::Tournaments;

bool TournamentsBannerHost::IsEnabled() const {
    if (!_context->Live()) return false;
    return _context->Root->IsEnabled();
}

std::shared_ptr<QT::TournamentEvent> TournamentsBannerHost::CurrentTournament() const {
    if (!_context->Live()) return nullptr;
    return _context->Root->CurrentTournament();
}

// Not guarded, because a reference has to be returned in any case; the context supplies the event,
// so a banner can still reach it after the module stops.
Quillfern::Core::Event<>& TournamentsBannerHost::TournamentUpdated() {
    return _context->TournamentUpdated();
}

Quillfern::Core::Event<>& TournamentsBannerHost::UserChanged() {
    return _context->UserChanged();
}

void TournamentsBannerHost::IsBannerActive(bool isActive) {
    if (!_context->Live()) return;
    _context->Root->IsBannerActive(isActive);
}

void TournamentsBannerHost::UnloadResources() {
    if (!_context->Live()) return;
    // The module can be live without an event controller, in which case there is nothing to
    // unload.
    if (auto* events = _context->Root->Events()) events->UnloadResources();
}

// Chooses between the bundle's banner and the game's own view. Null means that no banner can be
// shown now, and the caller may ask again later.
std::shared_ptr<Engine::GameObject> TournamentsBannerHost::GetBannerTemplate() const {
    if (!_context->Live()) return nullptr;
    if (!_context->Ui->CanShowUi()) return nullptr;
    const auto& data = _context->Root->Data();
    // Without initialization data the choice falls through to the game's own view.
    if (data && QT::TournamentsUiController::ShouldLoadBannerFromList(data->BannerType)) {
        const auto bundle = _context->Module->CurrentBundleData();
        // A banner type meant for the bundle does not fall back to the game's view: until both
        // bundle and loader are there, the answer is null.
        if (!bundle || !_context->Resources) return nullptr;
        // A bundle without the named banner is reported by the loader.
        return _context->Resources->LoadBannerTemplate(data->BannerType, bundle->Banners);
    }
    // The game's view is made on the template shelf of the scene that asks, and goes with that
    // scene; the next scene's banner asks again and gets a new one, never the one destroyed.
    if ((!_fallbackTemplate || _fallbackTemplate->IsDestroyPending()) && _makeFallback)
        _fallbackTemplate = _makeFallback();
    // Banners of one scene share this view, since it is rebuilt only once destroyed. It is null if
    // the game gave no builder.
    return _fallbackTemplate;
}

void TournamentsBannerHost::OnBannerClicked() {
    if (!_context->Live()) return;
    _context->Ui->OnBannerClicked();
}

void TournamentsBannerHost::OnBannerFocusChanged(bool focus) {
    if (!_context->Live()) return;
    _context->Ui->OnBannerFocusChanged(focus);
}

std::int64_t TournamentsBannerHost::ServerTimeStamp() const {
    if (!_context->Live()) return 0;
    return _context->Module->ServerTimeStamp();
}

std::string TournamentsBannerHost::FormatTime(std::int64_t seconds) const {
    if (!_context->Live()) return {};
    if (!_context->Texts) return {};
    // A countdown already past is held at zero: -5 is formatted as 0 seconds, 90 as 90.
    return _context->Texts->FormatTime(std::chrono::seconds(seconds < 0 ? 0 : seconds));
}

std::string TournamentsBannerHost::BannerDescKey() const {
    if (!_context->Live()) return {};
    const auto& settings = _context->Root->Settings();
    return settings ? settings->BannerDescKey() : std::string();
}

}  // namespace Harrowdeck::Adapters::Tournaments
