/*
 * Translates one SDL event into at most one InputEvent and keeps no state between calls.
 * TranslateSdlEvent picks the kind, converts positions with the window size it is given, and sends
 * keys and buttons through MapKey and MapButton. An empty result tells the caller there is nothing
 * to queue.
 */
#include "engine/input/sdl/sdl_input.h"

namespace Engine::Input {
namespace {

// Left and right modifiers share one KeyCode, so later code can't tell them apart. The system back
// key becomes Escape and so reaches InputState::BackPressed. None makes the caller drop the event.
KeyCode MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return KeyCode::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return KeyCode::Control;
        case SDLK_a: return KeyCode::A;
        case SDLK_c: return KeyCode::C;
        case SDLK_v: return KeyCode::V;
        case SDLK_x: return KeyCode::X;
        default: return KeyCode::None;
    }
}

// SDL numbers the middle button 2 and the right one 3, while the engine has right as 1 and middle
// as 2, so subtracting one would swap them. Further buttons all share 3 and act as a single
// button.
int MapButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return 3;
    }
}

}  // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& e, int width, int height) {
    using K = InputEvent::Kind;
    InputEvent out;
    // SDL counts y downwards from the top: in a window 600 high, y 150 becomes 450.
    auto mouseAt = [&](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(height - y)}; };
    // The fraction is flipped before scaling: y 0.25 in a height of 800 gives 0.75 * 800 = 600.
    auto fingerAt = [&](float x, float y) {
        return Vector2{x * static_cast<float>(width), (1 - y) * static_cast<float>(height)};
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = K::MouseMove;
            out.position = mouseAt(e.motion.x, e.motion.y);
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp;
            out.position = mouseAt(e.button.x, e.button.y);
            out.button = MapButton(e.button.button);
            return out;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = K::MouseWheel;
            out.wheel = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
            // A flipped wheel reports its steps with the opposite sign; negating turns (0, -1)
            // back into (0, 1).
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) out.wheel = out.wheel * -1;
            return out;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // TouchCancel is never produced here; touches fed from this function are cancelled by
            // FocusLost instead.
            out.kind = e.type == SDL_FINGERDOWN ? K::TouchDown : (e.type == SDL_FINGERUP ? K::TouchUp : K::TouchMove);
            out.fingerId = static_cast<int>(e.tfinger.fingerId);
            out.position = fingerAt(e.tfinger.x, e.tfinger.y);
            return out;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The keycode follows the keyboard layout, unlike a scancode, so A, C, V and X are the
            // keys that carry those letters. Auto-repeated key-downs pass through as well.
            const KeyCode key = MapKey(e.key.keysym.sym);
            if (key == KeyCode::None) return std::nullopt;
            out.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
            out.key = key;
            return out;
        }
        case SDL_TEXTINPUT:
            out.kind = K::Text;
            // Copies the characters, so the result doesn't depend on the SDL event's lifetime.
            out.text = e.text.text;
            return out;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                out.kind = K::CloseRequested;
                return out;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                out.kind = K::FocusLost;
                return out;
            }
            return std::nullopt;
        // SDL may send this as well as the window's close event; both only set the same back flag
        // when folded, so two in one frame act as one.
        case SDL_QUIT:
            out.kind = K::CloseRequested;
            return out;
        default: return std::nullopt;
    }
}

}  // namespace Engine::Input
