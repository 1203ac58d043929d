#pragma once
// TournamentsLegacyProgressDataExtractor: a tournament's progress as an
// older module version kept it, asked of the host once while the
// tournament's progress file does not exist.

#include <optional>
#include <string>

#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"

namespace Quillfern::Tournaments {

struct TournamentsLegacyProgressDataExtractor {
    // None without a getter, for an empty id or when the host has no record.
    [[nodiscard]] static std::optional<Data::Models::TournamentsEventProgressData> Extract(
        const GetLegacyProgress& getter, const std::string& tournamentId);
};

}  // namespace Quillfern::Tournaments
