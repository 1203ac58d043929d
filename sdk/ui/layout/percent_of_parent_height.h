#pragma once
// PercentOfParentHeight places its element's pivot a percentage of the
// parent's height above the parent's bottom edge, plus the bottom safe-area
// strip once the borders have applied, with a second percentage in
// landscape when asked. It holds at most one subscription to the borders'
// Applied event and one to the windows manager's orientation changes, and
// drops both when destroyed.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "sdk/core/event.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/windows/find_windows_manager.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::UI {

class IWindowsManager;

class PercentOfParentHeight : public Engine::Behaviour {
public:
    SafeAreaBorders* _safeArea = nullptr;  // optional
    // Found among the parents on first need when not set.
    IWindowsManager* _windowsManager = nullptr;

    [[nodiscard]] float Percent() const { return _percent; }
    void SetPercent(float value);
    [[nodiscard]] float PercentOnLandscape() const { return _percentOnLandscape; }
    void SetPercentOnLandscape(float value);
    [[nodiscard]] bool ChangeOnLandscape() const { return _changeOnLandscape; }
    void SetChangeOnLandscape(bool value);
    void Calculate();

protected:
    void Start() override { Calculate(); }
    void OnDestroy() override;

private:
    void SubscribeToLandscape();
    void UnsubscribeFromLandscape();
    void UnsubscribeFromBorders();

    float _percent = 0;
    bool _changeOnLandscape = false;
    float _percentOnLandscape = 0;
    bool _isSubscribed = false;
    Core::Subscription _appliedToken;
    // The borders the subscription was made on, dropped only while they live.
    Engine::Handle<SafeAreaBorders> _subscribedBorders;
    OrientationSubscription _orientation;
};

// CenterRectTransform keeps its element vertically centred between a top and
// a bottom border, following the borders each frame.
class CenterRectTransform : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* _topBorder = nullptr;
    Engine::UI::RectTransform* _bottomBorder = nullptr;

protected:
    void Awake() override;
    void Update() override { UpdatePosition(); }

private:
    void UpdatePosition();

    Engine::UI::RectTransform* _rt = nullptr;
    Engine::UI::RectTransform* _parentRt = nullptr;
    float _previousTop = 0, _previousBottom = 0;
    bool _hasPrevious = false;
};

}  // namespace Quillfern::UI
