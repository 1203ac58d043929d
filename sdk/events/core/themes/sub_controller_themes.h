#pragma once
// SubControllerThemes: the theme providers of every running event, kept per
// (event type id, event id): the event's own provider and one per numbered
// part. Lookups fall back in a fixed order and end in the app's global theme
// (ThemeManager):
//
//   whole event: the event's provider; then, with usePartsFallback, each
//     part provider in part-number order (the first answer wins); then,
//     with useGlobalFallback, the global theme.
//   one part: the part's provider; then, with useLocalRootFallback, the
//     event's provider; then, with useGlobalFallback, the global theme.
//
// With no answer the lookup is false and the output its empty default
// (colour (0, 0, 0, 0), no sprite with pixels-per-unit 1, state false).
// Missing events, parts and keys are not errors. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/themes/i_event_themes_provider.h"

namespace Quillfern::Events::Core {

struct EventThemeProvider {
    std::shared_ptr<IEventThemesProvider> Self;  // may be missing
    std::map<std::uint32_t, std::shared_ptr<IEventThemesProvider>> Parts;
};

class SubControllerThemes final : public ISubControllerThemes {
public:
    SubControllerThemes() = default;
    SubControllerThemes(const SubControllerThemes&) = delete;
    SubControllerThemes& operator=(const SubControllerThemes&) = delete;

    // Reads the app's current theme name and follows its changes.
    void Initialize() override;

    // Sets the event's own provider (or that part's), replacing one there,
    // and hands it the current theme name at once. A null provider is ignored.
    void AddThemesProvider(std::uint32_t type, std::uint32_t id, const std::shared_ptr<IEventThemesProvider>& provider);
    void AddThemesProvider(std::uint32_t type, std::uint32_t id, std::uint32_t part,
                           const std::shared_ptr<IEventThemesProvider>& provider);
    // Drops one part, or the event's whole entry (its provider and parts).
    void RemoveThemesProvider(std::uint32_t type, std::uint32_t id, std::uint32_t part);
    void RemoveThemesProvider(std::uint32_t type, std::uint32_t id);

    bool GetColor(std::uint32_t type, std::uint32_t id, const std::string& key, Themes::Color& color,
                  bool useGlobalFallback, bool usePartsFallback) const;
    bool GetColor(std::uint32_t type, std::uint32_t id, std::uint32_t part, const std::string& key,
                  Themes::Color& color, bool useGlobalFallback, bool useLocalRootFallback) const;
    bool GetSprite(std::uint32_t type, std::uint32_t id, const std::string& key, Themes::SpritePtr& sprite,
                   bool useGlobalFallback, bool usePartsFallback) const;
    bool GetSprite(std::uint32_t type, std::uint32_t id, std::uint32_t part, const std::string& key,
                   Themes::SpritePtr& sprite, bool useGlobalFallback, bool useLocalRootFallback) const;
    bool GetSpriteExtended(std::uint32_t type, std::uint32_t id, const std::string& key, Themes::SpritePtr& sprite,
                           float& pixelsPerUnit, bool useGlobalFallback, bool usePartsFallback) const;
    bool GetSpriteExtended(std::uint32_t type, std::uint32_t id, std::uint32_t part, const std::string& key,
                           Themes::SpritePtr& sprite, float& pixelsPerUnit, bool useGlobalFallback,
                           bool useLocalRootFallback) const;
    bool GetState(std::uint32_t type, std::uint32_t id, const std::string& key, bool& state, bool useGlobalFallback,
                  bool usePartsFallback) const;
    bool GetState(std::uint32_t type, std::uint32_t id, std::uint32_t part, const std::string& key, bool& state,
                  bool useGlobalFallback, bool useLocalRootFallback) const;

    // Raised after every provider got the new theme name.
    Quillfern::Core::Event<>& ThemeChanged() { return _themeChanged; }
    [[nodiscard]] const std::string& CurrentThemeName() const { return _currentThemeName; }

private:
    using Key = std::pair<std::uint32_t, std::uint32_t>;
    using Ask = std::function<bool(IEventThemesProvider&)>;
    using AskGlobal = std::function<bool()>;

    void OnThemeChanged();
    [[nodiscard]] bool LookupEvent(const Key& key, const Ask& ask, const AskGlobal& global, bool useGlobalFallback,
                                   bool usePartsFallback) const;
    [[nodiscard]] bool LookupPart(const Key& key, std::uint32_t part, const Ask& ask, const AskGlobal& global,
                                  bool useGlobalFallback, bool useLocalRootFallback) const;

    std::map<Key, EventThemeProvider> _providers;
    std::string _currentThemeName;
    Quillfern::Core::Event<> _themeChanged;
    Quillfern::Core::Subscription _onAppThemeChanged;
};

}  // namespace Quillfern::Events::Core
