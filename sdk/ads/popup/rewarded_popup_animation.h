#pragma once
// The reward popup's show and hide animations, centred or as a bottom sheet,
// on unscaled time; a new animation kills the running one. And the spinner's
// endless turn.

#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Ads {

class RewardedPopupAnimation : public Engine::Behaviour, public UI::IShowAnimation, public UI::IHideAnimation {
public:
    Engine::UI::CanvasGroup* _background = nullptr;
    Engine::UI::CanvasGroup* _content = nullptr;
    Engine::UI::RectTransform* _contentRt = nullptr;
    Engine::UI::RectTransform* _fullRt = nullptr;
    float _bottomOffsetForBottomContent = 4;

    void SetIsBottom(bool isBottom) { _isBottomPopup = isBottom; }
    void PlayShow(UI::Callback showLogic, UI::Callback onComplete) override;
    void PlayHide(UI::Callback hideLogic, UI::Callback onComplete) override;

protected:
    void OnDestroy() override { Kill(); }

private:
    void Kill() {
        if (_sequence) _sequence->Kill();
        _sequence.reset();
    }
    bool _isBottomPopup = false;
    std::optional<Engine::Anim::Sequence> _sequence;
};

class RotationObject : public Engine::Behaviour {
public:
    float _cycleTime = 1;

protected:
    void OnEnable() override;
    void OnDisable() override {
        if (_sequence) _sequence->Kill();
        _sequence.reset();
    }

private:
    std::optional<Engine::Anim::Sequence> _sequence;
};

}  // namespace Quillfern::Ads
