#pragma once
// ScoreView: one floating "+N" label of the score visualizer. It keeps its
// own world point (rising while it floats) and stands on the screen where
// the table's camera sees that point.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/ui/text.h"

namespace Harrowdeck::GameView {

class ScoreView final : public Engine::Behaviour {
public:
    // The label's scale on every axis.
    static constexpr float Scale = 0.38f;
    // The opacity of the dark copy under the label at full opacity.
    static constexpr float ShadowAlpha = 0.6f;

    // Gives the view its label and the dark copy drawn under it (for reading over white card
    // faces); sets the scale.
    void Setup(std::shared_ptr<Engine::UI::Text> text, std::shared_ptr<Engine::UI::Text> shadow);

    // Full opacity, at rest, live time 0; the text becomes "+<number>" when the number changed.
    void ShowNumber(int number, float additionalDelay);
    [[nodiscard]] int CurrentNumber() const { return _currentNumber; }
    [[nodiscard]] float Alpha() const;
    void SetAlpha(float alpha);
    [[nodiscard]] const Engine::UI::Text& Label() const { return *_text; }

    // The world point the label shows at.
    Engine::Vector3 WorldPosition;
    float AdditionalDelay = 0;
    float MoveSpeed = 0;
    float LiveTime = 0;

private:
    std::shared_ptr<Engine::UI::Text> _text;
    std::shared_ptr<Engine::UI::Text> _shadow;
    int _currentNumber = 0;
};

}  // namespace Harrowdeck::GameView
