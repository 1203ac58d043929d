#pragma once
// Input: the mouse, touches and keys of the current frame, fed by events
// (from the window driver through window_input.h, or injected by tests) and
// folded into per-frame state once per frame. Screen coordinates are pixels
// from the lower-left corner. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace Engine {
class World;
}

namespace Engine::Input {

enum class KeyCode {
    None,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Return,
    Tab,
    Space,
    Shift,
    Control,
    A,
    C,
    V,
    X,
};

struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        Text,
        CloseRequested,
        FocusLost
    };
    Kind kind = Kind::MouseMove;
    Vector2 position{};  // mouse and touch
    int button = 0;      // mouse: 0 left, 1 right, 2 middle
    int fingerId = 0;    // touch
    Vector2 wheel{};     // wheel steps, y up
    KeyCode key = KeyCode::None;
    std::string text;  // Text: UTF-8
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    // Queues an event for the next BeginFrame.
    void Inject(InputEvent event);
    // Folds the queued events into this frame's state: button and key edges are those of this frame only (a
    // button or finger changes once a frame; a later edge waits for the next); ended touches go a frame later.
    // Losing focus releases every held button and cancels every touch.
    void BeginFrame();
    // Events queued for a later frame: those injected since the last BeginFrame and those it left
    // for the next (a release in the frame of its press).
    [[nodiscard]] bool HasQueuedEvents() const { return !_queue.empty(); }

    [[nodiscard]] Vector2 MousePosition() const { return _mousePosition; }
    // Where the mouse was when a button last went down; in the frame of a press it may differ from
    // MousePosition, when the pointer moved on before the frame began.
    [[nodiscard]] Vector2 MousePressPosition() const { return _mousePressPosition; }
    [[nodiscard]] bool MousePresent() const { return _mouseSeen; }
    [[nodiscard]] bool GetMouseButton(int button) const;
    [[nodiscard]] bool GetMouseButtonDown(int button) const;
    [[nodiscard]] bool GetMouseButtonUp(int button) const;
    [[nodiscard]] Vector2 MouseScrollDelta() const { return _scroll; }
    // A press began this frame: the left button went down, or finger 0 touched the screen.
    [[nodiscard]] bool PrimaryPressBegan() const;

    [[nodiscard]] const std::vector<Touch>& Touches() const { return _touches; }

    [[nodiscard]] bool GetKey(KeyCode key) const;
    [[nodiscard]] bool GetKeyDown(KeyCode key) const;
    // Escape or the window's close request, this frame.
    [[nodiscard]] bool BackPressed() const { return _back; }
    // Characters typed this frame (UTF-8).
    [[nodiscard]] const std::string& TextInput() const { return _text; }

    void Clear();

private:
    std::vector<InputEvent> _queue;
    Vector2 _mousePosition{};
    Vector2 _mousePressPosition{};
    bool _mouseSeen = false;
    std::uint8_t _held = 0, _down = 0, _up = 0;
    Vector2 _scroll{};
    std::vector<Touch> _touches;
    std::vector<KeyCode> _keysHeld, _keysDown;
    bool _back = false;
    std::string _text;
};

// The process-wide input state the event system reads.
[[nodiscard]] InputState& Current();
// Makes `world` fold Current()'s events at the start of each frame's input
// phase (before the behaviours read them). While events wait for a later frame,
// a loop resting on a still screen is due at its next frame: a short click's
// release, held back a frame, is not left until the rest's end.
void AttachFrames(World& world);

}  // namespace Engine::Input
