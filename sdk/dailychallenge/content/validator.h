#pragma once
// The checks a content answer and a content entry pass before the daily
// challenge uses them. Every rejected value is reported as "dc_error"
// ContentIsNotValid.

#include <optional>

#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"

namespace Quillfern::DailyChallenge {

class Validator {
public:
    // Drops content entries without a date, and without a pack unless
    // `useCustomQfr`; an entry without an award is reported but kept. False
    // when the answer lacks CDN bases, content or files, or nothing is left.
    static bool ValidateBackendResponse(std::optional<DailyChallengeBackendResponseModel>& response, bool useCustomQfr);
    // An entry of packaged content: it has a date and a pack.
    static bool IsValidContent(const DailyChallengeBackendContentModel* content);
};

}  // namespace Quillfern::DailyChallenge
