#pragma once
// The event screen's view: the field (the scene's background picture, with
// the tablet side pictures when the settings carry them) and its decoration
// items, the two titles (playing and completed), the countdown, the
// back, help and action buttons and the play-button hint. The controller's
// strategy drives it.
//
// Parts of the window template: "Field" (an EventPreparationField with its
// "Center", "LeftSide" and "RightSide" pictures), "Items" (an
// EventPreparationItemsContainer), "Title", "TitleCompleted", "Timer" (a
// CommonUiTimer, its text in "TimerText"), "BackButton" (a Button), "HelpButton" and "ActionButton"
// (ButtonWithThemedSelectionStates, the text in "ActionButton/Text"),
// "LevelsPanel" (an EventPreparationLevelsPanel), "TutorialHand" (an EventPreparationTutorialHand),
// "ParticleSystems" (an EventPreparationParticleSystemsContainer); the window's Canvas, a
// CommonEventsThemedColorList and the CommonEventsLocalizedRichText texts
// anywhere below the root. Missing parts are skipped. The window template has
// no "ParticleSystems" yet (the container cannot be copied with a window), so
// the reveal plays without effects.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui_screen.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_material.h"
#include "sdk/ui/windows/abstract_window_view.h"

namespace Engine::UI {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Quillfern::Events::Core {
class CommonUiTimer;
class CommonEventsThemedColorList;
class CommonEventsLocalizedRichText;
class SubControllerThemes;
}  // namespace Quillfern::Events::Core

namespace Quillfern::Event::Preparation {

class ButtonWithThemedSelectionStates;
class EventPreparationField;
class EventPreparationItemsContainer;
class EventPreparationLevelsPanel;
class EventPreparationParticleSystemsContainer;
class EventPreparationTutorialHand;

class EventPreparationScreenView : public UI::AbstractWindowView {
public:
    static constexpr const char* TimerKeyDays = "um_holiday_timer_d";
    static constexpr const char* TimerKeyHours = "um_holiday_timer_h";
    static constexpr const char* TimerKeyMinutes = "um_holiday_timer_m";
    static constexpr const char* TimerKeySeconds = "um_holiday_timer_s";
    // The play-button hint starts this long after it is asked for.
    static constexpr float TutorialHandDelay = 2;

    EventPreparationScreenView() = default;
    // A template copy: the parts are found again by Init.
    EventPreparationScreenView(const EventPreparationScreenView& other) : AbstractWindowView(other) {}
    EventPreparationScreenView& operator=(const EventPreparationScreenView&) = delete;

    void Init() override;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;

    // Fills the view for one event: titles, buttons, sorting, safe area,
    // field, countdown, themed colours and texts.
    void Configure(Events::Core::SubControllerThemes* themes, const EventPreparationScreenSettings& settings,
                   const std::vector<std::string>& itemsIds, const std::string& actionButtonText, bool isCompleted);
    using AbstractWindowView::Subscribe;
    // Click listeners on the back, help and action buttons; each runs its callback when set.
    void Subscribe(std::function<void()> onBack, std::function<void()> onInfo, std::function<void()> onPlay);
    // The countdown to the event's finish; stopped and hidden once the
    // finish has passed or the event is neither active nor completed.
    void ConfigureTimer();
    // The window canvas sorts on its own exactly for an order of 0 or more.
    void ConfigureCanvasSortingOrder(int order);
    void ShowPlayButtonTutorial();
    void HideTutorialHand();

    [[nodiscard]] Events::Core::CommonUiTimer* Timer() const { return _timer; }
    [[nodiscard]] ButtonWithThemedSelectionStates* HelpButton() const { return _helpButton; }
    [[nodiscard]] ButtonWithThemedSelectionStates* ActionButton() const { return _actionButton; }
    [[nodiscard]] EventPreparationField* Field() const { return _field; }
    [[nodiscard]] EventPreparationItemsContainer* ItemsContainer() const { return _itemsContainer; }
    [[nodiscard]] EventPreparationLevelsPanel* LevelsPanel() const { return _levelsPanel; }
    [[nodiscard]] EventPreparationParticleSystemsContainer* ParticleSystemsContainer() const {
        return _particleSystemsContainer;
    }
    // The material the reveal gives to the items' show and replace tweens.
    [[nodiscard]] const MaterialPtr& SelectedItemMaterial() const { return _selectedItemMaterial; }
    [[nodiscard]] Engine::UI::Canvas* WindowCanvas() const { return _windowCanvas; }
    [[nodiscard]] bool IsTutorialHandShown() const;
    // The ids of the items on the field, as last configured.
    [[nodiscard]] const std::vector<std::string>& ItemsIds() const { return _itemsIds; }
    // The action button's rectangle on screen (the level request starts its fly-in there).
    [[nodiscard]] Engine::Rect ActionButtonRect() const;

protected:
    void OnUnsubscribe() override;
    void HideLogic(UI::Callback onComplete) override;

private:
    void ConfigureField();

    const EventPreparationScreenSettings* _settings = nullptr;
    std::vector<std::string> _itemsIds;
    Engine::UI::Canvas* _windowCanvas = nullptr;
    EventPreparationField* _field = nullptr;
    EventPreparationItemsContainer* _itemsContainer = nullptr;
    Engine::UI::RectTransform* _title = nullptr;
    Engine::UI::RectTransform* _titleCompleted = nullptr;
    EventPreparationLevelsPanel* _levelsPanel = nullptr;
    EventPreparationParticleSystemsContainer* _particleSystemsContainer = nullptr;
    MaterialPtr _selectedItemMaterial = std::make_shared<Material>();
    EventPreparationTutorialHand* _tutorialHand = nullptr;
    Events::Core::CommonUiTimer* _timer = nullptr;
    Engine::UI::Button* _backButton = nullptr;
    ButtonWithThemedSelectionStates* _helpButton = nullptr;
    ButtonWithThemedSelectionStates* _actionButton = nullptr;
    Engine::UI::Text* _actionButtonText = nullptr;
    Events::Core::CommonEventsThemedColorList* _commonEventsThemedColorList = nullptr;
    std::vector<Events::Core::CommonEventsLocalizedRichText*> _commonEventsLocalizedRichTextList;
};

}  // namespace Quillfern::Event::Preparation
