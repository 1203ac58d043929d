// Reads arbitrary bytes as the popup assets an event package carries (the
// finish popup's items, the reward popup's pages and the tutorial's pages).
// A text that is not such an asset must give no asset with a reason; any
// crash, sanitizer report or escaping exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/liveops/core/event_parts/live_ops_popup_assets.h"

namespace {

template <typename Asset>
void Read(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    const auto asset = Asset::FromBundleBytes(bytes, error);
    if (!asset && error.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    Read<LiveOps::LiveOpsFinishPopupItemsScriptable>(bytes);
    Read<LiveOps::LiveOpsRewardPopupPagesScriptable>(bytes);
    Read<LiveOps::LiveOpsTutorialPages>(bytes);
    return 0;
}
