/*
 * Holds up to two loaded theme settings, the event's and the banner's, and answers the theme
 * manager's key lookups from them. A load goes from the theme name through the current event's
 * bundle or banner data to a path, then to the resource manager with the id of the right pack. A
 * theme change reloads only the sets held at that moment, so a set must first be brought in by its
 * Add method.
 */
#include "sdk/liveops/ui/themes/live_ops_theme_provider.h"

#include "sdk/core/extensions/enum_ext.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"
#include "sdk/liveops/ui/themes/live_ops_theme_settings.h"

namespace LiveOps {

namespace Themes = Quillfern::Themes;

namespace {

// Case is ignored, so "Dark" and "dark" count as the same theme and are not loaded twice. An asset
// without a setting never matches, which lets it be loaded again.
bool SameName(const std::shared_ptr<LiveOpsThemeSettingsAsset>& loaded, const std::string& themeName) {
    if (!loaded || !loaded->Setting) return false;
    return Quillfern::Extensions::Detail::EqualsIgnoreCase(loaded->Setting->SettingName(), themeName);
}

std::shared_ptr<LiveOpsThemeSettingsAsset> LoadFrom(LiveOpsResourceManager& resources, const std::string& path,
                                                    const std::optional<LiveOpsConfigResource>& pack,
                                                    LiveOpsResourceType type) {
    // Without a pack the result is null, and the callers store it in place of the settings they
    // held.
    if (!pack) return nullptr;
    return resources.LoadResource<LiveOpsThemeSettingsAsset>(path, pack->id, type);
}

std::string CurrentThemeName() {
    return Themes::ThemeManager::ThemeName().value_or("");
}

}  // namespace

void LiveOpsThemeProvider::AddEventSettings() {
    SetEventSettings(CurrentThemeName());
}
void LiveOpsThemeProvider::AddBannerSettings() {
    SetBannerSettings(CurrentThemeName());
}

void LiveOpsThemeProvider::SetEventSettings(const std::string& themeName) {
    if (SameName(_settingsEvent, themeName)) return;
    LiveOpsEvent* event = _currentEvent ? _currentEvent() : nullptr;
    // The query may be empty or may find no event. In these cases, and when there is no path for
    // the name, the settings already held stay.
    if (!event || !event->BundleData || !_resources) return;
    const auto path = event->BundleData->GetThemeSettingsPath(themeName);
    if (!path) return;
    _settingsEvent = LoadFrom(*_resources, *path, event->Config().resource_pack, LiveOpsResourceType::ResourcePack);
}

void LiveOpsThemeProvider::SetBannerSettings(const std::string& themeName) {
    if (SameName(_settingsBanner, themeName)) return;
    LiveOpsEvent* event = _currentEvent ? _currentEvent() : nullptr;
    if (!event || !event->BannerData || !_resources) return;
    const auto path = event->BannerData->GetThemeSettingsPath(themeName);
    if (!path) return;
    const auto& config = event->Config();
    // An internal banner ships in the event's own resource pack, another in the banner pack. The
    // pack and the resource type must be chosen together.
    _settingsBanner = event->IsInternalBanner()
                          ? LoadFrom(*_resources, *path, config.resource_pack, LiveOpsResourceType::ResourcePack)
                          : LoadFrom(*_resources, *path, config.banner_pack, LiveOpsResourceType::Banner);
}

void LiveOpsThemeProvider::UnloadCurrent() {
    // Assets are shared: dropping the provider's reference releases them.
    _settingsEvent.reset();
    _settingsBanner.reset();
}

template <typename Lookup>
bool LiveOpsThemeProvider::Find(const Lookup& lookup) {
    // The lookup's result says whether the key was found, not what it holds: a flag stored as
    // false in the event's settings still hides a true one in the banner's.
    if (_settingsEvent && _settingsEvent->Setting && lookup(*_settingsEvent->Setting)) return true;
    return _settingsBanner && _settingsBanner->Setting && lookup(*_settingsBanner->Setting);
}

bool LiveOpsThemeProvider::GetColor(const std::string& key, Themes::Color& color) {
    if (Find([&](Themes::ThemeStringKeysSetting& s) { return s.GetColor(key, color); })) return true;
    // A miss overwrites the output, so the caller does not go on with a colour from an earlier
    // lookup.
    color = Themes::TransparentBlack;
    return false;
}

bool LiveOpsThemeProvider::GetSprite(const std::string& key, Themes::SpritePtr& sprite) {
    // Needed only for the call; the scale is dropped here.
    float ppu = 1;
    return GetSpriteExtended(key, sprite, ppu);
}

bool LiveOpsThemeProvider::GetSpriteExtended(const std::string& key, Themes::SpritePtr& sprite, float& ppu) {
    if (Find([&](Themes::ThemeStringKeysSetting& s) { return s.GetSpriteExtended(key, sprite, ppu); })) return true;
    sprite = nullptr;
    ppu = 1;
    return false;
}

bool LiveOpsThemeProvider::GetState(const std::string& key, bool& state) {
    if (Find([&](Themes::ThemeStringKeysSetting& s) { return s.GetValue(key, state); })) return true;
    state = false;
    return false;
}

void LiveOpsThemeProvider::ThemeChanged(const std::string& themeName) {
    // Both flags must be read before `UnloadCurrent` clears the pointers. With these empty,
    // `SameName` cannot cut the reload short, even if the name is unchanged.
    const bool hadBanner = _settingsBanner != nullptr;
    const bool hadEvent = _settingsEvent != nullptr;
    UnloadCurrent();
    if (hadBanner) SetBannerSettings(themeName);
    if (hadEvent) SetEventSettings(themeName);
}

}  // namespace LiveOps
