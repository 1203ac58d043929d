#pragma once
// Banners: a feature's entry tile on a screen. BaseBanner<T> keeps the
// banner's state, whether its screen shows it and whether it listens to its
// feature, and plays show and hide through an IBannerAnimation. The default
// animation pops the banner in from 1.3 times its size while fading it in,
// and fades it out; a running animation is completed before the next starts.

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {

enum class BannerState : int { None = 0, Hidden = 1, Active = 4, Loading = 5, ActiveStub = 6 };

class IBannerAnimation {
public:
    virtual ~IBannerAnimation() = default;
    virtual void Show(bool animated, Callback callback) = 0;
    virtual void Hide(bool animated, Callback callback) = 0;
    virtual void DoFinalize() = 0;
};

// Held by shared pointer: its tweens call back through a weak reference.
class DefaultBannerAnimation : public IBannerAnimation, public std::enable_shared_from_this<DefaultBannerAnimation> {
public:
    static constexpr float AnimationHideLoadingBanner = 0.8f;
    static constexpr float AnimationShowBanner = 0.8f;

    // Without a canvas group, the first among the banner's children (inactive
    // ones included), if any.
    DefaultBannerAnimation(Engine::GameObject& banner, Engine::UI::CanvasGroup* canvasGroup);

    void Show(bool animated, Callback callback) override;
    void Hide(bool animated, Callback callback) override;
    void DoFinalize() override;
    // Swaps two views behind a fade of the canvas group (which it needs).
    void ChangeView(Engine::GameObject& from, Engine::GameObject& to, Callback onSwitch, Callback callback);

private:
    void EndRunning();
    void OnShowComplete();
    void OnHideComplete();
    void OnComplete();
    // Runs `step` on this animation while it lives.
    std::function<void()> Later(void (DefaultBannerAnimation::*step)());

    Engine::Handle<Engine::GameObject> _banner;
    Engine::Handle<Engine::UI::CanvasGroup> _canvasGroup;
    Callback _callback;
    Engine::Anim::Tween _sequence;
};

template <typename T>
class BaseBanner : public Engine::Behaviour {
public:
    Engine::GameObject* _rootBannerObject = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    T* _bannerView = nullptr;

    [[nodiscard]] Engine::GameObject& GetRoot() const {
        return _rootBannerObject ? *_rootBannerObject : GetGameObject();
    }
    [[nodiscard]] Engine::UI::CanvasGroup* GetCanvasGroup() const { return _canvasGroup; }
    [[nodiscard]] BannerState State() const { return _state; }
    [[nodiscard]] bool IsShown() const { return _isShown; }
    [[nodiscard]] bool IsSubscribed() const { return _isSubscribed; }

    void Initialize(std::shared_ptr<IBannerAnimation> animation = nullptr) {
        if (!_rootBannerObject) _rootBannerObject = &GetGameObject();
        _animation =
            animation ? std::move(animation) : std::make_shared<DefaultBannerAnimation>(GetRoot(), _canvasGroup);
        OnInitialize();
    }
    void Show() {
        _isShown = true;
        OnShow();
    }
    void Hide() {
        _isShown = false;
        if (_animation) _animation->DoFinalize();
        if (_bannerView)
            SetBannerState(BannerState::Hidden, false, nullptr);
        else
            _state = BannerState::Hidden;
    }
    void Subscribe() {
        if (!CanSubscribe()) return;
        _isSubscribed = true;
        OnSubscribe();
    }
    void Unsubscribe() {
        if (!_isSubscribed) return;
        _isSubscribed = false;
        OnUnsubscribe();
    }
    // Setting the current state again does nothing (the callback is not run).
    // Throws std::out_of_range naming "state" for None or an unknown value.
    void SetBannerState(BannerState state, bool animated, Callback callback) {
        if (state == _state) return;
        _state = state;
        switch (state) {
            case BannerState::Hidden:
                AnimateHide(animated, std::move(callback));
                break;
            case BannerState::Loading:
                break;
            case BannerState::Active:
            case BannerState::ActiveStub:
                AnimateShow(animated, std::move(callback));
                break;
            default:
                throw std::out_of_range("state");
        }
        OnStateUpdated();
    }
    void AnimateShow(bool animated, Callback callback) { _animation->Show(animated, std::move(callback)); }
    void AnimateHide(bool animated, Callback callback) { _animation->Hide(animated, std::move(callback)); }

protected:
    [[nodiscard]] virtual bool CanSubscribe() const { return !_isSubscribed; }
    virtual void OnStateUpdated() {}
    virtual void FocusChanged(bool /*focused*/) {}
    virtual void OnShow() { UpdateBannerState(); }
    virtual void OnInitialize() = 0;
    virtual void OnBecomeVisible() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnFocused() = 0;
    virtual void UpdateBannerState() = 0;

    void OnEnable() override {
        if (_isShown) OnBecomeVisible();
    }
    void OnApplicationFocus(bool hasFocus) override {
        if (hasFocus && _isSubscribed) OnFocused();
    }

private:
    BannerState _state = BannerState::None;
    std::shared_ptr<IBannerAnimation> _animation;
    bool _isSubscribed = false, _isShown = false;
};

}  // namespace Quillfern::UI
