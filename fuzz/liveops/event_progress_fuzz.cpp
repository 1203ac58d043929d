// An event's progress as the host hands it back, merged with its own copy
// and queried by every key it holds.
#include "fuzz/liveops/progress_record_fuzz.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzProgressRecord<LiveOps::LiveOpsEventProgress>(data, size, [](auto record, const auto& back) {
        std::optional<std::string> value;
        for (const auto& entry : back.CustomValues) {
            if (!entry.Key.empty()) (void)record.GetCustomValue(entry.Key, value);
        }
        (void)record.IsNeedToMerge(&back);
        (void)record.Merge(&back);
    });
}
