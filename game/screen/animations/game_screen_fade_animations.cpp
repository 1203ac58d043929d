/*
 * Builds the screen fades as tween sequences over two targets, the controls' canvas group and a
 * covering image. The queued fades report through OnStart and OnComplete, the plain one through
 * callbacks, and both share the same two builders. Each start first completes a sequence still
 * playing, so its listeners hear of the end before the new fade begins.
 */
#include "game/screen/animations/game_screen_fade_animations.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Harrowdeck::GameScreen {
namespace {

using Engine::Anim::Complete;
using Engine::Anim::Sequence;
namespace Tweens = Engine::UI::Tweens;

void SetImageAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    auto c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}

void SetTransparentBlack(Engine::UI::Image* image) {
    if (image) image->SetColor(Engine::Color{0, 0, 0, 0});
}

// The completion callback resets the very member passed in here, so callers store their new
// sequence after this call.
void KillCompleting(Engine::Anim::Tween& sequence) {
    if (sequence.IsPlaying()) sequence.Kill(Complete::Yes);
}

// Controls to 0, then the fade image to 1, then the trailing delay.
Sequence BuildOut(Engine::Behaviour& owner, const FadeSettings& s, std::function<void()> onStart,
                  std::function<void()> onComplete) {
    auto seq = Sequence::Create();
    seq.SetLink(owner.GetGameObject());
    if (onStart) seq.OnStart(std::move(onStart));
    seq.Append(Tweens::Fade(*s.Group, 0.0f, s.Duration).SetEase(s.Ease));
    // The image starts when the controls' fade ends. Without an image an interval of equal length
    // stands in, so the total stays the same, such as 0.5 + 0.5 + 0.1 = 1.1 s.
    if (s.FadeImage)
        seq.Insert(s.Duration, Tweens::Fade(*s.FadeImage, 1.0f, s.FadeImageDuration).SetEase(s.FadeImageEase));
    else
        seq.AppendInterval(s.FadeImageDuration);
    seq.AppendInterval(s.TrailingDelay);
    seq.OnComplete(std::move(onComplete));
    return seq;
}

// The fade image cleared at the start, the controls back to 1.
Sequence BuildIn(Engine::Behaviour& owner, const FadeSettings& s, std::function<void()> onComplete) {
    auto seq = Sequence::Create();
    seq.SetLink(owner.GetGameObject());
    Engine::UI::Image* image = s.FadeImage;
    seq.AppendCallback([image] { SetImageAlpha(image, 0); });
    seq.Append(Tweens::Fade(*s.Group, 1.0f, s.Duration).SetEase(s.Ease));
    seq.OnComplete(std::move(onComplete));
    return seq;
}

}  // namespace

void GameScreenFadeOutAnimation::Play() {
    KillCompleting(_sequence);
    // The builders dereference Group unchecked, so it is tested here; without one, neither OnStart
    // nor OnComplete is raised.
    if (!_s.Group) return;
    _sequence = BuildOut(
        *this, _s, [this] { OnStart.Raise(); },
        [this] {
            // Cleared before the event, so a listener that starts this fade again doesn't have its
            // new sequence wiped afterwards.
            _sequence = {};
            OnComplete.Raise();
        });
}

void GameScreenFadeInAnimation::Play() {
    KillCompleting(_sequence);
    if (!_s.Group) return;
    _sequence = BuildIn(*this, _s, [this] {
        _sequence = {};
        OnComplete.Raise();
    });
}

void QueuedFadeAnimation::Dispose() {
    GameScreenAnimation::Dispose();
    // Killed without completing, so OnComplete isn't raised during teardown.
    if (_sequence.IsActive()) _sequence.Kill(Complete::No);
    _sequence = {};
}

void GameScreenFadeAnimation::Show(std::function<void()> onComplete) {
    KillCompleting(_sequence);
    if (!_s.Group) return;
    // Resets the colour as well as the alpha, so a later Hide fades to black whatever the image
    // was before.
    SetTransparentBlack(_s.FadeImage);
    _sequence = BuildIn(*this, _s, [this, onComplete = std::move(onComplete)] {
        _sequence = {};
        if (onComplete) onComplete();
    });
}

void GameScreenFadeAnimation::Hide(std::function<void()> onComplete) {
    KillCompleting(_sequence);
    if (!_s.Group) return;
    _sequence = BuildOut(*this, _s, nullptr, [this, onComplete = std::move(onComplete)] {
        _sequence = {};
        if (onComplete) onComplete();
    });
}

void GameScreenFadeAnimation::ShowInstant() {
    if (!_s.Group) return;
    SetImageAlpha(_s.FadeImage, 0);
    _s.Group->alpha = 1;
}

void GameScreenFadeAnimation::HideInstant() {
    if (!_s.Group) return;
    SetImageAlpha(_s.FadeImage, 1);
    _s.Group->alpha = 0;
}

void GameScreenFadeAnimation::HideFadeImage() {
    SetTransparentBlack(_s.FadeImage);
}

}  // namespace Harrowdeck::GameScreen
