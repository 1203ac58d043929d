/*
 * Holds the shared life of the action sheets and the win-screen and event sheets built on it. Open
 * makes the controls inert and runs the open animation, whose end makes them usable; Close does
 * the same in reverse and ends in CloseCallback, which deactivates the sheet, drops its
 * subscriptions and leaves the window stack. The derived sheets hook in through virtual methods
 * for their buttons, back key and clean-up, and call the base version where its work is still
 * needed. The game's updates are paused on show and resumed on hide, and the win screen also
 * resumes them as soon as a choice is made.
 */
#include "game/menus/sheets/action_sheet_vc.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/common/handed_services.h"
#include "game/session/events/event_manager_harrowdeck.h"

namespace Harrowdeck::Menus {

namespace {
// Takes a null button, so a template may leave out a part.
void SetInteractable(Engine::UI::Button* button, bool state) {
    if (button) button->SetInteractable(state);
}
}  // namespace

// ---- base -----------------------------------------------------------------

void ActionSheetVc::OnInit() {
    // The services are copied into the sheet, and they must have been handed down before this
    // runs.
    _services = *HandedDown<MenuServices>(*this);
    _cancelButtons = Engine::FindParts<Engine::UI::Button>(*this, "CancelButton");
    _animationController = GetComponent<WindowAnimationControllerBase>().get();
    if (!_animationController)
        _animationController = GetGameObject().AddComponent<EmptyWindowAnimationController>().get();
    auto* content = Engine::FindDescendant(GetTransform(), "Content");
    _content = content ? static_cast<Engine::UI::RectTransform*>(content) : nullptr;
}

void ActionSheetVc::Open(const std::string& placement) {
    GetGameObject().SetActive(true);
    _placement = placement;
    // This call is virtual, so a derived sheet's own buttons go inert together with the cancel
    // buttons.
    SetControlsActiveState(false);
    _animationController->RunOpenAnimation([this] { Unblock(); });
}

void ActionSheetVc::SetPosition(Engine::Vector3 worldPosition) {
    if (_content) _content->SetPosition(worldPosition);
}

void ActionSheetVc::OnSubscribe() {
    // Virtual too: a derived sheet may put its back action on another manager, and must then
    // override the matching unsubscribe as well.
    SubscribeOnEscape();
    for (auto* cancel : _cancelButtons) _links.Add(cancel, [this] { OnCancelButtonClicked(); });
    SubscribeButtons();
}

void ActionSheetVc::OnUnsubscribe() {
    UnsubscribeOnEscape();
    _links.Clear();
}

void ActionSheetVc::SubscribeOnEscape() {
    // The call goes through the virtual handler, so the back key does whatever the sheet's cancel
    // button does, the win screen's cancel event included.
    if (_manager) _manager->SetOnEscape([this] { OnCancelButtonClicked(); });
}

void ActionSheetVc::UnsubscribeOnEscape() {
    if (_manager) _manager->SetOnEscape(nullptr);
}

void ActionSheetVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    _services.PauseUpdates();
}

void ActionSheetVc::HideLogic(Quillfern::UI::Callback onComplete) {
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    _services.ResumeUpdates();
}

void ActionSheetVc::SetControlsActiveState(bool state) {
    for (auto* cancel : _cancelButtons) SetInteractable(cancel, state);
}

void ActionSheetVc::OnCancelButtonClicked() {
    _services.Click();
    Close();
}

void ActionSheetVc::Close() {
    // Inert buttons cannot start a second close while the animation runs.
    SetControlsActiveState(false);
    _animationController->RunCloseAnimation([this] { CloseCallback(); });
}

void ActionSheetVc::CloseCallback() {
    GetGameObject().SetActive(false);
    // Must come before Back. The unsubscribe empties the manager's back action, and done later it
    // could wipe out one set for the window underneath.
    Unsubscribe();
    if (_manager) _manager->Back(nullptr);
}

void ActionSheetVc::OnDestroyed() {
    // The derived sheet cleans up first, while the base is still whole.
    DestroyLogic();
    AbstractWindowViewController::OnDestroyed();
}

void ActionSheetVc::SendActionSheetAction(const std::string& action) const {
    if (_services.analytics) _services.analytics->SendAlertAction(ScreenId(), action);
}

void ActionSheetVc::TintAnchor(Engine::UI::RectTransform& anchor, Engine::Color tint) {
    _anchorImage = anchor.GetGameObject().GetComponent<Engine::UI::Image>().get();
    // With no image on the anchor nothing is tinted, and RestoreAnchorTint then has nothing to do.
    if (!_anchorImage) return;
    _defaultColor = _anchorImage->GetColor();
    _anchorImage->SetColor(tint);
}

void ActionSheetVc::RestoreAnchorTint() {
    if (_anchorImage) _anchorImage->SetColor(_defaultColor);
    // Forgetting the image makes a second restore harmless to a colour set in the meantime.
    _anchorImage = nullptr;
}

void ActionSheetVc::ResetScaledObjects(const std::vector<Engine::UI::RectTransform*>& objects) {
    for (auto* scaled : objects) {
        auto scale = scaled->LocalScale();
        // Only the vertical scale is reset; the other axes keep the template's values.
        scale.y = 1;
        scaled->SetLocalScale(scale);
    }
}

// ---- win screen -----------------------------------------------------------

void ActionSheetWinScreenVc::OnInit() {
    ActionSheetVc::OnInit();
    _startNewGameButton = Engine::FindPart<Engine::UI::Button>(*this, "StartNewGameButton");
    _restartThisGameButton = Engine::FindPart<Engine::UI::Button>(*this, "RestartThisGameButton");
    _dailyGameButton = Engine::FindPart<Engine::UI::Button>(*this, "DailyGameButton");
}

void ActionSheetWinScreenVc::SetControlsActiveState(bool state) {
    ActionSheetVc::SetControlsActiveState(state);
    SetInteractable(_startNewGameButton, state);
    SetInteractable(_restartThisGameButton, state);
    SetInteractable(_dailyGameButton, state);
}

void ActionSheetWinScreenVc::SubscribeButtons() {
    _links.Add(_startNewGameButton, [this] { Choose("start_new_game", StartNewRandom); });
    _links.Add(_restartThisGameButton, [this] { Choose("restart_this_game", RestartCurrentGame); });
    _links.Add(_dailyGameButton, [this] { Choose("daily_challenge", GoToDailyChallenge); });
}

void ActionSheetWinScreenVc::Choose(const char* action, const std::function<void()>& start) {
    _services.Click();
    // A choice does not close the sheet here, so the updates cannot wait for HideLogic to resume
    // them.
    _services.ResumeUpdates();
    // Compared as text, since the action is a plain char pointer and == on it would compare
    // addresses.
    const bool daily = std::string_view(action) == "daily_challenge";
    // The order differs by choice: a new deal or a replay raises the exit before its analytics
    // event, the daily challenge after it. The game start comes last in both cases and is skipped
    // when none is bound.
    if (!daily) InvokeExitButtonClicked();
    SendActionSheetAction(action);
    if (daily) InvokeExitButtonClicked();
    if (start) start();
}

void ActionSheetWinScreenVc::OnCancelButtonClicked() {
    ActionSheetVc::OnCancelButtonClicked();
    SendActionSheetAction("cancel");
}

void ActionSheetWinScreenVc::DestroyLogic() {
    // Covers a sheet destroyed while still shown, which would otherwise leave the updates paused.
    _services.ResumeUpdates();
}

// ---- event level ------------------------------------------------------------

void ActionSheetEventVc::OnInit() {
    ActionSheetVc::OnInit();
    _continueButton = Engine::FindPart<Engine::UI::Button>(*this, "ContinueButton");
    _restartButton = Engine::FindPart<Engine::UI::Button>(*this, "RestartButton");
    for (auto* t : Engine::FindParts<Engine::UI::Image>(*this, "Scaled"))
        _scaledObjects.push_back(static_cast<Engine::UI::RectTransform*>(&t->GetTransform()));
}

void ActionSheetEventVc::Open(const ActionSheetSettings& settings) {
    // Kept as a copy because the routine and the button handlers read it after this call has
    // returned.
    _settings = settings;
    ActionSheetVc::Open(settings.Placement);
    StartRoutine(AnchorNextFrame());
}

Engine::Routine ActionSheetEventVc::AnchorNextFrame() {
    co_await Engine::Wait::NextFrame();
    // The panel is moved before it is activated, so it does not show up at its old place first.
    // Without a play button it stays where the template put it.
    if (_settings.PlayBtn) SetAnchor(_settings.PlayBtn);
    if (_content) _content->GetGameObject().SetActive(true);
}

void ActionSheetEventVc::SetAnchor(Engine::UI::RectTransform* playButton) {
    _anchor = playButton;
    if (!_anchor) return;
    TintAnchor(*_anchor, _playBtnTintColor);
    // Placed once for each call; unlike the live-ops sheet, this one does not follow its button
    // every frame.
    SetPosition(_anchor->Position());
}

void ActionSheetEventVc::SetControlsActiveState(bool state) {
    ActionSheetVc::SetControlsActiveState(state);
    SetInteractable(_continueButton, state);
    SetInteractable(_restartButton, state);
}

void ActionSheetEventVc::SubscribeButtons() {
    _links.Add(_continueButton, [this] {
        _services.Click();
        // The settings are read at click time, so the handler uses those of the latest Open. The
        // sheet stays open unless the callback closes it.
        if (_settings.OnContinue) _settings.OnContinue();
    });
    _links.Add(_restartButton, [this] {
        _services.Click();
        if (_settings.OnRestart) _settings.OnRestart();
    });
}

// The back key closes without the click sound.
void ActionSheetEventVc::SubscribeOnEscape() {
    if (_manager) _manager->SetOnEscape([this] { Close(); });
}

void ActionSheetEventVc::OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) {
    ActionSheetVc::OnOrientationChanged(orientation);
    if (_settings.PlayBtn) StartRoutine(AnchorNextFrame());
}

void ActionSheetEventVc::OnDisable() {
    RestoreAnchorTint();
    // Hidden here so that the next opening shows it only once AnchorNextFrame has placed it.
    if (_content) _content->GetGameObject().SetActive(false);
}

void ActionSheetEventVc::CloseCallback() {
    // The flipped objects are put upright before the base deactivates the sheet and leaves the
    // stack.
    ResetScaledObjects(_scaledObjects);
    ActionSheetVc::CloseCallback();
}

void ActionSheetEventVc::DestroyLogic() {
    // Lets go of the callbacks and whatever they captured, along with the pointer to the play
    // button.
    _settings = {};
}

}  // namespace Harrowdeck::Menus
