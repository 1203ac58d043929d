#pragma once
// GameScreenInputLocker: one full-screen blocking overlay on the game screen
// that a flow of its own (a joker flying in, the coin shop opening) raises
// while it runs. Outside a game screen (menus, the tutorial) every request is
// ignored.

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Harrowdeck::GameScreen {

class GameScreenInputLocker : public Engine::Behaviour {
public:
    // Raised with the new state after each lock or unlock of the registered overlay.
    static Quillfern::Core::Event<bool>& LockStateChanged();

    // Registers `instance` as the overlay and unlocks it.
    static void Init(GameScreenInputLocker& instance);
    // Forgets the overlay when it is the registered one.
    static void Release(GameScreenInputLocker& instance);
    // Locking puts the overlay in front and shows it; unlocking hides it. Nothing without an overlay.
    static void SetGameScreenInputLock(bool lock);
    [[nodiscard]] static bool IsLocked();

protected:
    void OnDestroy() override { Release(*this); }
};

}  // namespace Harrowdeck::GameScreen
