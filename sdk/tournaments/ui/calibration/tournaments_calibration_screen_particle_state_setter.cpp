/*
 * Switches the named objects off when the device is both a tablet and in landscape, and on again
 * otherwise; names that aren't found are skipped.
 */
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_particle_state_setter.h"

#include "engine/core/game_object.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

void TournamentsCalibrationScreenParticleStateSetter::Apply() {
    const bool hide = Core::ScreenUtils::IsTablet() && Core::ScreenUtils::IsLandscape();
    for (const auto& name : _objectsToDisableInTabletLandscape) {
        if (auto* object = UI::FindObject(*this, name)) object->SetActive(!hide);
    }
}

}  // namespace Quillfern::Tournaments
