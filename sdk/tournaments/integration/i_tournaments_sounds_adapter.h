#pragma once
// ITournamentsSoundsAdapter: sounds of the module's screens, played by the
// host.

#include "sdk/tournaments/integration/tournaments_enums.h"

namespace Quillfern::Tournaments {

class ITournamentsSoundsAdapter {
public:
    virtual ~ITournamentsSoundsAdapter() = default;
    // click asks for the button click sound.
    virtual void SoundRequested(TournamnetsSoundPlacement placement) = 0;
};

}  // namespace Quillfern::Tournaments
