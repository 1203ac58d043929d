#pragma once
// NewHighScoreAnimationLegacy: the older celebration of a beaten record on
// the high-score panel. The score text gives way to a cup that pops up and
// settles next to it, the label of the period beaten fades in and shrinks
// away, a burst of particles plays, and the last-record view fades out and
// back in with the next record to beat (or goes, once the all-time record
// has fallen, with the controls locked until the end). Which records it
// celebrates, and the take-back after an undo, are those of
// NewHighScoreAnimation, except that a take-back does not wait for the total
// to fall.

#include <functional>

#include "game/save/animations/animation_configs.h"
#include "game/screen/animations/new_high_score_animation.h"

namespace Engine::Anim {
class ParticleSystem;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

using NHSBeatenAnimationConfig = Core::Data::NHSBeatenAnimationConfig;

struct LegacyCelebrationServices {
    NHSBeatenAnimationConfig Config;
    // Writes the last-record view's texts (the next record to beat) for the current total.
    std::function<void()> WriteLastHighScore;
    // The smallest record above 0 (0 without any).
    std::function<int()> MinimumHighScore;
};

class NewHighScoreAnimationLegacy final : public NewHighScoreAnimation {
public:
    // Set by the template. `Label`, `LastHighScore` and `Layout` (inherited) are the target-period
    // text, the last-record view and the panel row's layout.
    Engine::UI::CanvasGroup* LabelGroup = nullptr;
    Engine::UI::RectTransform* ScoreText = nullptr;
    Engine::UI::Text* ScoreLabel = nullptr;
    Engine::UI::Image* CupIcon = nullptr;
    Engine::UI::RectTransform* CupContainer = nullptr;
    Engine::Anim::ParticleSystem* Particles = nullptr;

    void SetupLegacy(LegacyCelebrationServices services) { _legacy = std::move(services); }
    [[nodiscard]] bool IsPlaying() const override { return _legacySequence.IsPlaying(); }
    void Init() override;
    void Play() override;
    void PlayInstant() override;
    void Stop() override;
    void ForceComplete() override { Stop(); }
    void Dispose() override;

    [[nodiscard]] bool HighscoreBeaten() const { return IsHighScoreReached(); }
    // Instant or animated; ignored while an animated reset runs.
    void Reset(bool animate);
    [[nodiscard]] bool IsResetting() const { return _resetting; }

protected:
    [[nodiscard]] bool TakeBackNeedsFall() const override { return false; }
    void OnTakeBack() override { Reset(true); }

private:
    void SetCupDefaultState();
    [[nodiscard]] bool CupCondition() const;
    [[nodiscard]] bool AnyRecordBeaten() const;
    void SetLabelAlpha(float alpha);

    LegacyCelebrationServices _legacy;
    Engine::Anim::Tween _legacySequence;
    Engine::Anim::Tween _resetSequence;
    Engine::Anim::Tween _alphaTween;
    std::shared_ptr<Core::InputLock> _legacyLock;
    bool _resetting = false;
};

}  // namespace Harrowdeck::GameScreen
