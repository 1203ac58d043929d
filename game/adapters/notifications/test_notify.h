#pragma once
// TestNotify: a debug component that posts the schedule facade's ten test
// reminders when refreshed. The app does not create it.

#include "engine/core/behaviour.h"
#include "game/adapters/notifications/notifications_schedule_facade.h"

namespace Harrowdeck::Adapters::Notifications {

class TestNotify : public Engine::Behaviour {
public:
    INotificationsScheduleFacade* Facade = nullptr;

    void Refresh() {
        if (Facade != nullptr) Facade->Test();
    }
};

}  // namespace Harrowdeck::Adapters::Notifications
