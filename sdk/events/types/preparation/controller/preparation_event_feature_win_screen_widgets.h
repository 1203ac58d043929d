#pragma once
// PreparationEventFeatureWinScreenWidgets: which of the type's cards the
// game's win screen shows after a game. For each live event that may show
// one (in list order), the game's widget set-up for the event's levels mode
// picks a progress or a promo card for the game mode (the progress card
// once the event has progress, as the set-up asks); the cards come from the
// widgets data provider. Without set-ups, or when one such event has no
// set-up for its levels mode, the win screen gets no card of this type. An
// event whose Resources package is not downloaded is skipped.

#include <memory>
#include <optional>
#include <vector>

#include "sdk/events/core/event/i_event_type_features.h"
#include "sdk/events/types/preparation/controller/preparation_event_feature_widgets_data_provider.h"

namespace Quillfern::Event::Preparation {

class EventPreparationController;

class PreparationEventFeatureWinScreenWidgets final : public Events::Core::IEventTypeFeatureWinScreenWidgets {
public:
    explicit PreparationEventFeatureWinScreenWidgets(EventPreparationController& controller)
        : _controller(controller), _widgetsProvider(controller) {}

    void SetupWidgetLogic(const std::vector<Ui::Widgets::QuillWidgetSetup>& setups) override { _setups = setups; }
    std::optional<std::vector<Ui::Widgets::QuillWidgetDataPair>> GetWidgetsList(int gameMode) override;
    std::vector<WinScreenWidgetPair> GetWidgets(int /*gameMode*/) override { return {}; }

    [[nodiscard]] PreparationEventFeatureWidgetsDataProvider& Provider() { return _widgetsProvider; }
    [[nodiscard]] const std::optional<std::vector<Ui::Widgets::QuillWidgetSetup>>& Setups() const { return _setups; }

private:
    EventPreparationController& _controller;
    PreparationEventFeatureWidgetsDataProvider _widgetsProvider;
    std::optional<std::vector<Ui::Widgets::QuillWidgetSetup>> _setups;
};

}  // namespace Quillfern::Event::Preparation
