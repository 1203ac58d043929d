/*
 * Answers look-ups for window controllers, views and component templates from settings stored per
 * event type and per event id. Initialize links the processor to a scene asset, and SetCurrent
 * picks the pair of ids that Current resolves on each look-up. Nothing is cached between calls, so
 * adding, removing or switching settings takes effect at the next query. The look-ups return raw
 * pointers, which stay usable only as long as the owning settings or scene lists keep the object.
 */
#include "sdk/events/core/ui/events_ui_scene_settings_processor.h"

namespace Quillfern::Events::Core {
namespace {

UI::AbstractWindowViewController* FirstOf(const EventCoreSettingsSceneScriptable::Templates& list,
                                          std::type_index screenType) {
    for (const auto& entry : list)
        if (entry && std::type_index(typeid(*entry)) == screenType) return entry.get();
    return nullptr;
}

}  // namespace

EventsUiSceneSettingsProcessor::~EventsUiSceneSettingsProcessor() {
    // Clears the scene's link so that it does not keep a pointer to a destroyed processor. The
    // scene must still be alive at this point.
    if (_scene != nullptr) _scene->SetProcessor(nullptr);
}

void EventsUiSceneSettingsProcessor::Initialize(EventCoreSettingsSceneScriptable& scene) {
    // Moving to another scene unlinks the former one first; passing the same scene again just
    // renews the link.
    if (_scene != nullptr && _scene != &scene) _scene->SetProcessor(nullptr);
    _scene = &scene;
    _scene->SetProcessor(this);
}

void EventsUiSceneSettingsProcessor::SetCurrent(std::uint32_t eventType, std::uint32_t eventId) {
    _currentEventType = eventType;
    _currentEventId = eventId;
}

void EventsUiSceneSettingsProcessor::AddSettingsSub(std::uint32_t eventType, Settings settings) {
    // Creates the type's entry when it is new and otherwise replaces only the type's own settings,
    // leaving those of its events in place.
    _settings[eventType].SelfSettings = std::move(settings);
}

void EventsUiSceneSettingsProcessor::AddSettingsEvent(std::uint32_t eventType, std::uint32_t eventId,
                                                      Settings settings) {
    // An event may be added before its type has settings of its own; SelfSettings then stays null
    // and the look-ups pass over it.
    _settings[eventType].EventsSettings[eventId] = std::move(settings);
}

void EventsUiSceneSettingsProcessor::RemoveSettingsEvent(std::uint32_t eventType, std::uint32_t eventId) {
    const auto it = _settings.find(eventType);
    // find rather than operator[], so removing from an unknown type does not create an empty
    // entry. The type's own settings stay.
    if (it != _settings.end()) it->second.EventsSettings.erase(eventId);
}

std::pair<const UI::UiSceneSettingsBase*, const UI::UiSceneSettingsBase*> EventsUiSceneSettingsProcessor::Current()
    const {
    // Without a type the event id is ignored, so type 0 with event 7 gives two nulls.
    if (_currentEventType == 0) return {nullptr, nullptr};
    const auto type = _settings.find(_currentEventType);
    if (type == _settings.end()) return {nullptr, nullptr};
    const UI::UiSceneSettingsBase* event = nullptr;
    if (_currentEventId != 0) {
        const auto it = type->second.EventsSettings.find(_currentEventId);
        if (it != type->second.EventsSettings.end()) event = it->second.get();
    }
    // An unknown event id still yields the type's settings: with type 101 stored and event 8 not,
    // the result is {null, settings of 101}.
    return {event, type->second.SelfSettings.get()};
}

UI::AbstractWindowViewController* EventsUiSceneSettingsProcessor::GetViewController(std::type_index screenType,
                                                                                    bool isTablet) const {
    const auto [event, type] = Current();
    // The order in the braces is the priority, and the first non-null answer ends the search.
    for (const auto* settings : {event, type})
        if (auto* found = settings ? settings->GetViewController(screenType, isTablet) : nullptr) return found;
    if (_scene == nullptr) return nullptr;
    if (isTablet && !_scene->VcsTablet().empty())
        if (auto* found = FirstOf(_scene->VcsTablet(), screenType)) return found;
    // Reached on phones, and on tablets whose list is empty or lacks the screen, so a phone window
    // can serve a tablet.
    return FirstOf(_scene->VcsPhone(), screenType);
}

Engine::Component* EventsUiSceneSettingsProcessor::GetTemplate(std::type_index templateType, bool isTablet) const {
    const auto [event, type] = Current();
    for (const auto* settings : {event, type}) {
        // Handing out templates is optional for settings. The cast gives null both for a null
        // pointer and for settings without that interface, and the search then moves on.
        const auto* templates = dynamic_cast<const IUiSceneTemplateSettings*>(settings);
        if (auto* found = templates ? templates->GetTemplate(templateType, isTablet) : nullptr) return found;
    }
    return nullptr;
}

UI::AbstractWindowView* EventsUiSceneSettingsProcessor::GetView(std::type_index screenType, bool isTablet,
                                                                UI::QuillScreenOrientation orientation) const {
    const auto [event, type] = Current();
    for (const auto* settings : {event, type})
        if (auto* found = settings ? settings->GetView(screenType, isTablet, orientation) : nullptr) return found;
    // Views have no fallback to the scene's lists, unlike controllers.
    return nullptr;
}

}  // namespace Quillfern::Events::Core
