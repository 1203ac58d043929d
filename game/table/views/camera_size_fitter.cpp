#include "game/table/views/camera_size_fitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace Harrowdeck::GameView {
namespace {

float LongOverShort(float a, float b) {
    return std::max(a, b) / std::min(a, b);
}

// The screen's height over its width: the long side over the short one on an upright screen,
// under 1 on a screen wider than high. The layouts are upright ones, so a sideways screen (a
// tablet turned, a desktop window) counts as squarer than any upright one and takes the
// minimum: its width grows instead, and the cards keep the size its height gives them however
// wide it is.
float HeightOverWidth(int width, int height) {
    return width > 0 ? static_cast<float>(height) / static_cast<float>(width) : 1.0f;
}

}  // namespace

float CameraSizeFitter::BaseSize(int width, int height) const {
    const float r = LongOverShort(_s.referenceWidth, _s.referenceHeight);
    const float a = std::max(HeightOverWidth(width, height), _s.minAspectRatio);
    return _cameraSize * a / r;
}

float CameraSizeFitter::GetPhoneCameraSize(int width, int height, float margin) const {
    const float w = static_cast<float>(width);
    return BaseSize(width, height) * w / (w - (margin / _s.referenceWidth) * w * 2);
}

float CameraSizeFitter::GetTabletCameraSize(int width, int height, float refCoeff) const {
    const float r = LongOverShort(_s.referenceWidth, _s.referenceHeight);
    const float m = LongOverShort(_s.maxWidth, _s.maxHeight);
    float size = BaseSize(width, height) + refCoeff;
    if (m != r) {
        const float a = HeightOverWidth(width, height);
        const float t = std::clamp((a - r) / (m - r), 0.0f, 1.0f);
        size += (_s.maxCameraSizeCoeff - refCoeff) * t;
    }
    return size;
}

float CameraSizeFitterComposite::GetCameraSize(int width, int height, bool tablet) const {
    return tablet ? _tablet.GetCameraSize(width, height) : _phone.GetPhoneCameraSize(width, height);
}

void CameraSizeFitterComposite::FitCamera(Engine::Camera& camera, int width, int height, bool tablet) const {
    if (std::fabs(_cameraSize) < 1) return;
    camera.SetOrthographicSize(GetCameraSize(width, height, tablet));
    const Engine::Vector3 p = camera.GetTransform().Position();
    camera.GetTransform().SetPosition({_x, p.y, p.z});
}

}  // namespace Harrowdeck::GameView
