#pragma once
// NextStageView: the big stage number over a dimmed backdrop that the game
// screen flashes when a high-score stage after the first starts, with a
// burst of particles at the number. The number has two text styles, one for
// European scripts and one for Asian ones; the one of the current language
// shows.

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

    // Set by the template: the backdrop, the European and the Asian stage text (the European one
    // serves all languages when there is no Asian one).
    Engine::UI::Image* _back = nullptr;
    Engine::UI::Text* _text = nullptr;
    Engine::UI::Text* _asianText = nullptr;
    // Set by the window: whether the current language is an Asian one.
    std::function<bool()> IsAsian;
    // The view's own burst (may be null); it plays at the number and stops with the flash.
    Engine::Anim::ParticleSystem* _particles = nullptr;

    // The stage text from the localized "newloop_stage" format.
    void SetStage(const std::string& format, int stage);
    void SetBackActive(bool active);
    // A playing animation is completed first (its completion runs), then this one starts.
    void PlayAnimation(std::function<void()> onComplete = nullptr);
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }
    [[nodiscard]] std::string StageText() const;
    // The stage text of the current script.
    [[nodiscard]] Engine::UI::Text* GetNextStageText() const;

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Finish();
    Engine::Anim::Tween _sequence;
};

}  // namespace Harrowdeck::GameScreen
