#pragma once
// SingleResponseBuilder: decodes and validates one answer of the tournament
// service against the saved answer.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

class SingleResponseBuilder {
public:
    // The saved answer, or null while the module's answer file does not exist.
    using SavedResponse = std::function<const TournamentsResponseData*()>;

    explicit SingleResponseBuilder(SavedResponse savedResponse) : _savedResponse(std::move(savedResponse)) {}

    // The answer, or none when the body is missing, empty, not an answer
    // record (container 9 with its root) or fails validation: the first
    // answer's rule without a saved answer, else the rule against it.
    [[nodiscard]] std::optional<TournamentsResponseData> BuildResponseData(
        const std::optional<std::vector<std::uint8_t>>& body) const;

    // Invalid when a present tournament or result is not valid.
    [[nodiscard]] static bool IsValidFirstResponse(const TournamentsResponseData& response);
    // A result (not a withdrawal) must close the saved tournament; without a
    // result the tournament must stay the saved one; the tournament must be
    // valid.
    [[nodiscard]] static bool IsValidResponse(const TournamentsResponseData& response,
                                              const TournamentsResponseData& saved);

private:
    SavedResponse _savedResponse;
};

}  // namespace Quillfern::Tournaments
