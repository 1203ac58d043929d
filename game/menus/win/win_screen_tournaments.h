#pragma once
// The tournaments on a win screen: the feature's widget (shown while a
// tournament is active and visible), its colours by the player's rank
// changes, the see-all button and the pending tournament popup. The
// tournaments feature reaches the win screens through the small interface
// below, bound in the service container when it exists; without it the
// tournament parts stay hidden and nothing is asked.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/color.h"
#include "game/rules/model/card_enums.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/core/type_key.h"
#include "sdk/ui/elements/button_links.h"

namespace Engine::UI {
class Button;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::Menus {

enum class TournamentState { Pending = 0, Active = 1, Finished = 2 };

// The current tournament as the win screens see it.
struct TournamentStanding {
    TournamentState State = TournamentState::Pending;
    // The player's rank change on each leaderboard, in order (−1 without
    // player data); empty when the tournament has no leaderboards.
    std::vector<int> RankDeltas;
};

// The feature's win-screen widget.
class ITournamentsWidget {
public:
    virtual ~ITournamentsWidget() = default;
    // Its data, with the analytics position of the widget on the screen.
    virtual void Initialize(int analyticsPosition) = 0;
    virtual void Show() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
};

class ITournamentsWinScreenSource {
    QF_TYPE(ITournamentsWinScreenSource);
    virtual ~ITournamentsWinScreenSource() = default;
    [[nodiscard]] virtual bool IsInited() const = 0;
    [[nodiscard]] virtual bool HasActiveAndVisibleTournament() const = 0;
    // The widget of `mode`, placed under `slot`; null when none applies.
    virtual std::shared_ptr<ITournamentsWidget> GetWinScreenWidget(Core::GameMode mode, Engine::GameObject& slot) = 0;
    [[nodiscard]] virtual std::optional<TournamentStanding> CurrentTournament() const = 0;
    virtual Quillfern::Core::Event<>& TournamentUpdated() = 0;
    // Shows the waiting tournament popup when the scene allows it.
    virtual void ShowPendingPopUp() = 0;
    [[nodiscard]] virtual bool NeedShowPopup() const = 0;
};

// Colours two sets of graphics by the rank changes of the first two leaderboards.
class TournamentsWidgetColorSetter : public Engine::Behaviour {
public:
    std::vector<Engine::UI::Graphic*> _graphics1, _graphics2;
    Engine::Color AscendingColor{0, 0.62352943f, 0.15294118f, 1};
    Engine::Color DescendingColor{1, 0.27058825f, 0.22745098f, 1};

    void Set(const TournamentStanding& tournament) const;
    void SetColors1(int delta) const { Paint(_graphics1, delta); }
    void SetColors2(int delta) const { Paint(_graphics2, delta); }

private:
    void Paint(const std::vector<Engine::UI::Graphic*>& graphics, int delta) const;
};

// The tournament parts of one win screen.
class WinScreenTournaments {
public:
    static constexpr const char* RootName = "TournamentsRoot";
    static constexpr const char* SlotName = "TournamentsWidget";
    // The widget's own see-all button, which the window's see-all listens to as well.
    static constexpr const char* SeeAllName = "SeeAllButton";
    // The window's scrolled content, kept above the band while the band shows.
    static constexpr const char* ScrollName = "Scroll";
    static constexpr float BandHeight = 176;
    static constexpr int TournamentsScreen = 4;

    // Takes the feature (when bound) and finds the parts below `window`.
    void Init(const Engine::Component& window, std::shared_ptr<ITournamentsWinScreenSource> source);
    // The won game's mode, whose widget is asked for.
    void SetMode(Core::GameMode mode) { _mode = mode; }
    [[nodiscard]] bool Bound() const { return _source != nullptr; }
    [[nodiscard]] bool Inited() const { return _source && _source->IsInited(); }
    [[nodiscard]] bool HasActiveAndVisibleTournament() const {
        return Inited() && _source->HasActiveAndVisibleTournament();
    }

    void ShowTournamentsWidget(int position);
    void SubscribeTournamentsWidget();
    void UnsubscribeTournamentsWidget();
    void SetWidgetColors() const;
    // The widget's see-all button also runs `onClick` (the window chooses where the menu opens), from
    // now or from when the widget comes.
    void SubscribeSeeAll(std::function<void()> onClick);
    void UnsubscribeSeeAll();
    // Asks for the waiting tournament popup (nothing without the feature).
    void ShowPendingPopUp() const;
    // Shows the waiting tournament popup when one is waiting.
    void CheckTournamentFinished() const;
    // The objects shown only while a tournament is active and visible (none in the template: nothing);
    // the scrolled content ends above them while they show.
    void SetTournamentsRootActive(bool active) const;

    [[nodiscard]] bool WidgetShown() const { return _widgetShown; }
    [[nodiscard]] bool WidgetExists() const { return _tournamentWidgetExists; }

private:
    void InitTournamentsWidget(int position);
    void OnTournamentUpdated();
    void LinkSeeAll();

    std::shared_ptr<ITournamentsWinScreenSource> _source;
    Core::GameMode _mode = Core::GameMode::Random;
    Engine::GameObject* _root = nullptr;
    Engine::GameObject* _slot = nullptr;
    TournamentsWidgetColorSetter* _colorSetter = nullptr;
    Engine::UI::RectTransform* _scroll = nullptr;
    float _scrollBottom = 0;
    std::function<void()> _onSeeAll;
    bool _seeAllLinked = false;
    std::shared_ptr<ITournamentsWidget> _widget;
    bool _widgetShown = false;
    bool _tournamentWidgetExists = false;
    bool _widgetSubscribed = false;
    // The window is subscribed (the widget may come later, at its show).
    bool _windowSubscribed = false;
    Quillfern::UI::ButtonLinks _seeAllLinks;
    Quillfern::Core::Subscription _updated;
};

// Adds the tournament band (hidden) above the buttons of a win-screen template: the widget hangs from its
// top, under a line in the colour of the player's rank change.
void AddWinScreenTournamentParts(Engine::GameObject& layer, float width);

}  // namespace Harrowdeck::Menus
