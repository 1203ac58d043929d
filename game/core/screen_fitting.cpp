/*
 * Fits the camera and the drag threshold to the device's screen, and measures the frame rate. The
 * first two do their work in Start from the screen's current values and throw when their target is
 * missing. The frame-rate view switches itself off in Awake, gathers frame times once enabled, and
 * does without a text field if there is none.
 */
#include "game/core/screen_fitting.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"

namespace Quillfern::Utils {

float CameraOrthoSizeFitter::FittedSize(float size, int screenWidth, int screenHeight, Engine::Vector2 reference) {
    float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // Portrait is turned into long side over short side: 1080 x 2400 gives 0.45, then 2.22. The
    // reference is not turned, so it has to be given with its long side as x.
    if (aspect < 1) aspect = 1 / aspect;
    const float ratio = aspect / (reference.x / reference.y);
    return size / ratio;
}

void CameraOrthoSizeFitter::Start() {
    auto camera = GetGameObject().GetComponent<IOrthographicCamera>();
    if (!camera) throw std::logic_error("CameraOrthoSizeFitter needs a camera on its object");
    // The result replaces the size it was computed from, so a second run would apply the ratio
    // twice.
    camera->SetOrthographicSize(
        FittedSize(camera->OrthographicSize(), Engine::Screen::Width(), Engine::Screen::Height(), ReferenceResolution));
}

int DragCorrector::Threshold(float dpi, int baseTH, int basePPI) {
    const float v = dpi * static_cast<float>(baseTH) / static_cast<float>(basePPI);
    // nearbyint follows the current rounding mode, by default half to even: 13.5 becomes 14, 10.5
    // becomes 10.
    return static_cast<int>(std::nearbyint(v));
}

void DragCorrector::Recalculate() {
    DragTH = Threshold(Engine::Screen::Dpi(), BaseTH, BasePPI);
    IDragThresholdTarget* target = EventSystem;
    // Holds the component that was looked up, so that target stays valid until the call at the
    // end.
    std::shared_ptr<IDragThresholdTarget> found;
    if (target == nullptr) {
        found = GetGameObject().GetComponent<IDragThresholdTarget>();
        target = found.get();
    }
    if (target == nullptr) throw std::logic_error("DragCorrector needs an event system");
    target->SetPixelDragThreshold(DragTH);
}

void GuiFpsView::Awake() {
    auto text = GetGameObject().GetComponent<ITextTarget>();
    _text = text.get();
    if (_text != nullptr) _text->SetTextEnabled(false);
    SetEnabled(false);
}

void GuiFpsView::AddFrame(float deltaTime) {
    ++Count;
    Sum += deltaTime;
    if (Count < 10) return;
    char text[32];
    // Frames over total time, not a mean of single rates: ten frames of 0.02 s give 10 / 0.2 =
    // 50.00.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(10.0f / Sum));
    if (_text != nullptr) _text->SetText(text);
    Count = 0;
    Sum = 0;
}

void GuiFpsView::Update() {
    AddFrame(Engine::Time::DeltaTime());
}

}  // namespace Quillfern::Utils
