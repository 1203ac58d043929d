#pragma once
// ResolutionDependedScaleFixer: keeps a divider line exactly one screen
// pixel thick, whatever the canvas scale: its height (and/or width) becomes
// the canvas rectangle's height divided by the screen's height in pixels.
// The canvas is the nearest parent with a canvas scaler.

#include "engine/core/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::Menus {

class ResolutionDependedScaleFixer : public Engine::Behaviour, public Engine::UI::IRectDimensionsListener {
public:
    bool _fixVertical = true;
    bool _fixHorizontal = false;

    void Fix();
    // Screen pixels per canvas unit; 0 without a canvas.
    [[nodiscard]] float GetScaleForExpandMode() const;
    void OnRectTransformDimensionsChange() override;

protected:
    void Awake() override;
    void Start() override { Fix(); }

private:
    Engine::UI::RectTransform* _canvasRect = nullptr;
    Engine::UI::RectTransform* _rect = nullptr;
    bool _initialized = false;
    bool _fixing = false;
};

}  // namespace Harrowdeck::Menus
