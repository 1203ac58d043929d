#pragma once
// Action sheets: small panels asking how to go on with a level. The base
// keeps its controls inert while its open and close animations run, pauses
// the game's update service while shown, and leaves the window stack when
// its close animation ends. Cancel buttons ("CancelButton") and the back key
// close it. The panel placed on tablets is "Content".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "game/menus/common/menu_services.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class WindowAnimationControllerBase;

class ActionSheetVc : public Quillfern::UI::AbstractWindowViewController, public Quillfern::UI::IOpen<std::string> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "action_sheet"; }
    // Activates the sheet, keeps the placement, makes the controls inert
    // and runs the open animation (controls usable when it ends).
    void Open(const std::string& placement) override;
    // Moves the content panel to a world position.
    virtual void SetPosition(Engine::Vector3 worldPosition);
    void Close();
    void Block() { SetControlsActiveState(false); }
    void Unblock() { SetControlsActiveState(true); }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;
    void OnDestroyed() override;
    virtual void SubscribeOnEscape();
    virtual void UnsubscribeOnEscape();
    virtual void SetControlsActiveState(bool state);
    virtual void OnCancelButtonClicked();
    virtual void DestroyLogic() {}
    virtual void CloseCallback();
    virtual void SubscribeButtons() {}
    // The alert action event with this sheet's screen id as type.
    void SendActionSheetAction(const std::string& action) const;
    // Tints the image of the play button a sheet is anchored to; Restore gives it its colour back.
    void TintAnchor(Engine::UI::RectTransform& anchor, Engine::Color tint);
    void RestoreAnchorTint();
    // Puts the flipped objects upright again (vertical scale 1).
    static void ResetScaledObjects(const std::vector<Engine::UI::RectTransform*>& objects);

    MenuServices _services;
    Quillfern::UI::ButtonLinks _links;
    std::string _placement;
    Engine::UI::RectTransform* _content = nullptr;

private:
    std::vector<Engine::UI::Button*> _cancelButtons;
    WindowAnimationControllerBase* _animationController = nullptr;
    Engine::UI::Image* _anchorImage = nullptr;
    Engine::Color _defaultColor{1, 1, 1, 1};
};

// The new-game choices of the classic win screen: a new deal, this deal
// again, or the daily challenge in the menu.
class ActionSheetWinScreenVc final : public ActionSheetVc {
public:
    Engine::CallbackList<> ExitButtonClicked;
    // The game start each choice asks for (bound by the game scene).
    std::function<void()> StartNewRandom;
    std::function<void()> RestartCurrentGame;
    std::function<void()> GoToDailyChallenge;
    void InvokeExitButtonClicked() { ExitButtonClicked.Raise(); }

protected:
    void OnInit() override;
    void SubscribeButtons() override;
    void SetControlsActiveState(bool state) override;
    void DestroyLogic() override;
    void OnCancelButtonClicked() override;

private:
    void Choose(const char* action, const std::function<void()>& start);

    Engine::UI::Button* _startNewGameButton = nullptr;
    Engine::UI::Button* _restartThisGameButton = nullptr;
    Engine::UI::Button* _dailyGameButton = nullptr;
};

// A live event's level with progress: continue or restart it.
struct ActionSheetSettings {
    std::string Placement;
    std::function<void()> OnContinue;
    std::function<void()> OnRestart;
    // The play button the sheet is anchored to (tablets); none on phones.
    Engine::UI::RectTransform* PlayBtn = nullptr;
};

class ActionSheetEventVc final : public ActionSheetVc, public Quillfern::UI::IOpen<ActionSheetSettings> {
public:
    Engine::Color _playBtnTintColor{0.85f, 0.85f, 0.85f, 1};

    [[nodiscard]] std::string ScreenId() const override { return "action_sheet_event"; }
    using ActionSheetVc::Open;
    void Open(const ActionSheetSettings& settings) override;
    void SetAnchor(Engine::UI::RectTransform* playButton);

protected:
    void OnInit() override;
    void SubscribeButtons() override;
    void SetControlsActiveState(bool state) override;
    void SubscribeOnEscape() override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void OnDisable() override;
    void CloseCallback() override;
    void DestroyLogic() override;

private:
    Engine::Routine AnchorNextFrame();

    Engine::UI::Button* _continueButton = nullptr;
    Engine::UI::Button* _restartButton = nullptr;
    std::vector<Engine::UI::RectTransform*> _scaledObjects;
    Engine::UI::RectTransform* _anchor = nullptr;
    ActionSheetSettings _settings;
};

}  // namespace Harrowdeck::Menus
