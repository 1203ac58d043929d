// Reads arbitrary bytes as a live-ops levels package held in memory, the
// way the QFR resource manager does, asking for the level sequences. A
// damaged package must give nothing or whole resources; any crash or
// sanitizer report is a fault, and so is a lookup that throws.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sdk/liveops/resources/package_readers/qfr_resource_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> package(data, data + size);
    for (const char* name : {"LiveOpsSequence", "LiveOpsSequence_1", "LiveOpsSequence_2"}) {
        (void)Quillfern::ResourceManagers::QfrResourceManager::GetResourceBytes(package, name);
        (void)Quillfern::ResourceManagers::QfrResourceManager::GetResourceString(package, name);
    }
    return 0;
}
