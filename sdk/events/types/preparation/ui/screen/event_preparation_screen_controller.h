#pragma once
// The preparation event screen (screen id "ge_screen"): a full window over
// EventPreparationScreenView, opened by the preparation UI provider with its
// settings. Every decision is the strategy's (EventPreparationScreenStrategyDefault,
// made by Open); the controller forwards the window's life to it and runs
// the settings' unload callback after the window unloads.

#include <memory>
#include <optional>
#include <string>

#include "sdk/events/types/preparation/controller/sub_controller_ui_screen.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_strategy.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_view.h"
#include "sdk/ui/windows/abstract_window_controller.h"

namespace Quillfern::Event::Preparation {

class EventPreparationScreenController final : public UI::AbstractWindowController<EventPreparationScreenView>,
                                               public UI::IOpen<EventPreparationScreenSettings> {
public:
    // The strategy's screen id; empty while there is none.
    [[nodiscard]] std::string ScreenId() const override { return _strategy ? _strategy->ScreenId() : std::string(); }
    // Keeps the settings and makes the strategy (which reports the screen). Settings without an event keep
    // the window empty.
    void Open(const EventPreparationScreenSettings& settings) override;

    [[nodiscard]] EventPreparationScreenStrategyBase* Strategy() const { return _strategy.get(); }
    [[nodiscard]] const EventPreparationScreenSettings* Settings() const { return _settings ? &*_settings : nullptr; }
    // The view while it exists.
    [[nodiscard]] EventPreparationScreenView* LiveView() const { return _viewGone ? nullptr : View(); }

protected:
    void OnUnload() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, UI::Callback onComplete) override;
    void OnHide(bool playAnimation, UI::Callback onComplete) override;
    void OnFinalize() override { _viewGone = true; }

private:
    std::optional<EventPreparationScreenSettings> _settings;
    std::unique_ptr<EventPreparationScreenStrategyBase> _strategy;
    bool _viewGone = false;
};

}  // namespace Quillfern::Event::Preparation
