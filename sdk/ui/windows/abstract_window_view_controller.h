/*
 * Declares a window base where one scene component is both the view and its controller, so Init
 * ignores its view argument and GetView returns the component's own object. The manager drives the
 * public methods; derived screens override the protected hooks, several of which have empty
 * defaults. Two flags make repeated Show and Subscribe calls harmless, and two subscription tokens
 * tie the window to language and rotation only while it is shown.
 */
#pragma once
// AbstractWindowViewController: a window whose template is itself the
// window (view and controller at once). The base fixes the order of the
// hooks; screens override the hooks.

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/behaviour.h"
#include "sdk/core/i_localization_listener.h"
#include "sdk/ui/windows/i_windows_manager.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class GraphicRaycaster;
}

namespace Quillfern::UI {

class AbstractWindowViewController : public Engine::Behaviour, public IWindowViewController {
public:
    // Template fields.
    bool isStatusBar = false;
    Core::StatusBarStyle statusBarStyle = Core::StatusBarStyle::Default;
    bool isOneOff = false;
    QuillUiMultiTouch multiTouch = QuillUiMultiTouch::Ignore;
    // Not copied with the other template fields; when it is null, Init takes the one on this
    // object.
    SafeAreaBase* safeArea = nullptr;

    AbstractWindowViewController() = default;
    AbstractWindowViewController(const AbstractWindowViewController& other);

    [[nodiscard]] QuillUiMultiTouch MultiTouch() const override { return multiTouch; }
    [[nodiscard]] bool IsStatusBar() const override { return isStatusBar; }
    [[nodiscard]] Core::StatusBarStyle StatusBar() const override { return statusBarStyle; }
    [[nodiscard]] bool IsSubscribed() const override { return _isSubscribed; }
    [[nodiscard]] bool IsShown() const override { return _isShown; }
    [[nodiscard]] bool IsOneOff() const override { return isOneOff; }
    [[nodiscard]] SafeAreaBase* SafeArea() const override { return safeArea; }
    [[nodiscard]] std::shared_ptr<IWindowTransition> DefaultOpenTransaction() const override { return _open; }
    void SetDefaultOpenTransaction(std::shared_ptr<IWindowTransition> t) override { _open = std::move(t); }
    [[nodiscard]] std::shared_ptr<IWindowTransition> DefaultCloseTransaction() const override { return _close; }
    void SetDefaultCloseTransaction(std::shared_ptr<IWindowTransition> t) override { _close = std::move(t); }
    // The run-time type of the object is used, so each derived screen reports its own type without
    // overriding this.
    [[nodiscard]] std::type_index ViewType() const override { return std::type_index(typeid(*this)); }
    void Init(IWindowsManager* manager, IWindowView* view, Core::ILocalizationListener* localization) override;
    [[nodiscard]] Engine::GameObject* GetView() const override { return GameObjectOrNull(); }
    void Subscribe() override;
    void Unsubscribe() override;
    void Show(bool playAnimation, Callback onComplete) override;
    void Hide(bool beforePopup, bool playAnimation, Callback onComplete) override;
    void Unload() override;

    // Holds Portrait until Init has a manager to ask, and then follows the manager's orientation
    // as last recorded.
    [[nodiscard]] QuillScreenOrientation ActualWindowOrientation() const { return _orientation; }

protected:
    // Called by Init before OnInit, so an override can supply other animations and OnInit already
    // sees them.
    virtual void InitShowHideAnimations();
    virtual void OnInit() {}
    // The base mirrors the whole window for a right-to-left language.
    virtual void ApplyLocalization(const std::string& languageCode);
    // True for a window that lays its own parts out for a right-to-left
    // language (mirrored parts, reversed rows): the base then leaves its
    // scale as authored, so that it is not mirrored twice.
    [[nodiscard]] virtual bool MirrorsItself() const { return false; }
    virtual void AfterShow() {}
    // An override should call the base, which records the orientation and passes the rotation to
    // the safe area.
    virtual void OnOrientationChanged(QuillScreenOrientation orientation);
    virtual void AfterHide() {}
    virtual void OnUnload() {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    // An override must run onComplete, since the language, AfterShow and the caller's completion
    // all hang on it.
    virtual void ShowLogic(Callback onComplete);
    virtual void HideLogic(Callback onComplete);
    // The base drops the language subscription, so an override needs to call it.
    virtual void OnDestroyed();
    void OnDestroy() override;

    // Both pointers are null before Init and may stay null after it, so they are tested before
    // use.
    IWindowsManager* _manager = nullptr;
    Core::ILocalizationListener* _localization = nullptr;
    IShowAnimation* ShowAnimation = nullptr;
    IHideAnimation* HideAnimation = nullptr;

private:
    void DetachLocalization();
    void DetachOrientation();
    void AfterShownLogic(const Callback& onComplete);

    std::shared_ptr<IWindowTransition> _open, _close;
    Engine::UI::GraphicRaycaster* _raycaster = nullptr;
    // The state of the global multi-touch switch before this window subscribed; it has meaning
    // only while _isSubscribed is true.
    bool _wasMultiTouch = false;
    bool _unloaded = false;
    bool _isSubscribed = false;
    // Stays true while a popup covers the window, which is why showing it again then plays
    // nothing.
    bool _isShown = false;
    QuillScreenOrientation _orientation = QuillScreenOrientation::Portrait;
    Core::Subscription _localizationToken;
    Core::Subscription _orientationToken;
};

}  // namespace Quillfern::UI
