#pragma once
// The game's win screens' door to the live-event framework: the colours of
// the event whose level was just won, its popups on the win screen, the way
// back to its screen and the event types' win-screen cards.
//
// A card is the framework's widget template with a RootEventsWinScreenCard
// on its root, which drives the framework's widget controller as the win
// screen drives its widgets. The prepared copies wait on an inactive shelf
// until the next win screen asks again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/menus/win/event_win_screen_widgets.h"
#include "game/menus/win/feature_win_screens.h"
#include "sdk/core/subscription.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quillfern::Ui::Widgets {
class AbstractWidgetController;
}

namespace Harrowdeck::Adapters::Events {
class HarrowdeckEventsCoreWrapper;
}

namespace Harrowdeck::App {

class RootEventsPopups;

// The framework's widget on the same object, driven as a win-screen widget.
class RootEventsWinScreenCard final : public Menus::EventWinScreenWidget {
public:
    RootEventsWinScreenCard() = default;
    // A copy starts unsubscribed from the original's widget.
    RootEventsWinScreenCard(const RootEventsWinScreenCard& other) : Menus::EventWinScreenWidget(other) {}
    RootEventsWinScreenCard& operator=(const RootEventsWinScreenCard&) = delete;

    // Hands the widget its data with `widgetPosition` as its analytics position.
    void Initialize(const std::shared_ptr<const void>& data, int widgetPosition) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void LaunchAnimation(std::function<void()> onComplete) override;

private:
    [[nodiscard]] Quillfern::Ui::Widgets::AbstractWidgetController* Card() const;

    Quillfern::Core::Subscription _hidden;
};

class RootEventsWinScreen final : public Menus::IEventsWinScreenSource {
public:
    // `shelf` is where the inactive shelf of prepared cards goes; the
    // popups' door passes on the framework's show-popup requests.
    RootEventsWinScreen(std::shared_ptr<Adapters::Events::HarrowdeckEventsCoreWrapper> wrapper,
                        std::shared_ptr<RootEventsPopups> popups, Engine::Transform& shelf);
    ~RootEventsWinScreen() override;
    RootEventsWinScreen(const RootEventsWinScreen&) = delete;
    RootEventsWinScreen& operator=(const RootEventsWinScreen&) = delete;

    [[nodiscard]] bool IsEnabled() const override;
    [[nodiscard]] std::optional<Menus::EventWinScreenColors> GetWinScreenData() const override;
    bool TryShowPopupOnWinScreen(std::function<void()> onClosed) override;
    bool OpenEventScreen(const std::string& placement) override;
    Quillfern::Core::Event<>* ShowPopupRequest() override;
    std::optional<std::vector<Menus::EventWinScreenWidgetEntry>> GetWinScreenWidgetsList(Core::GameMode mode) override;

private:
    void DropPrepared();

    std::shared_ptr<Adapters::Events::HarrowdeckEventsCoreWrapper> _wrapper;
    std::shared_ptr<RootEventsPopups> _popups;
    Engine::Transform* _parent = nullptr;
    std::shared_ptr<Engine::GameObject> _shelf;
    std::vector<std::shared_ptr<Engine::GameObject>> _prepared;
};

}  // namespace Harrowdeck::App
