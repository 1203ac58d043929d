/*
 * Carries window driver events into the input queue. ConnectWindow subscribes a handler that
 * passes each event through FromWindowEvent and injects the result into Current(), then has the
 * world fold the queue every frame. Key events go through KeyFromName, whose table decides which
 * keys the engine sees.
 */
#include "engine/input/window_input.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/render/window_driver.h"

namespace Engine::Input {

KeyCode KeyFromName(std::string_view name) {
    // The array size is written out, so adding a row means raising 24 too. Names match exactly,
    // including case.
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 24> Names{{
        {"Escape", KeyCode::Escape},
        {"AC Back", KeyCode::Escape},
        {"Backspace", KeyCode::Backspace},
        {"Delete", KeyCode::Delete},
        {"Left", KeyCode::Left},
        {"Right", KeyCode::Right},
        {"Up", KeyCode::Up},
        {"Down", KeyCode::Down},
        {"Home", KeyCode::Home},
        {"End", KeyCode::End},
        {"Return", KeyCode::Return},
        {"Keypad Enter", KeyCode::Return},
        {"Tab", KeyCode::Tab},
        {"Space", KeyCode::Space},
        {"Left Shift", KeyCode::Shift},
        {"Right Shift", KeyCode::Shift},
        {"Left Ctrl", KeyCode::Control},
        {"Right Ctrl", KeyCode::Control},
        {"A", KeyCode::A},
        {"C", KeyCode::C},
        {"V", KeyCode::V},
        {"X", KeyCode::X},
        {"Shift", KeyCode::Shift},
        {"Ctrl", KeyCode::Control},
    }};
    for (const auto& [n, k] : Names) {
        if (n == name) return k;
    }
    return KeyCode::None;
}

std::optional<InputEvent> FromWindowEvent(const WindowEvent& e) {
    using W = WindowEvent::Kind;
    using K = InputEvent::Kind;
    InputEvent out;
    out.position = {e.x, e.y};
    out.button = e.button;
    out.fingerId = e.pointerId;
    // The sign of the pointer id alone decides between mouse and touch, for presses, releases and
    // moves alike.
    const bool mouse = e.pointerId < 0;
    switch (e.kind) {
        case W::PointerDown:
            out.kind = mouse ? K::MouseDown : K::TouchDown;
            return out;
        case W::PointerUp:
            out.kind = mouse ? K::MouseUp : K::TouchUp;
            return out;
        case W::PointerMove:
            out.kind = mouse ? K::MouseMove : K::TouchMove;
            return out;
        case W::Wheel:
            out.kind = K::MouseWheel;
            out.wheel = {e.x, e.y};
            // For a wheel event x and y are steps, not a place, so the position filled in above is
            // cleared.
            out.position = {};
            return out;
        case W::KeyDown:
        case W::KeyUp:
            out.key = KeyFromName(e.text);
            // An unnamed key is dropped here rather than queued as None, where all such keys would
            // count as one.
            if (out.key == KeyCode::None) return std::nullopt;
            out.kind = e.kind == W::KeyDown ? K::KeyDown : K::KeyUp;
            return out;
        case W::TextInput:
            out.kind = K::Text;
            out.text = e.text;
            return out;
        case W::CloseRequested:
            out.kind = K::CloseRequested;
            return out;
        case W::FocusLost:
            out.kind = K::FocusLost;
            return out;
        default:
            return std::nullopt;
    }
}

void ConnectWindow(WindowDriver& driver, World& world) {
    driver.InputEvents.Add([](const WindowEvent& e) {
        // Events without a translation are never queued, so they don't make HasQueuedEvents ask
        // for another frame.
        if (auto in = FromWindowEvent(e)) Current().Inject(std::move(*in));
    });
    AttachFrames(world);
}

}  // namespace Engine::Input
