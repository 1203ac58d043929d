/*
 * Filters a downloaded content answer in place and judges single packaged entries, sending an
 * analytics error for a bad field as it meets it. Both checks go through one helper with the same
 * error code; the error type, dc_content or dc_content_local, tells which check spoke. Neither
 * keeps state between calls.
 */
#include "sdk/dailychallenge/content/validator.h"

#include <string>
#include <utility>

#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"

namespace Quillfern::DailyChallenge {

namespace {

void Report(const std::string& context, ErrorType type) {
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::ContentIsNotValid, context, type);
}

}  // namespace

bool Validator::ValidateBackendResponse(std::optional<DailyChallengeBackendResponseModel>& response,
                                        bool useCustomQfr) {
    // The null test comes first, so the later tests can read the answer. Failing here sends no
    // report and leaves the answer unchanged.
    if (!response || response->Cdn.empty() || response->Content.empty() || response->Files.empty()) return false;
    Serializer::Array<DailyChallengeBackendContentModel> kept;
    for (const auto& entry : response->Content) {
        if (entry.Date == 0) {
            Report("Date=" + std::to_string(entry.Date), ErrorType::dc_content);
            continue;
        }
        // No `continue` here: an entry lacking both award and pack is reported twice, then dropped
        // unless `useCustomQfr` is set.
        if (entry.AwardId == 0) Report("AwardId=" + std::to_string(entry.AwardId), ErrorType::dc_content);
        if (useCustomQfr || entry.FileId != 0) {
            kept.push_back(entry);
        } else {
            Report("FileId=" + std::to_string(entry.FileId), ErrorType::dc_content);
        }
    }
    // Written back even when nothing survived, so a false result can come with an emptied list.
    response->Content = std::move(kept);
    return !response->Content.empty();
}

bool Validator::IsValidContent(const DailyChallengeBackendContentModel* content) {
    if (!content) {
        Report("Content is null", ErrorType::dc_content_local);
        return false;
    }
    // The first failing field ends the check, so one call sends at most one report.
    if (content->Date == 0) {
        Report("Date=" + std::to_string(content->Date), ErrorType::dc_content_local);
        return false;
    }
    if (content->FileId == 0) {
        Report("FileId=" + std::to_string(content->FileId), ErrorType::dc_content_local);
        return false;
    }
    return true;
}

}  // namespace Quillfern::DailyChallenge
