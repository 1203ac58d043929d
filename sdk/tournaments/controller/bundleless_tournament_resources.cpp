/*
 * Stands in for bundle downloads by answering at once: both loading calls run their callback
 * before they return, so callers must be ready for that.
 */
#include "sdk/tournaments/controller/bundleless_tournament_resources.h"

#include "sdk/tournaments/backend/tournaments_response.h"

namespace Quillfern::Tournaments {

void BundlelessTournamentResources::DownloadTournamentResources(const TournamentsResponseData& response,
                                                                std::function<void(const std::string&)> loaded) {
    // For an ended tournament the result's info names the resource, not that of the next one.
    const auto* actual = TournamentsResponse::GetActualTournamentResponse(response);
    const auto* info = actual ? TournamentsResponse::Info(*actual) : nullptr;
    // Without info the callback is not called at all.
    if (!info || !loaded) return;
    loaded(GetResourceName(info->Vexa));
}

void BundlelessTournamentResources::LoadBundleData(const std::string& /*tournamentName*/,
                                                   std::function<void()> installed) {
    // Set before the callback, which may already ask HasBundleData.
    _installed = true;
    if (installed) installed();
}

std::string BundlelessTournamentResources::GetResourceName(const std::string& contentId) const {
    // Without settings an empty id is returned as it is.
    if (!contentId.empty() || !_settings) return contentId;
    return _settings->DefaultBundleDataName();
}

}  // namespace Quillfern::Tournaments
