/*
 * Connects one window to the strategy that makes its decisions. Open stores the settings and
 * builds the strategy, and the show, hide and subscribe hooks pass through to it. Each hook tests
 * the strategy first, because an opening without an event leaves it unset.
 */
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_controller.h"

#include <utility>

namespace Quillfern::Event::Preparation {

void EventPreparationScreenController::Open(const EventPreparationScreenSettings& settings) {
    _settings = settings;
    if (_settings->Event == nullptr) return;
    _strategy = std::make_unique<EventPreparationScreenStrategyDefault>(*this, View(), *_settings, _manager);
}

void EventPreparationScreenController::OnShow(bool playAnimation, UI::Callback onComplete) {
    // The strategy goes first, so the view has its texts and animation before the base class
    // starts showing the window.
    if (_strategy) _strategy->OnShow();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void EventPreparationScreenController::OnHide(bool playAnimation, UI::Callback onComplete) {
    if (_strategy) _strategy->OnHide();
    AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void EventPreparationScreenController::OnSubscribe() {
    if (_strategy) _strategy->OnSubscribe();
}

void EventPreparationScreenController::OnUnsubscribe() {
    if (_strategy) _strategy->OnUnsubscribe();
}

void EventPreparationScreenController::OnUnload() {
    AbstractWindowController::OnUnload();
    // This depends on the settings, not the strategy, so the callback also runs for a window
    // opened without an event.
    if (_settings && _settings->OnUnload) {
        // Once: the callback releases what was loaded for this window.
        auto onUnload = std::exchange(_settings->OnUnload, nullptr);
        onUnload();
    }
}

}  // namespace Quillfern::Event::Preparation
