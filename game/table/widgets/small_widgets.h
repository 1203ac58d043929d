#pragma once
// Small components of the game's screens: a fill bar, a player of particle
// effects, an empty placeholder, a counter badge, and the eased
// interpolation of vectors that the win-screen animations use.

#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine::Anim {
class ParticleSystem;
}
namespace Engine::UI {
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Widgets {

// Sizes a fill image to a share of its maximum width, never below the
// minimum. The fill is not clamped: above 1 the bar grows past the maximum.
class ProgressFill : public Engine::Behaviour {
public:
    Engine::UI::Image* _fill = nullptr;
    float _minWidth = 0;
    float _maxWidth = 0;

    void SetFill(float fill);
    [[nodiscard]] float FillValue() const { return _fillValue; }

private:
    float _fillValue = 0;
};

// Activates and starts each of its effects, in list order.
class ParticlePlayer : public Engine::Behaviour {
public:
    std::vector<Engine::Anim::ParticleSystem*> _particles;
    void Play();
};

// A placeholder without behaviour of its own.
class LifecycleInit : public Engine::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};

// A counter badge on a button: background, icon, text and their layout.
class Badge : public Engine::Behaviour {
public:
    Engine::UI::Image* Background = nullptr;
    Engine::UI::Image* Icon = nullptr;
    Engine::UI::Text* Text = nullptr;
    Engine::UI::HorizontalLayoutGroup* LayoutGroup = nullptr;

    void SetActive(bool active);
};

struct Vector3Extension {
    // Each component eased between a's and b's at progress t.
    [[nodiscard]] static Engine::Vector3 EasedValue(Engine::Vector3 a, Engine::Vector3 b, float t,
                                                    Engine::Anim::Ease ease);
};

}  // namespace Harrowdeck::Widgets
