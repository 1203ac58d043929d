#pragma once
// The leaderboards screen's view: the countdown to the tournament's end,
// one page (a LeaderboardList) per leaderboard with its rows' shared settings
// (medal places, texts, fonts, avatars, popover sorting), the tabs between
// two pages, and the back, info and play buttons. The controllers drive it.
//
// Parts (by name): "BackButton", "InfoButton", "PlayButton" (optional),
// "CloseBackground" (optional, the modal's background), "Timer", "Title",
// "Tabs" with "Tab0" and "Tab1" (each with a "Label"), and "Pages".

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "sdk/core/event.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"
#include "sdk/ui/windows/abstract_window_view.h"

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class ILeaderboardsScreenHost;
class LeaderboardList;
class PlayerEntryFontsProvider;
class TournamentEvent;

class TournamentsLeaderboardsScreenView : public UI::AbstractWindowView {
public:
    TournamentsLeaderboardsScreenView() = default;
    // A template copy: the parts are found again by Init.
    TournamentsLeaderboardsScreenView(const TournamentsLeaderboardsScreenView& other) : AbstractWindowView(other) {}
    TournamentsLeaderboardsScreenView& operator=(const TournamentsLeaderboardsScreenView&) = delete;

    void Init() override;

    // Fills the screen from `tournament`; the open page is 0.
    void ConfigureView(const std::shared_ptr<TournamentEvent>& tournament, ILeaderboardsScreenHost& host);
    void SubscribeButtons(std::function<void()> onBack, std::function<void()> onInfo,
                          std::function<void(Engine::Rect)> onPlay);
    // Refreshes the open page from the current tournament, keeping its scroll.
    void UpdateLeaderboards();
    // Takes no more input, centres the player on the open page, then
    // `completion` once the list has come to rest (after one frame).
    void FinishTournament(std::function<void()> completion);
    // Opens page `index`; false when it is already open or out of range.
    bool TryOpenTab(int index);

    [[nodiscard]] int LastTab() const { return _lastTab; }
    [[nodiscard]] bool HasSegmentedControls() const { return _pages.size() > 1; }
    [[nodiscard]] LeaderboardList* OpenPage() const;
    [[nodiscard]] const std::shared_ptr<TournamentEvent>& CurrentTournament() const { return _tournament; }

    Core::Event<int> TabClicked;
    Core::Event<int> TabOpened;

protected:
    void OnUnsubscribe() override;
    void HideLogic(UI::Callback onComplete) override;
    void Update() override;

private:
    void ClearPages();
    [[nodiscard]] PlayerEntryConfig MakeEntryConfig(std::size_t board, LeaderboardList& page);
    void RefreshTimer();
    void OpenTab(int index, bool raiseOpened);

    Engine::UI::Button* _back = nullptr;
    Engine::UI::Button* _info = nullptr;
    Engine::UI::Button* _play = nullptr;
    Engine::UI::Button* _closeBackground = nullptr;
    Engine::UI::Button* _tabButtons[2] = {nullptr, nullptr};
    Engine::UI::Text* _tabLabels[2] = {nullptr, nullptr};
    Engine::UI::Text* _timer = nullptr;
    Engine::UI::Text* _title = nullptr;
    Engine::UI::RectTransform* _tabs = nullptr;
    Engine::UI::RectTransform* _pagesRoot = nullptr;
    std::vector<std::shared_ptr<LeaderboardList>> _pages;
    std::shared_ptr<PlayerEntryFontsProvider> _fonts;
    std::shared_ptr<TournamentEvent> _tournament;
    ILeaderboardsScreenHost* _host = nullptr;
    Engine::Vector2 _pagesTop{};
    float _tabsRoom = 0;
    int _lastTab = -1;
    float _timerLeft = 0;
    std::optional<Engine::RoutineHandle> _finish;
};

// The modal variant: the same parts with a background close button.
class TournamentsLeaderboardsModalScreenView final : public TournamentsLeaderboardsScreenView {};

}  // namespace Quillfern::Tournaments
