#pragma once
// CanvasScalerUtil: gives the root canvas's scaler the reference resolution
// of the device kind (phone or tablet) and the current orientation.

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine::UI {
class CanvasScaler;
}

namespace Quillfern::UI {

class CanvasScalerUtil : public Engine::Behaviour {
public:
    Engine::Vector2 DefaultPhoneReferenceResolution{375, 667};
    Engine::Vector2 DefaultPhoneLandscapeReferenceResolution{667, 375};
    Engine::Vector2 DefaultTabletReferenceResolution{768, 1024};
    Engine::Vector2 DefaultTabletLandscapeReferenceResolution{1024, 768};

    // The resolution for a device kind and orientation.
    [[nodiscard]] Engine::Vector2 ReferenceResolution(bool tablet, bool landscape) const;
    void ApplyReferenceResolution() { ApplyDefaultReferenceResolution(); }
    void ApplyDefaultReferenceResolution();
    // Only finds the canvas scaler on its own object when it has none yet;
    // the reference resolution stays and the factor is not used.
    void ApplyDynamicReferenceResolution(float scaleFactor);

protected:
    void Awake() override;

private:
    Engine::UI::CanvasScaler* _canvasScaler = nullptr;
};

}  // namespace Quillfern::UI
