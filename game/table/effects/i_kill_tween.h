#pragma once
// IKillTween: an effect whose running sequence can be stopped.

namespace Harrowdeck::Scripts::GameView {

class IKillTween {
public:
    virtual ~IKillTween() = default;
    // Stops the running sequence, jumping to its end first when `complete`.
    virtual void KillTween(bool complete) = 0;
};

}  // namespace Harrowdeck::Scripts::GameView
