#pragma once
// Renderer2D: the base of everything a camera draws in world space (sprite
// renderers, and the game's own mesh, trail and particle renderers). Each
// frame every camera asks every enabled renderer on an active object, in
// scene order, to Submit its meshes. A renderer inside a UI canvas (a
// particle burst on a window) is drawn by that canvas instead, at its place
// among the canvas's graphics, and the cameras leave it out.

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace Engine {

class Camera;

// How a camera maps world points to the draw list's screen pixels.
struct CameraView {
    Vector2 center;  // camera position (world)
    float unitsToPixelsX = 1;
    float unitsToPixelsY = 1;
    float pixelWidth = 0;
    float pixelHeight = 0;
    int stage = 0;        // the camera's sort stage
    int spriteMask = -1;  // mask index of the camera's sprite masks, or -1

    [[nodiscard]] Vector2 ToScreen(Vector2 world) const {
        return {(world.x - center.x) * unitsToPixelsX + pixelWidth / 2,
                (world.y - center.y) * unitsToPixelsY + pixelHeight / 2};
    }
    [[nodiscard]] static CameraView Of(const Camera& camera, int stage);
};

class Renderer2D : public Behaviour {
public:
    Renderer2D() = default;
    Renderer2D(const Renderer2D&) = default;

    [[nodiscard]] const std::string& SortingLayerName() const { return _layerName; }
    void SetSortingLayerName(std::string name) {
        _layerName = std::move(name);
        _layerGeneration = 0;
    }
    // The layer's current value in SortingLayers.
    [[nodiscard]] int SortingLayerValue() const;
    [[nodiscard]] int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    // The key this renderer's items sort by under `view`.
    [[nodiscard]] SortKey KeyFor(const CameraView& view) const { return {view.stage, SortingLayerValue(), _order}; }

    // The renderer's own material colour: a tint every item it draws is
    // multiplied by (white draws the items' own colours).
    [[nodiscard]] Color MaterialColor() const { return _materialColor; }
    void SetMaterialColor(Color color) { _materialColor = color; }

    // Adds this renderer's items to `list` for one camera.
    virtual void Submit(const CameraView& view, DrawList& list) = 0;

    // The UI canvas that draws this renderer as of its last update, or null
    // (then the cameras draw it). Set by the canvas.
    [[nodiscard]] const void* DrawingCanvas() const { return _drawingCanvas; }
    void SetDrawingCanvas(const void* canvas) { _drawingCanvas = canvas; }

private:
    const void* _drawingCanvas = nullptr;
    std::string _layerName = "Default";
    // The layer's value as of SortingLayers' generation `_layerGeneration` (0: not looked up).
    mutable int _layerValue = 0;
    mutable std::uint64_t _layerGeneration = 0;
    int _order = 0;
    Color _materialColor = Color::White();
};

}  // namespace Engine
