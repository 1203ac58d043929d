#pragma once
// The main menu's deep-link handler: links are taken only while the menu's
// top window is the shown main screen and no advert is on screen. Framework
// hosts go to the live-event framework through the game's events wrapper;
// live-ops links go to the live-ops controller while its current event runs
// (then the menu's windows close), and tournament hosts to the tournaments
// module through the game's wrapper while it runs a visible, active
// tournament. Each feature is asked for when a link comes.

#include <functional>
#include <memory>
#include <string>

#include "game/adapters/deeplinks/abstract_deep_link_handler.h"

namespace Quillfern::UI {
class WindowsManager;
class IWindowController;
}  // namespace Quillfern::UI

namespace LiveOps {
class LiveOpsController;
}
namespace Harrowdeck::Adapters::Events {
class HarrowdeckEventsCoreWrapper;
}
namespace Harrowdeck::Adapters::Tournaments {
class TournamentsWrapper;
}

namespace Harrowdeck::Adapters::Deeplinks {

// What the menu scene lends the handler; each is asked when a link comes.
struct MenuSceneLinks {
    // The menu's windows manager; null while there is none.
    std::function<Quillfern::UI::WindowsManager*()> Windows;
    // The window is the main screen.
    std::function<bool(Quillfern::UI::IWindowController&)> IsMainScreen;
    // An advert is on screen (the app's ads facade).
    std::function<bool()> AdvertShowing;
    // The features links open, each null while the app runs without it.
    std::function<std::shared_ptr<Events::HarrowdeckEventsCoreWrapper>()> EventsCore;
    std::function<std::shared_ptr<::LiveOps::LiveOpsController>()> LiveOps;
    std::function<std::shared_ptr<Tournaments::TournamentsWrapper>()> Tournaments;
};

class MenuSceneDeepLinkHandler final : public AbstractDeepLinkHandler {
public:
    explicit MenuSceneDeepLinkHandler(MenuSceneLinks menu) : _menu(std::move(menu)) {}

    bool IsOpenedScreenWorksWithDeeplink() override;
    bool ExecuteLiveOps(const std::string& link) override;
    bool ExecuteTournament(const std::string& link) override;

protected:
    bool ExecuteEventsCore(const std::string& link) override;
    [[nodiscard]] bool IsAdvertShowing() const override { return _menu.AdvertShowing && _menu.AdvertShowing(); }

private:
    MenuSceneLinks _menu;
};

}  // namespace Harrowdeck::Adapters::Deeplinks
