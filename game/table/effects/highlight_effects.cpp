/*
 * Draws table highlights from sprites, particles and dot arcs. The three animated effects share
 * one pattern: the play call kills the running sequence, prepares the visuals, builds a new
 * sequence, passes it to Run and fires the caller's callback at the end. The kill comes first
 * because an old sequence left running would go on writing to the same sprites. The foundation
 * effect only changes the angles of its two arcs, which turn them into lit and dark dots. The
 * column outline and the flare play nothing and just apply what their users set.
 */
#include "game/table/effects/highlight_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "game/table/effects/table_tweens.h"

namespace Harrowdeck::GameView {
namespace {

using Engine::Anim::Ease;

constexpr Engine::Color SpadesColor{0.55f, 0.6f, 1.0f, 1};
constexpr Engine::Color ClubsColor{0.5f, 1.0f, 0.6f, 1};
constexpr Engine::Color HeartsColor{1.0f, 0.35f, 0.4f, 1};
constexpr Engine::Color DiamondsColor{1.0f, 0.7f, 0.3f, 1};

}  // namespace

CardOutlineAnimation::CardOutlineAnimation(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("CardOutlineAnimation", parent) {
    // The animated scale lives on this inner root, so the tween to {1, 1, 1} never overwrites the
    // fixed OutlineScale set on the effect's own transform below.
    _root = Engine::GameObject::Create("Root", &Transform());
    _children.push_back(_root);
    _glow = AddRenderer("Glow", &_root->GetTransform(), sprites.Get("card_glow"));
    _card = AddRenderer("Card", &_root->GetTransform(), sprites.Get("card_flash"));
    _outline = AddRenderer("Outline", &_root->GetTransform(), sprites.Get("card_outline"));
    // Sliced mode lets SetSize widen the frame while its transform scale stays untouched.
    _outline->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    // The outline's sizes are in units of a card 3.1 wide: shrink the effect to
    // our card (2 wide) and keep the glow and the flash at the card's size.
    Transform().SetLocalScale({OutlineScale, OutlineScale, 1});
    // The inverse cancels the parent's scale: 0.65 * (1 / 0.65) = 1. The outline keeps 0.65, so
    // its 3.4 start width shows as 2.21.
    for (auto* r : {_glow.get(), _card.get()}) r->GetTransform().SetLocalScale({1 / OutlineScale, 1 / OutlineScale, 1});
}

// Only the glow and the flash move to the given layer, at order 0; the outline stays in "Card" and
// takes the given order.
void CardOutlineAnimation::SetSorting(const std::string& sortingLayerName, int outlineSortingOrder) {
    _glow->SetSortingLayerName(sortingLayerName);
    _glow->SetSortingOrder(0);
    _outline->SetSortingLayerName("Card");
    _outline->SetSortingOrder(outlineSortingOrder);
    _card->SetSortingLayerName(sortingLayerName);
    _card->SetSortingOrder(0);
}

// Undoes what a previous run left behind: alphas faded to 0, the root at full scale and the
// outline grown.
void CardOutlineAnimation::SetStartPosition() {
    for (auto* r : {_glow.get(), _card.get(), _outline.get()}) SetAlpha(*r, 1);
    _root->GetTransform().SetLocalScale({0, 0, 0});
    _outline->SetSize({_startWidth, _startHeight});
}

void CardOutlineAnimation::PlayAnimation(const std::string& sortingLayerName, int outlineSortingOrder,
                                         std::function<void()> onComplete) {
    KillTween(false);
    SetSorting(sortingLayerName, outlineSortingOrder);
    SetStartPosition();
    // A fresh counter for this run, held by the update callback so that it lasts from frame to
    // frame.
    auto elapsed = std::make_shared<float>(0);
    auto seq = Engine::Anim::Sequence::Create();
    seq.Append(ScaleTo(*_root, {1, 1, 1}, 0.05f).SetEase(Ease::Linear));
    // The fades start together when the growth ends, and 0.05 + 0.25 makes the 0.3 s of Duration.
    for (auto* r : {_glow.get(), _outline.get(), _card.get()})
        seq.Insert(0.05f, FadeTo(*_root, *r, 0, 0.25f).SetEase(Ease::Linear));
    Engine::SpriteRenderer* outline = _outline.get();
    // The growth follows frame time, not the sequence's own clock.
    seq.OnUpdate([this, elapsed, outline] {
        // The clamp stops a long frame from growing the outline past its end size. At 0.15 s
        // elapsed p is 0.5, which gives 3.8 by 4.8.
        const float p = std::clamp(*elapsed / Duration, 0.0f, 1.0f);
        outline->SetSize({_startWidth + p * (_endWidth - _startWidth), _startHeight + p * (_endHeight - _startHeight)});
        *elapsed += Engine::Time::DeltaTime();
    });
    seq.OnComplete([done = std::move(onComplete)] {
        if (done) done();
    });
    Run(seq);
}

CardParticlesNew::CardParticlesNew(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("CardParticlesNew", parent) {
    auto child = Engine::GameObject::Create("Particles", &Transform());
    _children.push_back(child);
    _particleSystem = child->AddComponent<Engine::Anim::ParticleSystem>();
    auto& ps = *_particleSystem;
    ps.playOnAwake = false;
    ps.loop = false;
    ps.duration = 0.4f;
    ps.startLifetime = 0.45f;
    ps.startSpeed = {1.5f, 3.5f};
    ps.startSize = 0.12f;
    // With no steady rate, the burst is the only source of particles.
    ps.rateOverTime = 0;
    ps.bursts = {{0, 24}};
    ps.shapeAngle = 180;
    ps.shapeRadius = 0.3f;
    ps.simulationSpace = Engine::Anim::ParticleSystem::Space::World;
    ps.sprite = sprites.Get("particle");
    ps.SetSortingLayerName("Card");
    ps.Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);  // Awake started it
    child->SetActive(false);
}

// Must run before the system plays, as PlayParticles does, so that the burst starts in the right
// colour.
void CardParticlesNew::SetMaterials(Core::CardSuit suit) {
    auto& ps = *_particleSystem;
    switch (suit) {
        case Core::CardSuit::Spades:
            ps.startColor = SpadesColor;
            break;
        case Core::CardSuit::Clubs:
            ps.startColor = ClubsColor;
            break;
        case Core::CardSuit::Hearts:
            ps.startColor = HeartsColor;
            break;
        case Core::CardSuit::Diamonds:
            ps.startColor = DiamondsColor;
            break;
        // Returns before endColor is touched too, so the start and end colours stay a matching
        // pair.
        default:
            return;
    }
    // Same colour at alpha 0, so particles fade out without changing hue.
    ps.endColor = {ps.startColor.r, ps.startColor.g, ps.startColor.b, 0};
}

// Also stops the particle system, which the base class knows nothing of. With no active sequence
// it returns early and leaves the particles alone.
void CardParticlesNew::KillTween(bool complete) {
    if (!_sequence.IsActive()) return;
    _particleSystem->Stop();
    EffectObject::KillTween(complete);
}

void CardParticlesNew::PlayParticles(Core::CardSuit suit, int particleSortingOrder, std::function<void()> onComplete) {
    KillTween(false);
    _particleSystem->SetSortingOrder(particleSortingOrder);
    // The constructor leaves the particle object inactive, so it has to be switched on before the
    // sequence calls Play.
    _particleSystem->GetGameObject().SetActive(true);
    SetMaterials(suit);
    Engine::Anim::ParticleSystem* ps = _particleSystem.get();
    auto seq = Engine::Anim::Sequence::Create();
    seq.AppendCallback([ps] { ps->Play(); });
    // 0.4 + 0.1 = 0.5 s, a little longer than the 0.45 s lifetime of a particle.
    seq.AppendInterval(ps->duration + 0.1f);
    seq.AppendCallback([ps, done = std::move(onComplete)] {
        ps->Stop();
        if (done) done();
    });
    Run(seq);
}

ArcOutline::ArcOutline(const EffectSprites& sprites, Engine::Transform* parent, const std::string& name) {
    _object = Engine::GameObject::Create(name, parent);
    const auto dot = sprites.Get("arc_dot");
    for (int k = 0; k < Dots; ++k) {
        // Around a card-sized rounded frame, clockwise from the top.
        const float a = static_cast<float>(k) * 2 * std::numbers::pi_v<float> / Dots;
        auto child = Engine::GameObject::Create("Dot", &_object->GetTransform());
        // Sine on x and cosine on y put dot 0 at the top and dot 12, a quarter turn on, at the
        // right edge. Refresh counts its angles the same way.
        child->GetTransform().SetLocalPosition({0.62f * std::sin(a), 0.82f * std::cos(a), 0});
        child->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        auto r = child->AddComponent<Engine::SpriteRenderer>();
        r->SetSprite(dot);
        r->SetSortingLayerName("Effect");
        r->SetColor({1.0f, 0.9f, 0.45f, 1});
        _dots.push_back(r);
    }
    // The default angles are all 0, which is a full ring, so a new arc shows its 48 dots until
    // told otherwise.
    Refresh();
}

void ArcOutline::SetAngle(float degrees) {
    _angle = degrees;
    Refresh();
}
void ArcOutline::SetArc1(float degrees) {
    _arc1 = degrees;
    Refresh();
}
void ArcOutline::SetArc2(float degrees) {
    _arc2 = degrees;
    Refresh();
}
void ArcOutline::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

int ArcOutline::VisibleDots() const {
    return static_cast<int>(std::count_if(_dots.begin(), _dots.end(), [](const auto& r) { return r->Enabled(); }));
}

// Recomputes every dot from the three angles and the enabled flag. The setters call it each time,
// so a run of setters may come in any order: the last call settles the result.
void ArcOutline::Refresh() {
    const float length = 360 - _arc1 - _arc2;
    for (int k = 0; k < Dots; ++k) {
        const float theta = static_cast<float>(k) * 360.0f / Dots;
        // Clockwise distance from the arc's start to this dot, brought into 0 to 360. The inner
        // fmod can be negative, hence the added turn: with the start at 95, the dot at 0 gives
        // -95, then 265, and is lit if the length is 295.
        const float from = std::fmod(std::fmod(theta - (_angle + _arc1), 360.0f) + 360.0f, 360.0f);
        // The test for a positive length matters at exactly 0: after Reset the main arc starts at
        // 30, and the dot at 30 degrees would otherwise pass with 0 <= 0.
        _dots[static_cast<std::size_t>(k)]->SetEnabled(_enabled && length > 0 && from <= length);
    }
}

FoundationOutlineAnimation::FoundationOutlineAnimation(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("FoundationOutlineAnimation", parent),
      _outline(sprites, &Transform(), "Outline"),
      _helpOutline(sprites, &Transform(), "HelpOutline") {
    Reset();
    _helpOutline.SetEnabled(false);
}

// Both arcs come out empty: the main one has length 360 - 0 - 360 = 0, the help one 360 - 200 -
// 170 = -10.
void FoundationOutlineAnimation::Reset() {
    _outline.SetAngle(30);
    _outline.SetArc1(0);
    _outline.SetArc2(360);
    _helpOutline.SetAngle(230);
    _helpOutline.SetArc1(200);
    _helpOutline.SetArc2(170);
}

void FoundationOutlineAnimation::PlayAnimation(const WinAnimationSettings& settings, std::function<void()> onComplete) {
    KillTween(false);
    _helpOutline.SetEnabled(false);
    Reset();
    // Copied into the callbacks by value, so the settings need not outlive this call.
    const float d1 = settings.FramePart1Duration, d2 = settings.FramePart2Duration, d3 = settings.FramePart3Duration;
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    auto seq = Engine::Anim::Sequence::Create();
    // The tween's value is the seconds passed, and dividing by the duration gives progress. A zero
    // duration counts as finished, which avoids dividing by zero. Halfway, the arc runs from 62.5
    // to 210 degrees; at the end it runs from 95 round to 30.
    seq.Append(Engine::Anim::Float(0, d1, d1, [this, d1, clamp01](float t) {
                   const float p = d1 > 0 ? clamp01(t / d1) : 1;
                   _outline.SetArc2(360 - 360 * p);
                   _outline.SetArc1(65 * p);
               }).SetEase(Ease::Linear));
    seq.AppendCallback([this] { _helpOutline.SetEnabled(true); });
    // The help arc starts at 430, that is 70 degrees, and its length goes from -10 to 80, so it
    // stays dark for the first ninth. Meanwhile the main arc's start moves from 95 to 110.
    seq.Append(Engine::Anim::Float(0, d2, d2, [this, d2, clamp01](float t) {
                   const float p = d2 > 0 ? clamp01(t / d2) : 1;
                   _helpOutline.SetArc2(170 - 90 * p);
                   _outline.SetArc1(65 + 15 * p);
               }).SetEase(Ease::Linear));
    // Both arc values at 0 close the main arc into a full ring, which part 3 then takes away.
    seq.AppendCallback([this] {
        _outline.SetAngle(310);
        _outline.SetArc1(0);
        _outline.SetArc2(0);
        _helpOutline.SetEnabled(false);
    });
    // The ring shrinks from both ends, which meet at 200 degrees. Halfway the angle is 255 and
    // Arc1 180, so 180 degrees remain, from 75 to 255.
    seq.Append(Engine::Anim::Float(0, d3, d3, [this, d3, clamp01](float t) {
                   const float p = d3 > 0 ? clamp01(t / d3) : 1;
                   _outline.SetAngle(310 - 110 * p);
                   _outline.SetArc1(360 * p);
               }).SetEase(Ease::Linear));
    seq.OnComplete([this, done = std::move(onComplete)] {
        Reset();
        if (done) done();
    });
    Run(seq);
}

ColumnOutline::ColumnOutline(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("ColumnOutline", parent) {
    _outline = AddRenderer("Outline", nullptr, sprites.Get("card_outline"));
    _outline->SetDrawMode(Engine::SpriteDrawMode::Sliced);
}

void ColumnOutline::SetAlpha(float alpha) {
    // The qualifier is needed because this method hides the free function of the same name.
    GameView::SetAlpha(*_outline, alpha);
}

FaceUpFlare::FaceUpFlare(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("FaceUpFlare", parent) {
    _spriteRenderer = AddRenderer("Flare", nullptr, sprites.Get("spark"));
}

void FaceUpFlare::SetScaleY(float y) {
    // Reads the scale back first so that x and z keep their values.
    Engine::Vector3 s = Transform().LocalScale();
    s.y = y;
    Transform().SetLocalScale(s);
}

}  // namespace Harrowdeck::GameView
