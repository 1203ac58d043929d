#pragma once
// The reward popup's show and hide animations on the kit's popup animation,
// centred (the body grows from 0.785 while both parts fade) or as a bottom
// sheet that slides up from below the screen to just above its safe area,
// on unscaled time; a new animation kills the running one. And the
// spinner's endless turn.

#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/ui/anim/popup_animation.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Ads {

class RewardedPopupAnimation : public UI::PopupAnimation {
public:
    Engine::UI::CanvasGroup* _background = nullptr;
    Engine::UI::CanvasGroup* _content = nullptr;
    Engine::UI::RectTransform* _contentRt = nullptr;
    Engine::UI::RectTransform* _fullRt = nullptr;
    float _bottomOffsetForBottomContent = 4;

    RewardedPopupAnimation();

    void SetIsBottom(bool isBottom);
    void PlayShow(UI::Callback showLogic, UI::Callback onComplete) override;

protected:
    UI::PopupParts Parts() override;
    [[nodiscard]] float SheetRest() const override;

private:
    bool _isBottomPopup = false;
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
