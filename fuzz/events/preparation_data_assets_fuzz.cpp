// Reads arbitrary bytes as the preparation event's banner data and
// resources data, as they come out of a downloaded package's asset bundle,
// and checks what was read. Any crash, sanitizer report or hang is a fault,
// and so is an asset that is neither made nor refused with a reason.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/events/types/preparation/assets/event_preparation_data_assets.h"

using namespace Quillfern::Event::Preparation;

template <typename T>
static void ReadAs(const uint8_t* data, size_t size) {
    std::string error;
    const auto asset = T::FromBundleBytes(std::vector<uint8_t>(data, data + size), error);
    if (!asset) {
        if (error.empty()) std::abort();
        return;
    }
    std::string problems;
    if (!asset->IsDataValid(problems) && problems.empty()) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadAs<EventPreparationBannerData>(data, size);
    ReadAs<EventPreparationData>(data, size);
    return 0;
}
