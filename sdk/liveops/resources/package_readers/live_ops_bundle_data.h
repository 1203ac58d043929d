#pragma once
// The settings assets that live-ops packages carry for the module:
// LiveOpsBannerData at the heart of a banner package (the banner view
// templates for phone and tablet, theme settings by theme name) and
// LiveOpsBundleData at the heart of a resources package (the event screens'
// window templates, gradient colours, award images by quality, theme
// settings). Their values are authored in the packages.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace LiveOps {

// For one theme name, the asset name of its theme settings in the package.
struct LiveOpsThemeData {
    std::string ThemeName;
    std::string ThemePath;
};

// The ThemePath of the first entry whose name equals `themeName` ignoring
// case; none for a missing or empty list or no match.
[[nodiscard]] std::optional<std::string> FindThemeSettingsPath(
    const std::optional<std::vector<LiveOpsThemeData>>& themes, std::string_view themeName);

// Both data assets are JSON text assets of a package's bundle, under their
// type names, with the field names below as keys (absent keys keep their
// defaults; colours are [r, g, b, a] floats):
//
//   {"_bannerPhone":"BannerPhone","_bannerTablet":"BannerTablet",
//    "_themeSettings":[{"ThemeName":"Dark","ThemePath":"banner_dark"}]}
//
// A text that is not such an object makes no asset, with the reason.
class LiveOpsBannerData {
public:
    static constexpr std::string_view BundleAssetType = "LiveOpsBannerData";
    static std::shared_ptr<LiveOpsBannerData> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);

    std::string _bannerPhone;
    std::string _bannerTablet;
    std::optional<std::vector<LiveOpsThemeData>> _themeSettings;

    // The tablet template on a tablet (ScreenUtils::IsTablet), else the phone one.
    [[nodiscard]] const std::string& GetBannerPath() const;
    [[nodiscard]] std::optional<std::string> GetThemeSettingsPath(std::string_view themeName) const {
        return FindThemeSettingsPath(_themeSettings, themeName);
    }
};

// In the asset: {"Quality":1,"Sprite":"<image asset name>"}; the image is
// made by whoever shows the award.
struct QualityAward {
    int Quality = 0;
    std::string SpriteName;
    std::shared_ptr<Engine::Sprite> Sprite;
};

// A colour by name; nothing in the module reads it.
struct LiveOpCustomColor {
    std::string Key;
    Engine::Color Color;
};

class LiveOpsBundleData {
public:
    static constexpr std::string_view BundleAssetType = "LiveOpsBundleData";
    static std::shared_ptr<LiveOpsBundleData> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);

    // The window templates of the event's screens: "Template" assets of the
    // same package by name, per device kind. In the asset:
    //   "UiScreenSettings":{"Phone":["MapScreen"],"Tablet":["MapScreenTablet"]}
    struct ScreenTemplates {
        std::vector<std::string> Phone;
        std::vector<std::string> Tablet;
        [[nodiscard]] bool Empty() const { return Phone.empty() && Tablet.empty(); }
    };
    ScreenTemplates UiScreenSettings;
    // The event screens' gradient backdrop.
    Engine::Color EventTopColor;
    Engine::Color EventBottomColor;
    std::vector<QualityAward> _qualityAwards;
    std::optional<std::vector<LiveOpsThemeData>> _themeSettings;

    [[nodiscard]] std::optional<std::string> GetThemeSettingsPath(std::string_view themeName) const {
        return FindThemeSettingsPath(_themeSettings, themeName);
    }
    [[nodiscard]] const std::vector<QualityAward>& GetCustomAwards() const { return _qualityAwards; }
};

// The banner view template named by the banner data: a "Template" asset's
// text, made into the live banner by the banner's own code.
struct LiveOpsBannerTemplate {
    static constexpr std::string_view BundleAssetType = "Template";
    std::string Name;
    std::string Text;
    static std::shared_ptr<LiveOpsBannerTemplate> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);
};

}  // namespace LiveOps
