#pragma once
// The popup for a player who won nothing in a finished tournament: one
// button, "tr_event_next_time" analytics. Its description is the
// template's own text.

#include "sdk/tournaments/ui/finished/finish_pop_up_base.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_settings.h"

namespace Quillfern::Tournaments {

class TournamentsNextTimePopUpVc final : public FinishPopUpBase<TournamentUISettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "tournaments_tournament_next_time_pop_up"; }
    [[nodiscard]] TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
        return TournamentsAnalytics::PopupType::tr_event_next_time;
    }
};

}  // namespace Quillfern::Tournaments
