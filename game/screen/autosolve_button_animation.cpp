/*
 * Runs the button's entrance as a chain: Show clears whatever still plays, sets the start view,
 * then starts the flare or goes straight to the sweep, and the flare's last tween starts the sweep
 * when it completes. Both effects move the template's own images, so each records the resting
 * values before it starts and writes them back when stopped. The two playing flags tell whether
 * those records are valid, which is why the restoring code checks them first. Hide and OnDestroy
 * end the chain at whatever point it has reached.
 */
#include "game/screen/autosolve_button_animation.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::GameScreen {
namespace {

void SetAlpha(Engine::UI::Image& image, float alpha) {
    auto color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

void SetShown(Engine::UI::Image* image, bool shown) {
    if (image) image->GetGameObject().SetActive(shown);
}

// The cast is unchecked: it relies on a UI image's transform being a RectTransform.
Engine::UI::RectTransform& RectOf(Engine::UI::Image& image) {
    return static_cast<Engine::UI::RectTransform&>(image.GetTransform());
}

}  // namespace

void AutosolveButtonAnimation::Show(bool withStartAnim, bool isNewAnimation, bool isTutorial, float tutorPosY) {
    (void)tutorPosY;  // the tutorial's own button is placed by its overlay
    // Showing again while shown starts over from the start view.
    KillFlare();
    // Must come before PlayFlash, which takes the current x as its start; without the reset, each
    // repeated Show would begin the sweep further right.
    if (_isFlashPlaying) {
        if (_flash)
            _flash->GetTransform().SetLocalPosition({_flashStartX, _flash->GetTransform().LocalPosition().y, 0});
        _flashSequense.Kill();
        _isFlashPlaying = false;
    }
    if (_root) _root->GetGameObject().SetActive(true);
    SetStartView(withStartAnim, isNewAnimation, isTutorial);
    if (!isNewAnimation) return;
    if (withStartAnim)
        PlayFlare();
    else
        PlayFlash();
}

void AutosolveButtonAnimation::SetStartView(bool withStartAnim, bool isNewAnimation, bool isTutorial) {
    // Only a start that PlayFlare will grow in may begin at zero scale and alpha; the old look has
    // no tween to bring the button back, so it starts full size.
    const bool s = withStartAnim && isNewAnimation;
    SetShown(_glow, isNewAnimation);
    SetShown(_flare, isTutorial || s);
    SetShown(_flash, isNewAnimation);
    if (_root) _root->SetLocalScale(s ? Engine::Vector3{0, 0, 1} : Engine::Vector3{1, 1, 1});
    if (_canvasGroup) _canvasGroup->alpha = s ? 0.0f : 1.0f;
    if (_flare) _flare->SetColor(isNewAnimation ? _newAnimColor : (isTutorial ? _oldTutorColor : _defaultColor));
    if (_border) _border->SetColor(isNewAnimation ? _newAnimColor : _defaultColor);
    if (_background) SetAlpha(*_background, isNewAnimation ? _alfaBkgNew : _alfaBkgOld);
}

void AutosolveButtonAnimation::PlayFlare() {
    if (!_flare || !_root) {
        PlayFlash();
        return;
    }
    auto& flare = RectOf(*_flare);
    // Recorded before any tween touches the flare, as ResetFlare restores from these two fields.
    _flareSize = flare.SizeDelta();
    _flareMultiplier = _flare->PixelsPerUnitMultiplier();
    _isFlarePlaying = true;
    auto* image = _flare;
    auto* root = _root;
    auto* group = _canvasGroup;
    auto& link = GetGameObject();
    // Keeps a handle to each tween so KillFlare and OnDestroy can stop it midway.
    const auto eased = [&](Engine::Anim::Tween tween, float delay) {
        tween.SetEase(_curveOut).SetDelay(delay).SetLink(link);
        _flareTweens.push_back(tween);
    };
    eased(Engine::Anim::Float(_flareMultiplier, FlareMultiplier, _durationScale,
                              [image](float m) { image->SetPixelsPerUnitMultiplier(m); }),
          0);
    eased(Engine::Anim::Float(1, FlareScale, _durationScale,
                              [&flare](float s) {
                                  flare.SetLocalScale({s, s, 1});
                              }),
          _delayScale);
    // With the default timings the fade ends at 0.7 + 0.4 = 1.1 s, together with the swelling and
    // resizing at 0.3 + 0.8.
    eased(Engine::Anim::Float(_flare->GetColor().a, 0, _durationAlpha, [image](float a) { SetAlpha(*image, a); }),
          _delayAlpha);
    eased(Engine::Anim::Float(0, 1, RootDuration, [root](float s) { root->SetLocalScale({s, s, 1}); }), RootDelay);
    if (group) eased(Engine::Anim::Float(0, 1, RootDuration, [group](float a) { group->alpha = a; }), RootDelay);
    const Engine::Vector2 from = _flareSize;
    // A 200 x 80 flare ends at 183 x 92.
    const Engine::Vector2 to{from.x - FlareShrinkX, from.y + FlareGrowY};
    auto resize = Engine::Anim::Float(0, 1, _durationScale, [&flare, from, to](float t) {
        flare.SetSizeDelta({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    });
    // The resize closes the flare, so no other flare tween should outlast it: the handles are
    // dropped here, and a tween still running could overwrite the restored values.
    resize.OnComplete([this] {
        _isFlarePlaying = false;
        _flareTweens.clear();
        ResetFlare();
        SetShown(_flare, false);
        PlayFlash();
    });
    eased(resize, _delayScale);
}

// Needs a size saved by PlayFlare; before that the field is zero and the flare would collapse.
void AutosolveButtonAnimation::ResetFlare() {
    if (!_flare) return;
    auto& flare = RectOf(*_flare);
    flare.SetLocalScale({1, 1, 1});
    SetAlpha(*_flare, 1);
    flare.SetSizeDelta(_flareSize);
    _flare->SetPixelsPerUnitMultiplier(_flareMultiplier);
}

void AutosolveButtonAnimation::KillFlare() {
    if (!_isFlarePlaying) return;
    _isFlarePlaying = false;
    auto tweens = std::move(_flareTweens);
    _flareTweens.clear();
    // Tweens stop before the reset, so none can write over it.
    for (auto& tween : tweens) tween.Kill();
    ResetFlare();
}

void AutosolveButtonAnimation::PlayFlash() {
    if (!_flash) return;
    auto& flash = _flash->GetTransform();
    _flashStartX = flash.LocalPosition().x;
    _isFlashPlaying = true;
    _flashSequense.Kill();
    const float start = _flashStartX;
    auto sweep = Engine::Anim::Float(start, start + FlashTravel, _durationFlash, [&flash](float x) {
        const auto at = flash.LocalPosition();
        flash.SetLocalPosition({x, at.y, at.z});
    });
    sweep.SetEase(_curveDefault);
    auto sequence = Engine::Anim::Sequence::Create();
    // The pause is as long as the pass: 1.5 s + 1.5 s makes a 3 s loop.
    sequence.Append(sweep).AppendInterval(_durationFlash);
    sequence.SetLoops(-1, Engine::Anim::LoopType::Restart).SetLink(GetGameObject());
    _flashSequense = sequence;
}

void AutosolveButtonAnimation::Hide() {
    KillFlare();
    // The saved x is meaningful only once a sweep has started, hence the check.
    if (_isFlashPlaying) {
        _isFlashPlaying = false;
        if (_flash) {
            const auto at = _flash->GetTransform().LocalPosition();
            _flash->GetTransform().SetLocalPosition({_flashStartX, at.y, at.z});
        }
        _flashSequense.Kill();
    }
    if (_root) _root->GetGameObject().SetActive(false);
}

// The tween callbacks hold raw pointers to the parts and to this component, so they must not
// outlive it.
void AutosolveButtonAnimation::OnDestroy() {
    for (auto& tween : _flareTweens) tween.Kill();
    _flareTweens.clear();
    _flashSequense.Kill();
}

}  // namespace Harrowdeck::GameScreen
