#pragma once
// TournamentsUiWidgetsProvider: the tournament card of the host's win
// screen: the promo card (the bundle's art, the promo texts, a countdown to
// the end and a button that opens the tournament) or the progress card
// (the settings' widget template over TournamentsWidgetControllerData), as
// the host's widget set-up picks for the game mode. Shows and clicks are
// reported while the tournament has boards or calibration games. The
// progress card reaches the module through the ITournamentsWidgetHost its
// data carries.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/core/subscription.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/backend/headers_info.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::Tournaments {

class ITournamentsUiModule;
class TournamentEvent;
class TournamentsInitializationData;
class TournamentsLocalizationController;
class TournamentsSettings;

// What the progress card needs of the module while its win screen lives.
// Once the provider is gone IsEnabled is false and every action does
// nothing.
class ITournamentsWidgetHost {
public:
    virtual ~ITournamentsWidgetHost() = default;

    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual std::shared_ptr<TournamentEvent> CurrentTournament() const = 0;
    // A current tournament that is not silent and is active.
    [[nodiscard]] virtual bool HasActiveAndVisibleTournament() const = 0;
    // Follows the current tournament's updates; an empty subscription
    // without one.
    [[nodiscard]] virtual Core::Subscription SubscribeTournamentUpdated(std::function<void()> handler) = 0;
    // The see-all button: the click sound, then the tournament's screens.
    virtual void SoundClick() = 0;
    virtual void OpenTournament() = 0;
    // The text of `key`, shaped for display; empty for an empty or unknown key.
    [[nodiscard]] virtual std::string Text(const std::string& key) const = 0;
    [[nodiscard]] virtual bool IsArabic() const = 0;
    [[nodiscard]] virtual const TournamentsSettings* Settings() const = 0;
    virtual void TrySendRequestToServer(RequestReason reason) = 0;
    // Keeps the screen in its current orientation (true) or lets it rotate
    // again (false), when the host rotates at all.
    virtual void LockOrientation(bool locked) = 0;
};

// The progress card's data: its id, analytics, the click and the host.
struct TournamentsWidgetControllerData : Ui::Widgets::QuillAbstractWidgetControllerData {
    std::function<void(const Ui::Widgets::QuillAbstractWidgetControllerData&)> OnClick;
    std::shared_ptr<ITournamentsWidgetHost> Host;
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
