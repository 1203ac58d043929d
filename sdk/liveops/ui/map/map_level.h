#pragma once
// MapLevel: one level button of the map with its Locked, Current and Done
// looks; a Current level pulses and is the only one that takes taps.
// Parts: a Button on the level's object (or a child "Button"), "Content" (the look's image),
// "States" (pulses, holds the progress ring), "TextTemplate" (an inactive
// label copied under "TextParent" on first use), "InnerHolder" (the Done
// look's inner image) and "Badge" (a BadgeController).
//
// BadgeController: the medal badge of a level; parts "Medal" (the badge
// object, its image made on first use). Hiding it with animation flies it
// up and shrinks it away.

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/ui/color.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/ui/map/map_parts.h"
#include "sdk/liveops/ui/map/map_types.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace LiveOps::Map {

class MapNode;

using LevelTapCallback = std::function<void(int, Engine::UI::RectTransform&)>;

class BadgeController : public Engine::Behaviour {
public:
    float _animationBadgeUpDuration = 0.3f;
    float _animationBadgeUpPositionStart = 0.3f;
    float _animationBadgeUpPositionFinish = 0.3f;
    Engine::Anim::Ease _animationBadgeUpEase = Engine::Anim::Ease::InOutQuad;
    float _animationBadgeScaleDuration = 0.3f;
    Engine::Anim::Ease _animationBadgeScaleEase = Engine::Anim::Ease::InOutQuad;

    void Setup(const Engine::UI::SpritePtr& sprite, bool show);
    void SetState(bool show, bool animated, std::function<void()> done);
    // Completes a running fly-off.
    void CloseLogic();
    [[nodiscard]] bool IsShown() const { return _isShow; }
    [[nodiscard]] Engine::GameObject* BadgeObject() const;

private:
    struct State {
        Engine::UI::Image* _badgeImage = nullptr;
        Engine::Anim::Tween _sequence;
    };
    Fresh<State> _state;
    bool _isShow = false;
};

class MapLevel : public Engine::Behaviour,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IPointerUpHandler {
public:
    Engine::UI::SpritePtr _lockedSprite;
    Engine::Vector2 _lockedSize{60, 60};
    Engine::Color32 _lockedColor{255, 255, 255, 255};
    Engine::UI::SpritePtr _doneSpriteOut;
    Engine::Vector2 _doneSizeOut{0, 0};
    Engine::Color32 _doneColorOut{255, 255, 255, 255};
    Engine::UI::SpritePtr _doneSpriteInner;
    Engine::Vector2 _doneSizeInner{30, 30};
    Engine::Color32 _doneColorInner{255, 255, 255, 255};
    Engine::UI::SpritePtr _currentSprite;
    Engine::Vector2 _currentSize{0, 0};
    Engine::Color32 _currentColor{255, 255, 255, 255};
    float _animationScaleValue = 7.0f / 6.0f;
    float _animationScaleDuration = 0.3f;
    Engine::Anim::Ease _animationScaleEase = Engine::Anim::Ease::InOutQuad;

    void Setup(MapNode* node, int index, MapLevelStateType state, const Engine::UI::SpritePtr& badge,
               LevelTapCallback onClick);
    // Shows the state's look. `done` follows at once, except for a Done
    // level with a badge (after the badge) and an unknown state (never).
    void SetState(MapLevelStateType state, bool animated, std::function<void()> done);
    // Stops the pulse and completes the badge's fly-off.
    void CloseLogic();

    [[nodiscard]] MapLevelStateType State() const { return _state; }
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] bool HasBadge() const { return _hasBadge; }
    [[nodiscard]] Engine::UI::RectTransform& RT() const;
    [[nodiscard]] MapNode* Parent() const { return _parent; }
    [[nodiscard]] Engine::Transform* GetProgressBarParent() const;
    [[nodiscard]] BadgeController* Badge() const;
    [[nodiscard]] Engine::UI::Button* LevelButton() const;
    [[nodiscard]] bool IsPulsing() const { return _parts->_selectedAnimation.IsActive(); }

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

private:
    struct Parts {
        bool found = false;
        Engine::UI::Button* _button = nullptr;
        Engine::UI::Image* _contentImage = nullptr;
        Engine::Transform* _statesParent = nullptr;
        Engine::GameObject* _textTemplate = nullptr;
        Engine::Transform* _textParent = nullptr;
        Engine::UI::RectTransform* _innerImageHolder = nullptr;
        BadgeController* _badge = nullptr;
        Engine::UI::Image* _innerImage = nullptr;
        Engine::UI::Text* _textInstance = nullptr;
        Engine::Anim::Tween _selectedAnimation;
        std::uint64_t clickToken = 0;
    };
    Parts& Find() const;
    void OnClick();
    void KillPulse(bool complete);
    void ShowLocked(Parts& p);
    void ShowCurrent(Parts& p);
    void ShowDone(Parts& p);
    // The look's content image: centred at `size`, or stretched with `size` as its size delta.
    static void ShowContent(Parts& p, bool stretched, Engine::Vector2 size, const Engine::UI::SpritePtr& sprite,
                            Engine::Color32 color);

    mutable Fresh<Parts> _parts;
    int _index = 0;
    MapLevelStateType _state = MapLevelStateType::Hidden;
    LevelTapCallback _onClickCallback;
    bool _hasBadge = false;
    MapNode* _parent = nullptr;
};

}  // namespace LiveOps::Map
