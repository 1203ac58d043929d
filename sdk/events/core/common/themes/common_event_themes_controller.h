#pragma once
// CommonEventThemesController: the themes front of one event type. Every
// operation is the framework's SubControllerThemes operation of the same
// name with the type's id put in front of the event id; see
// sub_controller_themes.h for the fallback order. ThemeChanged is raised on
// every theme change of the framework after Initialize, to the listeners
// subscribed at that moment. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/themes/sub_controller_themes.h"

namespace Quillfern::Events::Core {

class CommonEventThemesController {
public:
    explicit CommonEventThemesController(std::uint32_t eventTypeId) : _eventTypeId(eventTypeId) {}
    virtual ~CommonEventThemesController() = default;
    CommonEventThemesController(const CommonEventThemesController&) = delete;
    CommonEventThemesController& operator=(const CommonEventThemesController&) = delete;

    [[nodiscard]] std::uint32_t EventTypeId() const { return _eventTypeId; }
    // The framework's themes; they outlive the event type. Before Initialize
    // every lookup misses and adds are dropped.
    virtual void Initialize(SubControllerThemes& themes);
    // The themes an event type finds in its initialization data; anything
    // but the framework's SubControllerThemes (or none) leaves it as it was.
    void Initialize(ISubControllerThemes* themes) {
        if (auto* framework = dynamic_cast<SubControllerThemes*>(themes)) Initialize(*framework);
    }

    virtual void AddThemesProvider(std::uint32_t eventId, std::uint32_t part,
                                   const std::shared_ptr<IEventThemesProvider>& provider);
    virtual void AddThemesProvider(std::uint32_t eventId, const std::shared_ptr<IEventThemesProvider>& provider);
    virtual void RemoveThemesProvider(std::uint32_t eventId, std::uint32_t part);
    virtual void RemoveThemesProvider(std::uint32_t eventId);
    virtual bool GetColor(std::uint32_t eventId, const std::string& key, Themes::Color& color, bool useGlobalFallback,
                          bool usePartsFallback);
    virtual bool GetColor(std::uint32_t eventId, std::uint32_t part, const std::string& key, Themes::Color& color,
                          bool useGlobalFallback, bool useLocalRootFallback);
    virtual bool GetSprite(std::uint32_t eventId, const std::string& key, Themes::SpritePtr& sprite,
                           bool useGlobalFallback, bool usePartsFallback);
    virtual bool GetSprite(std::uint32_t eventId, std::uint32_t part, const std::string& key, Themes::SpritePtr& sprite,
                           bool useGlobalFallback, bool useLocalRootFallback);
    virtual bool GetSpriteExtended(std::uint32_t eventId, const std::string& key, Themes::SpritePtr& sprite,
                                   float& pixelsPerUnit, bool useGlobalFallback, bool usePartsFallback);
    virtual bool GetSpriteExtended(std::uint32_t eventId, std::uint32_t part, const std::string& key,
                                   Themes::SpritePtr& sprite, float& pixelsPerUnit, bool useGlobalFallback,
                                   bool useLocalRootFallback);
    virtual bool GetState(std::uint32_t eventId, const std::string& key, bool& state, bool useGlobalFallback,
                          bool usePartsFallback);
    virtual bool GetState(std::uint32_t eventId, std::uint32_t part, const std::string& key, bool& state,
                          bool useGlobalFallback, bool useLocalRootFallback);

    Quillfern::Core::Event<>& ThemeChanged() { return _themeChanged; }

private:
    // The defaults a lookup gives before Initialize.
    static bool Miss(Themes::Color& color);
    static bool Miss(Themes::SpritePtr& sprite, float* pixelsPerUnit);
    static bool Miss(bool& state);

    std::uint32_t _eventTypeId;
    SubControllerThemes* _themes = nullptr;
    Quillfern::Core::Event<> _themeChanged;
    Quillfern::Core::Subscription _onThemeChanged;
};

}  // namespace Quillfern::Events::Core
