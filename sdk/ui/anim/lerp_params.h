#pragma once
// LerpParams: a value that follows the camera size linearly through two
// reference points (camera size A gives value A, B gives value B), not
// clamped, so sizes outside the references extrapolate. Particle effects
// scale their lifetimes with it.

namespace Quillfern::UI {

struct LerpParams {
    float ReferenceCameraSizeA = 0;
    float ReferenceValueA = 0;
    float ReferenceCameraSizeB = 0;
    float ReferenceValueB = 0;

    // Equal reference sizes define no line: the value is ValueA.
    [[nodiscard]] float Evaluate(float cameraSize) const {
        const float span = ReferenceCameraSizeB - ReferenceCameraSizeA;
        if (span == 0) return ReferenceValueA;
        return ReferenceValueA + (cameraSize - ReferenceCameraSizeA) / span * (ReferenceValueB - ReferenceValueA);
    }
};

}  // namespace Quillfern::UI
