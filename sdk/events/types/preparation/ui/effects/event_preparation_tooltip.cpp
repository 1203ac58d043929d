/*
 * Sizes a text bubble to its text, places it at a world point and runs its show, wait and hide
 * animations. Showing measures the body first, because the sideways shift needs its final width,
 * and builds the tween sequence last. Showing and hiding keep their sequence in the same field and
 * kill the previous one, so two of them never drive the position and alpha at once.
 */
#include "sdk/events/types/preparation/ui/effects/event_preparation_tooltip.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/standard/arabic_text.h"

namespace Quillfern::Event::Preparation {

namespace T = Engine::UI::Tweens;
using Engine::Anim::Ease;

void EventPreparationTooltip::Awake() {
    if (!_tooltipCanvasGroup) _tooltipCanvasGroup = GetGameObject().GetComponent<Engine::UI::CanvasGroup>().get();
    // Transparent until the first show, so the bubble is not seen where the template left it.
    if (_tooltipCanvasGroup) _tooltipCanvasGroup->alpha = 0;
}

void EventPreparationTooltip::FitBody() {
    if (!_contentRectTransform || !_text) return;
    // The text's margins inside the body, as the template sets them.
    const auto& textRect = _text->Rect();
    // For an inset text the lower offset is positive and the upper one negative: 10 and -10 give a
    // margin of 20.
    const float marginX = textRect.OffsetMin().x - textRect.OffsetMax().x;
    const float marginY = textRect.OffsetMin().y - textRect.OffsetMax().y;
    auto settings = _text->Settings();
    settings.width = 0;
    _text->SetSettings(settings);
    float width = _text->PreferredWidth() + marginX;
    // With a maximum of 300 and a margin of 20, a text 400 wide needs 420, so the body gets 300
    // and the text wraps at 280.
    if (width > _maxWidth) {
        // Wider than allowed: the body keeps the maximum and the text wraps.
        width = _maxWidth;
        settings.width = _maxWidth - marginX;
        settings.wrap = true;
        _text->SetSettings(settings);
    }
    // The width must be final before the height is measured, since the number of wrapped lines
    // depends on it.
    _contentRectTransform->SetSizeDelta({width, _contentRectTransform->SizeDelta().y});
    settings.width = width - marginX;
    _text->SetSettings(settings);
    _contentRectTransform->SetSizeDelta({width, _text->PreferredHeight() + marginY});
}

void EventPreparationTooltip::ShowTooltip(const std::string& text, bool needFixArabicLines, Engine::Vector3 position,
                                          Engine::Vector2 additionalOffset) {
    if (!_rectTransform || !_parentRectTransform || !_contentRectTransform) return;
    _isShown = true;
    if (_text) _text->SetText(text);
    FitBody();

    _rectTransform->SetPosition(position);
    // Reading the anchored position back turns the world point into the parent's coordinates, in
    // which the limits below are measured.
    auto anchor = _rectTransform->AnchoredPosition() + additionalOffset + _positionOffset;
    const auto parent = _parentRectTransform->GetRect();
    const float side = _arrowOffset + _offsetFromParentSide;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires: with a side of 30, a parent 400 wide gives 30 to 370, one 50 wide gives 30 to 30.
    anchor.x = std::clamp(anchor.x, side, std::max(side, parent.width - side));
    anchor.y = std::min(anchor.y, parent.height);
    _rectTransform->SetAnchoredPosition(anchor);

    const float bodyWidth = _contentRectTransform->SizeDelta().x;
    float bodyX = 0;
    // Free space on each side of the centred body. Parent 400, side offset 10, anchor 50 and body
    // 200 give left -60 and right 240, so the body moves 60 to the right. When both are negative
    // it stays centred.
    const float left = anchor.x - bodyWidth / 2 - _offsetFromParentSide;
    const float right = parent.width - (anchor.x + bodyWidth / 2) - _offsetFromParentSide;
    if (left < 0 && right > 0) bodyX = -left;
    if (left > 0 && right < 0) bodyX = right;
    _contentRectTransform->SetAnchoredPosition({bodyX, _contentRectTransform->AnchoredPosition().y});

    _rectTransform->SetAnchoredPosition({anchor.x, anchor.y - TooltipMoveDistance});
    if (_tooltipCanvasGroup) _tooltipCanvasGroup->alpha = 0;
    if (needFixArabicLines && _text) UI::FixArabicLines(_text, text);

    // The hide still pending from an earlier show would otherwise close this one too early.
    _sequence.Kill();
    Engine::Handle<EventPreparationTooltip> self(*this);
    auto s = Engine::Anim::Sequence::Create();
    s.SetLink(GetGameObject());
    if (_tooltipCanvasGroup) s.Append(T::Fade(*_tooltipCanvasGroup, 1, TooltipShowDuration).SetEase(Ease::OutBack));
    s.Join(T::AnchorPosY(*_rectTransform, anchor.y, TooltipShowDuration).SetEase(Ease::OutBack));
    s.AppendInterval(TooltipHideDelay);
    s.AppendCallback([self] {
        if (auto tooltip = self.Get()) tooltip->HideTooltip();
    });
    _sequence = s;
}

void EventPreparationTooltip::HideTooltip() {
    // Clearing the flag makes a repeated call do nothing, so the bubble does not sink another
    // step.
    if (!_isShown) return;
    _isShown = false;
    _sequence.Kill();
    if (!_rectTransform) return;
    auto s = Engine::Anim::Sequence::Create();
    s.SetLink(GetGameObject());
    if (_tooltipCanvasGroup) s.Append(T::Fade(*_tooltipCanvasGroup, 0, TooltipShowDuration).SetEase(Ease::OutCubic));
    s.Join(
        T::AnchorPosY(*_rectTransform, _rectTransform->AnchoredPosition().y - TooltipMoveDistance, TooltipShowDuration)
            .SetEase(Ease::OutCubic));
    _sequence = s;
}

}  // namespace Quillfern::Event::Preparation
