/*
 * Reconciles each configuration with two sets of events: the cached entries that outlive a run and
 * the live instances of this one. Initialize has to come first, since SetEvents does no more than
 * store the list until the common data is open. SetEvents then filters the list, cleans up the
 * cache on its first run, and creates, merges or drops live events. Every state change of a live
 * event comes back through OnEventStateChanged, which writes the cache, notifies the framework and
 * retires events that are gone. The query methods answer from the cache or from the live list, so
 * they can cover different events.
 */
#include "sdk/events/types/preparation/controller/sub_controller_processor.h"

#include <algorithm>
#include <set>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/types/preparation/data/event_config_data_controller.h"
#include "sdk/events/types/preparation/data/event_data_controller.h"
#include "sdk/events/types/preparation/data/event_packages_data_controller.h"
#include "sdk/events/types/preparation/data/preparation_data_paths.h"
#include "sdk/events/types/preparation/data/versions.h"
#include "sdk/events/types/preparation/event/master_config_event_ext.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Event::Preparation {

namespace {

using State = PreparationEventState;

// 0 stands for an event without Meta.
std::uint32_t IdOf(const Events::Core::MasterConfigEvent& event) {
    return event.Meta ? event.Meta->EventId : 0;
}

bool Contains(const std::vector<Events::Core::MasterConfigEvent>& events, std::uint32_t eventId) {
    return std::any_of(events.begin(), events.end(), [eventId](const auto& e) { return IdOf(e) == eventId; });
}

}  // namespace

SubControllerProcessor::~SubControllerProcessor() {
    // Subscriptions go before the events, so that no handler holding this processor is called
    // while the events are being released.
    _eventSubscriptions.clear();
    _events.clear();
    _retired.clear();
}

void SubControllerProcessor::Initialize(Native::IQuillAppController* appController) {
    PreparationDataSession::SetAppController(appController);
    _commonData = EventsDataController::GetOrCreateController(_storage);
    // The result is kept until the first SetEvents, because the cleanup must first know which
    // cached events the configuration still holds.
    _needClearResources = Versions::CheckAndUpdate(*_commonData);
    if (appController != nullptr) {
        _sessionSubscription = appController->SessionStateChanged().Subscribe(
            [this](Native::QuillSessionState state) { OnSessionStateChanged(state); });
    }
    // Without a client service or its notice, variant changes are simply not followed.
    if (auto* client = _host.ClientService()) {
        if (auto* notice = client->ActiveVariantChangedNotice()) {
            _variantSubscription = notice->Subscribe([this] { OnActiveVariantChanged(); });
        }
    }
}

void SubControllerProcessor::SetEvents(const std::optional<std::vector<Events::Core::MasterConfigEvent>>& events) {
    // Events retired since the last configuration are released here, outside their own state
    // notifications.
    _retired.clear();
    // Stored as received, before any filtering, and even when the type is disabled.
    _lastEvents = events;
    if (!_commonData) return;  // not initialized: the type is disabled
    ConfigEvents valid;
    if (events) {
        for (const auto& event : *events) {
            if (MasterConfigEventExt::IsValid(&event)) valid.push_back(event);
        }
    }
    ConfigEvents kept;
    for (const auto& event : valid) {
        // Dropping a Disappeared event here keeps it out of all the steps below, so it gets
        // neither a new cache state nor a live instance.
        if (!_commonData->IsEventDisappeared(IdOf(event))) kept.push_back(event);
    }
    // Entries cached by an earlier run have no live instance yet, so RemoveVanishedEvents cannot
    // see them; this single pass handles them. It runs before live events are created, so that
    // these start from package records that are already cleaned.
    if (_isFirstSetEvents) {
        _isFirstSetEvents = false;
        RemoveVanishedCachedEvents(kept);
        if (_needClearResources) {
            _needClearResources = false;
            ClearResourcesOfCachedEvents();
        }
    }
    UpdateCache(kept);
    CreateOrUpdateEvents(kept);
    // A missing configuration and an empty one end alike: every live event vanishes.
    RemoveVanishedEvents(events ? std::optional<ConfigEvents>(kept) : std::nullopt);
    const auto live = _events;
    for (const auto& event : live) event->Packages().DownloadBanner();
    for (const auto& event : _events) event->Packages().DownloadUpdates();
}

void SubControllerProcessor::RemoveVanishedCachedEvents(const ConfigEvents& kept) {
    const auto cached = _commonData->CachedEvents();
    if (!cached) return;
    for (const auto& entry : *cached) {
        // These two states mean the removal was already done, so it is neither repeated nor
        // reported again.
        if (entry.state == State::Disappeared || entry.state == State::DisappearedFromConfig) continue;
        if (Contains(kept, entry.eventId)) continue;
        const auto configFile = EventConfigDataController::GetOrCreateController(_storage, entry.eventId);
        // The stored configuration marks an entry that still has data to remove; an entry without
        // it keeps its state.
        if (!configFile->IsExistsOnDisk()) continue;
        // A Finished event that leaves the configuration has run its course, so only the other
        // states are reported as "disappeared". The report needs the stored configuration and the
        // content segment, and so must come before the deletions below.
        if (entry.state != State::Finished) {
            const auto& meta = configFile->Config().Meta;
            const Events::Core::AnalyticsEventMeta analytics(meta ? meta->AnalyticsId : "", entry.eventId,
                                                             Constants::Common::TypeName, Constants::Common::Version);
            const auto segment = EventDataController::GetOrCreateController(_storage, entry.eventId)->ContentSegment();
            Events::Core::EventsCoreAnalytics::EventStateChanged(analytics, "disappeared", segment, "");
        }
        // The choice decides whether the event can return: Disappeared is filtered out by
        // SetEvents for good, while DisappearedFromConfig is set back to New by UpdateCache when
        // the event is listed again.
        _commonData->CreateOrUpdateCachedEvent(
            entry.eventId, entry.state == State::Finished ? State::Disappeared : State::DisappearedFromConfig);
        EventConfigDataController::DeleteControllerAndData(_storage, entry.eventId);
        RemoveCachedEventPackages(entry.eventId, true);
        if (auto data = EventDataController::GetOrCreateController(_storage, entry.eventId)) {
            data->Delete();
            EventDataController::Registry::Remove(entry.eventId);
        }
    }
}

void SubControllerProcessor::ClearResourcesOfCachedEvents() {
    const auto cached = _commonData->CachedEvents();
    if (!cached) return;
    for (const auto& entry : *cached) {
        if (entry.state == State::Disappeared) continue;
        if (!EventConfigDataController::GetOrCreateController(_storage, entry.eventId)->IsExistsOnDisk()) continue;
        // The record itself stays, because the event may still be in use; only its package data is
        // emptied.
        RemoveCachedEventPackages(entry.eventId, false);
    }
}

void SubControllerProcessor::RemoveCachedEventPackages(std::uint32_t eventId, bool deleteRecord) {
    auto record = EventPackagesDataController::GetOrCreateController(_storage, eventId);
    if (auto* service = _host.PackagesService()) {
        // The three lists are joined in a local copy, so the record is not being walked while
        // packages are removed. A package found in several lists is passed to the service once for
        // each.
        std::vector<Events::Core::MasterConfigEventPackage> all = record->Packages();
        all.insert(all.end(), record->PackagesCurrent().begin(), record->PackagesCurrent().end());
        all.insert(all.end(), record->PackagesUpdate().begin(), record->PackagesUpdate().end());
        for (const auto& package : all) {
            service->RemovePackage(&package);
            service->RemovePackageUpdate(&package);
        }
    }
    if (deleteRecord) {
        record->Delete();
        // The registry must forget the controller as well, so that a later GetOrCreateController
        // does not return the one whose data was deleted.
        EventPackagesDataController::Registry::Remove(eventId);
    } else {
        record->ClearPackagesData();
    }
}

void SubControllerProcessor::UpdateCache(const ConfigEvents& kept) {
    for (const auto& event : kept) {
        const auto id = IdOf(event);
        const auto entry = _commonData->GetEvent(id);
        // The entry is looked up before it is created, and the test below relies on that. An
        // unknown id 7 becomes New and stores no configuration in this pass; on the next pass its
        // entry exists and the configuration is saved. An event returning from
        // DisappearedFromConfig already has an entry, so it becomes New and is saved in the same
        // pass.
        if (!entry || entry->state == State::DisappearedFromConfig) {
            _commonData->CreateOrUpdateCachedEvent(id, State::New);
        }
        // A first sighting gets its configuration copy only when a later configuration lists it again.
        if (entry) EventConfigDataController::GetOrCreateController(_storage, id)->SetConfig(event);
    }
}

void SubControllerProcessor::CreateOrUpdateEvents(const ConfigEvents& kept) {
    for (const auto& config : kept) {
        // A live event keeps its instance and subscriptions and only takes over the new
        // configuration. This also covers an id listed twice: the second one merges into the event
        // just created.
        if (auto* live = GetEvent(IdOf(config))) {
            live->MergeFromEvent(config);
            continue;
        }
        auto event = std::make_shared<PreparationEvent>(config, _host, _finish, _autoFinish);
        auto* raw = event.get();
        // The event joins the live list before it is subscribed and initialized, so that Retire
        // and GetEvent can already find it if InitState changes its state.
        _events.push_back(event);
        auto& subscriptions = _eventSubscriptions[raw];
        subscriptions.push_back(
            raw->StateChanged().Subscribe([this, raw](State state) { OnEventStateChanged(*raw, state); }));
        subscriptions.push_back(raw->Packages().Balance().LevelsValidated().Subscribe(
            [this, raw] { _levelsValidated(Constants::Common::TypeId, raw->EventId(), raw->ContentSegment()); }));
        // This comes last so that a state set during initialization already reaches the cache and
        // the framework's notices.
        raw->InitState();
    }
}

void SubControllerProcessor::RemoveVanishedEvents(const std::optional<ConfigEvents>& kept) {
    // The loop walks a copy because SetState can lead through OnEventStateChanged to Retire, which
    // erases from _events and would invalidate the iteration.
    const auto live = _events;
    for (const auto& event : live) {
        if (kept && Contains(*kept, event->EventId())) continue;
        event->SetState(event->State() == State::Finished || event->State() == State::Disappeared
                            ? State::Disappeared
                            : State::DisappearedFromConfig);
    }
}

void SubControllerProcessor::OnEventStateChanged(PreparationEvent& event, PreparationEventState state) {
    // The cache is written before the notices go out, so a listener that asks for
    // GetFinishedEventsCount or GetCachedEventsIds sees the new state. States without a case
    // below, such as Finished, are only cached and the event stays live.
    _commonData->CreateOrUpdateCachedEvent(event.EventId(), state);
    switch (state) {
        case State::Active:
            _launched(Constants::Common::TypeId, event.EventId(), event.ContentSegment());
            break;
        case State::Disappeared:
            _finished(Constants::Common::TypeId, event.EventId(), event.ContentSegment());
            Retire(event);
            break;
        case State::DisappearedFromConfig:
            Retire(event);
            break;
        default:
            break;
    }
}

void SubControllerProcessor::Retire(PreparationEvent& event) {
    const auto found =
        std::find_if(_events.begin(), _events.end(), [&event](const auto& live) { return live.get() == &event; });
    if (found != _events.end()) {
        // The event is usually still inside its own state change here. Moving its pointer to
        // _retired before erasing keeps it alive for that call and for the use of its id below.
        _retired.push_back(*found);
        _events.erase(found);
    }
    EventConfigDataController::DeleteControllerAndData(_storage, event.EventId());
}

PreparationEvent* SubControllerProcessor::GetEvent(std::uint32_t eventId) const {
    const auto found =
        std::find_if(_events.begin(), _events.end(), [eventId](const auto& e) { return e->EventId() == eventId; });
    return found != _events.end() ? found->get() : nullptr;
}

std::vector<std::uint32_t> SubControllerProcessor::GetCachedEventsIds(PreparationEventState state) const {
    std::vector<std::uint32_t> ids;
    // Before Initialize there is no cache, and the answer is an empty list.
    if (!_commonData) return ids;
    if (const auto& cached = _commonData->CachedEvents()) {
        for (const auto& entry : *cached) {
            if (entry.state == state) ids.push_back(entry.eventId);
        }
    }
    return ids;
}

void SubControllerProcessor::OnSessionStateChanged(Native::QuillSessionState state) {
    // Other session states do not reach the events.
    if (state != Native::QuillSessionState::started && state != Native::QuillSessionState::merged) return;
    const auto live = _events;
    for (const auto& event : live) event->OnSessionStateChanged(state);
}

void SubControllerProcessor::OnActiveVariantChanged() {
    const auto live = _events;
    for (const auto& event : live) event->OnActiveVariantChanged();
}

bool SubControllerProcessor::IsLevelsValidated(std::uint32_t eventId) {
    const auto* event = GetEvent(eventId);
    return event != nullptr && event->Packages().Balance().IsLevelsValidated();
}

std::optional<std::vector<Events::Core::EventPlayInfo>> SubControllerProcessor::GetEventsInfos() {
    // No value means there are no live events; an empty list means there are some but none
    // qualifies.
    if (_events.empty()) return std::nullopt;
    std::vector<Events::Core::EventPlayInfo> infos;
    // CanBuildBanner is asked last, so no banner is requested for an event that the cheaper checks
    // already rule out.
    for (const auto& event : _events) {
        // Only an event the menu can show: its banner package must give a banner.
        if (event->State() != State::Active || !event->Packages().IdResourcesAndLevelsLoaded() ||
            !event->IsBalancePrepared() || !_host.CanBuildBanner(*event)) {
            continue;
        }
        const auto* segment = event->GetSegmentBalance();
        // IsBalancePrepared above has to hold before the segment is read. A segment without a
        // balance counts as 0 levels.
        const int count = segment->balance ? static_cast<int>(segment->balance->size()) : 0;
        const int index = event->CurrentLevelIdx();
        Events::Core::EventPlayInfo info;
        info.EventTypeId = Constants::Common::TypeId;
        info.EventId = event->EventId();
        info.FinishDateUnixSec = event->EventData().FinishTime();
        // A negative index leaves the full count. With 10 levels, index 3 gives 7, index -1 gives
        // 10 and index 12 gives 0 instead of wrapping round in the unsigned field.
        info.AvailableLevels = static_cast<std::uint32_t>(index < 0 ? count : std::max(count - index, 0));
        info.SetIsAnyLevels(event->Packages().Data().Balance().LevelsMode() == LevelsMode::AnyLevel);
        infos.push_back(info);
    }
    return infos;
}

std::uint32_t SubControllerProcessor::GetFinishedEventsCount(Events::Core::EventFinishFilter filter) {
    // Any filter other than All yields 0.
    if (filter != Events::Core::EventFinishFilter::All || !_commonData) return 0;
    std::uint32_t count = 0;
    if (const auto& cached = _commonData->CachedEvents()) {
        for (const auto& entry : *cached) {
            // The count comes from the cache, so events of earlier runs are included.
            // DisappearedFromConfig is left out, as it marks an event withdrawn before it reached
            // Finished.
            if (entry.state == State::Completed || entry.state == State::Finished ||
                entry.state == State::Disappeared) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace Quillfern::Event::Preparation
