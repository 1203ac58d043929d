// The statistics kept by older versions as JSON text: any text reads to a
// record or to nothing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/rules/model/stats_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Harrowdeck::Scripts::Klondike::Statistics::StatsModel;
    const auto stats = StatsModel::FromLegacyJson(std::string(reinterpret_cast<const char*>(data), size));
    if (stats) (void)stats->ToString();
    return 0;
}
