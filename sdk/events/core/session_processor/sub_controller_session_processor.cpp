/*
 * Subscribes once to the app controller's session states and fans each one out to the event types
 * the events processor holds at that moment. The list is read anew for every state, so types
 * registered after Initialize are reached too.
 */
#include "sdk/events/core/session_processor/sub_controller_session_processor.h"

#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Events::Core {

void SubControllerSessionProcessor::Initialize(Native::IQuillAppController& appController,
                                               ISubControllerEventsProcessor& eventsProcessor) {
    // Set before subscribing, because the handler dereferences this pointer without a check.
    _eventsProcessor = &eventsProcessor;
    _sessionSubscription = appController.SessionStateChanged().Subscribe(
        [this](Native::QuillSessionState state) { OnSessionStateChanged(state); });
}

void SubControllerSessionProcessor::OnSessionStateChanged(Native::QuillSessionState state) const {
    // A copy: a type may change what it holds while it hears the state.
    const EventTypeControllerList types = _eventsProcessor->Subs();
    for (const auto& type : types) {
        if (type != nullptr) {
            type->OnSessionStateChanged(state);
        }
    }
}

}  // namespace Quillfern::Events::Core
