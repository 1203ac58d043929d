#pragma once
// Hides decoration (particle effects and the like) on tablets in landscape
// and shows it everywhere else, at initialisation and on every orientation
// change. The objects are named in the template and found below the
// setter's own object (a window copy keeps no pointers into its template).

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments {

class TournamentsCalibrationScreenParticleStateSetter final : public Engine::Behaviour {
public:
    TournamentsCalibrationScreenParticleStateSetter() = default;
    TournamentsCalibrationScreenParticleStateSetter(const TournamentsCalibrationScreenParticleStateSetter& other)
        : Engine::Behaviour(other), _objectsToDisableInTabletLandscape(other._objectsToDisableInTabletLandscape) {}
    TournamentsCalibrationScreenParticleStateSetter& operator=(const TournamentsCalibrationScreenParticleStateSetter&) =
        delete;

    // Names of the objects to hide.
    std::vector<std::string> _objectsToDisableInTabletLandscape;

    void Initialize() { Apply(); }
    void OnOrientationChanged() { Apply(); }

private:
    void Apply();
};

}  // namespace Quillfern::Tournaments
