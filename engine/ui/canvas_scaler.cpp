/*
 * Turns the screen's size or DPI into one scale factor and hands it to the root canvas on the same
 * object. ComputeScaleFactor depends on its arguments alone, so it can be checked without a scene;
 * Apply feeds it the current Screen values.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace Engine::UI {

float ComputeScaleFactor(const ScalerSettings& s, Vector2 screen, float dpi) {
    switch (s.uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return s.scaleFactor;
        case ScaleMode::ConstantPhysicalSize: {
            const float d = dpi > 0 ? dpi : 96.0f;
            return s.physicalUnitDpi > 0 ? d / s.physicalUnitDpi : 1.0f;
        }
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // A zero size would make a ratio infinite or its logarithm meaningless, so 1 is returned
    // instead.
    if (s.referenceResolution.x <= 0 || s.referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float rw = screen.x / s.referenceResolution.x;
    const float rh = screen.y / s.referenceResolution.y;
    switch (s.screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float m = std::clamp(s.matchWidthOrHeight, 0.0f, 1.0f);
    const float lw = std::log2(rw), lh = std::log2(rh);
    // Blending logarithms balances doubling against halving: ratios 2 and 0.5 at match 0.5 give 1,
    // where a plain average would give 1.25.
    return std::exp2(lw + (lh - lw) * m);
}

void CanvasScaler::Apply() {
    auto canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) return;
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    canvas->referencePixelsPerUnit = settings.referencePixelsPerUnit;
    // A world canvas takes the pixels per unit above but keeps its own scale factor.
    if (canvas->renderMode == RenderMode::WorldSpace) return;
    canvas->SetScaleFactor(ComputeScaleFactor(settings, screen, Screen::Dpi()));
}

}  // namespace Engine::UI
