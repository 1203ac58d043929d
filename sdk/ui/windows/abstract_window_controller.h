/*
 * Pairs one logical window with a replaceable scene view and forwards showing, hiding, input and
 * unloading to it. Init stores the manager, view and localization pointers; Show attaches to the
 * rotation and language events, and a real Hide or Unload drops them. Being shown and being
 * subscribed are separate states: the first covers visibility and those events, the second covers
 * input and the global multi-touch switch. Derived classes fill in the hooks while the public
 * methods keep the order around them. A rotation while shown can replace the view by running the
 * window through its own Unsubscribe, Hide, Show and Subscribe.
 */
#pragma once
// AbstractWindowController<T>: a plain window controller that drives a
// separate view of type T. The manager makes it with its parameterless
// constructor and hands it a view made from the template that fits the
// device and orientation; after a rotation it swaps in another view when
// the manager offers one.

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/game_object.h"
#include "sdk/core/i_localization_listener.h"
#include "sdk/core/lifetime.h"
#include "sdk/ui/windows/abstract_window_view.h"
#include "sdk/ui/windows/i_windows_manager.h"
#include "sdk/ui/windows/window_parts.h"

namespace Quillfern::UI {

// The view is a raw pointer and may be null, so the getters fall back to neutral values and the
// default show and hide hooks complete at once without one.
template <typename T>
class AbstractWindowController : public IWindowController {
    static_assert(std::is_base_of_v<AbstractWindowView, T>, "the view type derives from AbstractWindowView");

public:
    // The event handlers capture this directly, so they must be detached before the object goes.
    ~AbstractWindowController() override { DetachAll(); }

    [[nodiscard]] QuillUiMultiTouch MultiTouch() const override {
        return _view ? _view->MultiTouch() : QuillUiMultiTouch::Ignore;
    }
    [[nodiscard]] bool IsStatusBar() const override { return _view && _view->IsStatusBar(); }
    [[nodiscard]] Core::StatusBarStyle StatusBar() const override {
        return _view ? _view->StatusBar() : Core::StatusBarStyle::Default;
    }
    [[nodiscard]] bool IsSubscribed() const override { return _isSubscribed; }
    [[nodiscard]] bool IsShown() const override { return _isShown; }
    [[nodiscard]] bool IsOneOff() const override { return _view && _view->IsOneOff(); }
    [[nodiscard]] SafeAreaBase* SafeArea() const override { return _view ? _view->SafeArea() : nullptr; }
    [[nodiscard]] std::shared_ptr<IWindowTransition> DefaultOpenTransaction() const override { return _open; }
    void SetDefaultOpenTransaction(std::shared_ptr<IWindowTransition> t) override { _open = std::move(t); }
    [[nodiscard]] std::shared_ptr<IWindowTransition> DefaultCloseTransaction() const override { return _close; }
    void SetDefaultCloseTransaction(std::shared_ptr<IWindowTransition> t) override { _close = std::move(t); }
    [[nodiscard]] std::type_index ViewType() const override { return std::type_index(typeid(T)); }
    [[nodiscard]] Engine::GameObject* GetView() const override { return _view ? _view->GameObjectOrNull() : nullptr; }
    [[nodiscard]] T* View() const { return _view; }
    [[nodiscard]] QuillScreenOrientation ActualWindowOrientation() const { return _orientation; }
    // This is the orientation setting of the view itself, while ActualWindowOrientation is the
    // manager's orientation as this controller last recorded it.
    [[nodiscard]] QuillScreenOrientation Orientation() const {
        return _view ? _view->Orientation() : QuillScreenOrientation::Nothing;
    }

    void Init(IWindowsManager* manager, IWindowView* view, Core::ILocalizationListener* localization) override {
        _manager = manager;
        _localization = localization;
        // A view of another type casts to null and the window then runs without a view.
        _view = dynamic_cast<T*>(view);
        if (_view) _view->SetFinalizeCallback(_lifetime.Guard([this] { OnFinalize(); }));
        if (_manager) _orientation = _manager->Orientation();
        OnInit();
    }

    // Repeated calls do nothing, which keeps the saved multi-touch value from being overwritten by
    // the window's own setting.
    void Subscribe() override {
        if (_isSubscribed) return;
        OnSubscribe();
        if (_view) _view->Subscribe();
        _isSubscribed = true;
        // The switch is global, so its state is saved before this window's setting is applied;
        // Unsubscribe puts it back unless the setting is Ignore.
        _wasMultiTouch = MultiTouchSwitch::Enabled();
        ApplyMultiTouch(MultiTouch());
    }
    void Unsubscribe() override {
        if (!_isSubscribed) return;
        if (_view) _view->Unsubscribe();
        OnUnsubscribe();
        _isSubscribed = false;
        if (MultiTouch() != QuillUiMultiTouch::Ignore) MultiTouchSwitch::Enabled() = _wasMultiTouch;
    }

    void Show(bool playAnimation, Callback onComplete) override {
        // A window that stayed shown under a popup comes back through here: nothing is replayed,
        // and the completion runs before AfterShow, the reverse of a real show.
        if (_isShown) {
            Run(onComplete);
            AfterShow();
            return;
        }
        _isShown = true;
        if (_manager && !_orientationToken)
            _orientationToken =
                _manager->OrientationChanged().Subscribe([this](QuillScreenOrientation o) { OrientationChanged(o); });
        if (_localization) {
            if (!_localizationToken)
                _localizationToken = _localization->LocalizationChanged().Subscribe(
                    [this](const std::string& code) { ApplyLocalization(code); });
            // The language is applied before OnShow, so the view is mirrored and its texts set
            // before it appears.
            ApplyLocalization(_localization->GetLanguageCode());
        }
        OnShow(playAnimation, [this, onComplete = std::move(onComplete)] {
            AfterShow();
            Run(onComplete);
        });
        // The orientation may have changed while the window was hidden and detached from the
        // event, so the missed change is delivered here.
        if (_manager && _orientation != _manager->Orientation()) {
            _orientation = _manager->Orientation();
            OrientationChanged(_orientation);
        }
    }

    void Hide(bool beforePopup, bool playAnimation, Callback onComplete) override {
        // Going under a popup runs only AfterHide and the completion: the window stays marked as
        // shown, keeps its event subscriptions and leaves its view untouched.
        if (beforePopup || !_isShown) {
            AfterHide();
            Run(onComplete);
            return;
        }
        _isShown = false;
        // Detaching comes before the hide animation, so a rotation during it cannot swap the view.
        DetachAll();
        OnHide(playAnimation, [this, onComplete = std::move(onComplete)] {
            AfterHide();
            Run(onComplete);
        });
    }

    void Unload() override {
        if (_unloaded) return;
        _unloaded = true;
        DetachAll();
        OnUnload();
        if (_view) _view->Unload();
    }

    [[nodiscard]] std::string ScreenId() const override = 0;

protected:
    virtual void AfterShow() {}
    virtual void AfterHide() {}
    virtual void OnUnload() {}
    virtual void ApplyLocalization(const std::string& languageCode) {
        ArabicTransformFix();
        OnLanguageChanged(languageCode);
    }
    virtual void OnSubscribe() = 0;
    virtual void OnInit() {}
    virtual void OnUnsubscribe() {}
    virtual void OnLanguageChanged(const std::string& /*languageCode*/) {}
    virtual void OnShow(bool playAnimation, Callback onComplete) {
        if (_view)
            _view->Show(playAnimation, std::move(onComplete));
        else
            Run(onComplete);
    }
    virtual void OnOrientationChanged(QuillScreenOrientation /*orientation*/) {}
    virtual void OnViewChange(T* /*oldView*/, T* /*newView*/) {}
    virtual void OnHide(bool playAnimation, Callback onComplete) {
        if (_view)
            _view->Hide(playAnimation, std::move(onComplete));
        else
            Run(onComplete);
    }
    virtual void OnFinalize() {}

    // A negative x scale mirrors the whole view: Arabic gives (-1, 1, 1) and any other language
    // (1, 1, 1), which also undoes an earlier mirroring.
    void ArabicTransformFix() {
        if (!_localization || !GetView()) return;
        GetView()->GetTransform().SetLocalScale({_localization->IsArabic() ? -1.0f : 1.0f, 1, 1});
    }

    // The manager's orientation event while shown (and the catch-up in Show).
    void OrientationChanged(QuillScreenOrientation orientation) {
        // Recording the manager's orientation first means that the nested Show below finds no
        // difference and does not call this method again.
        if (_manager) _orientation = _manager->Orientation();
        OnOrientationChanged(orientation);
        T* next = _manager ? _manager->template GetView<T>() : nullptr;
        if (next && next != _view) {
            T* old = _view;
            OnViewChange(old, next);
            const bool wasSubscribed = _isSubscribed;
            // Input and visibility are taken from the old view while _view still points to it;
            // after the assignment these calls would reach the new one.
            Unsubscribe();
            Hide(false, false, [] {});
            _view = next;
            // Showing a view can move it to the end of its siblings, so the new view's place is
            // noted before Show and restored after it.
            const auto place = _view->GetTransform().GetSiblingIndex();
            Show(false, [] {});
            _view->GetTransform().SetSiblingIndex(place);
            // Only a window that had input gets it back, so one lying under a popup stays without
            // input after the swap.
            if (wasSubscribed) Subscribe();
            _view->OnOrientationChanged(orientation);
        } else if (_view) {
            _view->OnOrientationChanged(orientation);
        }
    }

    IWindowsManager* _manager = nullptr;
    Core::ILocalizationListener* _localization = nullptr;

private:
    void DetachAll() {
        _orientationToken.Reset();
        _localizationToken.Reset();
    }

    T* _view = nullptr;
    std::shared_ptr<IWindowTransition> _open, _close;
    bool _isSubscribed = false, _isShown = false, _wasMultiTouch = false, _unloaded = false;
    QuillScreenOrientation _orientation = QuillScreenOrientation::Portrait;
    Core::Subscription _orientationToken, _localizationToken;
    // The view may outlive this controller; its finalize callback checks.
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::UI
