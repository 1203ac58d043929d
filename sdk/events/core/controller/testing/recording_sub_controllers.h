/*
 * One factory builds a recorder for each sub-controller interface, and the recorders share a
 * single StartUpLog. A recorder that is called appends a name to Calls and keeps the addresses or
 * values it was handed, so a test can read both the order of start-up and its wiring from the log.
 * The recorders do no real work, and their queries give fixed or stored answers. The timer host is
 * reached through a callback and logged apart from Calls.
 */
#pragma once
// Sub-controllers for tests of the events controller's start-up: each one
// notes, in one shared log, which of its start-up operations ran and what it
// was handed. The framework's own sub-controllers replace them as their
// modules are joined with the controller.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/events/core/controller/events_controller.h"

namespace Quillfern::Events::Core::Testing {

// A test that keeps its own pointer can still read the log after the controller and its recorders
// are gone. Calls, TimerStates and TimerHostAsked accumulate, while the other fields hold the
// latest value: after two Network.Initialize calls, Calls has two entries and NetworkArgs still
// five addresses.
struct StartUpLog {
    std::vector<std::string> Calls;
    // The collaborators handed to the sub-controllers, by sub-controller.
    std::vector<const void*> NetworkArgs, PackagesArgs, UiArgs, StartConditionsArgs, SessionArgs;
    // Null here means that nothing was handed over or that null was; the matching entry in Calls
    // tells the two apart.
    const void* AwardsManager = nullptr;
    const void* AdapterRewards = nullptr;
    const void* ClientLevels = nullptr;
    const void* PublicApiLevels = nullptr;
    std::size_t RegisteredTypes = 0;
    // The optionals are copied whole, so an absent list stays distinct from an empty one.
    EventTypeIds DisabledNew, TemporarilyDisabled;
    // Kept in order of arrival and outside Calls, so session states do not disturb an expected
    // start-up order.
    std::vector<Native::QuillSessionState> TimerStates;
    int TimerHostAsked = 0;
    // Also false when the cached request never ran, so read it together with Calls.
    bool InitializedAtCachedRequest = false;

    void Note(std::string call) { Calls.push_back(std::move(call)); }
};

// Makes a full set of recording sub-controllers writing to `log`.
inline EventsSubControllersFactory RecordingSubControllers(const std::shared_ptr<StartUpLog>& log) {
    // The closure copies the shared pointer, so the factory does not depend on the caller's
    // reference. Each run makes new recorders on the same log, which puts a second controller's
    // calls after the first one's.
    return [log](EventsController&) {
        struct Network final : ISubControllerNetwork {
            // A local struct cannot use the enclosing lambda's variables, so each recorder carries
            // its own pointer to the log, filled in by make.
            std::shared_ptr<StartUpLog> L;
            void Initialize(Quillfern::Network::QNetwork& queue, const EventCoreSettingsNetworkScriptable& settings,
                            Native::IQuillAppController& app, Native::IQuillAbController& ab,
                            IEventsAdapterBannerType& banner) override {
                L->Note("Network.Initialize");
                // Addresses in parameter order, for comparison only; the log owns none of these
                // objects. An adapter's address is that of its interface part, so for an object
                // with several interfaces, such as GameAdapters, convert the expected pointer to
                // IEventsAdapterBannerType before comparing with index 4.
                L->NetworkArgs = {&queue, &settings, &app, &ab, &banner};
            }
        };
        struct MasterConfig final : ISubControllerMasterConfig {
            std::shared_ptr<StartUpLog> L;
            void Initialize(Native::IQuillAppController&) override { L->Note("MasterConfig.Initialize"); }
            void RemoveCachedMasterConfig() override { L->Note("MasterConfig.RemoveCachedMasterConfig"); }
            void ReadCachedMasterConfig() override { L->Note("MasterConfig.ReadCachedMasterConfig"); }
            void RequestCachedMasterConfig() override {
                L->Note("MasterConfig.RequestCachedMasterConfig");
                // Sampled during the call, because a check after start-up could not tell whether
                // the controller already counted as initialized at this point.
                L->InitializedAtCachedRequest = EventsController::IsInitialized();
            }
            void RequestMasterConfig() override { L->Note("MasterConfig.RequestMasterConfig"); }
        };
        struct Packages final : ISubControllerPackages {
            std::shared_ptr<StartUpLog> L;
            void Initialize(Native::IQuillAppController& app, Native::IQuillUtils& utils) override {
                L->Note("Packages.Initialize");
                L->PackagesArgs = {&app, &utils};
            }
        };
        struct EventsProcessor final : ISubControllerEventsProcessor {
            std::shared_ptr<StartUpLog> L;
            void Initialize(const EventTypeControllerList& types, const EventTypeIds& disabledNew,
                            const EventTypeIds& temporarilyDisabled) override {
                L->Note("EventsProcessor.Initialize");
                L->RegisteredTypes = types.size();
                L->DisabledNew = disabledNew;
                L->TemporarilyDisabled = temporarilyDisabled;
                // The copy shares ownership of the types and lets Subs return a reference that
                // does not depend on the caller's list.
                Types = types;
            }
            void SendAnalyticsInitialAvailability() override {
                L->Note("EventsProcessor.SendAnalyticsInitialAvailability");
            }
            const EventTypeControllerList& Subs() const override { return Types; }
            bool AreSubsEmpty() const override { return Types.empty(); }
            // Null even for a type held in Types, so a lookup by id finds nothing here.
            IEventTypeController* GetSub(std::uint32_t) const override { return nullptr; }
            bool IsTemporarilyDisabled(std::uint32_t) const override { return false; }
            EventTypeControllerList Types;
        };
        struct BannersAdapter final : ISubControllerBannersAdapter {
            std::shared_ptr<StartUpLog> L;
            void Initialize() override { L->Note("BannersAdapter.Initialize"); }
        };
        struct Ui final : ISubControllerUi {
            std::shared_ptr<StartUpLog> L;
            void Initialize(EventCoreSettingsSceneScriptable& scene, EventCoreSettingsUiScriptable& ui,
                            IEventsAdapterUi& adapter, Native::IQuillZendesk& zendesk) override {
                L->Note("Ui.Initialize");
                L->UiArgs = {&scene, &ui, &adapter, &zendesk};
            }
        };
        struct Localization final : ISubControllerLocalization {
            std::shared_ptr<StartUpLog> L;
            void Initialize() override { L->Note("Localization.Initialize"); }
        };
        struct Themes final : ISubControllerThemes {
            std::shared_ptr<StartUpLog> L;
            void Initialize() override { L->Note("Themes.Initialize"); }
        };
        struct StartConditions final : ISubControllerStartConditions {
            std::shared_ptr<StartUpLog> L;
            void Initialize(Native::IQuillAppController& app, IEventsAdapterTutorial& tutorial,
                            IEventsAdapterLevels& levels) override {
                L->Note("StartConditions.Initialize");
                L->StartConditionsArgs = {&app, &tutorial, &levels};
            }
        };
        struct SessionProcessor final : ISubControllerSessionProcessor {
            std::shared_ptr<StartUpLog> L;
            void Initialize(Native::IQuillAppController& app, ISubControllerEventsProcessor& processor) override {
                L->Note("SessionProcessor.Initialize");
                L->SessionArgs = {&app, &processor};
            }
        };
        struct Awards final : ISubControllerAwards {
            std::shared_ptr<StartUpLog> L;
            void SetAwardsManager(Quillfern::Awards::AwardsManager* awards) override {
                L->Note("Awards.SetAwardsManager");
                L->AwardsManager = awards;
            }
        };
        struct Rewards final : ISubControllerRewards {
            std::shared_ptr<StartUpLog> L;
            void SetAdapterRewards(IEventsAdapterRewards* adapter) override {
                L->Note("Rewards.SetAdapterRewards");
                L->AdapterRewards = adapter;
            }
        };
        struct Client final : ISubControllerClient {
            std::shared_ptr<StartUpLog> L;
            void Initialize(IEventsAdapterLevels& levels) override {
                L->Note("Client.Initialize");
                // Directly comparable with PublicApiLevels and index 2 of StartConditionsArgs, as
                // all three are addresses taken through IEventsAdapterLevels.
                L->ClientLevels = &levels;
            }
        };
        struct PublicApi final : ISubControllerPublicApi {
            std::shared_ptr<StartUpLog> L;
            void Initialize(IEventsAdapterLevels& levels) override {
                L->Note("PublicApi.Initialize");
                L->PublicApiLevels = &levels;
            }
        };
        struct TimerHost final : IEventsTimerHost {
            std::shared_ptr<StartUpLog> L;
            void OnSessionStateChanged(Native::QuillSessionState state) override { L->TimerStates.push_back(state); }
        };
        // The argument is a typed null pointer that serves to deduce T and is never dereferenced.
        // Holding log by reference is enough, since make is used only while the factory runs.
        auto make = [&log](auto* type) {
            using T = std::remove_pointer_t<decltype(type)>;
            auto made = std::make_unique<T>();
            made->L = log;
            return made;
        };
        EventsSubControllers sub;
        sub.Network = make(static_cast<Network*>(nullptr));
        sub.MasterConfig = make(static_cast<MasterConfig*>(nullptr));
        sub.Packages = make(static_cast<Packages*>(nullptr));
        sub.EventsProcessor = make(static_cast<EventsProcessor*>(nullptr));
        sub.BannersAdapter = make(static_cast<BannersAdapter*>(nullptr));
        sub.Ui = make(static_cast<Ui*>(nullptr));
        sub.Localization = make(static_cast<Localization*>(nullptr));
        sub.Themes = make(static_cast<Themes*>(nullptr));
        sub.StartConditions = make(static_cast<StartConditions*>(nullptr));
        sub.SessionProcessor = make(static_cast<SessionProcessor*>(nullptr));
        sub.Awards = make(static_cast<Awards*>(nullptr));
        sub.Rewards = make(static_cast<Rewards*>(nullptr));
        sub.Client = make(static_cast<Client*>(nullptr));
        sub.PublicApi = make(static_cast<PublicApi*>(nullptr));
        // Shared ownership keeps the one host alive for as long as the callback or a copy of it
        // exists, so every ask reaches the same recorder.
        auto host = std::shared_ptr<TimerHost>(make(static_cast<TimerHost*>(nullptr)));
        // Holds log by value because the callback is used after the factory returns. Asks are
        // counted apart from states: three asks and one delivered state give TimerHostAsked 3 and
        // one entry in TimerStates.
        sub.TimerHost = [host, log]() -> IEventsTimerHost& {
            ++log->TimerHostAsked;
            return *host;
        };
        return sub;
    };
}

}  // namespace Quillfern::Events::Core::Testing
