#pragma once
// CommonEventCorePopupVcAnimation: the show and hide animation of the
// framework's common popups. Showing fades the backdrop in to its template
// alpha while the body fades and grows from 0.785 to full size; hiding
// fades and shrinks both away and then puts every value back, so the next
// show starts from the template's look. The parts are the window's
// "Back" image and the "Popup" canvas group, found in its own copy. It runs
// on the game's time.

#include "engine/anim/ease.h"
#include "sdk/ui/anim/popup_animation.h"
#include "sdk/ui/standard/named_popup_parts.h"

namespace Quillfern::Events::Core {

class CommonEventCorePopupVcAnimation : public UI::PopupAnimation {
public:
    static constexpr float _BackAnimationDuration = 0.3f;
    static constexpr float _ShowAnimationDuration = 0.4f;
    static constexpr float _HideAnimationDuration = 0.2f;
    static constexpr float _StartScale = 0.785f;
    static constexpr Engine::Anim::Ease _BackEase = Engine::Anim::Ease::InOutCirc;
    static constexpr Engine::Anim::Ease _ShowEase = Engine::Anim::Ease::OutBack;
    static constexpr Engine::Anim::Ease _HideEase = Engine::Anim::Ease::OutCubic;

    CommonEventCorePopupVcAnimation();

protected:
    UI::PopupParts Parts() override { return _parts.Of(*this); }

private:
    UI::NamedPopupParts _parts;
};

}  // namespace Quillfern::Events::Core
