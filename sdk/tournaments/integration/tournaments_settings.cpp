/*
 * Reduces the remote switch and the stored default to a single yes or no.
 */
#include "sdk/tournaments/integration/tournaments_settings.h"

#include "sdk/native/config/i_config_controller.h"
#include "sdk/tournaments/integration/tournaments_constants.h"

namespace Quillfern::Tournaments {

bool TournamentsSettings::GetTournamentsEnabled(const Native::IConfigController& configController) const {
    // The remote value is read as an int, so the flag becomes 1 or 0 and passes the same
    // comparison as a remote number.
    const int fallback = IsTournamentsEnabled ? 1 : 0;
    return configController.GetConfigValue<int>(Constants::RemoteEnabledKey, fallback) == 1;
}

}  // namespace Quillfern::Tournaments
