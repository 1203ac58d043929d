/*
 * Runs one event from set-up to removal. The constructor attaches the saved data, selects packages
 * and builds the start conditions; InitState then picks the strategies and enters the saved state.
 * Saved progress sits in _eventData and the balance in the packages data, and the derived values
 * are worked out from both at each call. InitState must come before any SetState, because
 * UpdateState relies on the finish strategy that it creates. Finish tracking can change the state
 * from inside UpdateState, so code that follows such a call has to look at State() again.
 */
#include "sdk/events/types/preparation/event/preparation_event.h"

#include <algorithm>
#include <utility>

#include "sdk/core/q_time.h"
#include "sdk/events/core/common/packages/common_event_packages_initial_selector.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/event/processor_timers.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

namespace {

using Events::Core::DateTimeExt;
using State = PreparationEventState;

// A configuration without Meta still gets a usable analytics record: an empty id and event id 0,
// with the usual type name and version.
Events::Core::AnalyticsEventMeta MetaOf(const Events::Core::MasterConfigEvent& config) {
    if (!config.Meta) return {"", 0, Constants::Common::TypeName, Constants::Common::Version};
    return {*config.Meta, Constants::Common::TypeName, Constants::Common::Version};
}

}  // namespace

// Members are initialised in the order the class declares them, so _config is already filled when
// MetaOf and EventId() read it. The parameter has been moved from by then and must not be used in
// the body.
PreparationEvent::PreparationEvent(Events::Core::MasterConfigEvent config, IPreparationEventHost& host,
                                   SubControllerProcessorFinish& finishController,
                                   SubControllerProcessorAutoFinish& autoFinishController)
    : _host(host),
      _config(std::move(config)),
      _analyticsMeta(MetaOf(_config)),
      _eventData(EventDataController::GetOrCreateController(host.Storage(), EventId())),
      _finishController(finishController),
      _autoFinishController(autoFinishController) {
    // The callback holds its own shared pointer to the saved data instead of the event, and reads
    // the segment when it is called, so a segment chosen later is picked up.
    _bannerAnalytics = std::make_unique<Events::Core::CommonEventBannerAnalytics>(
        _analyticsMeta, [data = _eventData] { return data->ContentSegment(); }, nullptr);
    // Created before the calls below, since SelectPackages and OnActiveVariantChanged both go
    // through _packages.
    _packages = std::make_unique<PackagesController>(*this);
    _onboarding = std::make_unique<OnboardingController>(
        _analyticsMeta, _eventData->OnboardingValue(),
        [data = _eventData](std::uint32_t value) { data->SetOnboardingValue(value); });
    BuildStartConditions();
    SelectPackages();
    OnActiveVariantChanged();
}

// Both finish controllers are given from outside and were handed this event by reference, so it
// takes itself off them before its members are destroyed.
PreparationEvent::~PreparationEvent() {
    StopStartConditions();
    _finishController.RemoveTrackEventFinish(*this);
    _autoFinishController.RemoveTrackEventAutoFinish(*this);
}

// ---- derived values ----------------------------------------------------------------

SegmentBalance* PreparationEvent::GetSegmentBalance() const {
    // Looks the balance up by the saved content segment, so the answer can change when
    // OnStartConditionsReached saves a new segment. Ask again after SetBalance instead of keeping
    // the pointer.
    return _packages->Data().GetSegmentBalance(_eventData->ContentSegment());
}

bool PreparationEvent::IsBalancePrepared() const {
    const auto* segment = GetSegmentBalance();
    return segment != nullptr && segment->IsPrepared;
}

// Asked only with a balance: resolving the saved level without one would
// store level 0 with no id, and the first level's id would then never be
// saved for its play request.
int PreparationEvent::CurrentLevelIdx() const {
    const auto* segment = GetSegmentBalance();
    return segment != nullptr ? _eventData->GetCurrentLevelIndex(segment) : 0;
}

std::string PreparationEvent::CurrentLevelId() const {
    static_cast<void>(CurrentLevelIdx());  // resolves the saved level first
    return _eventData->CurrentLevelId();
}

// Gives 0 when there is no balance or the index lies outside its list, which includes a negative
// index.
std::uint32_t PreparationEvent::CurrentLevelDifficulty() const {
    const auto* segment = GetSegmentBalance();
    const int index = CurrentLevelIdx();
    if (segment == nullptr || !segment->balance || index < 0 ||
        static_cast<std::size_t>(index) >= segment->balance->size()) {
        return 0;
    }
    return (*segment->balance)[static_cast<std::size_t>(index)].difficulty;
}

int PreparationEvent::LastAwardedLevelIndex() const {
    return _eventData->GetLastAwardedLevelIndex(GetSegmentBalance());
}

// Stages count from 1. The first reward range whose LevelIndexTo reaches the current index wins,
// so the ranges must be in ascending order. With ends 4, 9 and 14, index 4 gives stage 1, index 5
// gives stage 2, and index 20 is past them all and stays at stage 3.
std::uint32_t PreparationEvent::Stage() const {
    const auto* segment = GetSegmentBalance();
    if (segment == nullptr || segment->RewardsInfo.empty()) return 1;
    const int index = CurrentLevelIdx();
    for (std::size_t i = 0; i < segment->RewardsInfo.size(); ++i) {
        if (segment->RewardsInfo[i].LevelIndexTo >= index) return static_cast<std::uint32_t>(i) + 1;
    }
    return static_cast<std::uint32_t>(segment->RewardsInfo.size());
}

// The share of levels already passed: index 3 of 12 levels gives 0.25. Standing on the last of
// them gives 11/12, and the win flag is what turns that into 1.
float PreparationEvent::Progress() const {
    if (_eventData->IsWin()) return 1.0f;
    const auto* segment = GetSegmentBalance();
    if (segment == nullptr || !segment->balance || segment->balance->empty()) return 0.0f;
    // An index outside the list (a level id the balance does not know) counts as no progress.
    const int index = std::max(CurrentLevelIdx(), 0);
    return static_cast<float>(index) / static_cast<float>(segment->balance->size());
}

Engine::DateTime PreparationEvent::AutoFinishDateTime() const {
    const auto finish = _eventData->FinishTime();
    if (finish == 0) return {};
    // The constant is in minutes, hence the factor 60: 2880 minutes are 172800 seconds, so a
    // finish at 1000000 gives 1172800.
    return DateTimeExt::FromUnixTimestamp(finish).AddSeconds(Constants::Common::SkipFinishPopUpAfterMinutes * 60.0);
}

// The zero test matters: an unset finish time yields the zero date, which is earlier than now and
// would make the event look long over. The comparison is strict, so the exact moment itself does
// not count yet.
bool PreparationEvent::IsAutoFinishedByTime() const {
    return _eventData->FinishTime() != 0 && AutoFinishDateTime() < Quillfern::Core::QTime::Now();
}

// ---- set-up -------------------------------------------------------------------------

void PreparationEvent::BuildStartConditions() {
    // Stays without a value when there is no factory or no Meta; the conditions object is built
    // all the same, so the Wait state has something to subscribe to and start.
    std::optional<Events::Core::EventStartConditionList> conditions;
    if (auto* factory = _host.StartConditionsService(); factory != nullptr && _config.Meta) {
        conditions = factory->GetConditions(_config.Meta->StartConditions, Constants::Common::TypeId, EventId());
    }
    _startConditions = std::make_unique<Events::Core::CommonEventStartConditions>(std::move(conditions),
                                                                                  Constants::Common::TypeId, EventId());
}

void PreparationEvent::StopStartConditions() {
    // The subscription goes before Abort, so nothing raised while aborting can reach
    // OnStartConditionsReached.
    _startConditionsReached = {};
    if (_startConditions) _startConditions->Abort();
}

void PreparationEvent::SelectPackages() {
    auto* service = _host.PackagesService();
    // Without the service the saved package selection stays as it is.
    if (service == nullptr) return;
    auto& data = _packages->Data();
    // The selector works on copies of the saved current and update lists, and the result is
    // written back in one step by SetPackages.
    const std::vector<Events::Core::MasterConfigEventPackage> current(data.PackagesCurrent().begin(),
                                                                      data.PackagesCurrent().end());
    const auto updates = data.PackagesUpdate();
    std::vector<Events::Core::MasterConfigEventPackage> config;
    if (_config.Packages) config.assign(_config.Packages->begin(), _config.Packages->end());
    std::vector<Events::Core::MasterConfigEventPackage> newCurrent, newUpdates;
    std::optional<std::vector<Events::Core::MasterConfigEventPackage>> toRemove;
    Events::Core::CommonEventPackagesInitialSelector::SelectPackages(&current, &updates, &config, *service, newCurrent,
                                                                     newUpdates, toRemove, nullptr, true);
    data.SetPackages(EventPackagesDataController::PackageArray(newCurrent.begin(), newCurrent.end()), newUpdates);
}

// ---- the state machine ------------------------------------------------------------------

void PreparationEvent::InitState() {
    // Both strategies are chosen before UpdateState, which resets the finish strategy at once.
    SetFinishEventStrategy();
    SetLevelsStrategy();
    UpdateState(true);
    // UpdateState may already have removed an event saved as Disappeared, hence the first test.
    // New is reported by hand because SetState reports only a change of state; the move to Wait
    // then starts the conditions.
    if (!_isRemoved && State() == State::New) {
        EventPreparationAnalytics::EventStateChanged(*this, false);
        SetState(State::Wait);
    }
}

// UpdateState comes last for two reasons. A further change it makes, such as an Active event whose
// time is over, reaches subscribers after this one, and on Disappeared the saved data still exists
// while the report and the subscribers run.
void PreparationEvent::SetState(PreparationEventState state, bool isDisappearedBecauseAutoFinishedByTime) {
    if (state == State()) return;
    _eventData->SetState(state);
    EventPreparationAnalytics::EventStateChanged(*this, isDisappearedBecauseAutoFinishedByTime);
    _stateChanged(state);
    UpdateState(false);
}

void PreparationEvent::UpdateState(bool onInit) {
    // Whatever the previous state armed is cancelled first, so each case below sets up just what
    // its own state needs and calling this again for the same state does not double anything.
    StopStartConditions();
    _finishController.RemoveTrackEventFinish(*this);
    _finishEventStrategy->ResetState();
    switch (State()) {
        case State::New:
            _host.RequestHideBanner(*this);
            break;
        case State::Wait:
            _host.RequestHideBanner(*this);
            // Subscribed before Start, so conditions that are already met when they start are not
            // missed.
            _startConditionsReached = _startConditions->Reached().Subscribe([this] { OnStartConditionsReached(); });
            _startConditions->Start();
            break;
        case State::Active:
            _finishController.TrackEventFinish(*this);
            if (State() != State::Active) return;  // the finish time had already passed
            _host.RequestShowBanner(*this);
            _host.RequestShowPopup(*this);
            break;
        case State::Completed:
            _finishController.TrackEventFinish(*this);
            break;
        case State::Finished:
            _finishEventStrategy->SetFinishedState(onInit);
            break;
        case State::Disappeared:
        case State::DisappearedFromConfig:
            _host.RequestHideBanner(*this);
            // The flag has to be written before RemoveData, which deletes the saved data.
            _eventData->SetBannerHidden(true);
            RemoveData();
            break;
    }
}

// Dummy stands in until a balance is prepared. After that ByTime is used for its own mode and
// ByTimeAndWin for every other one.
void PreparationEvent::SetFinishEventStrategy() {
    auto type = FinishEventStrategyType::Dummy;
    if (IsBalancePrepared()) {
        type = _packages->Data().Balance().FinishEventMode() == FinishEventMode::ByTime
                   ? FinishEventStrategyType::ByTime
                   : FinishEventStrategyType::ByTimeAndWin;
    }
    // A strategy of the right type is kept, so calling this repeatedly does not disturb what it
    // has running. One that is replaced is reset first.
    if (_finishEventStrategy && _finishEventStrategy->Type() == type) return;
    if (_finishEventStrategy) _finishEventStrategy->ResetState();
    switch (type) {
        case FinishEventStrategyType::Dummy:
            _finishEventStrategy = std::make_unique<DummyFinishEventStrategy>(*this, _autoFinishController);
            break;
        case FinishEventStrategyType::ByTimeAndWin:
            _finishEventStrategy = std::make_unique<ByTimeAndWinFinishEventStrategy>(*this, _autoFinishController);
            break;
        case FinishEventStrategyType::ByTime:
            _finishEventStrategy = std::make_unique<ByTimeFinishEventStrategy>(*this, _autoFinishController);
            break;
    }
    _finishEventStrategy->UpdateState();
}

// Chosen like the finish strategy: Dummy without a prepared balance, event levels for the Default
// mode, any level otherwise. The host's analytics choice is read once, when the strategy is
// created.
void PreparationEvent::SetLevelsStrategy() {
    auto type = LevelsStrategyType::Dummy;
    if (IsBalancePrepared()) {
        type = _packages->Data().Balance().LevelsMode() == LevelsMode::Default ? LevelsStrategyType::EventLevels
                                                                               : LevelsStrategyType::AnyLevel;
    }
    if (_levelsStrategy && _levelsStrategy->Type() == type) return;
    switch (type) {
        case LevelsStrategyType::Dummy:
            _levelsStrategy = std::make_unique<DummyLevelsStrategy>(*this);
            break;
        case LevelsStrategyType::EventLevels:
            _levelsStrategy = std::make_unique<EventLevelsStrategy>(*this);
            break;
        case LevelsStrategyType::AnyLevel:
            _levelsStrategy = std::make_unique<AnyLevelStrategy>(*this, _host.NeedAnyLevelsAnalytics());
            break;
    }
}

// The new configuration must carry the same event id: EventId() reads the configuration each time,
// while _eventData stays with the id it was created under.
void PreparationEvent::MergeFromEvent(Events::Core::MasterConfigEvent config) {
    // Compared before the move below overwrites the old Meta. With equal Meta the new awards and
    // packages are still taken over, but no timer is touched.
    const bool sameMeta = config.Meta == _config.Meta;
    _config = std::move(config);
    if (sameMeta) return;
    _analyticsMeta = MetaOf(_config);
    switch (State()) {
        case State::Active:
        case State::Completed: {
            const auto duration = _config.Meta ? _config.Meta->DurationSec : 0;
            // The finish is counted again from the saved start, not from now: start 1000 with a
            // duration changed from 600 to 900 moves it from 1600 to 1900.
            _eventData->SetFinishTime(_eventData->StartTime() + duration);
            _finishController.TrackEventFinish(*this);
            break;
        }
        case State::Finished:
            _finishEventStrategy->UpdateState();
            break;
        case State::Wait:
            StopStartConditions();
            BuildStartConditions();
            _startConditionsReached = _startConditions->Reached().Subscribe([this] { OnStartConditionsReached(); });
            _startConditions->Start();
            break;
        default:
            break;
    }
}

void PreparationEvent::OnStartConditionsReached() {
    _startConditionsReached = {};
    Engine::DateTime start;
    // The conditions may name a start date in the past; only without one does the event start now.
    // The finish follows from that date, so start 1000 and duration 600 give 1600 however late
    // this runs.
    if (!_startConditions->TryGetStartDate(start)) start = Quillfern::Core::QTime::Now();
    const auto duration = _config.Meta ? _config.Meta->DurationSec : 0;
    _eventData->SetStartTime(DateTimeExt::ToUnixTimestamp(start));
    _eventData->SetFinishTime(DateTimeExt::ToUnixTimestamp(start.AddSeconds(duration)));
    auto* client = _host.ClientService();
    // A negative segment is raised to 0 before the cast, which would otherwise turn it into a huge
    // number.
    _eventData->SetContentSegment(client != nullptr ? static_cast<std::uint32_t>(std::max(client->GetSegment(), 0))
                                                    : 0);
    _eventData->SetSegmentSet(true);
    // True when the whole run was over before the event could start. It must be set ahead of
    // SetState, because the analytics view exposes it and HideEvent, which may follow, uses it for
    // its reason.
    _isSkipped = !(DateTimeExt::FromUnixTimestamp(_eventData->FinishTime()) > Quillfern::Core::QTime::Now());
    if (_packages->IsLevelsLoaded()) _packages->Balance().TrySetBalance();
    const auto awards = _config.Awards;  // the state change may replace nothing, but keep a copy
    SetState(State::Active);
    if (auto* service = _host.AwardsService(); service != nullptr && awards) {
        for (const auto& award : *awards) service->CacheAward(award.AwardId);
    }
}

void PreparationEvent::HideEvent(bool autoFinishedByTime) {
    // Hidden once: a second call (a popup closed after the event went) reports nothing more.
    if (State() == State::Disappeared || State() == State::DisappearedFromConfig || _isRemoved) return;
    // Reason, stage and segment are read before SetState, since entering Disappeared clears the
    // packages and deletes the saved data. Skipped takes precedence over a win.
    const char* reason = _isSkipped ? "skipped" : (_eventData->IsWin() ? "win" : "time");
    const auto stage = Stage();
    const auto segment = ContentSegment();
    SetState(State::Disappeared, autoFinishedByTime);
    Events::Core::EventsCoreAnalytics::EventFinish(_analyticsMeta, reason, segment, stage);
}

void PreparationEvent::ClaimAward() {
    if (!_config.Awards || _config.Awards->empty()) return;
    // Claims the award with the lowest Value; among equals the first in the list. Values 30, 10
    // and 20 pick the one with 10.
    const auto lowest = std::min_element(_config.Awards->begin(), _config.Awards->end(),
                                         [](const auto& a, const auto& b) { return a.Value < b.Value; });
    if (auto* service = _host.AwardsService()) service->ClaimAward(lowest->AwardId, true);
    const auto now = DateTimeExt::ToUnixTimestamp(Quillfern::Core::QTime::Now());
    const auto start = _eventData->StartTime();
    Events::Core::AnalyticsTextMap texts;
    texts.emplace_back(Events::Core::EventsCoreAnalytics::RewardAward, std::to_string(lowest->AwardId));
    // If the clock stands before the saved start, the reported time is 0 instead of a negative or
    // wrapped difference.
    Events::Core::EventsCoreAnalytics::RewardClaim(_analyticsMeta, now > start ? now - start : 0, ContentSegment(),
                                                   texts);
}

void PreparationEvent::OnActiveVariantChanged() {
    // After a win the variant is frozen, so the balance the player won with is not exchanged.
    if (_eventData->IsWin()) return;
    if (auto* client = _host.ClientService()) {
        _eventData->SetVariantIndex(client->GetActiveVariant(Constants::Common::TypeId));
    }
    _packages->Balance().TryChangeBalanceVariant();
}

void PreparationEvent::OnSessionStateChanged(Native::QuillSessionState state) {
    if (state != Native::QuillSessionState::started && state != Native::QuillSessionState::merged) return;
    if (State() == State::Finished) {
        // The strategy or the finish tracking looks at its time anew after the session change; an
        // Active event can leave that state here.
        _finishEventStrategy->UpdateState();
    } else if (State() == State::Active) {
        _finishController.TrackEventFinish(*this);
    }
}

void PreparationEvent::RemoveData() {
    _packages->Clear();
    // The registry entry is looked up first, so a repeated call deletes nothing twice. The event's
    // own shared pointer keeps the controller object alive, and State() can still be asked
    // afterwards.
    if (auto controller = EventDataController::Registry::Find(EventId())) {
        controller->Delete();
        EventDataController::Registry::Remove(EventId());
    }
    _isRemoved = true;
}

// ---- progress --------------------------------------------------------------------------------

void PreparationEvent::SetBalance(std::uint32_t balanceIndex, EventBalance balance, SegmentBalance segmentBalance) {
    _eventData->SetBalanceIndex(balanceIndex);
    _packages->Data().SetBalance(std::move(balance), std::move(segmentBalance));
}

// Finds the level id for the index in the balance and saves both. Without a balance the id is
// empty, so a caller that knows the id should use the other overload.
void PreparationEvent::SetCurrentLevel(int index, float progress) {
    const auto* segment = GetSegmentBalance();
    SetCurrentLevel(index, segment != nullptr ? segment->GetLevelIdByIndex(index) : std::string(), progress);
}

void PreparationEvent::SetCurrentLevel(int index, const std::string& id, float progress) {
    _eventData->SetCurrentLevel(index, id, progress);
}

// Works like SetCurrentLevel, with the id looked up in the balance or left empty.
void PreparationEvent::SetLastAwardedLevel(int index) {
    const auto* segment = GetSegmentBalance();
    SetLastAwardedLevel(index, segment != nullptr ? segment->GetLevelIdByIndex(index) : std::string());
}

void PreparationEvent::SetLastAwardedLevel(int index, const std::string& id) {
    _eventData->SetLastAwardedLevel(index, id);
}

}  // namespace Quillfern::Event::Preparation
