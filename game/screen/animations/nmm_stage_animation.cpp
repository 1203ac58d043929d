/*
 * Builds one tween sequence for both ways of playing: Play adds the sound and real times,
 * PlayInstant runs the same steps with every time at 0. The end callback hides the text and
 * backdrop, then tells the listeners and services.
 */
#include "game/screen/animations/nmm_stage_animation.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/screen/animations/no_more_moves_view.h"

namespace Harrowdeck::GameScreen {

void NMMStageAnimation::Play() {
    if (_s.PlaySound) _s.PlaySound();
    Run(false);
}

void NMMStageAnimation::PlayInstant() {
    Run(true);
}

void NMMStageAnimation::Run(bool instant) {
    if (View) {
        View->HideTexts();
        if (auto* chosen = View->GetNoMoreMovesText()) Text = chosen;
    }
    if (!Text) {
        OnComplete.Raise();
        return;
    }
    if (Backdrop) Backdrop->SetActive(true);
    auto& t = Text->GetTransform();
    t.SetLocalScale({0, 0, 1});
    // With the defaults h is 0.5 s: growth to 0.5, punch to 1.0, then the interval to 2.0.
    const float h = instant ? 0 : _duration / 2;
    const float interval = instant ? 0 : _intervalDuration;
    const float punch = _punch;
    // Copied so the callbacks show and hide the same object even if Text is changed during the
    // run.
    Engine::GameObject* text = Text;
    auto seq = Engine::Anim::Sequence::Create();
    seq.SetLink(GetGameObject());
    seq.OnStart([text] { text->SetActive(true); });
    seq.Append(Engine::UI::Tweens::Scale(t, 1.0f, h).SetEase(Engine::Anim::Ease::Linear));
    // One punch out and back (no vibrato), linear in time.
    seq.Insert(h, Engine::Anim::Float(0, 1, h, [&t, punch](float x) {
                      // The sine is 0 at both ends and 1 half way, so a punch of 1.5 takes the
                      // scale from 1 to 2.5 and back.
                      const float s = 1 + punch * std::sin(std::numbers::pi_v<float> * x);
                      t.SetLocalScale({s, s, 1});
                  }).SetEase(Engine::Anim::Ease::Linear));
    seq.AppendInterval(interval);
    seq.OnComplete([this, text] {
        text->SetActive(false);
        if (Backdrop) Backdrop->SetActive(false);
        // Cleared before OnComplete, so listeners asking IsPlaying get false.
        _sequence = {};
        OnComplete.Raise();
        if (_s.ReportLoss) _s.ReportLoss();
        if (_s.ShowWinScreen) _s.ShowWinScreen();
    });
    _sequence = seq;
}

void NMMStageAnimation::Dispose() {
    GameScreenAnimation::Dispose();
    // Killed without completing, so the end callback does not report a loss or open the end
    // screen.
    if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::No);
    _sequence = {};
    Backdrop = nullptr;
    Text = nullptr;
    View = nullptr;
}

}  // namespace Harrowdeck::GameScreen
