// The statistics kept by older versions as JSON text: any text reads to a
// record or to nothing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/rules/model/stats_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Statistics = Harrowdeck::Scripts::Klondike::Statistics;
    const auto stats = Statistics::FromLegacyJson(std::string(reinterpret_cast<const char*>(data), size));
    if (stats) (void)Statistics::ToString(*stats);
    return 0;
}
