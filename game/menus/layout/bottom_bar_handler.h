#pragma once
// BottomBarHandler: forwards taps on a bottom bar to the button it stands for
// and keeps a drag across the bar from pressing it. A press makes `_button`
// inert; a release within BottomBarHeight of where that pointer went down
// makes it usable again, a longer move leaves it inert until a later short
// release of the same pointer. A click invokes `_handledButton`'s click.

#include <unordered_map>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/ui/event_handlers.h"

namespace Engine::UI {
class Button;
class Selectable;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

class BottomBarHandler : public Engine::Behaviour,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IPointerUpHandler,
                         public Engine::UI::IPointerClickHandler {
public:
    // The largest press-to-release distance, in screen units, that is a tap.
    static constexpr float BottomBarHeight = 40;

    Engine::UI::Button* _handledButton = nullptr;
    Engine::UI::Selectable* _button = nullptr;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

    // Whether a press of this pointer is recorded (moved too far to count yet).
    [[nodiscard]] bool IsPressed(int pointerId) const { return _pointersData.contains(pointerId); }

protected:
    // A copy of a template takes its own copy's buttons.
    void Awake() override;

private:
    std::unordered_map<int, Engine::Vector2> _pointersData;
};

}  // namespace Harrowdeck::Menus
