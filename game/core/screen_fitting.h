#pragma once
// The game's screen-fitting and frame-rate behaviours. They reach the camera,
// the input event system and the text field through the small interfaces
// below, which those components of the same object implement.

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Quillfern::Utils {

class IOrthographicCamera {
public:
    virtual ~IOrthographicCamera() = default;
    [[nodiscard]] virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
};

class IDragThresholdTarget {
public:
    virtual ~IDragThresholdTarget() = default;
    virtual void SetPixelDragThreshold(int pixels) = 0;
};

class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetTextEnabled(bool enabled) = 0;
};

// Adapts the camera on its object to the screen's aspect once, at start:
// size / ((long side / short side) / (reference width / height)).
class CameraOrthoSizeFitter final : public Engine::Behaviour {
public:
    Engine::Vector2 ReferenceResolution{1334, 750};
    [[nodiscard]] static float FittedSize(float size, int screenWidth, int screenHeight, Engine::Vector2 reference);

protected:
    // Throws std::logic_error without a camera on the object.
    void Start() override;
};

// Scales the drag threshold with the screen's density.
class DragCorrector final : public Engine::Behaviour {
public:
    int BaseTH = 3;
    int BasePPI = 100;
    IDragThresholdTarget* EventSystem = nullptr;  // else the one on the object
    int DragTH = 0;

    // dpi * BaseTH / BasePPI rounded half to even; applied to the event
    // system. Throws std::logic_error when there is none.
    void Recalculate();
    [[nodiscard]] static int Threshold(float dpi, int baseTH, int basePPI);

protected:
    void Start() override { Recalculate(); }
};

// Shows the average frame rate of every ten frames while enabled. Created
// disabled, with its text switched off.
class GuiFpsView final : public Engine::Behaviour {
public:
    int Count = 0;
    float Sum = 0;
    // Adds one frame; on the tenth the text shows 10 / sum with two decimals.
    void AddFrame(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    ITextTarget* _text = nullptr;
};

}  // namespace Quillfern::Utils
