/*
 * Shows a tap as a glow and two rings that grow and fade, and reuses a fixed set of these effects.
 * The handler takes an idle effect, places it and plays it; when the last fade ends, the effect
 * resets itself and calls back, and the handler returns it to the pool.
 */
#include "game/table/effects/tap_animation.h"

#include <algorithm>

#include "game/table/effects/table_tweens.h"

namespace Harrowdeck::GameView {

TapAnimation::TapAnimation(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("TapAnimation", parent) {
    _glow = AddRenderer("Glow", nullptr, sprites.Get("tap_glow"));
    _border1 = AddRenderer("Border1", nullptr, sprites.Get("tap_ring"));
    _border2 = AddRenderer("Border2", nullptr, sprites.Get("tap_ring"));
    // The list order sets the drawing order: glow 0, first ring 1, second ring 2.
    int order = 0;
    for (auto* r : {_glow.get(), _border1.get(), _border2.get()}) {
        r->SetSortingLayerName("Effect");
        r->SetSortingOrder(order++);
    }
    SetDefaultView();
}

// Zero scale hides the sprites between taps, and white restores the alpha that the fades took to
// 0.
void TapAnimation::SetDefaultView() {
    for (auto* r : {_border1.get(), _border2.get(), _glow.get()}) {
        r->GetTransform().SetLocalScale({0, 0, 0});
        r->SetColor(Engine::Color::White());
    }
}

void TapAnimation::Play(std::function<void(TapAnimation&)> onComplete) {
    KillTween(false);
    auto grow = [](Engine::SpriteRenderer& r, float seconds) { return ScaleTo(r.GetGameObject(), {1, 1, 1}, seconds); };
    auto seq = Engine::Anim::Sequence::Create();
    seq.Insert(0, grow(*_border1, _durationBorder1Scale).SetEase(_curveBorders));
    seq.Insert(_delayBorder1Alpha, FadeTo(Object(), *_border1, 0, _durationBorder1Alpha).SetEase(_curveBorders));
    seq.Insert(0, grow(*_glow, _durationGlowScale).SetEase(_curveGlow));
    seq.Insert(_delayGlowAlpha, FadeTo(Object(), *_glow, 0, _durationGlowAlpha).SetEase(_curveGlow));
    seq.Insert(_delayBorder2Scale, grow(*_border2, _durationBorder2Scale).SetEase(_curveBorders));
    auto lastFade = FadeTo(Object(), *_border2, 0, _durationBorder2Alpha).SetEase(_curveBorders);
    // Completion hangs on this fade, not on the sequence, so it should be the last to end: a tween
    // still running would write over the reset view. The reset comes before the callback, so the
    // handler gets back an effect ready to play.
    lastFade.OnComplete([this, done = std::move(onComplete)] {
        SetDefaultView();
        if (done) done(*this);
    });
    seq.Insert(_delayBorder2Alpha, lastFade);
    Run(seq);
}

TapAnimationsHandler::TapAnimationsHandler(const EffectSprites& sprites, Engine::Transform* parent, int count)
    : _parent(parent) {
    for (int i = 0; i < count; ++i) {
        // The unique_ptr keeps each effect at a fixed address, so the raw pointers in the two
        // lists stay valid as the vector grows.
        _owned.push_back(std::make_unique<TapAnimation>(sprites, parent));
        _tapAnimInPool.push_back(_owned.back().get());
    }
}

void TapAnimationsHandler::CreateTap(Engine::Vector3 position) {
    // With no idle effect the tap is dropped: with a count of 3, a fourth tap during three running
    // ones shows nothing.
    if (_tapAnimInPool.empty()) return;
    TapAnimation* tap = _tapAnimInPool.front();
    // Taken from the front and returned at the back, so the effect idle for longest is used next.
    _tapAnimInPool.erase(_tapAnimInPool.begin());
    _activeTapAnim.push_back(tap);
    tap->SetParent(_parent);
    // Set after the parent, so the world position holds whatever the parent's transform is.
    tap->Transform().SetPosition({position.x, position.y, 0});
    tap->Play([this](TapAnimation& done) { OnCompletePlay(done); });
}

void TapAnimationsHandler::OnCompletePlay(TapAnimation& tap) {
    _tapAnimInPool.push_back(&tap);
    std::erase(_activeTapAnim, &tap);
}

}  // namespace Harrowdeck::GameView
