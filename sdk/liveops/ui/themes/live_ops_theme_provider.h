#pragma once
// LiveOpsThemeProvider: serves the current event's theme settings (one set
// from its resources, one from its banner) to the theme manager, for the
// current theme name, and reloads them when the theme changes.

#include <functional>
#include <memory>
#include <string>

#include "sdk/services/themes/theme_manager.h"

namespace LiveOps {

class LiveOpsEvent;
class LiveOpsResourceManager;
struct LiveOpsThemeSettingsAsset;

class LiveOpsThemeProvider : public Quillfern::Themes::IThemeProvider {
public:
    using CurrentEventQuery = std::function<LiveOpsEvent*()>;
    LiveOpsThemeProvider(CurrentEventQuery currentEvent, std::shared_ptr<LiveOpsResourceManager> resources)
        : _currentEvent(std::move(currentEvent)), _resources(std::move(resources)) {}

    // Load the event's or the banner's settings for ThemeManager::ThemeName.
    void AddEventSettings();
    void AddBannerSettings();
    void UnloadCurrent();

    // Event settings first (when they hold the key), then banner settings.
    bool GetColor(const std::string& key, Quillfern::Themes::Color& color) override;
    bool GetSprite(const std::string& key, Quillfern::Themes::SpritePtr& sprite) override;
    bool GetSpriteExtended(const std::string& key, Quillfern::Themes::SpritePtr& sprite, float& ppu) override;
    bool GetState(const std::string& key, bool& state) override;
    void ThemeChanged(const std::string& themeName) override;

    [[nodiscard]] bool HasEventSettings() const { return _settingsEvent != nullptr; }
    [[nodiscard]] bool HasBannerSettings() const { return _settingsBanner != nullptr; }

private:
    void SetEventSettings(const std::string& themeName);
    void SetBannerSettings(const std::string& themeName);
    template <typename Lookup>
    bool Find(const Lookup& lookup);

    CurrentEventQuery _currentEvent;
    std::shared_ptr<LiveOpsResourceManager> _resources;
    std::shared_ptr<LiveOpsThemeSettingsAsset> _settingsEvent;
    std::shared_ptr<LiveOpsThemeSettingsAsset> _settingsBanner;
};

}  // namespace LiveOps
