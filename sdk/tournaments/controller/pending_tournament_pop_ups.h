#pragma once
// PendingTournamentPopUps: the event controller's popup side. Until the
// host's windows side is attached it keeps the last popup asked for and
// whether a finish popup is waiting, showing nothing; once attached it
// passes every request on.

#include <optional>

#include "sdk/tournaments/event/tournaments_event_services.h"

namespace Quillfern::Tournaments {

class PendingTournamentPopUps final : public ITournamentsEventUi {
public:
    void RequestPopUp(PopUpType type) override {
        if (_target) return _target->RequestPopUp(type);
        _pending = type;
    }
    void ProceedEventFinish(bool force) override {
        if (_target) return _target->ProceedEventFinish(force);
        _pending = PopUpType::EventEnded;
    }
    // `target` outlives this object or is detached first.
    void Attach(ITournamentsEventUi* target) { _target = target; }

    [[nodiscard]] const std::optional<PopUpType>& Pending() const { return _pending; }

private:
    ITournamentsEventUi* _target = nullptr;
    std::optional<PopUpType> _pending;
};

}  // namespace Quillfern::Tournaments
