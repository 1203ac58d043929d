/*
 * Builds a scaled, hit-tested canvas object and returns it for the caller to fill.
 */
#include "game/app/root/root_windows_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::App {

std::shared_ptr<Engine::GameObject> MakeRootWindowsCanvas(const std::string& name, Engine::Transform& parent,
                                                          int sortingOrder) {
    auto object = Engine::UI::RectTransform::Create(name, &parent);
    auto canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto scaler = object->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    // Expand scales by the smaller of the two ratios, so the canvas never has fewer units than the
    // reference: a 1000 by 1624 screen scales by 2 and gives 500 by 812 units.
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    scaler->settings.referenceResolution = {375, 812};  // the menu scene's units
    object->AddComponent<Engine::UI::GraphicRaycaster>();
    return object;
}

}  // namespace Harrowdeck::App
