/*
 * Declares a view that keeps its window settings as plain fields and exposes them through the view
 * interface. Callers run Init first, then show, hide and subscribe it, and the destruction of the
 * scene object reports back through the finalize callback. Derived views change the visible effect
 * in ShowLogic and HideLogic and clean up in the protected hooks.
 */
#pragma once
// AbstractWindowView: the scene component that is the view of a plain
// window controller (AbstractWindowController<T>).

#include "engine/core/behaviour.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class CanvasGroup;
class GraphicRaycaster;
}  // namespace Engine::UI

namespace Quillfern::UI {

class AbstractWindowView : public Engine::Behaviour, public IWindowView {
public:
    // Template fields.
    bool isStatusBar = false;
    Core::StatusBarStyle statusBarStyle = Core::StatusBarStyle::Default;
    bool isOneOff = false;
    QuillUiMultiTouch multiTouch = QuillUiMultiTouch::Ignore;
    QuillScreenOrientation orientation = QuillScreenOrientation::Everything;
    // When null, Init searches the object and its children, inactive ones included.
    SafeAreaBase* safeArea = nullptr;

    AbstractWindowView() = default;
    AbstractWindowView(const AbstractWindowView& other);

    [[nodiscard]] QuillUiMultiTouch MultiTouch() const override { return multiTouch; }
    [[nodiscard]] bool IsStatusBar() const override { return isStatusBar; }
    [[nodiscard]] Core::StatusBarStyle StatusBar() const override { return statusBarStyle; }
    [[nodiscard]] bool IsOneOff() const override { return isOneOff; }
    [[nodiscard]] SafeAreaBase* SafeArea() const override { return safeArea; }
    [[nodiscard]] QuillScreenOrientation Orientation() const override { return orientation; }
    void SetOrientation(QuillScreenOrientation o) override { orientation = o; }
    void Init() override;
    void Show(bool playAnimation, Callback onComplete) override;
    void Hide(bool playAnimation, Callback onComplete) override;
    void Subscribe() override;
    void Unsubscribe() override;
    // One callback is held, so a second call replaces the first.
    void SetFinalizeCallback(Callback callback) override { _finalizeCallback = std::move(callback); }
    void Unload() override;

    virtual void OnOrientationChanged(QuillScreenOrientation orientation);

protected:
    virtual void OnUnsubscribe() {}
    virtual void OnUnload() {}
    // An override must call this base version, or the finalize callback is not run.
    virtual void OnDestroyed() { Run(_finalizeCallback); }
    // An override must see to it that onComplete runs, since Show without an animation hands its
    // completion here.
    virtual void ShowLogic(Callback onComplete);
    virtual void HideLogic(Callback onComplete);
    void OnDestroy() override { OnDestroyed(); }

    IShowAnimation* ShowAnimation = nullptr;
    IHideAnimation* HideAnimation = nullptr;

private:
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::GraphicRaycaster* _raycaster = nullptr;
    // The parent at the time of Init; ShowLogic reorders siblings only while the view is still
    // under it.
    Engine::Transform* _parent = nullptr;
    Callback _finalizeCallback;
    bool _unloaded = false;
};

}  // namespace Quillfern::UI
