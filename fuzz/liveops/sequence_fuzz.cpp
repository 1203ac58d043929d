// The level sequence text of a levels package, turned into levels.
#include "fuzz/liveops/progress_record_fuzz.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzProgressRecord<LiveOps::LiveOpsSequence>(data, size, [](const auto& record, const auto&) {
        if (!record.Levels) return;
        for (const auto& level : *record.Levels) (void)LiveOps::LiveOpsLevel(level);
    });
}
