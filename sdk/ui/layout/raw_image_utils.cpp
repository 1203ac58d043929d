/*
 * Draws a camera's view into a texture sized to a UI image and shows or hides the image and the
 * camera's root together. Every render goes through StartRender, which lets Initialize check the
 * setup and fit the texture before anything becomes visible. The timed form adds a routine that
 * ends in StopRender.
 */
#include "sdk/ui/layout/raw_image_utils.h"

#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::UI {
namespace {

// The object is held weakly, so the wait does not keep it alive, and `self` is touched only if the
// object still exists when the wait ends.
Engine::Routine StopAfter(float seconds, bool isRealtime, std::weak_ptr<Engine::Object> host, RawImageUtils* self) {
    if (isRealtime) {
        co_await Engine::Wait::RealSeconds(seconds);
    } else {
        co_await Engine::Wait::Seconds(seconds);
    }
    if (!host.expired()) self->StopRender();
}

}  // namespace

std::shared_ptr<Engine::Texture> RawImageUtils::CreateTexture(std::int32_t width, std::int32_t height) {
    return Engine::Texture::Create(width, height, "RawImageUtils");
}

bool RawImageUtils::Initialize() {
    if (!_rawImage || !_targetCamera || _textureScaleFactor <= 0) return false;
    const auto* rect = _rawImage->GetGameObject().GetComponent<Engine::UI::RectTransform>().get();
    if (!rect) return false;
    const auto size = rect->GetRect();
    // The cast drops the fraction before the size check: a side of 3.9 becomes 3 and is refused,
    // while 8 * 0.5 = 4 passes.
    const auto width = static_cast<std::int32_t>(size.width * _textureScaleFactor);
    const auto height = static_cast<std::int32_t>(size.height * _textureScaleFactor);
    if (width <= 3 || height <= 3) return false;
    const auto& current = _targetCamera->TargetTexture();
    // A texture that already has the right size is kept, so repeated renders allocate nothing new.
    if (!current || current->Width() != width || current->Height() != height) {
        _targetCamera->SetTargetTexture(CreateTexture(width, height));
    }
    _rawImage->texture = _targetCamera->TargetTexture();
    auto background = _targetCamera->BackgroundColor();
    // Only alpha changes, so the parts of the picture where nothing is drawn let the UI behind
    // show through.
    background.a = 0;
    _targetCamera->SetBackgroundColor(background);
    return true;
}

void RawImageUtils::StartRender() {
    if (!Initialize()) return;
    _rawImage->GetGameObject().SetActive(true);
    if (_targetCameraRoot) _targetCameraRoot->SetActive(true);
    _targetCamera->Render();
    _rawImage->SetVerticesDirty();
}

void RawImageUtils::StopRender() {
    if (_rawImage) _rawImage->GetGameObject().SetActive(false);
    if (_targetCameraRoot) _targetCameraRoot->SetActive(false);
}

void RawImageUtils::RenderOneFrame() {
    StartRender();
    StopRender();
}

void RawImageUtils::RenderForSeconds(float seconds, bool isRealtime) {
    StartRender();
    // Stops every routine of this component, not just an earlier wait; otherwise the first wait
    // would hide the picture before the second one ends.
    StopAllRoutines();
    StartRoutine(StopAfter(seconds, isRealtime, GetGameObject().weak_from_this(), this));
}

}  // namespace Quillfern::UI
