#pragma once
// PendingTournamentPopUps: the event controller's popup side while the
// module has no screens. It keeps the last popup asked for and whether a
// finish popup is waiting; nothing is shown, so TryShowPendingPopUp stays
// false and the finished tournament waits for its popup.
// JOIN: TournamentsUiController replaces this once the popups exist.

#include <optional>

#include "sdk/tournaments/event/tournaments_event_services.h"

namespace Quillfern::Tournaments {

class PendingTournamentPopUps final : public ITournamentsEventUi {
public:
    void RequestPopUp(PopUpType type) override { _pending = type; }
    void ProceedEventFinish(bool /*force*/) override { _pending = PopUpType::EventEnded; }

    [[nodiscard]] const std::optional<PopUpType>& Pending() const { return _pending; }

private:
    std::optional<PopUpType> _pending;
};

}  // namespace Quillfern::Tournaments
