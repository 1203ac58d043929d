/*
 * Runs a sheet that offers to continue or restart a level and follows the play button it is
 * anchored to. The opener calls Open and then SetAnchor; from there Update moves the content to
 * the button and lets CheckBounds pick the side. That side is kept in no field of its own:
 * CheckBounds reads it back from the vertical scale Place wrote last. Closing sets the scale back
 * to 1 and drops the anchor, so the next opening starts upright.
 */
#include "game/menus/sheets/action_sheet_live_ops.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/main/menu_feature_services.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Harrowdeck::Menus {

namespace {
Engine::UI::RectTransform* RectPart(const Engine::Component& owner, const char* name) {
    return dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(owner.GetTransform(), name));
}
float Height(const Engine::UI::RectTransform* rect) {
    return rect ? rect->Size().y : 0;
}
}  // namespace

void ActionSheetLiveOpsVc::OnInit() {
    ActionSheetVc::OnInit();
    _liveOps = HandedDown<MenuFeatureServices>(*this)->LiveOpsSheet;
    _continueButton = Engine::FindPart<Engine::UI::Button>(*this, "ContinueButton");
    _restartButton = Engine::FindPart<Engine::UI::Button>(*this, "RestartButton");
    for (auto* image : Engine::FindParts<Engine::UI::Image>(*this, "Scaled"))
        _scaledObjects.push_back(static_cast<Engine::UI::RectTransform*>(&image->GetTransform()));
    _topPoint = RectPart(*this, "TopPoint");
    _bottomPoint = RectPart(*this, "BottomPoint");
    _arrowImage = RectPart(*this, "Arrow");
    _containerRT = RectPart(*this, "Container");
    // Read once, before anything shifts the container: Place and the postcard branch both count
    // their shifts from here.
    if (_containerRT) _containerHome = _containerRT->AnchoredPosition();
}

void ActionSheetLiveOpsVc::Open(const std::string& placement) {
    ActionSheetVc::Open(placement);
    // OnDisable turns the content off, so on a later opening it comes back one frame after this
    // call, which leaves the opener room to set the anchor first.
    StartRoutine(ShowContentNextFrame());
}

Engine::Routine ActionSheetLiveOpsVc::ShowContentNextFrame() {
    co_await Engine::Wait::NextFrame();
    if (_content) _content->GetGameObject().SetActive(true);
}

void ActionSheetLiveOpsVc::SetAnchor(Engine::UI::RectTransform* playButton) {
    _anchor = playButton;
    // A null button ends the following: Update does nothing until another anchor is set.
    if (!_anchor) return;
    TintAnchor(*_anchor, _playBtnTintColor);
    SetPosition(_anchor->Position());
    CheckBounds();
}

void ActionSheetLiveOpsVc::Update() {
    if (!_anchor) return;
    SetPosition(_anchor->Position());
    CheckBounds();
}

// UI objects stand in screen pixels: the viewport's height is the screen's.
float ActionSheetLiveOpsVc::ViewportY(const Engine::UI::RectTransform* point) {
    // A missing point or a zero height gives 0.5, which both tests in CheckBounds count as inside,
    // so the sheet keeps the side it is on.
    const int height = Engine::Screen::Height();
    return point && height > 0 ? point->Position().y / static_cast<float>(height) : 0.5f;
}

void ActionSheetLiveOpsVc::Place(bool up, float scaleY, float shift) {
    for (auto* scaled : _scaledObjects) {
        auto scale = scaled->LocalScale();
        scale.y = scaleY;
        scaled->SetLocalScale(scale);
    }
    // Each placement starts from the container's own place, so shifts never add up over frames.
    if (_containerRT) _containerRT->SetAnchoredPosition({_containerHome.x, _containerHome.y + (up ? shift : -shift)});
}

void ActionSheetLiveOpsVc::CheckBounds() {
    if (!_manager || !_manager->IsTablet() || !_anchor || !_liveOps) return;
    const auto type = _liveOps->CurrentEventType();
    if (!type) return;
    const float button = Height(_anchor), arrow = Height(_arrowImage);
    if (*type == ILiveOpsSheetSource::EventType::Postcard) {
        // The whole button height counts here, where map events use half: a 40 high button and a
        // 20 high arrow give 60. The scale is left alone.
        if (_containerRT) _containerRT->SetAnchoredPosition({_containerHome.x, _containerHome.y + button + arrow});
        return;
    }
    const float shift = button * 0.5f + arrow;
    // The first scaled object tells which side the sheet is on: 1 is upright, -1 is flipped.
    const float s = _scaledObjects.empty() ? 1.0f : _scaledObjects.front()->LocalScale().y;
    if (std::abs(s - 1.0f) < 1e-4f) {
        const float y = ViewportY(_topPoint);
        // Upright, only the top point decides. On a 768 high screen a point at 324 gives 0.42 and
        // the sheet stays above; at 954 it gives 1.24, over TopLimit, and the sheet flips below.
        const bool inside = y >= 0 && y <= TopLimit;
        Place(inside, inside ? 1.0f : -1.0f, shift);
    } else {
        const float y = ViewportY(_bottomPoint);
        // Flipped, only the bottom point decides, so room above does not by itself bring the sheet
        // back. A point at 144 gives 0.19 and it stays; at -156 the value is negative and it goes
        // back up.
        const bool inside = y >= 0 && y <= 1;
        Place(!inside, inside ? -1.0f : 1.0f, shift);
    }
}

void ActionSheetLiveOpsVc::SetControlsActiveState(bool state) {
    ActionSheetVc::SetControlsActiveState(state);
    if (_continueButton) _continueButton->SetInteractable(state);
    if (_restartButton) _restartButton->SetInteractable(state);
}

void ActionSheetLiveOpsVc::SubscribeButtons() {
    _links.Add(_continueButton, [this] { Choose(false); });
    _links.Add(_restartButton, [this] { Choose(true); });
}

void ActionSheetLiveOpsVc::Choose(bool restart) {
    // The sheet is not closed here; that is left to the handlers.
    GameButtonClicked.Raise(restart);
    _services.Click();
}

void ActionSheetLiveOpsVc::SubscribeOnEscape() {
    auto* windows = _liveOps ? _liveOps->WindowsManager() : nullptr;
    if (!windows) {
        ActionSheetVc::SubscribeOnEscape();
        return;
    }
    // The live-ops windows have one back action, so theirs is kept here while the sheet's stands
    // in its place.
    _liveOpsOnEscape = windows->OnEscape();
    windows->SetOnEscape([this] { OnCancelButtonClicked(); });
}

void ActionSheetLiveOpsVc::UnsubscribeOnEscape() {
    auto* windows = _liveOps ? _liveOps->WindowsManager() : nullptr;
    if (!windows) {
        ActionSheetVc::UnsubscribeOnEscape();
        return;
    }
    windows->SetOnEscape(std::move(_liveOpsOnEscape));
    // A moved-from callback has no promised value, so it is emptied outright.
    _liveOpsOnEscape = nullptr;
}

void ActionSheetLiveOpsVc::OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) {
    // The sheet follows its play button each frame, which places it again after the turn.
    ActionSheetVc::OnOrientationChanged(orientation);
}

void ActionSheetLiveOpsVc::OnDisable() {
    RestoreAnchorTint();
    if (_content) _content->GetGameObject().SetActive(false);
}

void ActionSheetLiveOpsVc::CloseCallback() {
    ResetScaledObjects(_scaledObjects);
    // Without an anchor Update no longer moves a closed sheet.
    _anchor = nullptr;
    ActionSheetVc::CloseCallback();
}

}  // namespace Harrowdeck::Menus
