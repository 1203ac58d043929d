#pragma once
// The settings assets that live-ops packages carry for the module:
// LiveOpsBannerData at the heart of a banner package (the banner view
// templates for phone and tablet, theme settings by theme name) and
// LiveOpsBundleData at the heart of a resources package (the event screens'
// window templates, gradient colours, award images by quality, theme
// settings). Their values are authored in the packages.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace Quillfern::UI {
class UiSceneSettingsBase;
}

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

class LiveOpsBannerData {
public:
    std::string _bannerPhone;
    std::string _bannerTablet;
    std::optional<std::vector<LiveOpsThemeData>> _themeSettings;

    // The tablet template on a tablet (ScreenUtils::IsTablet), else the phone one.
    [[nodiscard]] const std::string& GetBannerPath() const;
    [[nodiscard]] std::optional<std::string> GetThemeSettingsPath(std::string_view themeName) const {
        return FindThemeSettingsPath(_themeSettings, themeName);
    }
};

struct QualityAward {
    int Quality = 0;
    std::shared_ptr<Engine::Sprite> Sprite;
};

// A colour by name; nothing in the module reads it.
struct LiveOpCustomColor {
    std::string Key;
    Engine::Color Color;
};

class LiveOpsBundleData {
public:
    // The window templates of the event's screens.
    std::shared_ptr<Quillfern::UI::UiSceneSettingsBase> UiScreenSettings;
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

}  // namespace LiveOps
