/*
 * Runs a window that is its own scene object through initialising, showing, input, hiding and
 * unloading. Show attaches to the language and rotation events, and a real Hide or the object's
 * destruction detaches them. Visibility and input are tracked by separate flags, so a window can
 * stay shown under a popup without input. The completion passed to Show or Hide travels either
 * through the animation or through ShowLogic and HideLogic.
 */
#include "sdk/ui/windows/abstract_window_view_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/raycaster.h"
#include "sdk/ui/layout/safe_area_base.h"
#include "sdk/ui/windows/window_parts.h"

namespace Quillfern::UI {

// The safe area is left null on purpose of Init, which then finds the one on the copy's own
// object; the run-time state starts fresh as well.
AbstractWindowViewController::AbstractWindowViewController(const AbstractWindowViewController& other)
    : Engine::Behaviour(other),
      IWindowViewController(other),
      isStatusBar(other.isStatusBar),
      statusBarStyle(other.statusBarStyle),
      isOneOff(other.isOneOff),
      multiTouch(other.multiTouch) {}

// The orientation is detached here and not in OnDestroyed, so it is dropped even when an override
// of that hook does not call the base.
void AbstractWindowViewController::OnDestroy() {
    OnDestroyed();
    DetachOrientation();
}

void AbstractWindowViewController::Init(IWindowsManager* manager, IWindowView* /*view*/,
                                        Core::ILocalizationListener* localization) {
    _manager = manager;
    _localization = localization;
    InitShowHideAnimations();
    _raycaster = GetComponent<Engine::UI::GraphicRaycaster>().get();
    // The search covers this object alone, so a safe area on a child has to be assigned in the
    // field.
    if (!safeArea) safeArea = GetComponent<SafeAreaBase>().get();
    if (_manager) _orientation = _manager->Orientation();
    OnInit();
}

void AbstractWindowViewController::InitShowHideAnimations() {
    ShowAnimation = FindPart<IShowAnimation>(GetGameObject());
    HideAnimation = FindPart<IHideAnimation>(GetGameObject());
}

// The language is applied after the object is active but before AfterShow, so that hook and the
// completion see the window already mirrored.
void AbstractWindowViewController::AfterShownLogic(const Callback& onComplete) {
    if (_localization) ApplyLocalization(_localization->GetLanguageCode());
    AfterShow();
    Run(onComplete);
}

void AbstractWindowViewController::Show(bool playAnimation, Callback onComplete) {
    if (_isShown) {
        Run(onComplete);
        AfterShow();
        return;
    }
    _isShown = true;
    if (safeArea && !safeArea->IsApplied()) safeArea->Apply();
    if (_localization && !_localizationToken) {
        _localizationToken = _localization->LocalizationChanged().Subscribe(
            [this](const std::string& code) { ApplyLocalization(code); });
    }
    if (_manager && !_orientationToken) {
        _orientationToken =
            _manager->OrientationChanged().Subscribe([this](QuillScreenOrientation o) { OnOrientationChanged(o); });
    }
    if (playAnimation && ShowAnimation) {
        // The caller's completion belongs to the animation here, so AfterShownLogic gets null;
        // without an animation it carries the completion itself.
        ShowAnimation->PlayShow([this] { ShowLogic([this] { AfterShownLogic(nullptr); }); }, std::move(onComplete));
    } else {
        ShowLogic([this, onComplete = std::move(onComplete)] { AfterShownLogic(onComplete); });
    }
    // Rotations are not heard while hidden, so a difference from the recorded orientation is
    // handled here as if the event had just come.
    if (_manager && _orientation != _manager->Orientation()) {
        _orientation = _manager->Orientation();
        OnOrientationChanged(_orientation);
    }
}

void AbstractWindowViewController::Hide(bool beforePopup, bool playAnimation, Callback onComplete) {
    // Under a popup the window stays active, marked as shown and attached to its events; only
    // AfterHide and the completion run.
    if (beforePopup || !_isShown) {
        AfterHide();
        Run(onComplete);
        return;
    }
    _isShown = false;
    // Both events are dropped before the animation starts, so a window on its way out no longer
    // reacts to language or rotation.
    DetachLocalization();
    DetachOrientation();
    auto completion = [this, onComplete = std::move(onComplete)] {
        AfterHide();
        Run(onComplete);
    };
    if (playAnimation && HideAnimation) {
        HideAnimation->PlayHide([this] { HideLogic(nullptr); }, completion);
    } else {
        HideLogic(completion);
    }
}

void AbstractWindowViewController::Subscribe() {
    if (_isSubscribed) return;
    if (_raycaster) _raycaster->SetEnabled(true);
    OnSubscribe();
    _isSubscribed = true;
    // The value is saved after OnSubscribe, so a change that hook makes to the switch is part of
    // what Unsubscribe restores.
    _wasMultiTouch = MultiTouchSwitch::Enabled();
    ApplyMultiTouch(multiTouch);
}

void AbstractWindowViewController::Unsubscribe() {
    if (!_isSubscribed) return;
    if (_raycaster) _raycaster->SetEnabled(false);
    OnUnsubscribe();
    _isSubscribed = false;
    if (multiTouch != QuillUiMultiTouch::Ignore) MultiTouchSwitch::Enabled() = _wasMultiTouch;
}

void AbstractWindowViewController::ApplyLocalization(const std::string& /*languageCode*/) {
    const bool mirrored = !MirrorsItself() && _localization && _localization->IsArabic();
    // The scale is written in both cases, so switching from Arabic to another language turns x
    // from -1 back to 1.
    GetTransform().SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
}

void AbstractWindowViewController::OnOrientationChanged(QuillScreenOrientation orientation) {
    if (_manager) _orientation = _manager->Orientation();
    if (safeArea) safeArea->OnRotate(orientation);
}

void AbstractWindowViewController::ShowLogic(Callback onComplete) {
    GetGameObject().SetActive(true);
    // Being the last sibling draws the window over the others under the same parent.
    GetTransform().SetAsLastSibling();
    Run(onComplete);
}

void AbstractWindowViewController::HideLogic(Callback onComplete) {
    GetGameObject().SetActive(false);
    Run(onComplete);
}

// This neither hides nor unsubscribes, so a caller that wants those steps takes them first.
void AbstractWindowViewController::Unload() {
    if (_unloaded) return;
    _unloaded = true;
    OnUnload();
    DestroyOnce(GameObjectOrNull());
}

void AbstractWindowViewController::OnDestroyed() {
    DetachLocalization();
}

void AbstractWindowViewController::DetachLocalization() {
    _localizationToken.Reset();
}

void AbstractWindowViewController::DetachOrientation() {
    _orientationToken.Reset();
}

}  // namespace Quillfern::UI
