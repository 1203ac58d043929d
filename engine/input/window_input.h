#pragma once
// The window's side of input: the window driver's pointer, wheel, key and
// text events (mouse as pointer -1, fingers by id, positions already in
// engine screen pixels) become InputEvents of Input::Current().

#include <optional>

#include "engine/input/input.h"
#include "engine/render/window_backend.h"

namespace Engine {
class WindowDriver;
}

namespace Engine::Input {

// The input event for a window event; nothing for non-input events and
// keys the engine does not name.
[[nodiscard]] std::optional<InputEvent> FromWindowEvent(const WindowEvent& event);
// The key of an SDL-style key name ("Escape", "Left Shift", "A").
[[nodiscard]] KeyCode KeyFromName(std::string_view name);

// Feeds `driver`'s input events to Input::Current() and folds them in each
// input phase of `world`. Call after making the driver, so a frame's events
// are folded in the same frame.
void ConnectWindow(WindowDriver& driver, World& world);

}  // namespace Engine::Input
