/*
 * Records the relay's events as words in one list while its object is woken, switched off and on
 * again and destroyed, then compares the whole sequence, so a missing, doubled or misplaced notice
 * fails.
 */
#include "game/app/components/component_events_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Harrowdeck::App::Components {
namespace {

TEST(ComponentEventsDispatcherTest, RelaysEachLifeCycleHookAndDropsItsHandlersWhenDestroyed) {
    Engine::FramePump pump;
    auto object = Engine::GameObject::Create("Relay");
    // Made inactive, so the handlers are attached before it wakes.
    object->SetActive(false);
    auto relay = object->AddComponent<ComponentEventsDispatcher>();
    std::vector<std::string> seen;
    // The tokens live to the end of the test, so the missing subscribers at the end are the
    // relay's own doing and not that of a dropped token.
    const Quillfern::Core::Subscription subscriptions[] = {
        relay->CreatedEvent.Subscribe([&] { seen.push_back("created"); }),
        relay->StartedEvent.Subscribe([&] { seen.push_back("started"); }),
        relay->ActivatedEvent.Subscribe([&] { seen.push_back("activated"); }),
        relay->DeactivatedEvent.Subscribe([&] { seen.push_back("deactivated"); }),
        relay->DestroyedEvent.Subscribe([&] { seen.push_back("destroyed"); }),
    };

    object->SetActive(true);
    // Start waits for the first frame, which puts "started" after "activated".
    pump.Step();
    object->SetActive(false);
    object->SetActive(true);
    pump.Step();
    // The object is still active here, so it is deactivated once more before "destroyed".
    Engine::DestroyImmediate(*object);
    EXPECT_EQ(seen, (std::vector<std::string>{"created", "activated", "started", "deactivated", "activated",
                                              "deactivated", "destroyed"}));
    EXPECT_FALSE(relay->DestroyedEvent.HasSubscribers());
    EXPECT_FALSE(relay->CreatedEvent.HasSubscribers());
}

}  // namespace
}  // namespace Harrowdeck::App::Components
