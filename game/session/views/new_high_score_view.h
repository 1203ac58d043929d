#pragma once
// NewHighScoreView: the record-beaten celebration over the top panel. A cup,
// a label, rays and particles pop up, then the cup flies into its slot beside
// the score. AddAnimation inserts the timeline into the game screen's
// sequence; ResetState puts everything back to its collapsed, hidden start.

#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"

namespace Engine::Anim {
class ParticleSystem;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Session::Views {

class NewHighScoreView : public Engine::Behaviour {
public:
    static constexpr float ScaleOvershot = 3.0f;
    static constexpr Engine::Vector2 HalfVector{0.5f, 0.5f};
    // The label width that gives the particles one unit of start speed.
    static constexpr float ParticleSpeedWidth = 43;

    // Authored.
    Engine::UI::RectTransform* RaysTransform = nullptr;
    Engine::UI::CanvasGroup* RaysCanvasGroup = nullptr;
    Engine::UI::RectTransform* CupBackgroundTransform = nullptr;
    Engine::UI::Image* CubeBackground = nullptr;
    Engine::UI::CanvasGroup* CupCanvasGroup = nullptr;
    Engine::UI::RectTransform* CupIconTransform = nullptr;
    Engine::UI::Image* CupIcon = nullptr;
    Engine::UI::RectTransform* CupFlightTarget = nullptr;
    Engine::UI::RectTransform* LabelTransform = nullptr;
    Engine::UI::CanvasGroup* LabelCanvasGroup = nullptr;
    Engine::UI::Text* LabelText = nullptr;
    std::vector<Engine::Anim::ParticleSystem*> ParticleSystems;
    Engine::Anim::ParticleSystem* DotsBottom = nullptr;
    Engine::Anim::ParticleSystem* StarsBottom = nullptr;

    void ResetState();
    // Inserts the celebration (0.3 s to 2.5 s) into `sequence`; the cup's
    // flight starts where the cup is now and ends where the target is then.
    void AddAnimation(Engine::Anim::Sequence& sequence);
    // Start speeds follow the label's width, then every effect plays.
    void PlayParticles();
    // The source of the particles' random start speeds.
    Engine::Random& Random() { return _random; }

private:
    Engine::Random _random{0x5c0be};
};

}  // namespace Harrowdeck::Session::Views
