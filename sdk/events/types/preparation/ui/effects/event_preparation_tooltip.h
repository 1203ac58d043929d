#pragma once
// EventPreparationTooltip: a text bubble that pops up next to a point and
// hides itself after 3 s. The anchor carries the arrow and stays at the
// requested point (clamped into the parent); the body shifts sideways to
// stay inside the parent, and wraps at `_maxWidth`.
//
// The anchor is anchored at the parent's lower-left corner, so its anchored
// position is measured in the parent's rect; the body is centred on the
// anchor and its text is stretched over the body with fixed margins.

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Event::Preparation {

class EventPreparationTooltip : public Engine::Behaviour {
public:
    static constexpr float TooltipShowDuration = 0.3f;
    static constexpr float TooltipHideDelay = 3;
    static constexpr float TooltipMoveDistance = 8;

    // Parts set by the template.
    Engine::UI::RectTransform* _parentRectTransform = nullptr;
    Engine::UI::RectTransform* _rectTransform = nullptr;
    Engine::UI::RectTransform* _contentRectTransform = nullptr;
    // The canvas group on the tooltip's own object when unset.
    Engine::UI::CanvasGroup* _tooltipCanvasGroup = nullptr;
    Engine::UI::Text* _text = nullptr;
    Engine::Vector2 _positionOffset{};
    float _offsetFromParentSide = 0;
    float _arrowOffset = 0;
    float _maxWidth = 300;

    EventPreparationTooltip() = default;
    EventPreparationTooltip(const EventPreparationTooltip&) = delete;
    EventPreparationTooltip& operator=(const EventPreparationTooltip&) = delete;

    // Shows `text` at the world point `position` moved by `additionalOffset`;
    // with `needFixArabicLines` the wrapped lines are put in right-to-left
    // order. A tooltip already shown moves to the new place.
    void ShowTooltip(const std::string& text, bool needFixArabicLines, Engine::Vector3 position,
                     Engine::Vector2 additionalOffset);
    void HideTooltip();
    [[nodiscard]] bool IsShown() const { return _isShown; }

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void FitBody();
    Engine::Anim::Tween _sequence;
    bool _isShown = false;
};

}  // namespace Quillfern::Event::Preparation
