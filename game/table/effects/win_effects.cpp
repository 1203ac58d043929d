/*
 * Builds the tween sequences of the win effects and drives their particle systems and sprites.
 * Starting an effect kills its previous sequence without completing it, resets the visuals,
 * appends the steps in order and hands the sequence to Run. The end handler first puts the visuals
 * back to hidden and then calls the caller's callback, so that callback may start the effect
 * again. The trail and the particles also change parent on the way: they hang under a turning
 * transform for the sweep and under a resting one afterwards. Those transforms are held by plain
 * pointer and must outlive the sequence.
 */
#include "game/table/effects/win_effects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "game/table/effects/table_tweens.h"

namespace Harrowdeck::GameView {
namespace {

using Engine::Anim::Ease;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Makes one spark emitter on its own child object, tilted by `angle` degrees around z, and leaves
// it stopped and empty. The caller decides when it is enabled and played.
std::shared_ptr<Engine::Anim::ParticleSystem> Stream(const EffectSprites& sprites, Engine::Transform* parent,
                                                     const char* name, float angle) {
    auto child = Engine::GameObject::Create(name, parent);
    child->GetTransform().SetLocalEulerAngles({0, 0, angle});
    auto ps = child->AddComponent<Engine::Anim::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = true;
    ps->duration = 1;
    ps->rateOverTime = 40;
    ps->startLifetime = 0.5f;
    ps->startSpeed = {0.4f, 1.2f};
    ps->startSize = 0.12f;
    ps->shapeAngle = 30;
    ps->startColor = {1, 0.9f, 0.5f, 1};
    ps->endColor = {1, 0.6f, 0.2f, 0};
    // World space leaves emitted sparks where they are, so the moving emitter draws a stream
    // behind it instead of carrying its sparks along.
    ps->simulationSpace = Engine::Anim::ParticleSystem::Space::World;
    ps->sprite = sprites.Get("spark");
    ps->SetSortingLayerName("Effect");
    ps->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);  // Awake started it
    return ps;
}

}  // namespace

// The four weights sum to 1, so t = 0 gives p0 and t = 1 gives p3. At t = 0.5 they are 1/8, 3/8,
// 3/8 and 1/8.
Engine::Vector3 Bezier(Engine::Vector3 p0, Engine::Vector3 c1, Engine::Vector3 c2, Engine::Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

// The end comes first in the array, so callers pass elements 1, 2 and 0 to Bezier in that order.
// With finish.x = 2 and the default offset the second control point lies at x = 6.5 for the left
// hand and at -2.5 for the right.
std::array<Engine::Vector3, 3> WinPath::GetWaypoint(Engine::Vector3 finish, bool isLeftHand) const {
    if (isLeftHand) return {finish, FirstControlLeft, Engine::Vector3{finish.x + SideOffset, finish.y, 0}};
    return {finish, FirstControlRight, Engine::Vector3{finish.x - SideOffset, finish.y, 0}};
}

WinGlow::WinGlow(const EffectSprites& sprites, Engine::Transform* parent) : EffectObject("WinGlow", parent) {
    auto child = Engine::GameObject::Create("Trail", &Transform());
    _children.push_back(child);
    _trail = child->AddComponent<Engine::Anim::ParticleSystem>();
    _trail->playOnAwake = false;
    _trail->rateOverTime = 80;
    _trail->startSpeed = {0, 0.05f};
    _trail->startSize = 0.35f;
    _trail->startLifetime = trailTime;
    _trail->simulationSpace = Engine::Anim::ParticleSystem::Space::World;
    _trail->sprite = sprites.Get("glow");
    _trail->SetSortingLayerName("Effect");
    _trail->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);  // Awake started it
    _trail->SetEnabled(false);
}

// Start and end colour get the same alpha, so a particle does not fade over its own life; the fade
// comes from the sequence alone.
void WinGlow::SetTrailAlpha(float alpha) {
    _trail->startColor = {1, 0.95f, 0.7f, alpha};
    _trail->endColor = {1, 0.8f, 0.3f, alpha};
}

bool WinGlow::TrailShown() const {
    return _trail->Enabled();
}

// With the default settings the trail appears at 0.35 s, is opaque at 0.45 s, turns until 0.95 s
// and ends at 1.35 s.
void WinGlow::PlayTrail(const WinAnimationSettings& s, Engine::Transform& parent, Engine::Transform& gcParent,
                        bool isLeftHand, std::function<void()> onComplete) {
    // The kill comes first, since a live sequence would go on changing the alpha, lifetime and
    // parent that are reset here.
    KillTween(false);
    Complete();
    SetTrailAlpha(0);
    _trail->startLifetime = trailTime;
    const float angle = isLeftHand ? std::fabs(s.TrailGlowRotationAngle) : s.TrailGlowRotationAngle;
    Engine::Anim::ParticleSystem* trail = _trail.get();
    auto seq = Engine::Anim::Sequence::Create();
    seq.AppendInterval(s.TrailGlowStartDelay);
    seq.AppendCallback([trail] {
        trail->SetEnabled(true);
        trail->Play();
    });
    const float fadeOn = s.TrailGlowFadeOnDuration;
    // The tween runs from 0 to `fadeOn` in `fadeOn` seconds, so t is the elapsed time: 0.05 of 0.1
    // s gives alpha 0.5. A zero duration goes straight to 1 instead of dividing by zero.
    seq.Append(Engine::Anim::Float(0, fadeOn, fadeOn, [this, fadeOn](float t) {
                   SetTrailAlpha(fadeOn > 0 ? Clamp01(t / fadeOn) : 1);
               }).SetEase(Ease::Linear));
    Engine::Transform* self = &Transform();
    Engine::Transform* turn = &parent;
    Engine::Transform* rest = &gcParent;
    // Keeping the world position stops the glow from jumping when it changes parent; from here the
    // parent's turn carries it around.
    seq.AppendCallback([self, turn] { self->SetParent(turn, Engine::WorldPositionStays::Yes); });
    seq.Append(
        TurnBy(parent.GetGameObject(), angle, s.TrailGlowAroundCenterDuration).SetEase(s.TrailGlowAroundCenterCurve));
    seq.AppendCallback([self, rest] { self->SetParent(rest, Engine::WorldPositionStays::Yes); });
    // Shortens the tail by bringing the particle lifetime from its current value down to 1 s.
    seq.Append(Engine::Anim::To<float>([trail] { return trail->startLifetime; },
                                       [trail](float v) { trail->startLifetime = v; }, 1.0f, s.TrailGlowFadeDuration)
                   .SetEase(s.TrailGlowFadeCurve));
    // Insert takes a time from the start of the sequence, so this fade overlaps the lifetime tween
    // above. By default it runs from 1.05 s to 1.35 s, which is also when that tween ends.
    const float endAt = s.TrailGlowStartDelay + fadeOn + s.TrailGlowAroundCenterDuration + s.TrailEndDelay;
    const float end = s.TrailEndDuration;
    seq.Insert(endAt, Engine::Anim::Float(0, end, end, [this, end](float t) {
                          SetTrailAlpha(1 - (end > 0 ? Clamp01(t / end) : 1));
                      }).SetEase(Ease::Linear));
    seq.OnComplete([this, done = std::move(onComplete)] {
        Complete();
        if (done) done();
    });
    Run(seq);
}

// Touches the particles only: the sequence is not killed and no callback runs, so both PlayTrail
// and its end handler can use it.
void WinGlow::Complete() {
    _trail->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
    _trail->SetEnabled(false);
}

void WinGlow::Pause() {
    if (!_sequence.IsActive()) return;
    _trail->SetEnabled(false);
    _sequence.Pause();
}

// Notes the time for ResumeTrail and lifts the lifetime to infinity; the sequence itself keeps its
// state.
void WinGlow::PauseTrail() {
    pauseTime = Engine::Time::TimeSinceLevelLoad();
    _trail->startLifetime = std::numeric_limits<float>::infinity();
}

// Expects an earlier PauseTrail, because the pause length is added to the lifetime. Paused at 10 s
// and resumed at 12 s, a trailTime of 3 gives 5, and 3 s later the lifetime is back at 3.
void WinGlow::ResumeTrail() {
    resumeTime = Engine::Time::TimeSinceLevelLoad();
    _trail->startLifetime = trailTime + static_cast<float>(resumeTime - pauseTime);
    Engine::Anim::ParticleSystem* trail = _trail.get();
    const float normal = trailTime;
    // The callback holds a plain pointer to the trail, so the call is linked to the effect's
    // object.
    Engine::Anim::DelayedCall(trailTime, [trail, normal] { trail->startLifetime = normal; }).SetLink(Object());
}

WinParticles::WinParticles(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("WinParticles", parent) {
    _particleSystemLeft = Stream(sprites, &Transform(), "Left", 30);
    _particleSystemRight = Stream(sprites, &Transform(), "Right", -30);
    _sprite = AddRenderer("Sprite", nullptr, sprites.Get("glow"));
    _sprite->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
    _sprite->SetSortingLayerName("Effect");
    ShowAll(false);
}

void WinParticles::ShowAll(bool shown) {
    _particleSystemLeft->SetEnabled(shown);
    _particleSystemRight->SetEnabled(shown);
    _sprite->SetEnabled(shown);
}

// Path is read during this call, so its control points must be set beforehand. With the default
// settings the streams start at 0.3 s, turn until 0.8 s, reach the waste at 1.25 s and end past it
// at 1.75 s.
void WinParticles::PlayParticles(const WinAnimationSettings& s, Engine::Transform& parent, Engine::Transform& parentGC,
                                 bool isLeftHand, Engine::Vector3 waste, std::function<void()> onComplete) {
    KillTween(false);
    const float angle = isLeftHand ? std::fabs(s.ParticleRotationAngle) : s.ParticleRotationAngle;
    ShowAll(false);
    const auto points = GetWaypoint(waste, isLeftHand);
    Engine::Transform* self = &Transform();
    Engine::Transform* turn = &parent;
    Engine::Transform* rest = &parentGC;
    auto seq = Engine::Anim::Sequence::Create();
    seq.AppendInterval(s.ParticleStartDelay);
    seq.AppendCallback([this, self, turn] {
        ShowAll(true);
        _particleSystemLeft->Play();
        _particleSystemRight->Play();
        self->SetParent(turn, Engine::WorldPositionStays::Yes);
        // Pause and Play look at this flag before they touch the streams; the end handler lowers
        // it again.
        isParticleStarting = true;
    });
    seq.Append(TurnBy(parent.GetGameObject(), angle, s.ParticleRotateAroundCenterDuration)
                   .SetEase(s.ParticleRotateAroundCenterCurve));
    seq.AppendCallback([self, rest] { self->SetParent(rest, Engine::WorldPositionStays::Yes); });
    // The start of the flight is known only after the turn, so OnStart fills these two values and
    // the path tween reads them through the shared pointers.
    auto from = std::make_shared<Engine::Vector3>();
    auto fromAngle = std::make_shared<float>(0);
    auto path = Engine::Anim::Float(0, 1, s.ParticleMoveToWasteDuration, [self, from, fromAngle, points](float t) {
        self->SetPosition(Bezier(*from, points[1], points[2], points[0], t));
        Engine::Vector3 e = self->LocalEulerAngles();
        // Straightens the effect during the flight: a start angle of 90 is 45 at t = 0.5 and 0 at
        // the waste.
        e.z = *fromAngle * (1 - t);
        self->SetLocalEulerAngles(e);
    });
    path.SetEase(s.ParticleMoveToWasteCurve).OnStart([self, from, fromAngle] {
        *from = self->Position();
        *fromAngle = self->LocalEulerAngles().z;
    });
    seq.Append(path);
    // The last stretch goes on in the direction of arrival, away from the second control point.
    // For a waste at x = 2 it ends at -1 for the left hand and at 5 for the right.
    const float pastX = waste.x + (isLeftHand ? -3.0f : 3.0f);
    seq.Append(Engine::Anim::To<float>([self] { return self->Position().x; },
                                       [self](float x) {
                                           Engine::Vector3 p = self->Position();
                                           p.x = x;
                                           self->SetPosition(p);
                                       },
                                       pastX, 0.5f)
                   .SetEase(Ease::Linear));
    seq.OnComplete([this, done = std::move(onComplete)] {
        Complete();
        ShowAll(false);
        isParticleStarting = false;
        if (done) done();
    });
    Run(seq);
}

// Stops the streams but leaves them enabled; the end handler hides them with ShowAll.
void WinParticles::Complete() {
    _particleSystemLeft->Stop();
    _particleSystemRight->Stop();
}

void WinParticles::Pause() {
    if (!_sequence.IsActive()) return;
    if (isParticleStarting) {
        _particleSystemLeft->Pause();
        _particleSystemRight->Pause();
    }
    _sequence.Pause();
}

// Counterpart of Pause. Without a sequence there is nothing to resume, and the streams stay
// untouched.
void WinParticles::Play() {
    if (!_sequence.Core()) return;
    if (isParticleStarting) {
        _particleSystemLeft->Play();
        _particleSystemRight->Play();
    }
    _sequence.Play();
}

CardsGlowWinAnimation::CardsGlowWinAnimation(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("CardsGlowWinAnimation", parent) {
    _glowOut = AddRenderer("GlowOut", nullptr, sprites.Get("glow"));
    _glowOut->GetTransform().SetLocalScale({4, 3, 1});
    _glowOut->SetColor({1, 0.85f, 0.4f, 0});
    _glowIn = AddRenderer("GlowIn", nullptr, sprites.Get("glow"));
    _glowIn->GetTransform().SetLocalScale({2, 1.5f, 1});
    _glowIn->SetColor({1, 1, 0.85f, 0});
    // Under every card of the table, over the background.
    for (auto* r : {_glowOut.get(), _glowIn.get()}) {
        r->SetSortingLayerName("Card");
        r->SetSortingOrder(-100);
    }
}

void CardsGlowWinAnimation::PlayAnimation(const WinAnimationSettings& s, std::function<void()> onComplete) {
    KillTween(false);
    SetAlpha(*_glowOut, 0);
    SetAlpha(*_glowIn, 0);
    auto seq = Engine::Anim::Sequence::Create();
    seq.AppendInterval(s.BigGlowStartDelay);
    seq.Append(FadeTo(Object(), *_glowOut, 1, s.BigGlowFadeOnDuration).SetEase(Ease::Linear));
    // Join starts this fade together with the one appended just before; Append would play the two
    // glows one after the other.
    seq.Join(FadeTo(Object(), *_glowIn, 1, s.BigGlowFadeOnDuration).SetEase(Ease::Linear));
    seq.AppendInterval(s.BigGlowBeteenFadeDelay);
    seq.Append(FadeTo(Object(), *_glowOut, 0, s.BigGlowFadeOffDuration).SetEase(Ease::Linear));
    seq.Join(FadeTo(Object(), *_glowIn, 0, s.BigGlowFadeOffDuration).SetEase(Ease::Linear));
    seq.OnComplete([this, done = std::move(onComplete)] {
        SetAlpha(*_glowOut, 0);
        SetAlpha(*_glowIn, 0);
        if (done) done();
    });
    Run(seq);
}

WasteGlowWinAnimation::WasteGlowWinAnimation(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("WasteGlowWinAnimation", parent) {
    _glow = AddRenderer("Glow", nullptr, sprites.Get("card_glow"));
    _glow->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    _glow->SetColor({1, 0.9f, 0.5f, 0});
    _cardBack = AddRenderer("CardBack", nullptr, nullptr);
    _cardBack->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    for (auto* r : {_glow.get(), _cardBack.get()}) r->SetSortingLayerName("Effect");
    _cardBack->SetSortingOrder(1);
}

void WasteGlowWinAnimation::PlayAnimation(const WinAnimationSettings& s, std::shared_ptr<const Engine::Sprite> sprite,
                                          std::function<void()> onComplete) {
    KillTween(false);
    SetAlpha(*_glow, 0);
    SetAlpha(*_cardBack, 0);
    _cardBack->SetSprite(std::move(sprite));
    auto seq = Engine::Anim::Sequence::Create();
    // Waits for the older win timings, not the NewWin ones: 0.35 + 0.45 + 0.35 + 0.1 = 1.25 s by
    // default.
    seq.AppendInterval(s.WinMoveToCenterDuration + s.WinRotateAroundCenterDuration + s.WinMoveToWasteDuration +
                       s.WasteGlowStartDelay);
    seq.Append(FadeTo(Object(), *_cardBack, 1, s.WasteCardFadeOnDuration).SetEase(Ease::Linear));
    seq.AppendInterval(s.WasteCardAfterFadeDelay);
    // Each pulse is two rows, one up and one down, with the wait that follows each fade. By
    // default the three pulses take 0.45 s each, the card back is ready at 1.55 s and the sequence
    // ends at 2.9 s.
    const struct {
        float alpha, duration, wait;
    } pulses[] = {
        {1, s.WasteGlowFirstFadeDuration, s.WasteGlowBeteenFistFadeDelay},
        {0, s.WasteGlowFirstFadeDuration, s.WasteGlowBeteenFistSecondFadeDelay},
        {1, s.WasteGlowSecondFadeDuration, s.WasteGlowBeteenSecondFadeDelay},
        {0, s.WasteGlowSecondFadeDuration, s.WasteGlowBeteenSecondThirdFadeDelay},
        {1, s.WasteGlowThirdDuration, s.WasteGlowBeteenThirdFadeDelay},
        {0, s.WasteGlowThirdDuration, 0},
    };
    for (const auto& p : pulses) {
        seq.Append(FadeTo(Object(), *_glow, p.alpha, p.duration).SetEase(Ease::Linear));
        if (p.wait > 0) seq.AppendInterval(p.wait);
    }
    // The card back disappears at once here, without a fade, just before the callback runs.
    seq.OnComplete([this, done = std::move(onComplete)] {
        SetAlpha(*_glow, 0);
        SetAlpha(*_cardBack, 0);
        if (done) done();
    });
    Run(seq);
}

}  // namespace Harrowdeck::GameView
