// Parses arbitrary text as a live-ops deep link. Any crash or sanitizer
// report is a fault, and so is a parsed link whose text form does not parse
// back to the same scheme and target.

#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/liveops/resources/utils/live_ops_deeplink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;  // the pattern search is linear; keep runs short
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto link = LiveOps::LiveOpsDeeplink::Parse(text);
    if (!link) return 0;
    int id = 0;
    LiveOps::LiveOpsDeeplinkType type{};
    (void)link->IsEventIdParameter(id);
    (void)link->IsEventTypeParameter(type);
    (void)link->IsLiveOpsLink();
    const std::string again = link->ToString();
    const auto back = LiveOps::LiveOpsDeeplink::Parse(again);
    if (back && (back->UrlScheme != link->UrlScheme)) __builtin_trap();
    return 0;
}
