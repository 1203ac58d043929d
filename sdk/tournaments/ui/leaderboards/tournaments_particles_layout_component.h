#pragma once
// TournamentsParticlesLayoutComponent: places and scales the holder of the
// leaderboards screen's particle effect by device class: one position and
// scale for phones, one for tablets in portrait and one for tablets in
// landscape. It applies them when it first becomes active and again on each
// orientation change of its windows manager, which the screen hands it
// (SetWindowsManager) before it shows; without one it applies once.

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "sdk/ui/windows/find_windows_manager.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Tournaments {

class TournamentsParticlesLayoutComponent final : public Engine::Behaviour {
public:
    TournamentsParticlesLayoutComponent() = default;
    // A template copy keeps the settings only.
    TournamentsParticlesLayoutComponent(const TournamentsParticlesLayoutComponent& other)
        : Behaviour(other),
          _phoneScale(other._phoneScale),
          _phonePosition(other._phonePosition),
          _tabletScale(other._tabletScale),
          _tabletPosition(other._tabletPosition),
          _tabletLandscapeScale(other._tabletLandscapeScale),
          _tabletLandscapePosition(other._tabletLandscapePosition) {}
    TournamentsParticlesLayoutComponent& operator=(const TournamentsParticlesLayoutComponent&) = delete;

    // Positions use x and y of the three stored.
    Engine::Vector3 _phoneScale{1, 1, 1};
    Engine::Vector3 _phonePosition{0, -21, 0};
    Engine::Vector3 _tabletScale{1.4f, 1.5f, 1};
    Engine::Vector3 _tabletPosition{0, -32, 0};
    Engine::Vector3 _tabletLandscapeScale{1.25f, 1.3f, 1};
    Engine::Vector3 _tabletLandscapePosition{0, -32, 0};

    // The windows manager whose orientation changes it follows. Given after
    // the first activation, it is followed from then on.
    void SetWindowsManager(UI::IWindowsManager* manager);
    // The position and scale for the current device class and orientation.
    void ApplyScale();
    [[nodiscard]] bool FollowsOrientation() const { return _orientation.IsSubscribed(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Follow();

    UI::IWindowsManager* _manager = nullptr;
    Engine::UI::RectTransform* _rect = nullptr;
    UI::OrientationSubscription _orientation;
    bool _started = false;
};

}  // namespace Quillfern::Tournaments
