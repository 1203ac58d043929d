#pragma once
// The device's back key between a scene's windows and the windows the root
// keeps above every scene (the live-ops module's, the live-event
// framework's). Each manager polls the key through its own listener on the
// same frame, so without a route one press would go back in an overlay and in
// the scene under it (where the main menu's back sends the app away). An
// overlay that shows a window takes the key; the scene's windows get it only
// when no overlay does.

namespace Quillfern::UI {
class WindowsManager;
}

namespace Harrowdeck::App::BackKeyRoute {

// After the overlay's Initialize: gives it a back-key listener of its own
// (when it has none) that goes back only while it shows a window.
void AddOverlay(Quillfern::UI::WindowsManager& overlay);
// After the scene windows' Initialize: their listener yields to an overlay
// that shows a window or took this frame's key.
void YieldToOverlays(Quillfern::UI::WindowsManager& scene);
// Forgets the overlays (the root that kept them goes).
void Reset();

}  // namespace Harrowdeck::App::BackKeyRoute
