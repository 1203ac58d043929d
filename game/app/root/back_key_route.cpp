/*
 * Keeps one shared list of overlay managers and the frame on which an overlay last took the back
 * key, and sets click handlers that consult them. An overlay's handler marks the frame before it
 * goes back; a scene's handler goes back only if no overlay has the key.
 */
#include "game/app/root/back_key_route.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App::BackKeyRoute {
namespace {

using Manager = Quillfern::UI::WindowsManager;

struct Route {
    std::vector<Engine::Handle<Manager>> Overlays;
    std::int32_t TakenFrame = -1;
};

Route& Shared() {
    static Route route;
    return route;
}

bool ShowsWindow(const Manager& windows) {
    const auto* top = windows.GetTop();
    return top != nullptr && top->IsShown();
}

bool AnOverlayHasTheKey() {
    auto& route = Shared();
    // The overlay's window may already be closed when the scene's listener polls later in the same
    // frame, so visibility alone is not enough. A press taken on frame 120 still blocks the scene
    // on 120; on 121 only shown windows count.
    if (route.TakenFrame == Engine::Time::FrameCount()) return true;
    return std::any_of(route.Overlays.begin(), route.Overlays.end(), [](const Engine::Handle<Manager>& handle) {
        const auto overlay = handle.Get();
        return overlay && ShowsWindow(*overlay);
    });
}

std::shared_ptr<Quillfern::UI::IBackButtonListener> ListenerOf(Manager& windows) {
    return windows.GetGameObject().GetComponent<Quillfern::UI::IBackButtonListener>();
}

}  // namespace

void AddOverlay(Manager& overlay) {
    auto listener = ListenerOf(overlay);
    if (!listener) listener = overlay.GetGameObject().AddComponent<Quillfern::UI::DefaultBackButtonListener>();
    listener->BackClick = [handle = Engine::Handle<Manager>(overlay)] {
        const auto windows = handle.Get();
        if (!windows || !ShowsWindow(*windows)) return;
        Shared().TakenFrame = Engine::Time::FrameCount();
        windows->BackKey();
    };
    Shared().Overlays.emplace_back(overlay);
}

void YieldToOverlays(Manager& scene) {
    const auto listener = ListenerOf(scene);
    // Unlike an overlay, a scene without a listener is left as it is.
    if (!listener) return;
    listener->BackClick = [handle = Engine::Handle<Manager>(scene)] {
        if (AnOverlayHasTheKey()) return;
        if (const auto windows = handle.Get()) windows->BackKey();
    };
}

void Reset() {
    Shared() = Route{};
}

}  // namespace Harrowdeck::App::BackKeyRoute
