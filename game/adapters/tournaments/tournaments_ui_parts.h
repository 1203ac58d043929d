#pragma once
// TournamentsUiParts: the tournaments module's bundles and windows as the
// game builds them for the module root: the bundle loader, the module's
// texts, the UI controller over the game's window hosts, the banner host,
// and the tournament window templates added to each scene's windows
// manager. The root owns the parts; they live while it does.

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "game/adapters/tournaments/tournaments_ui_context.h"
#include "sdk/tournaments/controller/tournaments_ui_parts.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::Tournaments {
class ILeaderboardsScreenHost;
class ITournamentsBannerHost;
}  // namespace Quillfern::Tournaments
namespace Quillfern::UI {
class IWindowsManager;
class UiSceneSettings;
}  // namespace Quillfern::UI

namespace Harrowdeck::Adapters::Tournaments {

class TournamentsBannerHost;
class TournamentsCalibrationHost;
class TournamentsLeaderboardsHost;
class TournamentsScreens;

class TournamentsUiParts final : public Quillfern::Tournaments::ITournamentsUiParts {
public:
    TournamentsUiParts();
    ~TournamentsUiParts() override;
    TournamentsUiParts(const TournamentsUiParts&) = delete;
    TournamentsUiParts& operator=(const TournamentsUiParts&) = delete;

    Quillfern::Tournaments::ITournamentsEventResources* CreateResources(
        Quillfern::Tournaments::TournamentsController& root) override;
    Quillfern::Tournaments::ITournamentsEventUi* CreateUi(Quillfern::Tournaments::TournamentsController& root) override;
    [[nodiscard]] std::optional<Quillfern::Ui::Widgets::QuillWidgetDataPair> GetWinScreenWidget(
        int gameMode) const override;
    bool TryShowPendingPopUp(std::function<void()> onClosed) override;
    // The module's leaderboards screen or its modal variant is open in the
    // host's windows manager.
    [[nodiscard]] bool IsLeaderboardsScreenOpen() const override;
    bool OpenCurrentTournamentInfoScreen(const std::string& placement) override;

    // Adds the tournament windows' templates, built in the app's language,
    // to a manager (a scene's, or a win screen's over it); a manager already
    // given changes nothing. Managers that are gone are let go.
    void AddWindows(Quillfern::UI::IWindowsManager* windows);

    // Null until the root created the windows side.
    [[nodiscard]] Quillfern::Tournaments::TournamentsUiController* Ui() const { return _context->Ui; }
    [[nodiscard]] Quillfern::Tournaments::ITournamentsBannerHost* BannerHost() const;
    [[nodiscard]] Quillfern::Tournaments::ILeaderboardsScreenHost* LeaderboardsHost() const;

private:
    std::shared_ptr<TournamentsUiContext> _context = std::make_shared<TournamentsUiContext>();
    std::unique_ptr<Quillfern::Tournaments::TournamentsLocalizationController> _texts;
    std::unique_ptr<Quillfern::Tournaments::TournamentsResourceLoader> _resources;
    std::unique_ptr<Quillfern::Tournaments::ITournamentsUiModule> _module;
    // Shared: windows that outlive the parts may still hold them.
    std::shared_ptr<TournamentsLeaderboardsHost> _leaderboardsHost;
    std::shared_ptr<TournamentsCalibrationHost> _calibrationHost;
    std::shared_ptr<TournamentsBannerHost> _bannerHost;
    std::unique_ptr<TournamentsScreens> _screens;
    std::unique_ptr<Quillfern::Tournaments::TournamentsUiController> _ui;
    // The templates given to one windows manager, kept while it lives.
    struct GivenWindows {
        Engine::Handle<Engine::Object> Owner;
        const void* Manager = nullptr;
        std::shared_ptr<Quillfern::UI::UiSceneSettings> Settings;
        std::vector<std::shared_ptr<Engine::GameObject>> Templates;
    };
    std::vector<GivenWindows> _given;
};

}  // namespace Harrowdeck::Adapters::Tournaments
