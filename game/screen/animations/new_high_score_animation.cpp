/*
 * Follows the run's total against the cached records and celebrates when it passes one. Init reads
 * the record to beat and the starting total; ShouldPlay compares each new total with them, moves
 * on to the next record and leaves the label's period in _periodForPlay for Play. When the total
 * falls back, the same method steps the state back and calls OnTakeBack. The celebration runs in
 * _sequence and the record view's return in _resetSequence.
 */
#include "game/screen/animations/new_high_score_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/rules/model/input_locker.h"
#include "game/screen/animations/nhs_beaten_animation_variables2.h"

namespace Harrowdeck::GameScreen {

using Session::HighScorePeriod;

namespace {
constexpr HighScorePeriod Periods[] = {HighScorePeriod::AllTime, HighScorePeriod::Month, HighScorePeriod::Week,
                                       HighScorePeriod::Day};
}

const char* NewHighScoreAnimation::LabelKey(HighScorePeriod period) {
    switch (period) {
        case HighScorePeriod::Week:
            return "game_screen_animation_best_score_week";
        case HighScorePeriod::Month:
            return "game_screen_animation_best_score_month";
        case HighScorePeriod::AllTime:
            return "game_screen_animation_best_score_all_time";
        default:
            return "game_screen_animation_best_score_today";
    }
}

// The period is set to AllTime before the call, so without the service the caller gets 0 with
// AllTime. Callers read 0 as no record to beat.
int NewHighScoreAnimation::Next(HighScorePeriod& period) const {
    period = HighScorePeriod::AllTime;
    return _s.NextHighScore ? _s.NextHighScore(period) : 0;
}

int NewHighScoreAnimation::Cached(HighScorePeriod period) const {
    return _s.CachedRecord ? _s.CachedRecord(period) : 0;
}

void NewHighScoreAnimation::Init() {
    _nextScore = Next(_period);
    _prevPeriod = _period;
    _prevScore = _s.TotalScore ? _s.TotalScore() : 0;
    _allTimeHighScore = Cached(HighScorePeriod::AllTime);
    // A game can start with the all-time record already behind it: with a record of 900 and a
    // total of 1000 the flag is set here, and ShouldPlay does not celebrate until a take-back
    // clears it.
    _isHighScoreReached = _prevPeriod == HighScorePeriod::AllTime && _nextScore < _prevScore;
    if (Layout) Layout->Init(_s.ShopEnabled, _allTimeHighScore >= 1, _isHighScoreReached);
    PlayInstant();
}

// With an all-time record of 900 and a total of 1000 the view is hidden; at a total of exactly 900
// it still shows, as a record must be passed, not equalled.
bool NewHighScoreAnimation::RecordToBeatShown(int total) const {
    HighScorePeriod period{};
    const int next = Next(period);
    return next != 0 && !(period == HighScorePeriod::AllTime && next < total);
}

void NewHighScoreAnimation::WriteLastHighScore() const {
    if (_s.WriteLastHighScore) _s.WriteLastHighScore();
}

void NewHighScoreAnimation::SetLastHighscoreActive(bool active) {
    if (LastHighScore) LastHighScore->GetGameObject().SetActive(active);
}

bool NewHighScoreAnimation::ShouldPlay(int s) {
    if (_nextScore < 1) {
        _prevScore = s;
        return false;
    }
    bool result = false;
    const int total = _s.TotalScore ? _s.TotalScore() : s;
    if (_nextScore < s && !_isHighScoreReached) {
        // The longest period whose record the change from the previous total crossed.
        bool any = false;
        HighScorePeriod largest = HighScorePeriod::Day;
        for (HighScorePeriod p : Periods) {
            const int record = Cached(p);
            // A record equal to the previous total was not beaten then, so it still counts as
            // crossed now. Going from 90 to 350 with records of 100 for the day, 300 for week and
            // month and 1000 for all time, the three shorter ones qualify and the month is kept.
            if (record >= 1 && record < total && record >= _prevScore) {
                if (!any || static_cast<int>(p) > static_cast<int>(largest)) largest = p;
                any = true;
            }
        }
        _periodForPlay = any ? largest : HighScorePeriod::Day;
        HighScorePeriod next{};
        _nextScore = Next(next);
        _prevPeriod = _period;
        _period = next;
        // If the record to beat is still the all-time one and lies below the total, none is left.
        // One jump can get here from a shorter period, so the previous period is forced to AllTime
        // and the flag below is set.
        if (_nextScore < s && next == HighScorePeriod::AllTime) _prevPeriod = HighScorePeriod::AllTime;
        _isHighScoreReached = _prevPeriod == HighScorePeriod::AllTime;
        result = true;
    }
    // Take-back, with records of 100 for the day and 300 for the week: at 150 the week's record is
    // next and the day's was the last passed. An undo to 80 puts the total below both, so the
    // day's record becomes the one to beat again.
    if ((s < _prevScore || !TakeBackNeedsFall()) && _nextScore >= s && _period != HighScorePeriod::Day &&
        Cached(_prevPeriod) >= s) {
        ++_resets;
        // This must run before the flag is cleared, because the override and the base method both
        // read it to decide whether the row reopens for the record's cell.
        OnTakeBack();
        if (_prevPeriod == HighScorePeriod::AllTime) _isHighScoreReached = false;
        _nextScore = Next(_period);
        _prevPeriod = _period == HighScorePeriod::AllTime ? HighScorePeriod::Month
                      : _period == HighScorePeriod::Month ? HighScorePeriod::Week
                                                          : HighScorePeriod::Day;
    }
    // Stored last, since both blocks above compare with the previous total.
    _prevScore = s;
    return result;
}

void NewHighScoreAnimation::PlayInstant() {
    if (View) View->SetActive(false);
    WriteLastHighScore();
    const bool shown = RecordToBeatShown(_s.TotalScore ? _s.TotalScore() : 0);
    SetLastHighscoreActive(shown);
    // No record left to name: the row closes up over its cell once laid out.
    if (LastHighScore && !shown && Layout) Layout->InstantRoutine();
}

void NewHighScoreAnimation::OnTakeBack() {
    if (_resetSequence.IsActive()) return;
    // Completing the celebration runs its callback, which hides the label's view, releases the
    // lock and raises OnComplete. The record view is written and switched on after that, so the
    // return has the last word.
    if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::Yes);
    WriteLastHighScore();
    auto* last = LastHighScore;
    if (!last) return;
    last->GetGameObject().SetActive(true);
    const auto& c = _s.Config;
    HighScorePeriod period{};
    (void)Next(period);
    auto seq = Engine::Anim::Sequence::Create();
    seq.SetLink(GetGameObject());
    if (period == HighScorePeriod::AllTime || last->alpha <= 0)
        seq.Insert(0, Engine::UI::Tweens::Fade(*last, 1, c.LastHighscoreFadeDuration).SetEase(c.SequenceEase));
    // The record had fallen: its cell comes back into the row.
    if (_isHighScoreReached && Layout)
        seq.Insert(0, Layout->GetResetSequence(c.LastHighscoreFadeDuration, c.SequenceEase));
    seq.AppendInterval(0);
    const Engine::Handle<NewHighScoreAnimation> self(*this);
    seq.OnComplete(Engine::Guarded(self, [this] { _resetSequence = {}; }));
    _resetSequence = seq;
}

void NewHighScoreAnimation::Play() {
    ReleaseLock();
    if (Label) Label->SetText(_s.Text ? _s.Text(LabelKey(_periodForPlay)) : LabelKey(_periodForPlay));
    const int total = _s.TotalScore ? _s.TotalScore() : 0;
    HighScorePeriod next{};
    (void)Next(next);
    // The first test uses the all-time record cached in Init, the second the record to beat now.
    // With 1000 cached, a total of 1200 and AllTime still next, both fail and the record has
    // fallen.
    const bool allTimeStands = _allTimeHighScore >= total || next != HighScorePeriod::AllTime;
    // The all-time record has just fallen: the controls take no touches; cards still move.
    if (!allTimeStands && _s.Locker) _lock = _s.Locker->LockInput(false);
    auto seq = Engine::Anim::Sequence::Create();
    seq.SetLink(GetGameObject());
    seq.SetDelay(_s.StartDelay);
    Engine::GameObject* view = View;
    if (view) {
        seq.OnStart([view] {
            view->SetActive(true);
            view->GetTransform().SetLocalScale({0, 0, 1});
        });
        seq.Append(Engine::UI::Tweens::Scale(view->GetTransform(), 1.0f, 0.3f).SetEase(Engine::Anim::Ease::OutBack));
        // The two scalings of 0.3 seconds are part of the duration: 1.5 leaves 0.9 at full size. A
        // duration below 0.6 gives no hold instead of a negative one.
        seq.AppendInterval(std::max(0.0f, _s.Duration - 0.6f));
        seq.Append(Engine::UI::Tweens::Scale(view->GetTransform(), 0.0f, 0.3f));
    } else {
        seq.AppendInterval(_s.Duration);
    }
    // The record to beat: it gives way to the next one, or, once the all-time record has fallen,
    // it goes and the row closes up over its cell.
    const auto& c = _s.Config;
    // These times count from the start of the sequence, so the record view changes alongside the
    // label and not after it.
    const float t = c.Pause + c.ScaleDuration + c.LastHighscoreDelay;
    const float d = c.LastHighscoreFadeDuration;
    if (auto* last = LastHighScore) {
        if (allTimeStands) {
            auto write = _s.WriteLastHighScore;
            // The text is rewritten when the view has faded to 0, so the change isn't seen before
            // the fade back starts at t + d.
            seq.Insert(t, Engine::UI::Tweens::Fade(*last, 0, d).SetEase(c.SequenceEase).OnComplete([write] {
                if (write) write();
            }));
            seq.Insert(t + d, Engine::UI::Tweens::Fade(*last, 1, d).SetEase(c.SequenceEase));
        } else {
            seq.Insert(t, Engine::UI::Tweens::Fade(*last, 0, d).SetEase(c.SequenceEase).OnComplete([last] {
                last->GetGameObject().SetActive(false);
            }));
        }
    }
    if (!allTimeStands && Layout) seq.Insert(t + c.MoveDelay, Layout->GetPlaySequence(d, c.SequenceEase));
    seq.OnComplete([this, view] {
        if (view) view->SetActive(false);
        // The lock and the sequence are cleared before OnComplete is raised, so listeners find the
        // celebration finished and may start another.
        ReleaseLock();
        _sequence = {};
        OnComplete.Raise();
    });
    _sequence = seq;
    if (_s.PlaySound) _s.PlaySound();
}

void NewHighScoreAnimation::Stop() {
    if (_sequence.IsPlaying()) _sequence.Kill(Engine::Anim::Complete::Yes);
    // Completion has already released the lock; this covers a call made when nothing is playing.
    ReleaseLock();
}

void NewHighScoreAnimation::ReleaseLock() {
    if (_lock) _lock->Unlock();
    _lock.reset();
}

void NewHighScoreAnimation::Dispose() {
    GameScreenAnimation::Dispose();
    ReleaseLock();
    for (auto* tween : {&_sequence, &_resetSequence}) {
        // Killed without completing, so listeners get no OnComplete from an object being disposed.
        // The lock therefore has to be released separately above.
        if (tween->IsActive()) tween->Kill(Engine::Anim::Complete::No);
        *tween = {};
    }
}

}  // namespace Harrowdeck::GameScreen
