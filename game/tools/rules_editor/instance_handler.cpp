/*
 * Keeps one current handler and sets it up on first use: Instance finds or creates it, Awake
 * claims the place or destroys a duplicate, and OnDestroy frees the place.
 */
#include "game/tools/rules_editor/instance_handler.h"

#include "engine/core/game_object.h"

namespace Harrowdeck::Tools {

namespace {
InstanceHandler* g_current = nullptr;
}  // namespace

InstanceHandler* InstanceHandler::Instance() {
    if (!g_current) {
        const auto found = Engine::FindObjectsOfType<InstanceHandler>();
        if (!found.empty()) {
            g_current = found.front().get();
        } else {
            // Awake makes the new handler current.
            (void)Engine::GameObject::Create("InstanceHandler")->AddComponent<InstanceHandler>();
        }
    }
    if (g_current) g_current->Initialize();
    return g_current;
}

void InstanceHandler::Initialize() {
    if (_isInitialized) return;
    // Set first, so an Instance() call from within OnInitialize does not start it again.
    _isInitialized = true;
    OnInitialize();
}

void InstanceHandler::Awake() {
    if (g_current && g_current != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    g_current = this;
    Initialize();
}

void InstanceHandler::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the pointer to the handler that stays.
    if (g_current == this) g_current = nullptr;
}

}  // namespace Harrowdeck::Tools
