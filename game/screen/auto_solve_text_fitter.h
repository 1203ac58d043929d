#pragma once
// AutoSolveTextFitter: keeps the auto-solve button as large as its label plus a
// margin. Every frame it measures the label's rectangle; when that size plus
// `_delta` is more than a unit longer or shorter than the size it last gave,
// the button's own rectangle takes the new size. Small jitters of the
// measured text leave the button alone.

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::GameScreen {

class AutoSolveTextFitter : public Engine::Behaviour {
public:
    // Set by the template.
    Engine::UI::RectTransform* _content = nullptr;  // the label's rectangle
    Engine::UI::RectTransform* _self = nullptr;     // the button's rectangle
    Engine::Vector2 _delta{0, 0};                   // added to the label's size

    [[nodiscard]] Engine::Vector2 CurrentSize() const { return _currentSize; }

protected:
    void Update() override;

private:
    Engine::Vector2 _currentSize{0, 0};
};

}  // namespace Harrowdeck::GameScreen
