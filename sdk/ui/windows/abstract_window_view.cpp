/*
 * Implements the visible side of a window: finding its parts, showing and hiding, switching
 * raycasts and destroying itself once. Init must run before the rest, since it fills the pointers
 * the other methods test for null. Show and Hide choose between an animation and an immediate
 * change, and both routes end in ShowLogic or HideLogic.
 */
#include "sdk/ui/windows/abstract_window_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycaster.h"
#include "sdk/ui/layout/safe_area_base.h"
#include "sdk/ui/windows/window_parts.h"

namespace Quillfern::UI {

// Only the plain settings are copied. The safe area and the parts found by Init stay null, so a
// copy looks up its own instead of pointing into the object it was copied from.
AbstractWindowView::AbstractWindowView(const AbstractWindowView& other)
    : Engine::Behaviour(other),
      IWindowView(other),
      isStatusBar(other.isStatusBar),
      statusBarStyle(other.statusBarStyle),
      isOneOff(other.isOneOff),
      multiTouch(other.multiTouch),
      orientation(other.orientation) {}

void AbstractWindowView::Init() {
    auto& object = GetGameObject();
    _canvasGroup = object.GetComponent<Engine::UI::CanvasGroup>().get();
    ShowAnimation = FindPart<IShowAnimation>(object);
    HideAnimation = FindPart<IHideAnimation>(object);
    _raycaster = object.GetComponent<Engine::UI::GraphicRaycaster>().get();
    if (!safeArea) safeArea = object.GetComponentInChildren<SafeAreaBase>(Engine::IncludeInactive::Yes).get();
    _parent = GetTransform().Parent();
}

void AbstractWindowView::Show(bool playAnimation, Callback onComplete) {
    if (safeArea && !safeArea->IsApplied()) safeArea->Apply();
    if (playAnimation && ShowAnimation) {
        // The completion goes to the animation alone and ShowLogic gets null, so it is not run
        // twice.
        ShowAnimation->PlayShow([this] { ShowLogic(nullptr); }, std::move(onComplete));
    } else {
        ShowLogic(std::move(onComplete));
    }
}

void AbstractWindowView::Hide(bool playAnimation, Callback onComplete) {
    if (playAnimation && HideAnimation) {
        HideAnimation->PlayHide([this] { HideLogic(nullptr); }, std::move(onComplete));
    } else {
        HideLogic(std::move(onComplete));
    }
}

void AbstractWindowView::ShowLogic(Callback onComplete) {
    // With a canvas group the object stays active and is only made transparent and deaf to input;
    // without one the whole object is switched on and off.
    if (_canvasGroup) {
        _canvasGroup->alpha = 1;
        _canvasGroup->interactable = true;
        _canvasGroup->blocksRaycasts = true;
    } else {
        GetGameObject().SetActive(true);
    }
    // A view moved under another parent since Init keeps its place among its new siblings.
    if (_parent && GetTransform().Parent() == _parent) GetTransform().SetAsLastSibling();
    Run(onComplete);
}

void AbstractWindowView::HideLogic(Callback onComplete) {
    if (_canvasGroup) {
        _canvasGroup->alpha = 0;
        _canvasGroup->interactable = false;
        _canvasGroup->blocksRaycasts = false;
    } else {
        GetGameObject().SetActive(false);
    }
    Run(onComplete);
}

void AbstractWindowView::Subscribe() {
    if (_raycaster) _raycaster->SetEnabled(true);
}

void AbstractWindowView::Unsubscribe() {
    if (_raycaster) _raycaster->SetEnabled(false);
    OnUnsubscribe();
}

void AbstractWindowView::OnOrientationChanged(QuillScreenOrientation o) {
    if (safeArea) safeArea->OnRotate(o);
}

void AbstractWindowView::Unload() {
    if (_unloaded) return;
    // The flag is set before the hook, so a nested Unload from OnUnload returns at once.
    _unloaded = true;
    OnUnload();
    DestroyOnce(GameObjectOrNull());
}

}  // namespace Quillfern::UI
