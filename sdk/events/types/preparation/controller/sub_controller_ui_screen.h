#pragma once
// The event screen as the UI provider opens it: the settings record it
// gathers from the event's Resources package, and the window side that the
// screen's module plugs in (it makes the screen's view from the package's
// template and opens the window; RegisterPreparationScreen in ui/screen).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::UI {
class UiSceneSettingsBase;
class WindowsManager;
}  // namespace Quillfern::UI
namespace Quillfern::Events::Core {
class CommonFinishPopupContent;
class CommonTutorialSliderPage;
}  // namespace Quillfern::Events::Core

namespace Quillfern::Event::Preparation {

class PreparationEvent;
class EventPreparationFieldSettings;
class EventPreparationFieldTabletSettings;
class EventPreparationSpritesSettings;

// Built by the UI provider before opening, read-only afterwards.
struct EventPreparationScreenSettings {
    PreparationEvent* Event = nullptr;
    std::shared_ptr<EventPreparationFieldSettings> FieldSettings;
    std::shared_ptr<EventPreparationFieldTabletSettings> FieldTabletSettings;  // tablets only
    // Pictures of items whose settings carry none.
    std::vector<std::shared_ptr<EventPreparationSpritesSettings>> ItemsSpritesSettings;
    std::shared_ptr<Events::Core::CommonFinishPopupContent> FinishWinContent;
    std::vector<std::shared_ptr<Events::Core::CommonTutorialSliderPage>> TutorialPages;
    bool IsOverrideSortingOrder = false;
    int SortingOrder = 0;
    bool IsOverrideParticlesSortingLayer = false;
    int ParticlesSortingLayer = 0;
    bool IsNewAnimation = false;
    std::string Placement;  // where the screen was opened from, for analytics
    bool ReturnToWinScreen = false;
    std::function<void()> OnUnload;  // after the window unloads
};

// A template made from a package asset (at the scene root): kept inactive on
// the template shelf, laid out as its rect says; a window template (its root
// carries a canvas, which the scene root fitted to the screen) fills its
// parent again.
void ShelvePackageTemplate(Engine::GameObject& object);

// The screen's window side.
class IEventPreparationScreenWindows {
public:
    virtual ~IEventPreparationScreenWindows() = default;
    // Scene settings holding the screen's view, made from the Resources
    // package's template named `path`, its marked pictures taken from
    // `pictures`; none when the package has no such view.
    virtual std::shared_ptr<UI::UiSceneSettingsBase> LoadSceneSettings(
        PreparationEvent& event, const std::string& path, const EventPreparationPictureSource& pictures) = 0;
    // Opens the screen as a normal window; false when the manager refuses it.
    virtual bool Open(UI::WindowsManager& windows, const EventPreparationScreenSettings& settings) = 0;
};

}  // namespace Quillfern::Event::Preparation
