/*
 * Fills in the stage text and plays the flash as one tween sequence. SetStage, StageText and
 * PlayAnimation each choose the text again through GetNextStageText, so the language must stay the
 * same between setting the stage and playing it. PlayAnimation puts the parts in their starting
 * state and builds the sequence, whose completion runs Finish to switch them off and then the
 * caller's callback.
 */
#include "game/screen/next_stage_view.h"

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/table/widgets/numbers_formatter.h"

namespace Harrowdeck::GameScreen {
namespace {

void SetAlpha(Engine::UI::Graphic& graphic, float alpha) {
    auto color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

Engine::Anim::Tween Fade(Engine::UI::Graphic* graphic, float from, float to, float seconds) {
    return Engine::Anim::Float(from, to, seconds, [graphic](float a) { SetAlpha(*graphic, a); });
}

Engine::Anim::Tween Scale(Engine::UI::Text* text, float from, float to, float seconds) {
    auto& transform = text->GetTransform();
    return Engine::Anim::Float(from, to, seconds, [&transform](float s) { transform.SetLocalScale({s, s, 1}); });
}

}  // namespace

// Falls back both ways: an Asian language without an Asian text gets the European one, and the
// reverse. Null comes back only when both are missing. IsAsian is tested before its call because
// an empty std::function throws.
Engine::UI::Text* NextStageView::GetNextStageText() const {
    if (IsAsian && IsAsian() && _asianText) return _asianText;
    return _text ? _text : _asianText;
}

void NextStageView::SetStage(const std::string& format, int stage) {
    auto* chosen = GetNextStageText();
    if (!chosen) return;
    std::string text = format;
    const std::string number = Widgets::NumbersFormatter::GetFormattedNumber(stage);
    // Only the first {0} is replaced: "Stage {0}" with 3 gives "Stage 3". A format without it is
    // shown as it is.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
    chosen->SetText(text);
}

std::string NextStageView::StageText() const {
    auto* chosen = GetNextStageText();
    return chosen ? chosen->GetText() : std::string();
}

void NextStageView::SetBackActive(bool active) {
    if (_back) _back->GetGameObject().SetActive(active);
}

void NextStageView::PlayAnimation(std::function<void()> onComplete) {
    if (_sequence.IsActive()) _sequence.CompleteNow();
    auto* text = GetNextStageText();
    // With no text or no backdrop there is no flash, but the callback still runs at once so that
    // its caller is not left waiting.
    if (!text || !_back) {
        if (onComplete) onComplete();
        return;
    }
    GetGameObject().SetActive(true);
    for (auto* other : {_text, _asianText}) {
        if (other && other != text) other->GetGameObject().SetActive(false);
    }
    text->GetGameObject().SetActive(true);
    _back->GetGameObject().SetActive(true);
    // Set by hand because the sequence opens with a 0.3 s interval in which no tween writes; a
    // finished flash leaves the scale at 0.75.
    text->GetTransform().SetLocalScale({2.5f, 2.5f, 1});
    SetAlpha(*text, 0);
    SetAlpha(*_back, 0);
    if (_particles) {
        auto& burst = _particles->GetTransform();
        burst.SetLocalScale({ParticlesScale, ParticlesScale, ParticlesScale});
        burst.SetLocalPosition(text->GetTransform().LocalPosition());
        _particles->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
        _particles->GetGameObject().SetActive(true);
    }
    auto sequence = Engine::Anim::Sequence::Create();
    // Backdrop and text start at 0.3 s; the backdrop is full at 0.8 and the text at 1.5. They hold
    // to 2.3, are gone by 2.5, and the sequence ends at 2.8.
    sequence.AppendInterval(0.3f)
        .Append(Fade(_back, 0, BackdropAlpha, 0.5f))
        .Join(Fade(text, 0, 1, 1.2f))
        .Join(Scale(text, 2.5f, 1, 1.2f))
        .AppendInterval(0.8f)
        .Append(Fade(_back, BackdropAlpha, 0, 0.2f))
        .Join(Fade(text, 1, 0, 0.2f))
        .Join(Scale(text, 1, 0.75f, 0.2f))
        .AppendInterval(0.3f);
    if (auto* particles = _particles) sequence.InsertCallback(ParticlesAt, [particles] { particles->Play(); });
    // Finish comes first: run after the callback, it would switch off a new flash that the
    // callback had started.
    sequence.SetLink(GetGameObject()).OnComplete([this, onComplete = std::move(onComplete)] {
        Finish();
        if (onComplete) onComplete();
    });
    _sequence = sequence;
}

void NextStageView::Finish() {
    _sequence = {};
    if (_particles) {
        _particles->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
        _particles->GetGameObject().SetActive(false);
    }
    for (auto* text : {_text, _asianText}) {
        if (text) text->GetGameObject().SetActive(false);
    }
    if (_back) _back->GetGameObject().SetActive(false);
}

}  // namespace Harrowdeck::GameScreen
