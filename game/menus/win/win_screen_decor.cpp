/*
 * Sizes the win screens' decoration and drives their entrance. The shadow, border and gaps write
 * straight to their rects or layout element when called, while the daily shadow listens to its
 * spacing element and resizes only when a height is applied during the time it is enabled. The two
 * animations work in two steps: Initialize or Init copies the config and puts the parts in their
 * hidden start state, then Play builds the tweens. Those tweens are linked to the component's game
 * object and hold raw part pointers, so the parts must live as long as the motion runs.
 */
#include "game/menus/win/win_screen_decor.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/win/win_screen_layout.h"

namespace Harrowdeck::Menus {

namespace Anim = Engine::Anim;

namespace {

// The lambdas keep the raw pointer, so `group` must be non-null and outlive the tween. The caller
// links the result or inserts it into a linked sequence.
Anim::Tween FadeGroup(Engine::UI::CanvasGroup* group, float to, float seconds, Anim::Ease ease) {
    auto tween = Anim::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, seconds);
    tween.SetEase(ease);
    return tween;
}

}  // namespace

// ---- shadow and border ----------------------------------------------------

void NHSShadow::Awake() {
    Engine::RebindPart(*this, _root);
    Engine::RebindPart(*this, _left);
    Engine::RebindPart(*this, _right);
}

// Before Init the side counts as 0, which gives an empty shadow. A side of 210 gives about 258 x
// 270.
Engine::Vector2 NHSShadow::ShadowSize() const {
    const float side = _winScreen ? _winScreen->GameViewHeight() : 0;
    return {side * WidthMultiplier, side * HeightMultiplier};
}

// The halves share the width but keep their own heights. For a width of 258 each half is 129 wide
// and the right one sits at x = -129.
void NHSShadow::SetSize(float width, float height) {
    if (_root) _root->SetSizeDelta({width, height});
    for (auto* half : {_left, _right}) {
        if (half) half->SetSizeDelta({width / 2, half->SizeDelta().y});
    }
    if (_right) _right->SetAnchoredPosition({-width / 2, _right->AnchoredPosition().y});
}

void NHSShadow::SetSize() {
    const auto size = ShadowSize();
    SetSize(size.x, size.y);
}

void GameViewBorder::Awake() {
    Engine::RebindPart(*this, _gameView);
}

// Offsets are measured from the anchors, so the upper corner needs the negative value to move
// inwards. An inset of 10 in a stretched 220 frame leaves 200.
void GameViewBorder::SetSize(float inset) {
    if (!_gameView) return;
    _gameView->SetOffsetMin({inset, inset});
    _gameView->SetOffsetMax({-inset, -inset});
}

// ---- spacing --------------------------------------------------------------

void SpacingElement::Awake() {
    Engine::RebindPart(*this, _layoutElement);
    if (!_layoutElement) _layoutElement = GetComponent<Engine::UI::LayoutElement>().get();
}

// Tablets ignore the aspect ratio and phones ignore the orientation. A 9:16 phone (0.5625) gets
// the phone height, a 1:2 phone (0.5) the long-phone one.
void SpacingElement::ApplyHeight(float aspectRatio, bool isTablet, Quillfern::UI::QuillScreenOrientation orientation) {
    float height = 0;
    if (isTablet) {
        height = orientation == Quillfern::UI::QuillScreenOrientation::Portrait ? _portraitHeight : _landscapeHeight;
    } else {
        height = aspectRatio >= 0.56f ? _phoneHeight : _longPhoneHeight;
    }
    if (_layoutElement) {
        _layoutElement->SetPreferredHeight(height);
        if (_heightEqualWidth) {
            // Without flexible width the layout has no reason to stretch the gap past its
            // preferred width, which keeps it square.
            _layoutElement->SetFlexibleWidth(0);
            _layoutElement->SetPreferredWidth(height);
        }
    }
    // Raised even without a layout element, so listeners still learn the height.
    HeightApplied.Raise(height);
}

void DailyWinScreenShadow::Awake() {
    Engine::RebindPart(*this, _rectTransform);
    Engine::RebindPart(*this, _spacingElement);
}

// The callback captures `this`, so the token is kept for OnDisable to remove it.
void DailyWinScreenShadow::OnEnable() {
    if (!_spacingElement) return;
    _token = _spacingElement->HeightApplied.Add([this](float h) {
        if (_rectTransform) _rectTransform->SetSizeDelta({h * SizeMultiplier, h * SizeMultiplier});
    });
}

void DailyWinScreenShadow::OnDisable() {
    if (_spacingElement) _spacingElement->HeightApplied.Remove(_token);
    _token = 0;
}

// ---- content reveal -------------------------------------------------------

void WinScreenScrollAnimation::Awake() {
    for (auto& node : _scrollNodes) {
        Engine::RebindPart(*this, node.rectTransform);
        Engine::RebindPart(*this, node.canvasGroup);
    }
}

// Rows must stand at their rest positions here, because the current y is stored as the target of
// Play. The two lists are filled together, so index i means the same row in both.
void WinScreenScrollAnimation::Initialize(const Core::Data::WinScreenScrollAnimationConfig& config) {
    _delay = config.Delay;
    _duration = config.Duration;
    _ease = config.Ease;
    _scrollNodesToExecute.clear();
    _startPositionsY.clear();
    for (const auto& node : _scrollNodes) {
        // A skipped row takes no time slot. The parents must be active too, or no row is
        // collected.
        if (!node.rectTransform || !node.rectTransform->GetGameObject().ActiveInHierarchy()) continue;
        _scrollNodesToExecute.push_back(node);
        if (node.canvasGroup) node.canvasGroup->alpha = 0;
        const auto at = node.rectTransform->AnchoredPosition();
        _startPositionsY.push_back(at.y);
        node.rectTransform->SetAnchoredPosition({at.x, at.y + config.NodeOffset});
    }
}

void WinScreenScrollAnimation::Play(bool instant) {
    const float delay = instant ? 0 : _delay;
    const float duration = instant ? 0 : _duration;
    // Two live sequences would pull the same rows in different directions.
    if (_sequence && _sequence->IsActive()) _sequence->Kill();
    _sequence = Anim::Sequence::Create();
    _sequence->SetLink(GetGameObject());
    for (std::size_t i = 0; i < _scrollNodesToExecute.size(); ++i) {
        const auto& node = _scrollNodesToExecute[i];
        // With a duration of 0.6 and a delay of 0.1 the rows start at 0, 0.7, 1.4 and 2.1 seconds.
        const float at = instant ? 0 : static_cast<float>(i) * (duration + delay);
        auto* rect = node.rectTransform;
        const float restY = _startPositionsY[i];
        auto move = Anim::To<float>([rect] { return rect->AnchoredPosition().y; },
                                    [rect](float y) {
                                        // Re-reading x on each update leaves horizontal changes
                                        // made meanwhile intact.
                                        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                                    },
                                    restY, duration);
        move.SetEase(_ease);
        _sequence->Insert(at, move);
        if (node.canvasGroup) _sequence->Insert(at, FadeGroup(node.canvasGroup, 1, duration, _ease));
    }
    _sequence->OnComplete([this] { OnComplete.Raise(); });
}

void WinScreenScrollAnimation::OnDestroy() {
    if (_sequence && _sequence->IsActive()) _sequence->Kill();
}

// ---- transition -----------------------------------------------------------

void WinScreenTransitionAnimation::Awake() {
    Engine::RebindPart(*this, _background);
    Engine::RebindPart(*this, _gameViewFakeCanvasGroup);
    Engine::RebindPart(*this, _winLayerCanvasGroup);
}

void WinScreenTransitionAnimation::Init(const Core::Data::WinScreenTransitionAnimationConfig& config) {
    _backgroundFadeInDuration = config.BackgroundFadeInDuration;
    _gameViewFakeFadeInDuration = config.GameViewFakeFadeInDuration;
    _ease = config.Ease;
    if (_background) {
        auto color = _background->GetColor();
        color.a = 0;
        _background->SetColor(color);
    }
    if (_gameViewFakeCanvasGroup) _gameViewFakeCanvasGroup->alpha = 0;
    if (_winLayerCanvasGroup) _winLayerCanvasGroup->alpha = 0;
}

// The steps are built last to first, each closure owning the next. `instant` zeroes only the two
// fades made here; FadeOutOverlay still decides its own time.
void WinScreenTransitionAnimation::Play(bool instant, std::function<void()> onComplete) {
    const float backgroundTime = instant ? 0 : _backgroundFadeInDuration;
    const float pictureTime = instant ? 0 : _gameViewFakeFadeInDuration;
    auto finish = [this, pictureTime, onComplete = std::move(onComplete)]() mutable {
        auto* group = _gameViewFakeCanvasGroup ? _gameViewFakeCanvasGroup : _winLayerCanvasGroup;
        // With no group to fade the caller must still hear back.
        if (!group) {
            if (onComplete) onComplete();
            return;
        }
        FadeGroup(group, 1, pictureTime, _ease).SetLink(GetGameObject()).OnComplete(std::move(onComplete));
    };
    auto afterBackground = [this, finish = std::move(finish)]() mutable {
        if (FadeOutOverlay) {
            FadeOutOverlay(std::move(finish));
        } else {
            finish();
        }
    };
    if (!_background) {
        afterBackground();
        return;
    }
    auto* background = _background;
    auto fade = Anim::To<float>([background] { return background->GetColor().a; },
                                [background](float a) {
                                    auto color = background->GetColor();
                                    color.a = a;
                                    background->SetColor(color);
                                },
                                1.0f, backgroundTime);
    fade.SetEase(_ease).SetLink(GetGameObject()).OnComplete(std::move(afterBackground));
}

void WinScreenScrollDragHandler::OnEndDrag(Engine::UI::PointerEventData& /*eventData*/) {
    // Once the target has been shown, later drags no longer run the test.
    if (_winScreen && !_winScreen->IsTargetRectShown()) _winScreen->SetTargetRectShown();
}

}  // namespace Harrowdeck::Menus
