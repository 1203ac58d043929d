/*
 * Turns a link string into an open tournaments screen: parsing checks the string against the
 * controller's own target names, and only a parsed link goes on to the UI. The analytics event is
 * sent after the UI has answered, because it carries the outcome.
 */
#include "sdk/tournaments/awards/tournaments_deep_link_controller.h"

#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/integration/i_tournaments_ui_adapter.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"

namespace Quillfern::Tournaments {

bool TournamentsDeepLinkController::OpenTournamentsScreenFromDeeplink(const std::string& link) {
    return ProceedDeepLink(BaseDeepLink::ParseDeepLink(link, _TournamentsDeepLinks));
}

bool TournamentsDeepLinkController::ProceedDeepLink(const std::optional<BaseDeepLink>& link) {
    if (!link) return false;
    if (!_data || !_data->UiAdapter || !_data->UiAdapter->GetWindowsManager()) return false;
    // Returning here skips the analytics call as well, so a link that arrives while the screen is
    // up is not reported.
    if (_ui.IsLeaderboardsScreenOpen()) return true;
    const bool opened = _ui.OpenCurrentTournamentInfoScreen("deeplink");
    TournamentsAnalytics::Deeplink(link->Target, opened);
    return opened;
}

}  // namespace Quillfern::Tournaments
