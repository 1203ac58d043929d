#pragma once
// The host adapters the tournaments module asks of the game: the app-state
// sender (finished games' scores, play requests), the UI adapter (pending
// popups), the sounds adapter and the awards bridge to the game's awards
// manager.

#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/tournaments/awards/tournaments_awards_controller.h"
#include "sdk/tournaments/integration/i_tournaments_app_state_sender.h"
#include "sdk/tournaments/integration/i_tournaments_awards.h"
#include "sdk/tournaments/integration/i_tournaments_sounds_adapter.h"
#include "sdk/tournaments/integration/i_tournaments_ui_adapter.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
namespace Quillfern::Tournaments {
class TournamentsController;
}
namespace Quillfern::UI {
class IWindowController;
}
namespace Harrowdeck::Core::Data {
class AudioManager;
}
namespace Harrowdeck::Adapters::Awards {
class HarrowdeckAwardsManager;
}

namespace Harrowdeck::Adapters::Tournaments {

namespace QT = Quillfern::Tournaments;

class TournamentsAppStateSender final : public QT::ITournamentsAppStateSender {
public:
    // `playRequested` opens a game for the module's play buttons.
    explicit TournamentsAppStateSender(std::function<void()> playRequested = {})
        : _playRequested(std::move(playRequested)) {}

    // Nothing assigns a score group.
    [[nodiscard]] int ScoreGroup() const override { return 0; }
    Quillfern::Core::Event<int>& OnLevelCompleted() override { return _levelCompleted; }
    // The game never raises it.
    Quillfern::Core::Event<>& OnAuthenticated() { return _authenticated; }
    // The button's rectangle is not used.
    void PlayLevelRequested(const QT::TournamentsPlayButtonRect& /*playButton*/) override {
        if (_playRequested) _playRequested();
    }
    void LevelCompleted(int score) { _levelCompleted.Raise(score); }

private:
    std::function<void()> _playRequested;
    Quillfern::Core::Event<int> _levelCompleted;
    Quillfern::Core::Event<> _authenticated;
};

class TournamentsUiAdapter final : public QT::ITournamentsUiAdapter {
public:
    // The sorting layer the tournament windows and their particles draw on.
    static constexpr const char* TournamentsSortingLayer = "UI";

    using WindowsSource = std::function<Quillfern::UI::IWindowsManager*()>;
    using WindowsReady = std::function<void(Quillfern::UI::IWindowsManager*)>;

    // `canShowPopUp` tells whether the current scene and top window allow a
    // tournaments popup now; without it no popup shows. `currentWindows`,
    // when given, names the windows the module's windows open in now (the
    // scene's, or a win screen's over them): the adapter moves to them as the
    // module asks. `windowsReady` readies each manager the adapter moves to.
    TournamentsUiAdapter(QT::TournamentsController& controller, std::function<bool()> canShowPopUp,
                         WindowsSource currentWindows = {}, WindowsReady windowsReady = {})
        : _controller(controller),
          _canShowPopUp(std::move(canShowPopUp)),
          _currentWindows(std::move(currentWindows)),
          _windowsReady(std::move(windowsReady)) {}

    // The windows given last, or, with a source of current windows, the
    // ones it names now.
    Quillfern::UI::IWindowsManager* GetWindowsManager() override;
    // With a current tournament, shows the module's pending popup when the
    // screen allows it; otherwise keeps the request for a later one.
    void RequestShowPopUp() override;
    void CancelRequestShowPopup() override { _needShowPopup = false; }
    void OnLeaderboardsOpened() override {}
    void OnLeaderboardsClosed() override {}

    // Follows the manager's opened windows (and stops following the last
    // one's): a tournament window (its view's name has "tournament") draws,
    // from the next frame on, sorting on its own on TournamentsSortingLayer
    // with its particles (and so takes the taps over the window below),
    // its confetti at three times unit size; the loading screen's canvas
    // sorts on its own. The manager is readied first.
    void SetWindowsManager(Quillfern::UI::IWindowsManager* manager);
    [[nodiscard]] bool NeedShowPopup() const { return _needShowPopup; }

    // The layering of one window that became the top (at once).
    static void LayerTournamentWindow(const Engine::GameObject& view);

private:
    void OnOpenWindow(Quillfern::UI::IWindowController* window);

    QT::TournamentsController& _controller;
    std::function<bool()> _canShowPopUp;
    WindowsSource _currentWindows;
    WindowsReady _windowsReady;
    Quillfern::UI::IWindowsManager* _windowsManager = nullptr;
    Quillfern::Core::Subscription _openWindow;
    bool _needShowPopup = false;
};

class TournamentsSoundsAdapter final : public QT::ITournamentsSoundsAdapter {
public:
    explicit TournamentsSoundsAdapter(Core::Data::AudioManager* audio) : _audio(audio) {}
    // The click plays the button click; nothing else plays.
    void SoundRequested(QT::TournamnetsSoundPlacement placement) override;

private:
    Core::Data::AudioManager* _audio;
};

// Medal claims go to the awards module the game's awards manager holds, and
// the medals' art comes from it.
class TournamentsAwardsBridge final : public QT::ITournamentsAwards, public QT::ITournamentsMedalArt {
public:
    explicit TournamentsAwardsBridge(std::weak_ptr<Awards::HarrowdeckAwardsManager> awards)
        : _awards(std::move(awards)) {}
    void ClaimAward(const QT::TournamentsClaimAwardModel& claim) override;

    void CacheSprite(std::uint32_t awardId, QT::TournamentsAwardResourceType type) override;
    // An award the catalog does not know gives nothing: `loaded` is not called.
    void ProvideSprite(std::uint32_t awardId, QT::TournamentsAwardResourceType type,
                       std::function<void(std::shared_ptr<Engine::Sprite>)> loaded) override;
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) override;

private:
    std::weak_ptr<Awards::HarrowdeckAwardsManager> _awards;
};

}  // namespace Harrowdeck::Adapters::Tournaments
