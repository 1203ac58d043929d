#pragma once
// The parts of a bottom-sheet modal window that ModalWindowTransition drives:
// the sheet, a blackout over the sheet, a blackout over the whole window, a
// dimming backdrop behind the sheet and an optional mask that clips the sheet
// while it slides sideways.

#include "engine/anim/ease.h"
#include "engine/core/behaviour.h"
#include "sdk/ui/transitions/transition_window_behaviour.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
class Mask;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

class IAnimatedModalWindow {
public:
    virtual ~IAnimatedModalWindow() = default;
    [[nodiscard]] virtual Engine::UI::RectTransform* GetContent() const = 0;
    virtual void PlayBackgroundFade(QuillTransitionType type, float duration, Engine::Anim::CubicBezier curve) = 0;
    virtual void DisableBackground() = 0;
    virtual void EnableBackground() = 0;
    virtual void PlayModalFullBlackout(QuillTransitionType type, float duration, Engine::Anim::CubicBezier curve) = 0;
    virtual void PlayModalContentBlackout(QuillTransitionType type, float duration,
                                          Engine::Anim::CubicBezier curve) = 0;
    virtual void SetMask(bool isOn) = 0;
};

class ModalWindowBehaviour : public Engine::Behaviour, public IAnimatedModalWindow {
public:
    Engine::UI::RectTransform* _contentRect = nullptr;
    Engine::UI::CanvasGroup* _modalContentBlackoutCanvasGroup = nullptr;
    Engine::UI::CanvasGroup* _modalFullBlackoutCanvasGroup = nullptr;
    Engine::UI::Image* _background = nullptr;
    Engine::UI::Mask* _mask = nullptr;            // optional
    Engine::UI::Graphic* _maskGraphic = nullptr;  // optional

    [[nodiscard]] Engine::UI::RectTransform* GetContent() const override { return _contentRect; }
    // Forward fades the backdrop in from transparent; on phones it hides when
    // the fade ends, on tablets it stays. Back fades it out, restores its
    // alpha and hides it. Other types throw std::out_of_range naming "type".
    void PlayBackgroundFade(QuillTransitionType type, float duration, Engine::Anim::CubicBezier curve) override;
    void DisableBackground() override;
    void EnableBackground() override;
    // Forward 0 to 1, Back 1 to 0; the full blackout keeps its end value,
    // the content blackout returns to 0 when it ends.
    void PlayModalFullBlackout(QuillTransitionType type, float duration, Engine::Anim::CubicBezier curve) override;
    void PlayModalContentBlackout(QuillTransitionType type, float duration, Engine::Anim::CubicBezier curve) override;
    void SetMask(bool isOn) override;

protected:
    // A hidden modal is back at full scale with no blackout.
    void OnDisable() override;
};

}  // namespace Quillfern::UI
