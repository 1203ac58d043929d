// The stored common progress ("LiveOps.CommonProgress"), with its finished
// list queried.
#include "fuzz/liveops/progress_record_fuzz.h"
#include "sdk/liveops/core/progress/live_ops_common_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The lambda runs only after the record has matched its reread copy; text the parser refuses
    // returns 0 first.
    return FuzzProgressRecord<LiveOps::LiveOpsCommonProgress>(data, size, [](const auto& record, const auto&) {
        const LiveOps::LiveOpsFinishedEvent* finished = nullptr;
        for (const auto& event : record.FinishedEvents) {
            // Each Id comes from the list itself, so a miss is a fault; an empty list checks
            // nothing.
            if (!record.IsEventFinished(event.Id, finished) || finished == nullptr) __builtin_trap();
        }
    });
}
