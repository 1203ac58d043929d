// Reads arbitrary bytes as a quest level pack's win-rate table and chooses
// the win rates of a few level ids from it. Any crash, sanitizer report or
// hang is a fault, and so is a choice that is not a valid list or that
// comes with more than one report.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"

using Harrowdeck::Adapters::Events::HarrowdeckBramblerunWrapper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<std::vector<std::uint8_t>> bytes(std::in_place, data, data + size);
    for (const char* levelId : {"level_3", "level_22", "level_30", ""}) {
        int reports = 0;
        const auto rates = HarrowdeckBramblerunWrapper::ChooseWinrates(
            levelId, bytes, [&](const char*, Harrowdeck::Core::ExceptionReason, const std::string&) { ++reports; });
        if (!HarrowdeckBramblerunWrapper::IsValid(rates) || reports > 1) std::abort();
    }
    return 0;
}
