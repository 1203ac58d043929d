#pragma once
// HarrowdeckSafeAreaContent: keeps a screen's content inside the device's
// safe area. It takes its size from its parent rectangle, oriented to the
// screen; on phones it re-reads that size whenever the safe area changes, and
// it re-applies one frame after a change or a rotation.

#include <memory>

#include "engine/core/vector.h"
#include "sdk/ui/layout/safe_area_base.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Core {
class IDeviceTypeProvider;
}

namespace Harrowdeck::Utils::UI {

class HarrowdeckSafeAreaContent : public Quillfern::UI::SafeAreaBase {
public:
    // Authored.
    bool _manualApply = false;
    bool _ignoreTop = false;
    bool _ignoreBottom = false;
    Engine::UI::RectTransform* _parentRectTransform = nullptr;

    // Places the content against the parent's bottom edge, inset by the
    // bottom safe area, as high as the safe area (ignore-top and
    // ignore-bottom extend it to the parent's edges). Does nothing while the
    // parent's size is not known yet (square on the first two tries).
    void Apply() override;
    // The window's rotation: the size is swapped, the rectangle stretched over
    // its parent at once, and applied one frame later.
    void OnRotate(Quillfern::UI::QuillScreenOrientation orientation) override;
    // Phones re-read the parent's size at every apply, tablets keep it.
    // Without a device type given, the size is kept.
    void CheckForceReInitNeeded();
    // Whether the device is a tablet; set by the maker before the first frame.
    void SetDeviceType(std::shared_ptr<Quillfern::Core::IDeviceTypeProvider> deviceType) {
        _deviceTypeProvider = std::move(deviceType);
    }

    [[nodiscard]] float BottomSafeAreaSize() const { return _bottomSafeAreaSize; }
    void SetBottomSafeAreaSize(float size) { _bottomSafeAreaSize = size; }
    [[nodiscard]] float TopSafeAreaSize() const { return _topSafeAreaSize; }
    void SetTopSafeAreaSize(float size) { _topSafeAreaSize = size; }
    [[nodiscard]] bool ForceReInit() const { return _forceReInit; }
    [[nodiscard]] Engine::Rect InitialRect() const { return _initialRect; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Initialize();
    void ApplyNextFrame(bool checkForceReInit);
    [[nodiscard]] Engine::UI::RectTransform* OwnRect() const;

    bool _isInitialized = false;
    Engine::Rect _initialRect{};
    Quillfern::UI::QuillScreenOrientation _currentOrientation = Quillfern::UI::QuillScreenOrientation::Nothing;
    Engine::Rect _lastArea{};
    int _width = 0;
    int _ratioCheckCount = 0;
    bool _forceReInit = false;
    float _bottomSafeAreaSize = 0;
    float _topSafeAreaSize = 0;
    std::shared_ptr<Quillfern::Core::IDeviceTypeProvider> _deviceTypeProvider;
};

}  // namespace Harrowdeck::Utils::UI
