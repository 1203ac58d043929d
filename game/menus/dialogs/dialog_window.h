#pragma once
// The small confirmation and notice popups. A dialog plays its own open and
// close animation (a WindowAnimationControllerBase on its object), keeps its
// buttons inert while an animation runs, and leaves the window stack when
// its close animation has finished. Buttons are found by name when the
// window is initialised.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback_list.h"
#include "game/menus/common/menu_services.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class WindowAnimationControllerBase;

class DialogWindow : public Quillfern::UI::AbstractWindowViewController, public Quillfern::UI::IOpen<std::string> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "dialog"; }
    // Keeps the placement, makes the controls inert and starts the open animation.
    void Open(const std::string& placement) override;
    void Close();
    void Block() { SetControlsActiveState(false); }
    void Unblock() { SetControlsActiveState(true); }
    [[nodiscard]] const std::string& Placement() const { return _placement; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroyed() override;
    virtual void SetControlsActiveState(bool /*active*/) {}
    virtual void OnOpenAnimationCompleteHandler() { SetControlsActiveState(true); }
    // Each kind adds its button handlers here, after the base's subscription.
    virtual void SubscribeButtons() {}
    // The close animation has ended: the windows manager goes back.
    virtual void OnCloseAnimationCompleteHandler();
    // Controls inert, then the close animation.
    void BlockAndClose();
    // Click sound, unsubscribe, close animation.
    void ClickAndClose();
    Engine::UI::Button* FindButton(const std::string& name) const;

    MenuServices _services;
    Quillfern::UI::ButtonLinks _links;

private:
    std::shared_ptr<WindowAnimationControllerBase> _animationController;
    Engine::CallbackList<>::Token _openToken = 0;
    Engine::CallbackList<>::Token _closeToken = 0;
    std::string _placement;
};

class DialogChangeModeVC final : public DialogWindow {
public:
    [[nodiscard]] std::string ScreenId() const override { return "dialog_mode_screen"; }

protected:
    void OnInit() override;
    void SetControlsActiveState(bool active) override;
    void SubscribeButtons() override;

private:
    Engine::UI::Button* _okButton = nullptr;
};

// A dialog with Yes and No: No closes it, Yes runs the opener's action and
// leaves the dialog open (the action starts a new game or leaves the screen).
class YesNoDialog : public DialogWindow {
public:
    std::function<void()> OnYesClick;

protected:
    void OnInit() override;
    void SetControlsActiveState(bool active) override;
    void SubscribeButtons() override;
    virtual void OnYes() = 0;

private:
    Engine::UI::Button* _yesButton = nullptr;
    Engine::UI::Button* _noButton = nullptr;
};

// Yes runs the action once and clears it, so a second press does nothing.
class DialogChangeSuitsModeVc final : public YesNoDialog {
public:
    [[nodiscard]] std::string ScreenId() const override { return "dialog_change_suits_mode"; }

protected:
    void OnYes() override;
};

// Yes runs the action and keeps it until the next opener replaces it.
class DialogResetScoreVc final : public YesNoDialog {
public:
    [[nodiscard]] std::string ScreenId() const override { return "dialog_reset_score"; }

protected:
    void OnYes() override;
};

class DialogResetStatisticsVc final : public DialogWindow {
public:
    static constexpr const char* TitleDraw1Key = "stats_reset_confirm_title_draw1";
    static constexpr const char* TitleDraw3Key = "stats_reset_confirm_title_draw3";

    // Raised on Reset, after the close animation has started (give the
    // dialog a close animation that takes time: an instant one leaves the
    // stack before the reset is raised).
    Engine::CallbackList<> OnReset;
    [[nodiscard]] std::string ScreenId() const override { return "statistics_reset"; }
    void SetTitleText(bool draw1);

protected:
    void OnInit() override;
    void SetControlsActiveState(bool active) override;
    void SubscribeButtons() override;

private:
    Engine::UI::Button* _resetButton = nullptr;
    Engine::UI::Button* _cancelButton = nullptr;
    Engine::UI::Text* _titleText = nullptr;
};

// Its OK button stays usable while the animations run.
class DialogNoInternet final : public DialogWindow {
public:
    [[nodiscard]] std::string ScreenId() const override { return "no_internet_popup_dialog"; }

protected:
    void OnInit() override;
    void SubscribeButtons() override;

private:
    Engine::UI::Button* _okButton = nullptr;
};

}  // namespace Harrowdeck::Menus
