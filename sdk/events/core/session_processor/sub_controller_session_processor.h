#pragma once
// SubControllerSessionProcessor: passes every session state of the app
// controller (started, merged, may_stop, stopped) to OnSessionStateChanged of
// every registered event type, in registration order, on the thread the app
// controller raises it: started and merged on the main thread, may_stop and
// stopped on the native side's thread (a type that reacts to those two must
// hand its work to the main thread itself).
//
//   SubControllerSessionProcessor sessions;
//   sessions.Initialize(appController, eventsProcessor);

#include "sdk/core/subscription.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"

namespace Quillfern::Events::Core {

class SubControllerSessionProcessor final : public ISubControllerSessionProcessor {
public:
    // Subscribes to the app controller's session states for the life of this
    // object; both collaborators must outlive it.
    void Initialize(Native::IQuillAppController& appController,
                    ISubControllerEventsProcessor& eventsProcessor) override;

private:
    void OnSessionStateChanged(Native::QuillSessionState state) const;

    ISubControllerEventsProcessor* _eventsProcessor = nullptr;
    Quillfern::Core::Subscription _sessionSubscription;
};

}  // namespace Quillfern::Events::Core
