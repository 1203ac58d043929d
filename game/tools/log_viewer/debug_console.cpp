/*
 * Builds the console objects under a parent, and later finds their components by type and
 * initialises them.
 */
#include "game/tools/log_viewer/debug_console.h"

#include "engine/core/transform.h"
#include "game/tools/log_viewer/error_popup.h"
#include "game/tools/log_viewer/log_viewer.h"

namespace Harrowdeck::Tools {

void AddDebugConsole(Engine::GameObject& parent) {
    auto console = Engine::GameObject::Create(DebugConsoleName, &parent.GetTransform());
    console->AddComponent<ErrorPopup>();
    auto viewer = Engine::GameObject::Create("LogViewer", &console->GetTransform());
    viewer->SetActive(false);
    viewer->AddComponent<LogViewer>();
}

bool InitDebugConsole(Engine::GameObject& parent) {
    // Inactive objects are included because AddDebugConsole switches the viewer's object off. Both
    // lists are gathered before the first Init, so the result still counts components that Init
    // has removed.
    const auto popups = parent.GetComponentsInChildren<ErrorPopup>(Engine::IncludeInactive::Yes);
    const auto viewers = parent.GetComponentsInChildren<LogViewer>(Engine::IncludeInactive::Yes);
    for (const auto& popup : popups) popup->Init();
    for (const auto& viewer : viewers) viewer->Init();
    return !popups.empty() || !viewers.empty();
}

}  // namespace Harrowdeck::Tools
