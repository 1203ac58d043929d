/*
 * Queues input events and folds them once a frame into the state the getters read. Inject appends
 * to the queue; BeginFrame wipes what lasted one frame, applies events in order until one would
 * change a button or finger a second time, and puts that one and the rest back in the queue.
 * AttachFrames runs this in a world's input phase and asks for another frame while events still
 * wait. It works on the one state Current returns, so that state must be folded before anything in
 * the frame reads it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <iterator>

#include "engine/core/deadlines.h"
#include "engine/core/world.h"

namespace Engine::Input {

void InputState::Inject(InputEvent event) {
    _queue.push_back(std::move(event));
}

// The range check comes first because shifting by a negative or too large count is undefined. With
// _held at 5 (binary 101), buttons 0 and 2 are held and button 1 is not.
bool InputState::GetMouseButton(int b) const {
    return b >= 0 && b < 8 && (_held >> b & 1);
}
bool InputState::GetMouseButtonDown(int b) const {
    return b >= 0 && b < 8 && (_down >> b & 1);
}
// Touches never set the mouse masks, so finger 0 is looked for separately; its Began phase lasts
// until the next BeginFrame.
bool InputState::PrimaryPressBegan() const {
    if (GetMouseButtonDown(0)) return true;
    for (const Touch& touch : _touches) {
        if (touch.fingerId == 0 && touch.phase == TouchPhase::Began) return true;
    }
    return false;
}
bool InputState::GetMouseButtonUp(int b) const {
    return b >= 0 && b < 8 && (_up >> b & 1);
}

bool InputState::GetKey(KeyCode key) const {
    return std::find(_keysHeld.begin(), _keysHeld.end(), key) != _keysHeld.end();
}
// A repeated key-down while the key is held counts as down again, since BeginFrame records each
// one.
bool InputState::GetKeyDown(KeyCode key) const {
    return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}

// Drops the queue, held buttons and keys, touches and mouse position too, not just this frame's
// edges.
void InputState::Clear() {
    *this = InputState();
}

void InputState::BeginFrame() {
    _down = _up = 0;
    _scroll = {};
    _keysDown.clear();
    _back = false;
    _text.clear();
    // Must run before the phases are reset: an ended touch turned Stationary would never be
    // removed.
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // The pointer is good only until _touches grows, so each event looks its finger up again.
    auto touch = [this](int id) -> Touch* {
        for (auto& t : _touches) {
            if (t.fingerId == id) return &t;
        }
        return nullptr;
    };
    auto events = std::move(_queue);
    _queue.clear();
    // A button or a finger changes at most once a frame: a release in the frame
    // of its press (a short click, a quick tap), or a press in the frame of the
    // last release, waits for the next frame with every event after it, so
    // each press is seen held for a frame and the events keep their order.
    auto secondEdge = [this, &touch](const InputEvent& e, std::uint8_t bit) {
        using K = InputEvent::Kind;
        switch (e.kind) {
            case K::MouseDown:
            case K::MouseUp:
                // Either edge blocks a further one on the same button. After a left press _down is
                // 1, so a left release (bit 1) waits while a right press (bit 2) still folds.
                return ((_down | _up) & bit) != 0;
            case K::TouchDown:
            case K::TouchUp:
            case K::TouchCancel: {
                const Touch* t = touch(e.fingerId);
                return t && t->phase != TouchPhase::Stationary && t->phase != TouchPhase::Moved;
            }
            default:
                return false;
        }
    };
    std::size_t folded = 0;
    for (; folded < events.size(); ++folded) {
        const InputEvent& e = events[folded];
        using K = InputEvent::Kind;
        const auto bit = static_cast<std::uint8_t>(1u << (e.button & 7));
        // The edge masks and phases were reset above, so the first event never stops here: each
        // call folds at least one queued event, and a backlog always shrinks.
        if (secondEdge(e, bit)) break;
        switch (e.kind) {
            case K::MouseMove:
                _mousePosition = e.position;
                _mouseSeen = true;
                break;
            case K::MouseDown:
                _mousePosition = _mousePressPosition = e.position;
                _mouseSeen = true;
                _held |= bit;
                _down |= bit;
                break;
            case K::MouseUp:
                _mousePosition = e.position;
                _held &= static_cast<std::uint8_t>(~bit);
                _up |= bit;
                break;
            case K::MouseWheel:
                _scroll = _scroll + e.wheel;
                break;
            case K::TouchDown: {
                Touch* t = touch(e.fingerId);
                if (!t) {
                    _touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
                } else {
                    *t = {e.fingerId, e.position, {}, TouchPhase::Began};
                }
                break;
            }
            case K::TouchMove:
                if (Touch* t = touch(e.fingerId)) {
                    // Sums the moves of a frame, so it must read the old position first: from x 1
                    // to 2 and then 4 gives 1 + 2 = 3.
                    t->deltaPosition = t->deltaPosition + (e.position - t->position);
                    t->position = e.position;
                    // A finger that lands and moves in one frame stays Began, or its press would
                    // go unseen.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case K::TouchUp:
            case K::TouchCancel:
                if (Touch* t = touch(e.fingerId)) {
                    t->position = e.position;
                    t->phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
            case K::KeyDown:
                if (!GetKey(e.key)) _keysHeld.push_back(e.key);
                _keysDown.push_back(e.key);
                if (e.key == KeyCode::Escape) _back = true;
                break;
            case K::KeyUp:
                // Keys have no one-edge limit: pressed and released in one frame, a key shows in
                // GetKeyDown but not in GetKey.
                std::erase(_keysHeld, e.key);
                break;
            case K::Text:
                _text += e.text;
                break;
            case K::CloseRequested:
                _back = true;
                break;
            case K::FocusLost:
                // The held buttons are copied to _up before the mask is zeroed, so each one
                // reports a release.
                _up |= _held;
                _held = 0;
                _keysHeld.clear();
                for (auto& t : _touches) t.phase = TouchPhase::Canceled;
                break;
        }
    }
    // Leftovers keep their order, and later Inject calls append behind them.
    _queue.insert(_queue.begin(), std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(folded)),
                  std::make_move_iterator(events.end()));
}

// Attach a world once: a second BeginFrame in the same frame would wipe the edges the first one
// folded. The source holds `world` by reference.
void AttachFrames(World& world) {
    world.OnInput.Add([] { Current().BeginFrame(); });
    Deadlines::AddSource(world, [&world] {
        return Current().HasQueuedEvents() ? Deadlines::ClockUsAfterUnscaled(world, 0) : Deadlines::None;
    });
}

InputState& Current() {
    static InputState state;
    return state;
}

}  // namespace Engine::Input
