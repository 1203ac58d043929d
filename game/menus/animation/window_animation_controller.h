#pragma once
// A window template's own opening and closing animation. The window starts
// RunOpenAnimation / RunCloseAnimation and waits for the completion event;
// a new run kills the running sequence without completing it, so a replaced
// run never raises its completion.

#include <functional>
#include <memory>
#include <optional>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class WindowAnimationControllerBase : public Engine::Behaviour {
public:
    Engine::CallbackList<> OnOpenAnimationComplete;
    Engine::CallbackList<> OnCloseAnimationComplete;

    virtual void RunOpenAnimation() { ResetSequence(); }
    virtual void RunCloseAnimation() { ResetSequence(); }
    // `onComplete` replaces every handler of the open (close) completion.
    void RunOpenAnimation(std::function<void()> onComplete);
    void RunCloseAnimation(std::function<void()> onComplete);

    // Kills the running sequence without completing it.
    void StopAnimation();
    // Stops the animation and starts a new empty sequence tied to this object.
    void ResetSequence();
    [[nodiscard]] bool IsAnimating() const { return _animationSequence && _animationSequence->IsActive(); }

protected:
    void OnOpen() { OnOpenAnimationComplete.Raise(); }
    void OnClose() { OnCloseAnimationComplete.Raise(); }
    virtual void OnDestroyInternal() {}
    void OnDestroy() final;

    // The running sequence; none before the first run.
    std::optional<Engine::Anim::Sequence> _animationSequence;
};

// Finishes at once: the completion is raised before the run returns.
class EmptyWindowAnimationController final : public WindowAnimationControllerBase {
public:
    void RunOpenAnimation() override;
    void RunCloseAnimation() override;
    using WindowAnimationControllerBase::RunCloseAnimation;
    using WindowAnimationControllerBase::RunOpenAnimation;
};

// Fades a background in and slides a panel from a hidden anchor up to its
// shown height. Usable one frame after it was enabled; earlier requests
// wait and the last of them runs then.
class MoveWindowAnimationController final : public WindowAnimationControllerBase {
public:
    static constexpr float PhoneOffset = 16;
    static constexpr float LongPhoneOffset = 34;

    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::RectTransform* _movedPanel = nullptr;
    Engine::UI::RectTransform* _hidePositionAnchor = nullptr;
    Engine::UI::RectTransform* _showPositionAnchor = nullptr;
    float _backgroundFadeTime = 0.3f;
    bool _resetViewOnRun = false;

    void RunOpenAnimation() override;
    void RunCloseAnimation() override;
    using WindowAnimationControllerBase::RunCloseAnimation;
    using WindowAnimationControllerBase::RunOpenAnimation;

    // 34 on long phones (width / height below 0.56), else 16.
    [[nodiscard]] float Offset() const { return _isLongPhone ? LongPhoneOffset : PhoneOffset; }
    [[nodiscard]] bool Initialized() const { return _initialized; }
    void ResetView();
    void StopInitialization();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyInternal() override { _onInitializeComplete = nullptr; }

private:
    Engine::Routine Initialize();
    void Open();
    void Close();

    bool _isLongPhone = false;
    bool _initialized = false;
    Engine::RoutineHandle _initialization;
    std::function<void()> _onInitializeComplete;
};

// Fades a background in and scales a panel up from a hidden scale.
class PopupWindowAnimationController final : public WindowAnimationControllerBase {
public:
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::RectTransform* _scaledPanel = nullptr;
    Engine::Vector3 _minScale{0.8f, 0.8f, 1};
    Engine::Anim::Ease _scaleEase = Engine::Anim::Ease::OutBack;
    float _showPopupTime = 0.25f;
    float _hidePopupTime = 0.15f;
    float _backgroundFadeTime = 0.2f;

    void RunOpenAnimation() override;
    void RunCloseAnimation() override;
    using WindowAnimationControllerBase::RunCloseAnimation;
    using WindowAnimationControllerBase::RunOpenAnimation;

protected:
    void Awake() override;
};

}  // namespace Harrowdeck::Menus
