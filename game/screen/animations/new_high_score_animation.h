#pragma once
// NewHighScoreAnimation: the high-score panel's celebration when the run's
// total passes one of the player's records (best of the day, week, month,
// all time). ShouldPlay follows the total after every move: it celebrates
// once per crossing, with the label of the longest period crossed, stops
// after the all-time record has fallen, and takes the last record back when
// an undo brings the total below it again. Play shows the label under a
// controls-only input lock when the all-time record has just fallen.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "game/save/animations/animation_configs.h"
#include "game/screen/animations/game_screen_animation.h"
#include "game/session/stages/high_score_period.h"

namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI
namespace Harrowdeck::Core {
class InputLocker;
class InputLock;
}  // namespace Harrowdeck::Core

namespace Harrowdeck::GameScreen {

struct NewHighScoreServices {
    // The record to beat next for the total and its period (ties go to the longer period).
    std::function<int(Session::HighScorePeriod&)> NextHighScore;
    // The records in force when the game started.
    std::function<int(Session::HighScorePeriod)> CachedRecord;
    std::function<int()> TotalScore;
    std::function<std::string(const std::string&)> Text;
    std::function<void()> PlaySound;  // HighscoreBeatenGameScreen
    Core::InputLocker* Locker = nullptr;
    // Writes the panel's record to beat (its period and score) for the current total.
    std::function<void()> WriteLastHighScore;
    // The coin shop's panel names no record (its row keeps its moves where they are).
    bool ShopEnabled = false;
    float StartDelay = 0.525f;  // the score's own animation first
    float Duration = 1.5f;
    // The record view's timings (its fade out and back, the row's close-up after it).
    Core::Data::NHSBeatenAnimationConfig Config;
};

class NHSBeatenAnimationVariables2;

class NewHighScoreAnimation : public NewHighScoreAnimationBase {
public:
    static constexpr int CelebrationOrder = 2;
    // The label keys by period (Day … AllTime).
    [[nodiscard]] static const char* LabelKey(Session::HighScorePeriod period);

    // Set by the template: the celebration view and its label.
    Engine::GameObject* View = nullptr;
    Engine::UI::Text* Label = nullptr;
    // Set from the panel: the view of the record to beat and the row's layout (either may be missing).
    Engine::UI::CanvasGroup* LastHighScore = nullptr;
    NHSBeatenAnimationVariables2* Layout = nullptr;

    void Setup(NewHighScoreServices services) { _s = std::move(services); }
    [[nodiscard]] bool IsPlaying() const override { return _sequence.IsPlaying(); }
    [[nodiscard]] int Order() const override { return CelebrationOrder; }
    void PreInit(Engine::UI::RectTransform&) override {}
    void Init() override;
    bool ShouldPlay(int totalScore) override;
    void Play() override;
    void PlayInstant() override;
    void Stop() override;
    void ForceComplete() override { Stop(); }
    void SetLastHighscoreActive(bool active) override;
    void Dispose() override;

    [[nodiscard]] bool IsHighScoreReached() const { return _isHighScoreReached; }
    [[nodiscard]] Session::HighScorePeriod PeriodForPlay() const { return _periodForPlay; }
    [[nodiscard]] int Resets() const { return _resets; }

protected:
    // Whether taking a record back after an undo needs the total to have fallen.
    [[nodiscard]] virtual bool TakeBackNeedsFall() const { return true; }
    // An undo took the total back below the record last celebrated: the record view comes back.
    virtual void OnTakeBack();
    // The record to beat is shown unless there is none or the all-time record has fallen.
    [[nodiscard]] bool RecordToBeatShown(int total) const;
    void WriteLastHighScore() const;
    int Next(Session::HighScorePeriod& period) const;
    [[nodiscard]] int Cached(Session::HighScorePeriod period) const;
    void ReleaseLock();

    NewHighScoreServices _s;
    int _nextScore = 0;
    int _prevScore = 0;
    int _allTimeHighScore = 0;
    Session::HighScorePeriod _period = Session::HighScorePeriod::Day;
    Session::HighScorePeriod _prevPeriod = Session::HighScorePeriod::Day;
    Session::HighScorePeriod _periodForPlay = Session::HighScorePeriod::Day;
    bool _isHighScoreReached = false;
    int _resets = 0;
    Engine::Anim::Tween _sequence;
    Engine::Anim::Tween _resetSequence;
    std::shared_ptr<Core::InputLock> _lock;
};

}  // namespace Harrowdeck::GameScreen
