#pragma once
// The ads manager's start-up steps (cross-promotion, focus, the safe-area
// banner switch) run once the ads manager is ready and the second phase has
// made the switch, in whichever order the two come: the native ads module
// can report ready before the A/B groups arrive, when the switch does not
// exist yet.

#include <functional>
#include <utility>

namespace Harrowdeck::App {

class AdsReadyGate {
public:
    // The ads manager's ready callback.
    void AdsReady() {
        _adsReady = true;
        TryStart();
    }
    // The second phase made the switch; `start` initialises it.
    void SwitchMade(std::function<void()> start) {
        _start = std::move(start);
        TryStart();
    }
    [[nodiscard]] bool Started() const { return _started; }

private:
    void TryStart() {
        if (_started || !_adsReady || !_start) return;
        _started = true;
        _start();
    }

    bool _adsReady = false;
    bool _started = false;
    std::function<void()> _start;
};

}  // namespace Harrowdeck::App
