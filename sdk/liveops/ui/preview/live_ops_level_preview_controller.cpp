/*
 * Moves one bubble between level targets, fading and placing it. SetData only stores a pending
 * target; ChangeView makes it current through ChangeViewInternal, which reparents the bubble, has
 * the derived class set the picture and places the bubble. Fades go through SetAlpha, which holds
 * the single tween and switches input. Work that runs later, at a fade's end or in a later frame,
 * reaches the bubble through a handle, because it may be gone by then. Initialize comes first,
 * since it fetches the services that pictures are loaded with.
 */
#include "sdk/liveops/ui/preview/live_ops_level_preview_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/controller/live_ops_services.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"

namespace LiveOps {

namespace {
// Returned by onClick when there is no Button; all such bubbles share this list, and nothing here
// raises it.
Engine::CallbackList<> NoClicks;
}  // namespace

void LiveOpsLevelPreviewController::Awake() {
    FindParts();
}

void LiveOpsLevelPreviewController::FindParts() {
    // The canvas group marks the lookup as done: it is added when absent, so the parts are
    // searched for once and must exist by then.
    if (_canvasGroup) return;
    auto& object = GetGameObject();
    _previewRt = dynamic_cast<Engine::UI::RectTransform*>(&object.GetTransform());
    _canvasGroup = object.GetComponent<Engine::UI::CanvasGroup>().get();
    if (!_canvasGroup) _canvasGroup = object.AddComponent<Engine::UI::CanvasGroup>().get();
    _button = object.GetComponent<Engine::UI::Button>().get();
    _arrowRt = Engine::FindPart<Engine::UI::RectTransform>(*this, "Arrow");
    _previewImage = Engine::FindPart<Engine::UI::Image>(*this, "Picture");
}

LiveOpsLevel* LiveOpsLevelPreviewController::Level() const {
    return _current ? _current->Level : nullptr;
}

int LiveOpsLevelPreviewController::Stage() const {
    const auto* level = Level();
    // -1 means no target, as 0 is a real stage.
    return level ? level->Stage : -1;
}

bool LiveOpsLevelPreviewController::IsShown() const {
    // _alpha is the value a fade is heading for, so this turns true when a showing fade starts and
    // false when a hiding one does.
    return std::fabs(_alpha - 1) < _Epsilon;
}

Engine::CallbackList<>& LiveOpsLevelPreviewController::onClick() {
    FindParts();
    return _button ? _button->onClick : NoClicks;
}

void LiveOpsLevelPreviewController::Initialize() {
    FindParts();
    _alpha = _canvasGroup->alpha;
    const auto services = LiveOpsServicesOf(*this);
    ResourceManager = services->Resources;
    EventsController = services->Controller;
    SetAlpha(false, false);
}

void LiveOpsLevelPreviewController::SetData(LiveOpsLevel* level, Engine::UI::RectTransform* parent,
                                            Engine::UI::RectTransform* target,
                                            Engine::UI::RectTransform* additionalTarget, float scale, bool isNewLevel) {
    _target = LevelPreviewData{level, target, additionalTarget, parent, scale, isNewLevel};
    // Holds back ShowAnimation until ChangeViewInternal has run, so the bubble does not fade in
    // with the previous target's picture.
    _isDirty = true;
}

void LiveOpsLevelPreviewController::OnScreenShow(Engine::Transform& screen) {
    GetTransform().SetParent(&screen, Engine::WorldPositionStays::No);
}

void LiveOpsLevelPreviewController::ChangeView(bool animated, std::function<void()> callback) {
    if (animated) {
        Engine::Handle<LiveOpsLevelPreviewController> self(*this);
        SetAlpha(false, true, 0, [self, callback = std::move(callback)]() mutable {
            auto preview = self.Get();
            // During destruction the switch is dropped, and the caller's callback with it.
            if (!preview || preview->_isDestroying) return;
            preview->ChangeViewInternal();
            preview->ShowAnimation(true, std::move(callback), 0);
        });
        return;
    }
    FindParts();
    _canvasGroup->alpha = 0;
    ChangeViewInternal();
    _alpha = 1;
    _canvasGroup->alpha = 1;
    SetInput(true);
    if (callback) callback();
}

void LiveOpsLevelPreviewController::ShowAnimation(bool animated, std::function<void()> callback, float delay) {
    if (_isDirty) return;
    SetAlpha(true, animated, delay, std::move(callback));
    UpdatePosition();
}

void LiveOpsLevelPreviewController::HideAnimation(bool animated, std::function<void()> callback) {
    SetAlpha(false, animated, 0, std::move(callback));
}

void LiveOpsLevelPreviewController::UpdatePosition() {
    // An inactive bubble is not placed.
    if (_isDestroying || !GetGameObject().ActiveInHierarchy() || !_current) return;
    SetPosition();
    Engine::Handle<LiveOpsLevelPreviewController> self(*this);
    // The repeats pick up target and area rectangles that change in the next two frames.
    for (int frames : {1, 2}) {
        Quillfern::Extensions::ComponentExt::DelayFrames(
            *this,
            [self] {
                if (auto preview = self.Get()) preview->SetPosition();
            },
            frames);
    }
}

void LiveOpsLevelPreviewController::OnScreenHide() {
    // With no current target, placements still waiting for their frame do nothing.
    _current.reset();
    _target.reset();
    _isDirty = false;
    UnloadPreviews();
}

void LiveOpsLevelPreviewController::ChangeViewInternal() {
    // Cleared before the early returns, so ShowAnimation works again even when the target turns
    // out to be unchanged.
    _isDirty = false;
    if (!_target) return;
    // The same level on the same view keeps its picture and place without reloading.
    if (_current && _current->Level == _target->Level && _current->Target == _target->Target) return;
    _current = _target;
    // Must precede the placement, which works in the parent's coordinates.
    if (_current->AreaRt) GetTransform().SetParent(_current->AreaRt, Engine::WorldPositionStays::No);
    SetPreviewData();
    UpdatePosition();
}

void LiveOpsLevelPreviewController::SetPosition() {
    if (!_current || !_current->AdditionalTarget || !_previewRt) return;
    auto* additional = _current->AdditionalTarget;
    // Set in world space, then read back as an anchored position, which gives the target's place
    // relative to the bubble's parent.
    _previewRt->SetPosition(additional->Position());
    auto anchored = _previewRt->AnchoredPosition();
    const float w = _previewRt->GetRect().width / 2;
    const float a = _current->AreaRt ? _current->AreaRt->GetRect().width / 2 : 0;
    if (_current->AreaRt) {
        // With half widths w = 60 and a = 150, a target at x = -140 would put the left edge at
        // -200, past -150, so x becomes 60 - 150 = -90.
        if (anchored.x - w < -a)
            anchored.x = w - a;
        else if (anchored.x + w > a)
            anchored.x = a - w;
    }
    // From the target's centre up to its scaled top edge, plus a gap that depends on whether the
    // level has progress.
    anchored.y += additional->GetRect().height / 2 * _current->Scale +
                  (_current->IsNewLevel ? _offsetClean : _offsetWithProgress);
    _previewRt->SetAnchoredPosition(anchored);
    if (_arrowRt) {
        auto arrow = _arrowRt->Position();
        // Done after the bubble has its final place, because the arrow moves with it; only x is
        // changed, so the arrow stays on the target even when the bubble was pushed sideways.
        arrow.x = additional->Position().x;
        _arrowRt->SetPosition(arrow);
    }
}

void LiveOpsLevelPreviewController::SetInput(bool on) {
    _canvasGroup->interactable = on;
    _canvasGroup->blocksRaycasts = on;
}

void LiveOpsLevelPreviewController::SetAlpha(bool show, bool animated, float delay, std::function<void()> callback) {
    FindParts();
    // Runs before the new state is set, since completing the old fade writes its own end alpha and
    // may turn input on.
    if (_alphaTween.IsActive()) _alphaTween.CompleteNow();
    _alphaTween = {};
    _alpha = show ? 1.0f : 0.0f;
    SetInput(false);
    const float target = _alpha;
    if (!animated) {
        _canvasGroup->alpha = target;
        if (show) SetInput(true);
        if (callback) callback();
        return;
    }
    Engine::Handle<LiveOpsLevelPreviewController> self(*this);
    // Unscaled time keeps the fade running when the game's time scale is zero.
    _alphaTween = Engine::UI::Tweens::Fade(*_canvasGroup, target, show ? _showDuration : _hideDuration)
                      .SetDelay(delay)
                      .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
                      .OnComplete([self, show, target, callback = std::move(callback)] {
                          auto preview = self.Get();
                          if (!preview) return;
                          preview->_canvasGroup->alpha = target;
                          if (show) preview->SetInput(true);
                          if (callback) callback();
                      });
}

void LiveOpsLevelPreviewController::OnDisable() {
    // Without a canvas group the parts were not looked up yet, and disabling should not trigger
    // that.
    if (_canvasGroup) SetAlpha(false, false);
}

void LiveOpsLevelPreviewController::OnDestroy() {
    _isDestroying = true;  // the completed fade's callbacks must not re-place the bubble
    if (_alphaTween.IsActive()) _alphaTween.CompleteNow();
    _alphaTween = {};
}

}  // namespace LiveOps
