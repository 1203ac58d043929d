#pragma once
// TournamentsWinScreenSource: the tournaments as the game's win screens see
// them (Menus::ITournamentsWinScreenSource), over the wrapper. The widget of
// a won game's mode is the module's win-screen card, copied under the win
// screen's slot and driven through TournamentsWinScreenWidget. Before the
// wrapper's Init, and once it is gone, it answers "no tournament".

#include <memory>
#include <optional>

#include "game/menus/win/win_screen_tournaments.h"
#include "sdk/core/event.h"

namespace Quillfern::Tournaments {
class TournamentEvent;
class TournamentsWidgetController;
}  // namespace Quillfern::Tournaments
namespace Quillfern::Ui::Widgets {
struct QuillAbstractWidgetControllerData;
}

namespace Harrowdeck::Adapters::Tournaments {

class TournamentsWrapper;

// One copied widget. The copy belongs to the win screen's slot; the widget
// does nothing once the copy went with its window.
class TournamentsWinScreenWidget final : public Menus::ITournamentsWidget {
public:
    TournamentsWinScreenWidget(std::weak_ptr<Quillfern::Tournaments::TournamentsWidgetController> controller,
                               std::shared_ptr<Quillfern::Ui::Widgets::QuillAbstractWidgetControllerData> data)
        : _controller(std::move(controller)), _data(std::move(data)) {}

    void Initialize(int analyticsPosition) override;
    void Show() override;
    void Subscribe() override;
    void Unsubscribe() override;

    [[nodiscard]] std::shared_ptr<Quillfern::Tournaments::TournamentsWidgetController> Controller() const {
        return _controller.lock();
    }

private:
    std::weak_ptr<Quillfern::Tournaments::TournamentsWidgetController> _controller;
    std::shared_ptr<Quillfern::Ui::Widgets::QuillAbstractWidgetControllerData> _data;
};

class TournamentsWinScreenSource final : public Menus::ITournamentsWinScreenSource {
public:
    explicit TournamentsWinScreenSource(std::weak_ptr<TournamentsWrapper> wrapper) : _wrapper(std::move(wrapper)) {}

    [[nodiscard]] bool IsInited() const override;
    [[nodiscard]] bool HasActiveAndVisibleTournament() const override;
    std::shared_ptr<Menus::ITournamentsWidget> GetWinScreenWidget(Core::GameMode mode,
                                                                  Engine::GameObject& slot) override;
    [[nodiscard]] std::optional<Menus::TournamentStanding> CurrentTournament() const override;
    Quillfern::Core::Event<>& TournamentUpdated() override;
    void ShowPendingPopUp() override;
    [[nodiscard]] bool NeedShowPopup() const override;

    // The standing the win screens colour by: state and each leaderboard's rank change.
    [[nodiscard]] static Menus::TournamentStanding StandingOf(const Quillfern::Tournaments::TournamentEvent& event);

private:
    [[nodiscard]] std::shared_ptr<TournamentsWrapper> Inited() const;

    std::weak_ptr<TournamentsWrapper> _wrapper;
    // Heard while the module is not there: it never fires.
    Quillfern::Core::Event<> _quiet;
};

}  // namespace Harrowdeck::Adapters::Tournaments
