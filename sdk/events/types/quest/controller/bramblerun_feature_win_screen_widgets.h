#pragma once
// BramblerunFeatureWinScreenWidgets: which cards of running quest events the
// game's win screen shows after a game. For each live event in the
// processor's order that is not terminated, can show its full UI and is
// active or finished: the game's set-up for its level mode (own sequence 0,
// any levels 1) picks a progress or promo card for the game mode (the
// progress card once a level is won or while the event waits for its next
// try); an event whose card already showed its completed look gets none.
// Null when the processor has no events.

#include <memory>
#include <optional>
#include <vector>

#include "sdk/events/core/event/i_event_type_features.h"
#include "sdk/events/types/quest/controller/bramblerun_feature_widgets_data_provider.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;

class BramblerunFeatureWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    explicit BramblerunFeatureWinScreenWidgets(BramblerunController& controller)
        : _controller(controller), _widgetsProvider(controller) {}

    void SetupWidgetLogic(const std::vector<Ui::Widgets::QuillWidgetSetup>& setups) override { _setups = setups; }
    std::optional<std::vector<Ui::Widgets::QuillWidgetDataPair>> GetWidgetsList(int gameMode) override;
    std::vector<WinScreenWidgetPair> GetWidgets(int /*gameMode*/) override { return {}; }

    [[nodiscard]] BramblerunFeatureWidgetsDataProvider& Provider() { return _widgetsProvider; }

private:
    BramblerunController& _controller;
    BramblerunFeatureWidgetsDataProvider _widgetsProvider;
    std::optional<std::vector<Ui::Widgets::QuillWidgetSetup>> _setups;
};

}  // namespace Quillfern::Events::Bramblerun
