#pragma once
// The saved progress of the daily challenge: one float 0..1 per day of every
// month the calendar has shown. Container 1 (root class 2), month class 3.

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/date_time.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::DailyChallenge {

// One month: index 0 of Days is day 1; the length is the month's day count.
struct DailyChallengeMonthDataModel {
    uint32_t Key = 0;  // the month key: seconds of the month's first day at 00:00
    bool IsAwardReceived = false;
    bool IsCompletedMonth = false;
    Serializer::Array<float> Days;

    friend bool operator==(const DailyChallengeMonthDataModel&, const DailyChallengeMonthDataModel&) = default;
};
QUILL_CLASS(DailyChallengeMonthDataModel, 3, QUILL_FIELD(1, Key), QUILL_FIELD(2, IsAwardReceived),
            QUILL_FIELD(3, IsCompletedMonth), QUILL_FIELD(4, Days));

struct DailyChallengeModuleDataModel {
    uint32_t InstallDate = 0;
    uint32_t FirstMonthDate = 0;
    bool IsTutorialShown = false;
    // By month key. Kept in key order, which is the order the calendar adds
    // months in (oldest first).
    std::map<uint32_t, DailyChallengeMonthDataModel> Months;

    // The date of FirstMonthDate, converted on first read and kept.
    [[nodiscard]] Engine::DateTime FirstMonthDateTime() const;
    // Converts FirstMonthDate again; call after FirstMonthDate changed.
    void UpdateFirstMonthDateTime();

    friend bool operator==(const DailyChallengeModuleDataModel& a, const DailyChallengeModuleDataModel& b) {
        return a.InstallDate == b.InstallDate && a.FirstMonthDate == b.FirstMonthDate &&
               a.IsTutorialShown == b.IsTutorialShown && a.Months == b.Months;
    }

private:
    mutable std::optional<Engine::DateTime> _firstMonthDateTime;
};
QUILL_CONTAINER(DailyChallengeModuleDataModel, 1, 2, Generation::StrictV1, QUILL_FIELD(1, InstallDate),
                QUILL_FIELD(2, FirstMonthDate), QUILL_FIELD(3, IsTutorialShown), QUILL_FIELD(4, Months));

}  // namespace Quillfern::DailyChallenge
