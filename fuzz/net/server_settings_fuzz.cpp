// The server settings text (module -> link, time-out, retry delays): any
// text reads to settings or to an error, and what reads answers lookups.

#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/net/http/server_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quillfern::Backend::ServerSettingsScrObj;
    const auto settings = ServerSettingsScrObj::FromJson(std::string(reinterpret_cast<const char*>(data), size));
    if (!settings) return 0;
    for (const auto& link : settings.Value().Links()) {
        const auto module = link->ModuleName();
        if (settings.Value().GetLink(module) == std::nullopt) __builtin_trap();
        (void)settings.Value().GetTimeout(module);
        (void)settings.Value().GetRequestDelays(module);
    }
    return 0;
}
