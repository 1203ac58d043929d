#pragma once
// EventThemesProviderAsset: an event's theme provider as its packages carry
// it, the bundle asset of type "ThemesProvider":
//
//   {"SettingName":"Events.Bramblerun",
//    "Themes":[{"Key":"Light","IsDefault":true,
//               "Colors":{"bramble_banner_top":"#2E7D4FFF"},
//               "Sprites":{"key":{"Atlas":"ui","Name":"bg","PPU":1}},
//               "States":{"key":true}}]}
//
// Each theme becomes one free-keyed setting (colours "#RRGGBB" or
// "#RRGGBBAA"); the provider picks among them by the app's theme name, else
// the first one marked default (see common_event_themes_provider.h). Bytes
// that are not such an asset make nothing and say why: not JSON, no themes,
// a theme without a key, a bad colour, sprite or state.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/events/core/common/themes/common_event_themes_provider.h"

namespace Quillfern::Events::Core {

struct EventThemesProviderAsset {
    static constexpr std::string_view BundleAssetType = "ThemesProvider";

    // Never null in a made asset; each call of FromBundleBytes makes a new one,
    // so two registrations of one package do not share a current theme.
    std::shared_ptr<CommonEventThemesProviderSimpleScriptableStrings> Provider;

    static std::shared_ptr<EventThemesProviderAsset> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                     std::string& error);
};

}  // namespace Quillfern::Events::Core
