/*
 * Runs a popup from opening to leaving the window stack, driven by the two completion events of
 * its animation controller. Open makes the controls inert and starts the animation, whose end
 * makes them usable; a button or the escape handler then starts the close animation, whose end
 * tells the manager to go back. The concrete dialogs supply their buttons, which they find in
 * OnInit, and their handlers, which they add to _links in SubscribeButtons.
 */
#include "game/menus/dialogs/dialog_window.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/common/handed_services.h"

namespace Harrowdeck::Menus {

namespace {
void SetInteractable(Engine::UI::Button* button, bool active) {
    if (button) button->SetInteractable(active);
}
}  // namespace

Engine::UI::Button* DialogWindow::FindButton(const std::string& name) const {
    return Engine::FindPart<Engine::UI::Button>(*this, name);
}

void DialogWindow::OnInit() {
    // A MenuServices must have been handed down before the window initialises, because the result
    // is dereferenced here. The dialog keeps its own copy.
    _services = *HandedDown<MenuServices>(*this);
    _animationController = GetComponent<WindowAnimationControllerBase>();
    if (!_animationController) _animationController = GetGameObject().AddComponent<EmptyWindowAnimationController>();
    _openToken = _animationController->OnOpenAnimationComplete.Add([this] { OnOpenAnimationCompleteHandler(); });
    _closeToken = _animationController->OnCloseAnimationComplete.Add([this] { OnCloseAnimationCompleteHandler(); });
}

// The two handlers capture this, so they are taken off the controller before the dialog goes; the
// shared controller could otherwise call into a destroyed dialog.
void DialogWindow::OnDestroyed() {
    if (_animationController) {
        _animationController->OnOpenAnimationComplete.Remove(_openToken);
        _animationController->OnCloseAnimationComplete.Remove(_closeToken);
    }
    AbstractWindowViewController::OnDestroyed();
}

void DialogWindow::Open(const std::string& placement) {
    _placement = placement;
    // This has to come before the animation starts. A controller that completes at once enables
    // the controls inside RunOpenAnimation, and blocking them afterwards would leave the dialog
    // inert.
    SetControlsActiveState(false);
    if (_animationController) _animationController->RunOpenAnimation();
}

void DialogWindow::Close() {
    if (_animationController) _animationController->RunCloseAnimation();
}

void DialogWindow::OnSubscribe() {
    AbstractWindowViewController::OnSubscribe();
    if (_manager) _manager->SetOnEscape([this] { BlockAndClose(); });
    SubscribeButtons();
}

void DialogWindow::OnUnsubscribe() {
    AbstractWindowViewController::OnUnsubscribe();
    if (_manager) _manager->SetOnEscape(nullptr);
    _links.Clear();
}

void DialogWindow::BlockAndClose() {
    Block();
    Close();
}

// Unsubscribing before the close animation drops the button links and the escape handler, so a
// second press or the back key cannot start another close while the first one runs.
void DialogWindow::ClickAndClose() {
    _services.Click();
    Unsubscribe();
    Close();
}

void DialogWindow::OnCloseAnimationCompleteHandler() {
    if (_manager) _manager->Back(nullptr);
}

void DialogChangeModeVC::OnInit() {
    DialogWindow::OnInit();
    _okButton = FindButton("OkButton");
}

void DialogChangeModeVC::SetControlsActiveState(bool active) {
    SetInteractable(_okButton, active);
}

void DialogChangeModeVC::SubscribeButtons() {
    _links.Add(_okButton, [this] { ClickAndClose(); });
}

void YesNoDialog::OnInit() {
    DialogWindow::OnInit();
    _yesButton = FindButton("YesButton");
    _noButton = FindButton("NoButton");
}

void YesNoDialog::SetControlsActiveState(bool active) {
    SetInteractable(_yesButton, active);
    SetInteractable(_noButton, active);
}

void YesNoDialog::SubscribeButtons() {
    _links.Add(_yesButton, [this] {
        _services.Click();
        OnYes();
    });
    _links.Add(_noButton, [this] { ClickAndClose(); });
}

void DialogChangeSuitsModeVc::OnYes() {
    // The member is emptied before the action runs, so an action that sets a new OnYesClick keeps
    // it, and a press arriving during the action finds nothing to call.
    if (auto action = std::exchange(OnYesClick, nullptr)) action();
}

void DialogResetScoreVc::OnYes() {
    if (OnYesClick) OnYesClick();
}

void DialogResetStatisticsVc::OnInit() {
    DialogWindow::OnInit();
    _resetButton = FindButton("ResetButton");
    _cancelButton = FindButton("CancelButton");
    _titleText = Engine::FindPart<Engine::UI::Text>(*this, "Title");
}

void DialogResetStatisticsVc::SetTitleText(bool draw1) {
    if (_titleText) _titleText->SetText(_services.Text(draw1 ? TitleDraw1Key : TitleDraw3Key));
}

void DialogResetStatisticsVc::SetControlsActiveState(bool active) {
    SetInteractable(_resetButton, active);
    SetInteractable(_cancelButton, active);
}

void DialogResetStatisticsVc::SubscribeButtons() {
    _links.Add(_resetButton, [this] {
        ClickAndClose();
        _services.ScreenAction(ScreenId(), "confirm");
        OnReset.Raise();
    });
    _links.Add(_cancelButton, [this] {
        _services.ScreenAction(ScreenId(), "cancel");
        ClickAndClose();
    });
}

void DialogNoInternet::OnInit() {
    DialogWindow::OnInit();
    _okButton = FindButton("OkButton");
}

// This dialog does not override SetControlsActiveState, so blocking it has no effect on the
// button, and OK can start the close while the open animation is still running.
void DialogNoInternet::SubscribeButtons() {
    _links.Add(_okButton, [this] { ClickAndClose(); });
}

}  // namespace Harrowdeck::Menus
