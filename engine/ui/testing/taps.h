#pragma once
// Test input as a player gives it: a tap in the middle of a part and the back
// key, each event injected into the current input and followed by a frame.

#include "engine/core/frame_pump.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI::Testing {

// The middle of the rect on the screen.
inline Vector2 Centre(const RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// A press and a release at the middle of `rect`, each followed by a frame of `pump`.
inline void TapCentre(FramePump& pump, const RectTransform& rect, double frame = 1.0 / 60) {
    const Vector2 at = Centre(rect);
    for (auto kind : {Input::InputEvent::Kind::MouseDown, Input::InputEvent::Kind::MouseUp}) {
        Input::InputEvent e;
        e.kind = kind;
        e.position = at;
        Input::Current().Inject(e);
        pump.Step(frame);
    }
}

// The back key pressed, then a frame of `pump`.
inline void PressBack(FramePump& pump, double frame = 1.0 / 60) {
    Input::InputEvent e;
    e.kind = Input::InputEvent::Kind::KeyDown;
    e.key = Input::KeyCode::Escape;
    Input::Current().Inject(e);
    pump.Step(frame);
}

}  // namespace Engine::UI::Testing
