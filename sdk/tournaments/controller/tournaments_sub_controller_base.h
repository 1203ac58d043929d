#pragma once
// TournamentsSubControllerBase: the common base of the sub-controllers that
// need the root and the host data. The root owns every sub-controller and
// outlives it, so the root is held by reference.

#include <memory>
#include <utility>

#include "sdk/tournaments/integration/tournaments_initialization_data.h"

namespace Quillfern::Tournaments {

class TournamentsController;

class TournamentsSubControllerBase {
public:
    TournamentsSubControllerBase(TournamentsController& controller, std::shared_ptr<TournamentsInitializationData> data)
        : Controller(controller), Data(std::move(data)) {}

    TournamentsController& Controller;
    std::shared_ptr<TournamentsInitializationData> Data;
};

}  // namespace Quillfern::Tournaments
