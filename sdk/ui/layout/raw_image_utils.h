#pragma once
// RawImageUtils: a dedicated camera draws into a texture that an image shows
// (a live picture of part of the scene inside the UI). The texture follows
// the image's size times _textureScaleFactor; tiny targets (3 pixels or less
// along a side) are not drawn.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace Quillfern::UI {

class RawImageUtils : public Engine::Behaviour {
public:
    Engine::UI::RawImage* _rawImage = nullptr;
    Engine::Camera* _targetCamera = nullptr;
    Engine::GameObject* _targetCameraRoot = nullptr;
    float _textureScaleFactor = 1;

    virtual ~RawImageUtils() = default;

    // StartRender, then StopRender: one still picture.
    virtual void RenderOneFrame();
    // Shows the image and the camera and draws one picture; false when the
    // target is too small.
    virtual void StartRender();
    virtual void StopRender();
    // Fits the camera's texture to the image, clears it transparent; false
    // when the scale factor is not positive or a side is 3 pixels or less.
    virtual bool Initialize();

    // StartRender now, StopRender after `seconds` of game time (or of real
    // time with `isRealtime`); a second call replaces the first wait.
    void RenderForSeconds(float seconds, bool isRealtime);

    [[nodiscard]] static std::shared_ptr<Engine::Texture> CreateTexture(std::int32_t width, std::int32_t height);
};

}  // namespace Quillfern::UI
