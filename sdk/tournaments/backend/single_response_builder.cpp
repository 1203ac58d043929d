/*
 * Turns a body into an answer by decoding it and then validating it; a failure in either step
 * gives none, without telling which. The saved answer is asked for on each call, so the comparison
 * uses what is saved at that moment.
 */
#include "sdk/tournaments/backend/single_response_builder.h"

#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/data/tournaments_serializer_facade.h"

namespace Quillfern::Tournaments {

using namespace TournamentsResponse;

std::optional<TournamentsResponseData> SingleResponseBuilder::BuildResponseData(
    const std::optional<std::vector<std::uint8_t>>& body) const {
    if (!body || body->empty()) return std::nullopt;
    std::optional<TournamentsResponseData> response;
    Serializer::SerializerError error;
    if (!TournamentsSerializerFacade::TryDeserialize(*body, response, error) || !response) return std::nullopt;
    // A builder without a callback behaves as if nothing were saved.
    const TournamentsResponseData* saved = _savedResponse ? _savedResponse() : nullptr;
    const bool valid = saved ? IsValidResponse(*response, *saved) : IsValidFirstResponse(*response);
    return valid ? response : std::nullopt;
}

bool SingleResponseBuilder::IsValidFirstResponse(const TournamentsResponseData& response) {
    const auto* tournament = Tournament(response);
    const auto* result = TournamentResult(response);
    return !(tournament && !IsValid(*tournament)) && !(result && !IsValid(*result));
}

bool SingleResponseBuilder::IsValidResponse(const TournamentsResponseData& response,
                                            const TournamentsResponseData& saved) {
    const auto* tournament = Tournament(response);
    const auto* result = TournamentResult(response);
    const auto* savedTournament = Tournament(saved);
    // A withdrawal skips these checks, so it may have an empty uuid or name a tournament that is
    // not saved.
    if (result && !IsForceKill(response)) {
        if (!savedTournament || savedTournament->Uuid != result->Uuid || !IsValid(*result)) return false;
    }
    if (!tournament) return true;
    // Only a missing result pins the uuid. With A saved, B alone fails here, while B with the
    // result of A goes on to its own validity check.
    if (!result && savedTournament && savedTournament->Uuid != tournament->Uuid) return false;
    return IsValid(*tournament);
}

}  // namespace Quillfern::Tournaments
