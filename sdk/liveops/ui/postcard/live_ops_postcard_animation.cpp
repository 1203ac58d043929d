/*
 * Runs an endless fade on the card's picture and undoes it on request. StartAnimation and
 * StopAnimation pair up through the playing flag, so repeating either changes nothing, and the
 * tween they share is also killed on destruction.
 */
#include "sdk/liveops/ui/postcard/live_ops_postcard_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace LiveOps {

void LiveOpsPostcardAnimationMock::StartAnimation() {
    if (_isPlaying) return;
    if (!_postcard) _postcard = Engine::FindPart<Engine::UI::Image>(*this, "Picture");
    if (!_postcard) return;
    _isPlaying = true;
    // Unscaled time keeps the fade running while the game's time scale is 0.
    _tween = Engine::UI::Tweens::Fade(*_postcard, 0, 0.5f)
                 .SetEase(Engine::Anim::Ease::InOutBack)
                 .SetLoops(-1, Engine::Anim::LoopType::Restart)
                 .SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

void LiveOpsPostcardAnimationMock::StopAnimation() {
    if (!_isPlaying) return;
    _isPlaying = false;
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
    if (_postcard) {
        // Killing the tween leaves alpha wherever the fade had got to, so it is put back to 1
        // here; the tint stays.
        auto colour = _postcard->GetColor();
        colour.a = 1;
        _postcard->SetColor(colour);
    }
}

void LiveOpsPostcardAnimationMock::OnDestroy() {
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
}

}  // namespace LiveOps
