// Fuzzes the reader of the DailyChallengeModuleDataModel container.

#include "fuzz/dailychallenge/container_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return DailyChallengeFuzz::ReadContainer<Quillfern::DailyChallenge::DailyChallengeModuleDataModel>(data, size);
}
