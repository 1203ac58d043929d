// A map event's level progress as the host hands it back, merged with its
// own copy and queried.
#include "fuzz/liveops/progress_record_fuzz.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzProgressRecord<LiveOps::MapProgress>(data, size, [](auto record, const auto& back) {
        (void)record.Merge(&back);
        const int stages = record.GetStagesCount();
        for (int stage = 0; stage < stages && stage < 64; ++stage) (void)record.GetLevels(stage);
        (void)record.GetIncompleteCount();
        (void)record.GetFirstIncompleteLevel();
        (void)record.GetLastCompleteLevel();
        (void)record.GetLevelsWithAward();
        record.ResetProgressForIncompleteLevels();
    });
}
