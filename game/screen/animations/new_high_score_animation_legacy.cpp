/*
 * Plays the cup version of the celebration in _legacySequence, with its steps inserted at computed
 * times so that they overlap. The base class's ShouldPlay still decides when to celebrate, and its
 * take-back arrives here as Reset(true). This class keeps its own sequences and lock beside those
 * of the base, so Stop and Dispose have to clear them here. Play expects the period that
 * ShouldPlay left in _periodForPlay.
 */
#include "game/screen/animations/new_high_score_animation_legacy.h"

#include <algorithm>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/rules/model/input_locker.h"
#include "game/screen/animations/nhs_beaten_animation_variables2.h"

namespace Harrowdeck::GameScreen {

using Session::HighScorePeriod;

namespace {

constexpr HighScorePeriod AllPeriods[] = {HighScorePeriod::Day, HighScorePeriod::Week, HighScorePeriod::Month,
                                          HighScorePeriod::AllTime};

void SetTextAlpha(Engine::UI::Text& text, float alpha) {
    auto c = text.GetColor();
    c.a = alpha;
    text.SetColor(c);
}

}  // namespace

// A record of 0 counts as none, and an equal one is not beaten: with records of 0 and 200, a total
// of 200 gives false and 201 gives true.
bool NewHighScoreAnimationLegacy::AnyRecordBeaten() const {
    const int total = _s.TotalScore ? _s.TotalScore() : 0;
    return std::any_of(std::begin(AllPeriods), std::end(AllPeriods), [&](HighScorePeriod p) {
        const int record = Cached(p);
        return record >= 1 && record < total;
    });
}

bool NewHighScoreAnimationLegacy::CupCondition() const {
    const int total = _s.TotalScore ? _s.TotalScore() : 0;
    const int minimum = _legacy.MinimumHighScore ? _legacy.MinimumHighScore() : 0;
    return AnyRecordBeaten() && minimum < total;
}

void NewHighScoreAnimationLegacy::SetLabelAlpha(float alpha) {
    if (LabelGroup) LabelGroup->alpha = alpha;
}

void NewHighScoreAnimationLegacy::SetCupDefaultState() {
    if (CupIcon) {
        CupIcon->SetColor({1, 1, 1, 0});
        if (CupContainer && ScoreText) {
            // The score's x is taken relative to the container, less half the container's width: a
            // score at 100, a container at 40 and a width of 80 put the cup at 20. From there it
            // is invisible until Play fades it in.
            const float x =
                ScoreText->LocalPosition().x - CupContainer->LocalPosition().x - CupContainer->GetRect().width / 2;
            CupIcon->GetTransform().SetLocalPosition({x, 0, 0});
        }
    }
    if (CupContainer) CupContainer->GetGameObject().SetActive(true);
}

void NewHighScoreAnimationLegacy::Init() {
    // The defaults come first because the base Init ends by calling the PlayInstant override,
    // which puts the cup at its resting place and alpha. Run afterwards, they would hide a cup
    // that should show.
    SetCupDefaultState();
    NewHighScoreAnimation::Init();
}

void NewHighScoreAnimationLegacy::PlayInstant() {
    NewHighScoreAnimation::PlayInstant();
    HighScorePeriod period{};
    const int next = Next(period);
    const bool beaten = AnyRecordBeaten();
    if (CupIcon) {
        CupIcon->GetTransform().SetLocalPosition({0, 0, 0});
        CupIcon->GetGameObject().SetActive(true);
        // The cup shows at once when a record has been beaten and the service still names a
        // record; otherwise it stays active but transparent.
        CupIcon->SetColor({1, 1, 1, beaten && next > 0 ? 1.0f : 0.0f});
    }
    if (_legacy.WriteLastHighScore) _legacy.WriteLastHighScore();
}

void NewHighScoreAnimationLegacy::Reset(bool animate) {
    if (_resetting) return;
    // Completing a running celebration fires its callback and releases its lock. The text and the
    // visibility of the record view are set afterwards, so they overrule what the celebration left
    // behind.
    if (_legacySequence.IsActive()) _legacySequence.Kill(Engine::Anim::Complete::Yes);
    if (_legacy.WriteLastHighScore) _legacy.WriteLastHighScore();
    if (LastHighScore) LastHighScore->GetGameObject().SetActive(true);
    const bool cup = CupCondition();
    const auto& c = _legacy.Config;
    if (!animate) {
        if (CupContainer) CupContainer->GetGameObject().SetActive(cup);
        if (LastHighScore) LastHighScore->alpha = 1;
        // The flag still tells the state before the undo, as ShouldPlay clears it after OnTakeBack
        // returns.
        if (LastHighScore && Layout && HighscoreBeaten()) Layout->Reset();
        return;
    }
    _resetting = true;
    auto seq = Engine::Anim::Sequence::Create();
    seq.SetLink(GetGameObject()).SetEase(c.SequenceEase);
    // During a take-back _period is still the period from before the undo, because ShouldPlay
    // reads the new one afterwards. An all-time value here means the view may have been faded out
    // by Play.
    if (LastHighScore && (_period == HighScorePeriod::AllTime || LastHighScore->alpha <= 0))
        seq.Insert(0, Engine::UI::Tweens::Fade(*LastHighScore, 1, c.LastHighscoreFadeDuration));
    if (LastHighScore && Layout && HighscoreBeaten())
        seq.Insert(0, Layout->GetResetSequence(c.LastHighscoreFadeDuration, c.SequenceEase));
    // The cup stays if the lower total still beats some record. Otherwise it fades out and the
    // score slides back to 0, undoing the shift to 15 that Play made.
    if (!cup) {
        if (CupIcon) {
            auto* container = CupContainer;
            seq.Insert(0, Engine::UI::Tweens::Fade(*CupIcon, 0, c.ScaleDuration).OnComplete([container] {
                if (container) container->GetGameObject().SetActive(false);
            }));
        }
        if (ScoreText) seq.Insert(0, Engine::UI::Tweens::AnchorPos(*ScoreText, {0, 0}, c.ScaleDuration));
    }
    seq.AppendInterval(0);
    const Engine::Handle<NewHighScoreAnimationLegacy> self(*this);
    seq.OnComplete(Engine::Guarded(self, [this] {
        _resetSequence = {};
        _resetting = false;
    }));
    _resetSequence = seq;
}

void NewHighScoreAnimationLegacy::Play() {
    const auto& c = _legacy.Config;
    ReleaseLock();
    if (_legacyLock) _legacyLock->Unlock();
    _legacyLock.reset();
    if (Label) {
        // The previous celebration shrank the label to 0 and switched it off, so both are restored
        // before it fades in again.
        Label->GetTransform().SetLocalScale({1, 1, 1});
        Label->GetGameObject().SetActive(true);
    }
    SetLabelAlpha(0);
    SetCupDefaultState();
    const int total = _s.TotalScore ? _s.TotalScore() : 0;
    HighScorePeriod next{};
    (void)Next(next);
    const bool allTimeStands = _allTimeHighScore >= total || next != HighScorePeriod::AllTime;
    if (Label) Label->SetText(_s.Text ? _s.Text(LabelKey(_periodForPlay)) : LabelKey(_periodForPlay));
    if (Particles) {
        auto& burst = Particles->GetTransform();
        burst.SetParent(&GetTransform(), Engine::WorldPositionStays::No);
        burst.SetLocalPosition({0, 0, 0});
        burst.SetLocalScale({c.ParticlesScale, c.ParticlesScale, c.ParticlesScale});
        // Old particles are cleared before the object is switched on; the new burst waits for
        // OnStart, after the start delay.
        Particles->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
        Particles->GetGameObject().SetActive(true);
    }

    const float d = c.ScaleDuration, d2 = c.LastHighscoreFadeDuration, d3 = c.IconMoveDuration;
    auto seq = Engine::Anim::Sequence::Create();
    seq.SetLink(GetGameObject()).SetEase(c.SequenceEase).SetDelay(_s.StartDelay);
    auto* particles = Particles;
    seq.OnStart([particles] {
        if (particles) particles->Play();
    });
    auto* score = ScoreLabel;
    const auto scoreFade = [score](float from, float to, float seconds) {
        return Engine::Anim::Float(from, to, seconds, [score](float a) {
            if (score) SetTextAlpha(*score, a);
        });
    };
    // The label's fades: opacity from + (to - from) x the share of the time gone.
    const auto labelFade = [this](float from, float to, float seconds) {
        auto tween = Engine::Anim::Float(0, seconds, seconds, [this, from, to, seconds](float elapsed) {
            // A fade from 1 to 0 over 0.5 seconds is at a share of 0.4 after 0.2 seconds, which
            // gives an opacity of 0.6. A length of 0 takes the share as 1 and goes straight to the
            // end value, avoiding a division by zero.
            SetLabelAlpha(from + (to - from) * std::clamp(seconds > 0 ? elapsed / seconds : 1.0f, 0.0f, 1.0f));
        });
        tween.SetEase(Engine::Anim::Ease::Linear);
        _alphaTween = tween;
        return tween;
    };
    seq.Insert(0, scoreFade(1, 0, d).SetEase(c.SequenceEase));
    seq.Insert(0, labelFade(0, 1, c.LabelFadeInDuration));
    if (CupIcon) {
        seq.Insert(0, Engine::UI::Tweens::Scale(CupIcon->GetTransform(), c.IconScale, d).SetEase(c.IconEase));
        seq.Insert(0, Engine::UI::Tweens::Fade(*CupIcon, 1, d).SetEase(c.SequenceEase));
    }
    // The second phase starts when the cup has popped up and the pause is over: a scale duration
    // of 0.3 and a pause of 0.5 give 0.8.
    const float settle = d + c.Pause;
    if (ScoreText) seq.Insert(settle, Engine::UI::Tweens::AnchorPos(*ScoreText, {15, 0}, d3).SetEase(c.SequenceEase));
    if (CupIcon) seq.Insert(settle, Engine::UI::Tweens::Scale(CupIcon->GetTransform(), 1, d3).SetEase(c.SequenceEase));
    // The fade lasts as long as the shrink's delay and duration together, so both end at once.
    // With a delay of 0.2 and a duration of 0.3, the label fades for 0.5 seconds and shrinks
    // during the last 0.3.
    seq.Insert(settle, labelFade(1, 0, c.LabelScaleDelay + c.Scale2Duration));
    if (Label) {
        seq.Insert(settle + c.LabelScaleDelay,
                   Engine::UI::Tweens::Scale(Label->GetTransform(), 0, c.Scale2Duration).SetEase(c.SequenceEase));
    }
    seq.Insert(c.Pause + d + c.ShowScoreOffset, scoreFade(0, 1, d3).SetEase(c.SequenceEase));

    // With a pause of 0.5, a scale duration of 0.3 and a delay of 0.2 the record view starts to
    // fade at 1.0. If its fade takes 0.25, the new text is written at 1.25 and is fully visible at
    // 1.5.
    const float t2 = c.Pause + d + c.LastHighscoreDelay;
    auto* last = LastHighScore;
    if (allTimeStands) {
        if (last) {
            auto write = _legacy.WriteLastHighScore;
            seq.Insert(t2, Engine::UI::Tweens::Fade(*last, 0, d2).OnComplete([write] {
                if (write) write();
            }));
            seq.Insert(t2 + d2, Engine::UI::Tweens::Fade(*last, 1, d2));
        }
    } else {
        // The all-time record has just fallen: the controls take no touches; cards still move.
        if (_s.Locker) _legacyLock = _s.Locker->LockInput(false);
        if (last) {
            seq.Insert(t2, Engine::UI::Tweens::Fade(*last, 0, d2).OnComplete([last] {
                last->GetGameObject().SetActive(false);
            }));
        }
        // The row closes up MoveDelay after the record view starts to fade, over the cell that
        // view leaves.
        if (Layout) seq.Insert(t2 + c.MoveDelay, Layout->GetPlaySequence(d2, c.SequenceEase));
    }
    const Engine::Handle<NewHighScoreAnimationLegacy> self(*this);
    seq.OnComplete(Engine::Guarded(self, [this] {
        if (Label) Label->GetGameObject().SetActive(false);
        if (Particles) {
            Particles->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
            Particles->GetGameObject().SetActive(false);
        }
        // As in the base class, the lock and tweens are cleared before OnComplete is raised, so a
        // listener sees a finished celebration and unlocked controls.
        if (_legacyLock) _legacyLock->Unlock();
        _legacyLock.reset();
        _alphaTween = {};
        _legacySequence = {};
        OnComplete.Raise();
    }));
    _legacySequence = seq;
    if (_s.PlaySound) _s.PlaySound();
}

void NewHighScoreAnimationLegacy::Stop() {
    if (_legacySequence.IsPlaying()) _legacySequence.Kill(Engine::Anim::Complete::Yes);
    // The label's fade is also held on its own, so it is stopped here even if the sequence was not
    // playing. It is not completed, which leaves the label's opacity as it is.
    if (_alphaTween.IsActive()) _alphaTween.Kill(Engine::Anim::Complete::No);
    _alphaTween = {};
    if (_legacyLock) _legacyLock->Unlock();
    _legacyLock.reset();
}

void NewHighScoreAnimationLegacy::Dispose() {
    NewHighScoreAnimation::Dispose();
    if (_legacyLock) _legacyLock->Unlock();
    _legacyLock.reset();
    // _resetSequence is this class's own field and hides the base's one of the same name, so the
    // base Dispose does not reach it. Nothing is completed, so no callback runs on the way out.
    for (auto* tween : {&_legacySequence, &_resetSequence, &_alphaTween}) {
        if (tween->IsActive()) tween->Kill(Engine::Anim::Complete::No);
        *tween = {};
    }
}

}  // namespace Harrowdeck::GameScreen
