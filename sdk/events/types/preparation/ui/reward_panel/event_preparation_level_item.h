#pragma once
// EventPreparationLevelItem: one entry of the reward panel. It shows the
// number text of its data, a ring of the data's progress, a gift box, the
// icons, and the graphics of its state (each state entry names the graphics
// shown in that state). Its look changes at once (UpdateView,
// UpdateViewForce) or through one running animation (UpdateViewWithAnimation:
// the transition component's sequence when it has one for the change,
// otherwise a cross-fade of the state graphics).
//
// Parts are found below the entry by name on Initialize (see the fields),
// so copies made by the panel find their own; the state graphics are named
// in `_statesData` by object name and resolved the same way.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_data.h"

namespace Engine::UI {
class Button;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Quillfern::Events::Core {
class CommonEventsGiftBox;
class CommonEventsThemedColorList;
}  // namespace Quillfern::Events::Core

namespace Quillfern::Event::Preparation {

class RadialProgressBar;
class EventPreparationLevelItemTransition;

struct EventPreparationLevelItemStateData {
    EventPreparationLevelState State = EventPreparationLevelState::Locked;
    // Names of the graphics (objects below the entry) shown in that state.
    std::vector<std::string> GraphicNames;
    // Resolved on Initialize.
    std::vector<Engine::UI::Graphic*> Graphics;
};

class EventPreparationLevelItem : public Engine::Behaviour {
public:
    static constexpr std::uint32_t EventType = 101;

    // Template values; parts are found by the names "Number" (text),
    // "Progress" (ring), "GiftBox", "BigIcon", "SmallIcon",
    // "BigBackground" and "SmallBackground"; the themed colour list and the
    // transition are components of the entry itself.
    std::vector<EventPreparationLevelItemStateData> _statesData;

    EventPreparationLevelItem() = default;
    EventPreparationLevelItem(const EventPreparationLevelItem& other);
    EventPreparationLevelItem& operator=(const EventPreparationLevelItem&) = delete;

    // Once per object: a button with an invisible hit area, and the parts.
    void Initialize();
    // Keeps the data and binds the themed colours to the event.
    void Configure(std::uint32_t eventId, const EventPreparationLevelData& levelData);
    // A tap calls `onClick` with the entry.
    void Subscribe(std::function<void(EventPreparationLevelItem&)> onClick);
    // The ring shows the data's progress.
    void UpdateProgress();
    void UpdateGiftScale(Engine::Vector3 scale);
    // The ring filling from its current value to the data's progress in
    // 0.4 s; empty when that progress is 0.01 or less.
    [[nodiscard]] Engine::Anim::Tween GetChangeProgressSequence();
    // The gift box growing to full size in 0.3 s.
    [[nodiscard]] Engine::Anim::Tween GetShowGiftSequence();
    // Completes and forgets the running animation.
    void StopAnimation();
    // Draws the data when it changed and no animation runs.
    void UpdateView();
    void UpdateViewForce();
    void UpdateViewWithAnimation();

    [[nodiscard]] const std::optional<EventPreparationLevelData>& Data() const { return _levelData; }
    [[nodiscard]] Engine::UI::RectTransform& Rect() const;
    [[nodiscard]] Engine::UI::Button* Button() const { return _button; }
    [[nodiscard]] Events::Core::CommonEventsGiftBox* GiftBox() const { return _giftBox; }
    [[nodiscard]] RadialProgressBar* ProgressBar() const { return _radialProgressBar; }
    [[nodiscard]] Engine::UI::Text* Number() const { return _number; }
    [[nodiscard]] bool IsAnimating() const { return _sequence.IsActive(); }
    int Position = -1;

protected:
    void Start() override;

private:
    void FindParts();
    void DrawTextAndIcons();
    // The graphics of the state entries for `state` (the last entry that
    // names it for UpdateViewForce).
    [[nodiscard]] std::vector<Engine::UI::Graphic*> GraphicsOf(EventPreparationLevelState state) const;

    Events::Core::CommonEventsThemedColorList* _commonEventsThemedColorList = nullptr;
    Engine::UI::Text* _number = nullptr;
    RadialProgressBar* _radialProgressBar = nullptr;
    Events::Core::CommonEventsGiftBox* _giftBox = nullptr;
    Engine::UI::Image* _bigIcon = nullptr;
    Engine::UI::Image* _smallIcon = nullptr;
    Engine::UI::RectTransform* _bigBackgroundRectTransform = nullptr;
    Engine::UI::RectTransform* _smallBackgroundRectTransform = nullptr;
    EventPreparationLevelItemTransition* _additionalTransition = nullptr;
    Engine::UI::Button* _button = nullptr;
    bool _isInitialized = false;
    bool _isStarted = false;
    std::optional<EventPreparationLevelData> _levelData;
    std::optional<EventPreparationLevelData> _lastLevelData;
    Engine::Anim::Tween _sequence;
};

}  // namespace Quillfern::Event::Preparation
