#pragma once
// ResolutionDependedObjects: gives a group of elements the vertical scale
// that undoes the canvas's expand-mode scale (1 / that scale, at least 0.64
// on tablets), so they keep their size in screen pixels. Scaled when the
// component starts and by InitManually. ResolutionObserver scales its group
// again whenever the screen's width or height changes. Tablets are told by
// the app's device type handed down with the menu windows' services.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
}
namespace Quillfern::Core {
class IDeviceTypeProvider;
}

namespace Harrowdeck::Menus {

class ResolutionDependedObjects : public Engine::Behaviour {
public:
    static constexpr float TabletMinScale = 0.64f;

    // Empty entries are skipped.
    std::vector<Engine::UI::RectTransform*> _verticalScale;

    void InitManually() { Scale(); }
    // The vertical scale the elements get; 1 without a canvas scaler above.
    [[nodiscard]] float VerticalScale() const;

protected:
    // A copy of a template takes its own copy's elements.
    void Awake() override;
    void Start() override;

private:
    void Scale();

    std::shared_ptr<const Quillfern::Core::IDeviceTypeProvider> _deviceTypeProvider;
};

class ResolutionObserver : public Engine::Behaviour {
public:
    ResolutionDependedObjects* _resolutionDependedObjects = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int _width = 0, _height = 0;
};

}  // namespace Harrowdeck::Menus
