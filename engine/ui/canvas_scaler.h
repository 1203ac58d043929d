#pragma once
// CanvasScaler: sets its root canvas's scale factor from the screen size.
//   ConstantPixelSize     scaleFactor as set;
//   ScaleWithScreenSize   from the reference resolution:
//     MatchWidthOrHeight  2^lerp(log2(w/refW), log2(h/refH), match)
//     Expand              min(w/refW, h/refH)
//     Shrink              max(w/refW, h/refH)
//   ConstantPhysicalSize  screen DPI / the physical unit's DPI (96 when the
//                         DPI is unknown).

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine::UI {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

struct ScalerSettings {
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;
    float physicalUnitDpi = 160;  // points per inch of the physical unit
    float referencePixelsPerUnit = 100;
};

// The scale factor for a screen of `screen` pixels at `dpi`.
[[nodiscard]] float ComputeScaleFactor(const ScalerSettings& settings, Vector2 screen, float dpi);

class CanvasScaler : public Behaviour {
public:
    ScalerSettings settings;
    // Recomputes and applies the scale now (also done every frame).
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace Engine::UI
