/*
 * Control enters at the event type's SetEvents, which lets its base class handle the list and then
 * passes it to the processor; the processor template calls back into the hooks here. The hooks
 * answer from three public id sets that tests may also edit directly. Marking works from the live
 * instances, so an event without one is not marked. The checks for validity and finish and the
 * play info leave no log entry, and updates show only in the instance's counter.
 */
#pragma once
// A small event type built on the common events processor, for tests: its
// instances keep the configuration they were last given, its store is a set
// of removed and a set of fully finished event ids, and every hook the
// processor calls is noted in one log.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sdk/events/core/common/processor/common_events_processor_base.h"
#include "sdk/events/core/event/testing/test_event_type.h"

namespace Quillfern::Events::Core::Testing {

class TestCommonEventInstance final : public ICommonEventInstance {
public:
    explicit TestCommonEventInstance(MasterConfigEvent config) : Config(std::move(config)) {}

    // Needs Meta. The processor creates an instance only from a configuration with meta and finds
    // it for an update by that meta's id, so neither step leaves it empty.
    std::uint32_t EventId() const override { return Config.Meta->EventId; }
    bool IsLevelsValid() const override { return LevelsValid; }
    bool IsCanShowBanner() const override { return true; }
    bool IsCanShowFullUi() const override { return true; }
    Quillfern::Core::Event<>& CanShowFullUi() override { return _canShowFullUi; }
    void Initialize() override { ++Initialized; }
    void UpdateConfig(const MasterConfigEvent& config) override {
        // Replaces the whole configuration, so conditions or packages missing from the new one
        // disappear from the instance too.
        Config = config;
        ++Updates;
    }

    MasterConfigEvent Config;
    bool LevelsValid = false;
    bool Playable = true;  // answers an info
    int Initialized = 0;
    int Updates = 0;

private:
    Quillfern::Core::Event<> _canShowFullUi;
};

class TestCommonEventsProcessor final : public CommonEventsProcessorBase<TestCommonEventInstance> {
public:
    explicit TestCommonEventsProcessor(std::uint32_t eventTypeId) : CommonEventsProcessorBase(eventTypeId) {}

    // The type's own store.
    std::set<std::uint32_t> Removed;
    // No hook takes an id out again, which keeps the event finished for the life of the processor.
    std::set<std::uint32_t> FullyFinished;
    // Events whose finish the type has seen (they stay live).
    std::set<std::uint32_t> Finished;
    // Entries are added in call order and never cleared here; a test clears the log to look at a
    // single step.
    std::vector<std::string> Hooks;

protected:
    std::optional<EventPlayInfo> GetEventInfo(TestCommonEventInstance& instance) override {
        if (!instance.Playable) {
            return std::nullopt;
        }
        const auto& meta = *instance.Config.Meta;
        // The finish time is derived: updated at 100 with a duration of 60 gives 160.
        return EventPlayInfo{EventTypeId(), meta.EventId, meta.UpdatedAtUnix + meta.DurationSec, 1,
                             EventLevelMode::Self};
    }
    void OnBeforeSetEvents() override { Hooks.push_back("before"); }
    void MarkEventsFinishedAsRemoved() override {
        Hooks.push_back("all removed");
        for (const auto& instance : Events()) {
            Removed.insert(instance->EventId());
        }
    }
    void MarkEventsFinishedAsRemoved(const std::vector<MasterConfigEvent>& presented) override {
        // Logs the length of the list, so invalid and repeated configurations count too.
        Hooks.push_back("removed except " + std::to_string(presented.size()));
        for (const auto& instance : Events()) {
            const bool named = std::any_of(presented.begin(), presented.end(), [&](const MasterConfigEvent& c) {
                // A configuration without meta names no event and protects none from the mark.
                return c.Meta && c.Meta->EventId == instance->EventId();
            });
            if (!named) {
                Removed.insert(instance->EventId());
            }
        }
    }
    bool IsConfigValid(const MasterConfigEvent& config) override {
        // SetEvents asks this first, and the hooks for finish, restore and creation read Meta
        // unchecked because of it.
        return config.Meta.has_value() && config.Meta->DurationSec > 0;
    }
    void WorkWithInvalidConfig(const MasterConfigEvent& config) override {
        // A configuration without meta is logged as 0, the same text as for event id 0.
        Hooks.push_back("invalid " + std::to_string(config.Meta ? config.Meta->EventId : 0));
    }
    bool IsEventFinished(const MasterConfigEvent& config, bool& byRemove, bool& fully) override {
        const std::uint32_t id = config.Meta->EventId;
        // Both flags are written on every call. An id found only in Finished returns true with
        // both flags false, which makes the processor update or create it as usual.
        byRemove = Removed.contains(id);
        fully = FullyFinished.contains(id);
        return byRemove || fully || Finished.contains(id);
    }
    void RestoreRemovedEvent(const MasterConfigEvent& config) override {
        Hooks.push_back("restore " + std::to_string(config.Meta->EventId));
        // Clears the removed mark only; an id that is also fully finished keeps that record.
        Removed.erase(config.Meta->EventId);
    }
    std::shared_ptr<TestCommonEventInstance> CreateEventInstance(const MasterConfigEvent& config) override {
        Hooks.push_back("create " + std::to_string(config.Meta->EventId));
        return std::make_shared<TestCommonEventInstance>(config);
    }
    void MoveEventToFullyFinished(TestCommonEventInstance& instance) override {
        // Runs before the processor drops the instance from its map and list, so the instance is
        // still registered here.
        Hooks.push_back("fully finished " + std::to_string(instance.EventId()));
        FullyFinished.insert(instance.EventId());
    }
};

// An event type whose events live in a TestCommonEventsProcessor.
class TestCommonEventType final : public TestEventType {
public:
    // The processor gets the same id as the type, so its notices and infos carry the id the type
    // is registered under.
    TestCommonEventType(std::uint32_t id, std::string name) : TestEventType(id, std::move(name)), Processor(id) {}

    IEventTypeProviderEventsStates& ProviderEventsStates() override { return Processor; }
    void SetEvents(const std::optional<std::vector<MasterConfigEvent>>& events) override {
        TestEventType::SetEvents(events);
        Processor.SetEvents(events);
    }

    TestCommonEventsProcessor Processor;
};

}  // namespace Quillfern::Events::Core::Testing
