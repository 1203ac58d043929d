// Reads arbitrary bytes as the settings assets of a live-ops package (the
// banner data and the bundle data), the way the asset-bundle reader makes
// them. A text that is not such an asset must give no asset with a reason;
// any crash, sanitizer report or escaping exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/liveops/resources/package_readers/live_ops_bundle_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    const auto banner = LiveOps::LiveOpsBannerData::FromBundleBytes(bytes, error);
    if (!banner && error.empty()) std::abort();
    if (banner) {
        (void)banner->GetThemeSettingsPath("dark");
        (void)banner->GetBannerPath();
    }
    error.clear();
    const auto bundle = LiveOps::LiveOpsBundleData::FromBundleBytes(bytes, error);
    if (!bundle && error.empty()) std::abort();
    if (bundle) (void)bundle->GetThemeSettingsPath("Light");
    return 0;
}
