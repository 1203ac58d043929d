/*
 * Stands between the menu and the framework's popups through one lookup of the framework's UI,
 * which gives null until the wrapper is initialized; showing then answers false and attaching
 * subscribes to nothing.
 */
#include "game/app/root/root_events_popups.h"

#include <utility>

#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/public_api/events_public_api_ui.h"

namespace Harrowdeck::App {

namespace {

Quillfern::Events::Core::EventsPublicApiUi* UiOf(const Adapters::Events::HarrowdeckEventsCoreWrapper* wrapper) {
    if (wrapper == nullptr || !wrapper->IsInitialized()) return nullptr;
    auto* api = wrapper->PublicApi();
    return api != nullptr ? api->Ui() : nullptr;
}

}  // namespace

RootEventsPopups::RootEventsPopups(std::shared_ptr<Adapters::Events::HarrowdeckEventsCoreWrapper> wrapper)
    : _wrapper(std::move(wrapper)) {}

bool RootEventsPopups::TryShowPopup(std::function<void()> onClosed) {
    auto* ui = UiOf(_wrapper.get());
    // On this early false onClosed is dropped without being called, so the caller must carry on by
    // itself.
    if (ui == nullptr || !Adapters::Events::HarrowdeckEventsCoreWrapper::IsEnabled()) return false;
    return ui->TryShowPopup(std::move(onClosed));
}

// Must follow the wrapper's initialization: an earlier call returns silently and is not retried
// here.
void RootEventsPopups::Attach() {
    auto* ui = UiOf(_wrapper.get());
    if (ui == nullptr) return;
    _frameworkRequest = ui->ShowPopupRequest().Subscribe([this] { _request.Raise(); });
}

}  // namespace Harrowdeck::App
