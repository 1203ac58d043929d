#pragma once
// EventsUiSceneSettingsProcessor: the scene settings that event types and
// single events bring for their screens, and the look-ups the framework's
// scene settings asset answers the window manager with. The current event
// (SetCurrent) decides whose settings apply: the event's own first, then its
// type's, and for view controllers the framework's own lists last (the
// tablet list first on tablets, when it has entries).

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>

#include "sdk/events/core/settings/event_core_settings_scene_scriptable.h"

namespace Quillfern::Events::Core {

// Scene settings that also hand out component templates by type.
class IUiSceneTemplateSettings {
public:
    virtual ~IUiSceneTemplateSettings() = default;
    [[nodiscard]] virtual Engine::Component* GetTemplate(std::type_index templateType, bool isTablet) const = 0;
};

class EventsUiSceneSettingsProcessor final : public IEventsSceneSettingsProcessor {
public:
    using Settings = std::shared_ptr<UI::UiSceneSettingsBase>;

    EventsUiSceneSettingsProcessor() = default;
    ~EventsUiSceneSettingsProcessor() override;
    EventsUiSceneSettingsProcessor(const EventsUiSceneSettingsProcessor&) = delete;
    EventsUiSceneSettingsProcessor& operator=(const EventsUiSceneSettingsProcessor&) = delete;

    // Links the framework's scene asset to this processor.
    void Initialize(EventCoreSettingsSceneScriptable& scene);
    // 0 means none.
    void SetCurrent(std::uint32_t eventType, std::uint32_t eventId);
    void AddSettingsSub(std::uint32_t eventType, Settings settings);
    void AddSettingsEvent(std::uint32_t eventType, std::uint32_t eventId, Settings settings);
    void RemoveSettingsEvent(std::uint32_t eventType, std::uint32_t eventId);

    [[nodiscard]] UI::AbstractWindowViewController* GetViewController(std::type_index screenType,
                                                                      bool isTablet) const override;
    [[nodiscard]] Engine::Component* GetTemplate(std::type_index templateType, bool isTablet) const override;
    [[nodiscard]] UI::AbstractWindowView* GetView(std::type_index screenType, bool isTablet,
                                                  UI::QuillScreenOrientation orientation) const override;

private:
    struct EventTypeSettings {
        Settings SelfSettings;
        std::map<std::uint32_t, Settings> EventsSettings;
    };
    // The current event's settings, then its type's (either may be null).
    [[nodiscard]] std::pair<const UI::UiSceneSettingsBase*, const UI::UiSceneSettingsBase*> Current() const;

    EventCoreSettingsSceneScriptable* _scene = nullptr;
    std::uint32_t _currentEventType = 0;
    std::uint32_t _currentEventId = 0;
    std::map<std::uint32_t, EventTypeSettings> _settings;
};

}  // namespace Quillfern::Events::Core
