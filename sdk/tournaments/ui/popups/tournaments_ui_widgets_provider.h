#pragma once
// TournamentsUiWidgetsProvider: the tournament card of the host's win
// screen: the promo card (the bundle's art, the promo texts, a countdown to
// the end and a button that opens the tournament) or the progress card
// (the settings' widget template over TournamentsWidgetControllerData), as
// the host's widget set-up picks for the game mode. Shows and clicks are
// reported while the tournament has boards or calibration games.

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::Tournaments {

class ITournamentsUiModule;
class TournamentEvent;
class TournamentsInitializationData;
class TournamentsLocalizationController;
class TournamentsSettings;

// The progress card's data: its id, analytics and the click.
struct TournamentsWidgetControllerData : Ui::Widgets::QuillAbstractWidgetControllerData {
    std::function<void(const Ui::Widgets::QuillAbstractWidgetControllerData&)> OnClick;
};

class TournamentsUiWidgetsProvider {
public:
    static constexpr float PromoContentHeight = 66;

    // `localization` may be null (empty texts); `openTournament` is the UI
    // controller's widget click.
    TournamentsUiWidgetsProvider(ITournamentsUiModule& module, std::shared_ptr<TournamentsInitializationData> data,
                                 std::shared_ptr<const TournamentsSettings> settings,
                                 TournamentsLocalizationController* localization, std::function<void()> openTournament);

    // None when the set-up picks no card, or the card's templates or art are
    // missing.
    [[nodiscard]] std::optional<Ui::Widgets::QuillWidgetDataPair> GetWidget(int gameMode,
                                                                            bool tournamentHasScore) const;
    [[nodiscard]] std::optional<Ui::Widgets::QuillWidgetDataPair> GetPromoWidgetDataPair(int gameMode) const;
    [[nodiscard]] std::optional<Ui::Widgets::QuillWidgetDataPair> GetProgressWidgetDataPair(int gameMode) const;

    // (-1, -1) while calibrating, else the places on the two boards.
    [[nodiscard]] static std::pair<int, int> GetPlaces(const TournamentEvent& tournament);
    [[nodiscard]] static TournamentsAnalytics::TournamentStateAnalytics GetTournamentAnalyticsState(
        const TournamentEvent& tournament);

private:
    void Report(const Ui::Widgets::QuillAbstractWidgetControllerData& data,
                TournamentsAnalytics::TournamentWidgetType type, bool click) const;

    ITournamentsUiModule& _module;
    std::shared_ptr<TournamentsInitializationData> _data;
    std::shared_ptr<const TournamentsSettings> _settings;
    TournamentsLocalizationController* _localization;
    std::function<void()> _openTournament;
    // The cards' actions may outlive the provider; they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillfern::Tournaments
