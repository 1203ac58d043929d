#pragma once
// Each session the native side starts is counted once the session services
// can take it: the native side reports the first session while the first
// phase runs, before the analytics record and the hub's session services
// exist, so the starts reported before then wait and are handed over, in
// order, when the second phase attaches its handler.

#include <functional>
#include <utility>

namespace Harrowdeck::App {

class SessionStartGate {
public:
    // The native side started a new session.
    void Started() {
        if (_onStart) {
            _onStart();
        } else {
            ++_pending;
        }
    }
    // The session services are up: `onStart` runs for each start reported so far and each one after.
    void Attach(std::function<void()> onStart) {
        _onStart = std::move(onStart);
        for (; _pending > 0 && _onStart; --_pending) _onStart();
    }
    void Detach() { _onStart = nullptr; }
    [[nodiscard]] int Pending() const { return _pending; }

private:
    std::function<void()> _onStart;
    int _pending = 0;
};

}  // namespace Harrowdeck::App
