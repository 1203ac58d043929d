#include "game/screen/animations/new_high_score_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/rules/model/input_locker.h"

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
    _isHighScoreReached = _prevPeriod == HighScorePeriod::AllTime && _nextScore < _prevScore;
    PlayInstant();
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
        if (_nextScore < s && next == HighScorePeriod::AllTime) _prevPeriod = HighScorePeriod::AllTime;
        _isHighScoreReached = _prevPeriod == HighScorePeriod::AllTime;
        result = true;
    }
    if ((s < _prevScore || !TakeBackNeedsFall()) && _nextScore >= s && _period != HighScorePeriod::Day &&
        Cached(_prevPeriod) >= s) {
        ++_resets;
        OnTakeBack();
        if (_prevPeriod == HighScorePeriod::AllTime) _isHighScoreReached = false;
        _nextScore = Next(_period);
        _prevPeriod = _period == HighScorePeriod::AllTime ? HighScorePeriod::Month
                      : _period == HighScorePeriod::Month ? HighScorePeriod::Week
                                                          : HighScorePeriod::Day;
    }
    _prevScore = s;
    return result;
}

void NewHighScoreAnimation::PlayInstant() {
    if (View) View->SetActive(false);
}

void NewHighScoreAnimation::Play() {
    ReleaseLock();
    if (Label) Label->SetText(_s.Text ? _s.Text(LabelKey(_periodForPlay)) : LabelKey(_periodForPlay));
    const int total = _s.TotalScore ? _s.TotalScore() : 0;
    HighScorePeriod next{};
    (void)Next(next);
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
        seq.AppendInterval(std::max(0.0f, _s.Duration - 0.6f));
        seq.Append(Engine::UI::Tweens::Scale(view->GetTransform(), 0.0f, 0.3f));
    } else {
        seq.AppendInterval(_s.Duration);
    }
    seq.OnComplete([this, view] {
        if (view) view->SetActive(false);
        ReleaseLock();
        _sequence = {};
        OnComplete.Raise();
    });
    _sequence = seq;
    if (_s.PlaySound) _s.PlaySound();
}

void NewHighScoreAnimation::Stop() {
    if (_sequence.IsPlaying()) _sequence.Kill(Engine::Anim::Complete::Yes);
    ReleaseLock();
}

void NewHighScoreAnimation::ReleaseLock() {
    if (_lock) _lock->Unlock();
    _lock.reset();
}

void NewHighScoreAnimation::Dispose() {
    GameScreenAnimation::Dispose();
    ReleaseLock();
    if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::No);
    _sequence = {};
}

}  // namespace Harrowdeck::GameScreen
