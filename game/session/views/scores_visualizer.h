#pragma once
// Floating score points: when a move scores, "+N" shows over the card, rises
// and fades out. ScoresVisualizer animates a fixed pool of ScoreView texts by
// hand each frame; no view is made while playing, and a pooled view already
// showing the wanted number is taken first so its text need not change.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "game/save/animations/animation_configs.h"

namespace Engine::UI {
class Text;
}

namespace Harrowdeck::Session::Views {

class ScoreView : public Engine::Behaviour {
public:
    static constexpr float Scale = 0.38f;

    // Authored.
    Engine::UI::Text* _text = nullptr;

    float AdditionalDelay = 0;
    float MoveSpeed = 0;
    float LiveTime = 0;

    [[nodiscard]] std::int32_t CurrentNumber() const { return _currentNumber; }
    [[nodiscard]] float Alpha() const;
    void SetAlpha(float alpha);
    // Opaque, at rest, with this showing's extra delay; the text is set only
    // for a number it does not show already.
    void ShowNumber(std::int32_t number, float additionalDelay);

protected:
    void Awake() override;

private:
    std::int32_t _currentNumber = 0;
};

class ScoresVisualizer : public Engine::Behaviour {
public:
    // Authored: the pool (its size is the most points in flight at once) and
    // the transform idle views wait under.
    std::vector<ScoreView*> _scoresInPool;
    Engine::Transform* _poolRoot = nullptr;
    Core::Data::ScoreVisualizeAnimationConfig _animationConfig;

    // Shows "+numOfPoints" at a world position; nothing for points below 1
    // or when every view is in flight.
    void VisualizePoints(Engine::Vector3 atPosition, std::int32_t numOfPoints, float additionalDelay);
    [[nodiscard]] const std::vector<ScoreView*>& ActiveScores() const { return _activeScore; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<ScoreView*> _activeScore;
};

}  // namespace Harrowdeck::Session::Views
