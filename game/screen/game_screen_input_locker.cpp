/*
 * Keeps one registered overlay in a file-level pointer, switches its game object on and off, and
 * tells listeners the new state.
 */
#include "game/screen/game_screen_input_locker.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Harrowdeck::GameScreen {
namespace {

GameScreenInputLocker* g_instance = nullptr;

}  // namespace

Quillfern::Core::Event<bool>& GameScreenInputLocker::LockStateChanged() {
    static Quillfern::Core::Event<bool> changed;
    return changed;
}

void GameScreenInputLocker::Init(GameScreenInputLocker& instance) {
    g_instance = &instance;
    SetGameScreenInputLock(false);
}

void GameScreenInputLocker::Release(GameScreenInputLocker& instance) {
    // An overlay destroyed after another has registered must not clear the newer registration.
    if (g_instance == &instance) g_instance = nullptr;
}

void GameScreenInputLocker::SetGameScreenInputLock(bool lock) {
    if (g_instance == nullptr) return;
    auto& object = g_instance->GetGameObject();
    if (lock) object.GetTransform().SetAsLastSibling();
    object.SetActive(lock);
    // Raised after the switch, so a listener that calls IsLocked sees the new state.
    LockStateChanged().Raise(lock);
}

bool GameScreenInputLocker::IsLocked() {
    return g_instance != nullptr && g_instance->GetGameObject().ActiveSelf();
}

}  // namespace Harrowdeck::GameScreen
