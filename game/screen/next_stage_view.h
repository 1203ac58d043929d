#pragma once
// NextStageView: the big stage number over a dimmed backdrop that the game
// screen flashes when a high-score stage after the first starts, with a
// burst of particles at the number.

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine::Anim {
class ParticleSystem;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

class NextStageView : public Engine::Behaviour {
public:
    static constexpr const char* NewloopStageKey = "newloop_stage";
    // The backdrop's alpha while the number shows.
    static constexpr float BackdropAlpha = 0.66f;
    // The sequence's own length: 0.3 + 1.2 + 0.8 + 0.2 + 0.3 s.
    static constexpr float Duration = 2.8f;
    // When the particles start, and their scale.
    static constexpr float ParticlesAt = 0.55f;
    static constexpr float ParticlesScale = 33;

    // Set by the template.
    Engine::UI::Image* _back = nullptr;
    Engine::UI::Text* _text = nullptr;
    // The view's own burst (may be null); it plays at the number and stops with the flash.
    Engine::Anim::ParticleSystem* _particles = nullptr;

    // The stage text from the localized "newloop_stage" format.
    void SetStage(const std::string& format, int stage);
    void SetBackActive(bool active);
    // A playing animation is completed first (its completion runs), then this one starts.
    void PlayAnimation(std::function<void()> onComplete = nullptr);
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }
    [[nodiscard]] std::string StageText() const;

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Finish();
    Engine::Anim::Tween _sequence;
};

}  // namespace Harrowdeck::GameScreen
