#pragma once
// CommonEventCorePopupVcAnimation: the show and hide animation of the
// framework's common popups. Showing fades the backdrop in to its template
// alpha while the body fades and grows from 0.785 to full size; hiding
// fades and shrinks both away and then puts every value back, so the next
// show starts from the template's look. The parts are the window's
// "Back" image and the "Popup" canvas group, found in its own copy.

#include <optional>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::Events::Core {

class CommonEventCorePopupVcAnimation : public Engine::Behaviour, public UI::IShowAnimation, public UI::IHideAnimation {
public:
    static constexpr float _BackAnimationDuration = 0.3f;
    static constexpr float _ShowAnimationDuration = 0.4f;
    static constexpr float _HideAnimationDuration = 0.2f;
    static constexpr float _StartScale = 0.785f;
    static constexpr Engine::Anim::Ease _BackEase = Engine::Anim::Ease::InOutCirc;
    static constexpr Engine::Anim::Ease _ShowEase = Engine::Anim::Ease::OutBack;
    static constexpr Engine::Anim::Ease _HideEase = Engine::Anim::Ease::OutCubic;

    CommonEventCorePopupVcAnimation() = default;
    // A copy binds its own parts and runs no sequence.
    CommonEventCorePopupVcAnimation(const CommonEventCorePopupVcAnimation& other) : Engine::Behaviour(other) {}

    void PlayShow(UI::Callback showLogic, UI::Callback onComplete) override;
    void PlayHide(UI::Callback hideLogic, UI::Callback onComplete) override;
    [[nodiscard]] bool IsPlaying() const { return _sequence.has_value(); }

protected:
    void OnDestroy() override;

private:
    void Bind();

    Engine::UI::Image* _back = nullptr;
    Engine::UI::CanvasGroup* _content = nullptr;
    std::optional<Engine::Anim::Sequence> _sequence;
    bool _bound = false;
};

}  // namespace Quillfern::Events::Core
