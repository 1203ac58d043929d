#pragma once
// ICalibrationScreenHost: what the calibration screen and the
// calibration-finished popup need of the module and the host around them:
// the current tournament and its update event, the tutorial popup, the
// tournaments-screen flag, the host's play and sound hooks and the module's
// settings. The screens object binds an implementation before opening.

#include <memory>

#include "engine/core/vector.h"
#include "sdk/core/event.h"

namespace Quillfern::Tournaments {

class TournamentEvent;
class TournamentsSettings;

class ICalibrationScreenHost {
public:
    virtual ~ICalibrationScreenHost() = default;

    [[nodiscard]] virtual Core::Event<>& TournamentUpdated() = 0;
    [[nodiscard]] virtual std::shared_ptr<TournamentEvent> CurrentTournament() const = 0;
    [[nodiscard]] virtual bool IsTutorialPopUpShown() const = 0;
    virtual void ShowTutorialPopUp() = 0;
    // The tournaments screen is no longer on top.
    virtual void CloseTournamentsScreen() = 0;
    // The play button's rectangle in screen points.
    virtual void PlayLevelRequested(Engine::Rect buttonRect) = 0;
    virtual void SoundClick() = 0;
    [[nodiscard]] virtual const TournamentsSettings& Settings() const = 0;
};

}  // namespace Quillfern::Tournaments
