#pragma once
// The event screen's opening animation, chosen by the screen's strategy from
// what the player earned since the screen last showed rewards:
// - EventPreparationScreenAnimationCompleted: nothing new, the event completed;
// - EventPreparationScreenAnimationNoNewItems: nothing new, the event running;
// - EventPreparationScreenAnimationNewItems / ...NewItemsOld: the reveal of
//   the new rewards, in the newer or the older look.
// The strategy calls OnShow while the window is shown, OnSubscribe once it
// takes input and OnHide when it hides; a new object is made from the
// current data for every later subscription.
//
// Every animation works on the screen's parts (EventPreparationScreenParts)
// and configures the reward panel with the entries of
// EventPreparationScreenHelper::GetDataForLevelsPanel for its level index.
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_material.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_data.h"

namespace Engine {
class Behaviour;
}
namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Event::Preparation {

class ButtonWithThemedSelectionStates;
class EventPreparationItemsContainer;
class EventPreparationLevelItem;
class EventPreparationLevelsPanel;
class EventPreparationParticleSystemsContainer;
class PreparationEvent;
class SubControllerSounds;

enum class EventPreparationScreenAnimationKind { Completed, NoNewItems, NewItems, NewItemsOld };

// What the animations work on; any part may be missing (null) and is then skipped.
struct EventPreparationScreenParts {
    // The screen's view: frame delays run on it and the sequences live no longer than it.
    Engine::Behaviour* Owner = nullptr;
    EventPreparationLevelsPanel* LevelsPanel = nullptr;
    EventPreparationItemsContainer* ItemsContainer = nullptr;
    EventPreparationParticleSystemsContainer* ParticleSystems = nullptr;
    // The field's rectangle: where the gift box flies and the trails start.
    Engine::UI::RectTransform* Field = nullptr;
    ButtonWithThemedSelectionStates* HelpButton = nullptr;
    ButtonWithThemedSelectionStates* ActionButton = nullptr;
    // The material of the items' show and replace tweens in the new look.
    MaterialPtr SelectedItemMaterial;
    const SubControllerSounds* Sounds = nullptr;
    // A tap on a reward panel entry.
    std::function<void(EventPreparationLevelItem&)> OnItemClick;
    // Opens the finish-win popup when the event was won and the popup not yet shown.
    std::function<bool()> TryOpenFinishWinPopup;
};

class EventPreparationScreenAnimationBase {
public:
    virtual ~EventPreparationScreenAnimationBase();
    EventPreparationScreenAnimationBase(const EventPreparationScreenAnimationBase&) = delete;
    EventPreparationScreenAnimationBase& operator=(const EventPreparationScreenAnimationBase&) = delete;

    [[nodiscard]] virtual EventPreparationScreenAnimationKind Kind() const = 0;
    virtual void OnShow() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnHide() = 0;

    [[nodiscard]] const std::vector<EventPreparationLevelData>& LevelsPanelData() const { return _levelsPanelData; }
    [[nodiscard]] int LevelsPanelIndex() const { return _levelsPanelIndex; }

protected:
    // Keeps the parts and the event and computes the panel's entries for `levelIndex`.
    EventPreparationScreenAnimationBase(EventPreparationScreenParts parts, PreparationEvent& event, int levelIndex,
                                        bool isWin, bool needFullProgress);

    // The panel shows this animation's entries: the event's id, the item taps, the scroll back at the start.
    void ConfigurePanel(bool needUpdateProgress);
    void SetPanelData(std::vector<EventPreparationLevelData> data, int index);
    // The help and action buttons and the panel's entries take taps (or not); scrolling follows.
    void SetScreenInteractable(bool value);
    void SetScrollEnabled(bool value);
    // The buttons change state with their colour tweens from now on.
    void AnimateButtonStates();

    EventPreparationScreenParts Parts;
    PreparationEvent& Event;
    // False once the animation object is gone: delayed steps check it.
    std::shared_ptr<bool> Alive = std::make_shared<bool>(true);

private:
    std::vector<EventPreparationLevelData> _levelsPanelData;
    int _levelsPanelIndex = 0;
};

}  // namespace Quillfern::Event::Preparation
