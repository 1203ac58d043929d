#pragma once
// SubControllerEventsProcessor: the switchboard between the master
// configuration and the registered event types. Every received
// configuration (cached or fresh, changed or not) is sorted by event type
// id, and each enabled type is handed the full list of its current events,
// or nothing when it has none. The processor keeps no events of its own.
//
// It also holds the two restrictions the game sets per event type through
// the public API: new events disabled (the type's events go out as copies
// with the impossible-to-launch start condition) and temporarily disabled
// (read by the banner and notification readers). Both start from the
// initialization data and are not saved.
//
//   SubControllerEventsProcessor processor(masterConfig);
//   processor.Initialize(types, disabledNew, temporarilyDisabled);
//
// Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/core/subscription.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"

namespace Quillfern::Events::Core {

class SubControllerEventsProcessor final : public ISubControllerEventsProcessor {
public:
    // The configuration source must outlive the processor.
    explicit SubControllerEventsProcessor(IMasterConfigSource& masterConfig);
    SubControllerEventsProcessor(const SubControllerEventsProcessor&) = delete;
    SubControllerEventsProcessor& operator=(const SubControllerEventsProcessor&) = delete;

    // Keeps the types in their order and copies of the two lists, and
    // subscribes to received configurations. Throws std::invalid_argument
    // when two types share one id.
    void Initialize(const EventTypeControllerList& eventTypes, const EventTypeIds& disabledNewEventsSubs,
                    const EventTypeIds& temporarilyDisabledSubs) override;

    [[nodiscard]] const EventTypeControllerList& Subs() const override { return _subs; }
    [[nodiscard]] bool AreSubsEmpty() const override { return _areSubsEmpty; }
    [[nodiscard]] IEventTypeController* GetSub(std::uint32_t eventTypeId) const override;
    [[nodiscard]] bool IsTemporarilyDisabled(std::uint32_t eventTypeId) const override;
    [[nodiscard]] bool IsNewEventsDisabled(std::uint32_t eventTypeId) const;

    // isEnabled true lifts the restriction, false sets it. A call that
    // changes nothing does nothing; otherwise a registered type gets an
    // availability report, and an enabled one whose new events were switched
    // gets its current events again at once.
    void SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled);
    void SetSubTemporarilyDisabledState(std::uint32_t eventTypeId, bool isEnabled);

    void SendAnalyticsInitialAvailability() override;

private:
    enum class Restriction { NewEvents, Temporarily };

    void OnMasterConfigReceived(const MasterConfig& config);
    void SetRestriction(Restriction restriction, std::uint32_t eventTypeId, bool isEnabled);
    void ResendEvents(IEventTypeController& type) const;
    [[nodiscard]] MasterConfigEvent TrySetImpossible(const MasterConfigEvent& event) const;
    void SendAvailability(const IEventTypeController& type) const;

    IMasterConfigSource& _masterConfig;
    EventTypeControllerList _subs;
    bool _areSubsEmpty = true;
    std::map<std::uint32_t, IEventTypeController*> _subsMap;
    std::vector<std::uint32_t> _disabledNewEventsSubs;
    std::vector<std::uint32_t> _temporarilyDisabledSubs;
    Quillfern::Core::Subscription _configSubscription;
};

}  // namespace Quillfern::Events::Core
