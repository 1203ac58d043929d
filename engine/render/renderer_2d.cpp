/*
 * Turns a renderer's sorting layer name into its number, looked up again only when the layers'
 * generation differs, and builds a camera's world-to-pixel mapping.
 */
#include "engine/render/renderer_2d.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"

namespace Engine {

int Renderer2D::SortingLayerValue() const {
    if (_layerGeneration != SortingLayers::Generation()) {
        _layerValue = SortingLayers::ValueOf(_layerName);
        _layerGeneration = SortingLayers::Generation();
    }
    return _layerValue;
}

CameraView CameraView::Of(const Camera& camera, int stage) {
    CameraView view;
    const Vector3 c = camera.GetTransform().Position();
    view.center = {c.x, c.y};
    view.pixelWidth = static_cast<float>(camera.PixelWidth());
    view.pixelHeight = static_cast<float>(camera.PixelHeight());
    // The view spans twice the half height, so 1080 pixels over a half height of 5 give 108 pixels
    // per unit; both half extents must be nonzero.
    view.unitsToPixelsY = view.pixelHeight / (2 * camera.HalfHeight());
    view.unitsToPixelsX = view.pixelWidth / (2 * camera.HalfWidth());
    view.stage = stage;
    return view;
}

}  // namespace Engine
