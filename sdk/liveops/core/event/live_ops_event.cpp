/*
 * Drives one event from idle to its end through two gates. InitializeEvent, the reached start
 * conditions and the four package callbacks all lead to TryStartAndShowEvent, which checks every
 * requirement afresh, so they may arrive in any order. UpdateState is the other gate and closes a
 * started event. Apart from Merge, state changes here go through SetState, which fills in the
 * dates, sends analytics and saves. The methods share _progress and change it in place, so
 * whatever changes it must also save it.
 */
#include "sdk/liveops/core/event/live_ops_event.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/event/live_ops_reward_types.h"
#include "sdk/liveops/core/event/live_ops_stage_based_event.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

// The config and initialization data parameters are moved from in the initializer list, so
// everything after that reads the members. The conditions are parsed from _config, which works
// because _config is declared before _conditions. The parts receive callbacks that capture this,
// so the event must stay at one address; the deleted copy operations ensure that.
LiveOpsEvent::LiveOpsEvent(LiveOpsEventConfig config, LiveOpsEventProgress progress,
                           std::vector<std::shared_ptr<ILiveOpsConditionChecker>> checkers,
                           std::shared_ptr<const LiveOpsEventInitializationData> initializationData)
    : _config(std::move(config)),
      _conditions(LiveopsEventConditionsMeta::FromConditions(
          _config.conditions.value_or(std::map<std::string, std::string>{}))),
      _analyticsId(_config.analytics_id.value_or("")),
      _initializationData(std::move(initializationData)),
      _isInternalBanner(!_config.banner_pack.has_value()),
      _progress(std::move(progress)) {
    // Created in the body because the factory receives the event itself, whose config and progress
    // are filled by now.
    _implementation =
        LiveOpsImplementationFactory::GetImplementation(_config.seasonal_type, _initializationData, *this);
    StartConditions = std::make_unique<LiveOpsEventStartConditionsManager>(std::move(checkers),
                                                                           [this] { OnStartConditionsReached(); });
    Resources = std::make_unique<LiveOpsEventResourcesManager>(_initializationData->ResourceManager, _config);
    std::vector<LiveOpsCustomAwardItemMeta> awards;
    if (_config.custom_awards && _config.custom_awards->awards) awards = *_config.custom_awards->awards;
    Awards = std::make_unique<LiveOpsEventAwardsManager>(std::move(awards), _config.id, _initializationData->Awards);
    const auto& sender = _initializationData->AppStateSender;
    const std::string bannerType = sender ? sender->GetBannerType().value_or("") : "";
    PackagesValidation = std::make_unique<LiveOpsEventPackagesValidationManager>(
        _config, _initializationData->ResourceManager, bannerType,
        LiveOpsEventPackagesValidationManager::Callbacks{
            [this] { return ValidateSequence(); },
            [this](auto data, auto view, auto texts) {
                OnValidatedBanner(std::move(data), std::move(view), std::move(texts));
            },
            [this](auto bundle, auto data, auto view) {
                OnValidatedResources(std::move(bundle), std::move(data), std::move(view));
            },
            [this](auto texts) { OnValidatedLocalization(std::move(texts)); },
            [this](const LiveOpsSequence& sequence) { OnValidatedLevels(sequence); }});
}

Engine::DateTime LiveOpsEvent::StartDate() const {
    return LiveOpsTimeManager::FromLiveopsLong(_progress.StartTimeLong);
}

Engine::DateTime LiveOpsEvent::FinishDate() const {
    return LiveOpsTimeManager::FromLiveopsLong(_progress.FinishTimeLong);
}

void LiveOpsEvent::InitializeEvent() {
    // The flag is never reset, so a second call does nothing.
    if (_isEventInitialized) return;
    _isEventInitialized = true;
    PackagesValidation->AllowValidation();
    TryStartAndShowEvent();
}

void LiveOpsEvent::ConditionsReachedAtOnce() {
    StartConditions->ManualSetReached();
}

void LiveOpsEvent::StartChecking() {
    // An event that has already left Idle, for example one restored as Started, must not wait for
    // its start conditions again.
    if (State() != LiveOpsEventState::Idle) {
        ConditionsReachedAtOnce();
    } else if (!StartConditions->IsStarted()) {
        StartConditions->StartChecking(_conditions, _progress.Current);
    }
}

void LiveOpsEvent::StopChecking() {
    if (StartConditions->IsStarted()) StartConditions->StopChecking();
}

void LiveOpsEvent::OnStartConditionsReached() {
    // The start is tried first, so the listener sees the event in the state that results from it.
    TryStartAndShowEvent();
    if (_initializationData->OnConditionsReached) _initializationData->OnConditionsReached(*this);
}

void LiveOpsEvent::TryStartAndShowEvent() {
    if (_isEventInitialized && StartConditions->IsReached() && PackagesValidation->CanShowBanner()) {
        // Relies on the order of the enum: only states that sort before Started are started here,
        // so a finished event is not reopened when its banner is shown.
        if (State() < LiveOpsEventState::Started) {
            // The segment is fixed before the state changes because the start analytics sent by
            // SetState include it.
            TrySelectSegment();
            SetState(LiveOpsEventState::Started);
        }
        if (!_canShowBanner) {
            // Set before the callback, so a nested call from the listener does not announce the
            // banner twice.
            _canShowBanner = true;
            if (_initializationData->CanShowBanner) _initializationData->CanShowBanner(*this);
        }
        if (PackagesValidation->IsPackagesValidAll && !_canShowFullUi) {
            // This can save and announce the progress, and a listener called at that point still
            // sees CanShowFullUi as false.
            SetCustomValue(LiveOpsEventProgress::WasInitialized, std::nullopt);
            LiveOpsAnalytics::LiveOpsState(_analyticsId, Id(), AnalyticsEventState::state_active, SegmentId(), "");
            _canShowFullUi = true;
            if (_initializationData->CanShowFullUi) _initializationData->CanShowFullUi(*this);
            // Leaves before the readiness report, so the call that opens the full UI does not also
            // send the wait state.
            return;
        }
    }
    // The flags show which requirement is still open, for example a package that is downloaded but
    // not yet valid.
    const auto& v = *PackagesValidation;
    LiveOpsAnalytics::ReadinessFlags flags;
    flags.Selected = _isEventInitialized;
    flags.DownloadBanner = v.IsPackageDownloadedBanner;
    flags.DownloadRes = v.IsPackageDownloadedResources;
    flags.DownloadLocal = v.IsPackageDownloadedLocalization;
    flags.DownloadLevels = v.IsPackageDownloadedLevels;
    flags.ValidateBanner = v.IsPackageValidBanner;
    flags.ValidateRes = v.IsPackageValidResources;
    flags.ValidateLocal = v.IsPackageValidLocalization;
    flags.ValidateLevels = v.IsPackageValidLevels;
    flags.PassConditions = StartConditions->IsReached();
    LiveOpsAnalytics::LiveOpsState(_analyticsId, Id(), AnalyticsEventState::state_wait, SegmentId(),
                                   LiveOpsAnalytics::EventToToAnalyticsStates(flags));
}

// Starts the event without looking at conditions or packages. If it is already Started, SetState
// returns early and its dates stay as they are.
void LiveOpsEvent::StartEvent() {
    TrySelectSegment();
    SetState(LiveOpsEventState::Started);
}

void LiveOpsEvent::SetState(LiveOpsEventState state) {
    // Unknown values are refused before the progress is touched.
    switch (state) {
        case LiveOpsEventState::Idle:
        case LiveOpsEventState::Started:
        case LiveOpsEventState::Lost:
        case LiveOpsEventState::Won:
        case LiveOpsEventState::Missed:
            break;
        default:
            throw Quillfern::Core::ArgumentOutOfRangeException("state");
    }
    // Setting the same state again must do nothing; otherwise a repeated Started could recompute
    // the dates and send the analytics twice.
    if (_progress.State == state) return;
    _progress.State = state;
    const auto type = static_cast<LiveOpsEventType>(_config.seasonal_type);
    switch (state) {
        case LiveOpsEventState::Started: {
            Engine::DateTime start;
            // A date in the config wins over the current time, so a late joiner gets less time.
            // With a configured start of 10:00 and a duration of 3600, a player who starts at
            // 10:40 finishes at 11:00; with no configured date the finish would be 11:40.
            if (!_config.GetStartDate(start)) start = LiveOpsTimeManager::Now();
            _progress.StartTimeLong = LiveOpsTimeManager::ToLiveOpsLong(start);
            _progress.FinishTimeLong = LiveOpsTimeManager::ToLiveOpsLong(start.AddSeconds(_config.duration));
            LiveOpsAnalytics::LiveOpsStarted(_analyticsId, Id(), type, SegmentId(), _progress.FinishTimeLong);
            break;
        }
        case LiveOpsEventState::Lost:
        case LiveOpsEventState::Missed:
        case LiveOpsEventState::Won:
            // Lost and Missed are both reported as a timeout; only Won counts as a win.
            LiveOpsAnalytics::LiveOpsFinish(_analyticsId, Id(), type,
                                            state == LiveOpsEventState::Won ? FinishReason::win : FinishReason::timeout,
                                            _progress.EventStage, SegmentId());
            break;
        case LiveOpsEventState::Idle:
            break;
    }
    // Runs before the save, so changes the listener makes to the progress go into the same write.
    if (_initializationData->StateChanged) _initializationData->StateChanged(*this, state);
    SaveAndAnnounceProgress();
}

bool LiveOpsEvent::UpdateState(bool allowFinish) {
    if (State() != LiveOpsEventState::Started) return false;
    // The win is checked before the clock, so an event whose levels are all done is won even when
    // its finish time has passed.
    if (CheckWinCondition()) {
        // The actual finish time is set before SetState because SetState saves the progress.
        _progress.ActualFinishTimeLong = LiveOpsTimeManager::ToLiveOpsLong(LiveOpsTimeManager::Now());
        SetState(LiveOpsEventState::Won);
        return true;
    }
    if (LiveOpsTimeManager::Now() < FinishDate()) return false;
    // An open last chance keeps an expired event in Started until the UI time is over too, unless
    // the caller passes allowFinish. An event that was never initialized gets no such delay.
    if (_isEventInitialized && IsLastChance() && !allowFinish) return false;
    // A timeout records the planned finish, not the moment it was noticed, which may be much
    // later.
    _progress.ActualFinishTimeLong = _progress.FinishTimeLong;
    // Either sign of progress is enough: stage 0 with 40 percent gives Lost, stage 0 with 0
    // percent gives Missed.
    SetState(_progress.EventStage != 0 || CompletePercent() != 0 ? LiveOpsEventState::Lost : LiveOpsEventState::Missed);
    return true;
}

bool LiveOpsEvent::IsUiTimeFinished() const {
    // The UI time is 48 hours, so an event that finishes on Monday at noon turns true just after
    // Wednesday noon; at exactly noon it is still false.
    return FinishDate().AddSeconds(UiTimeSeconds) < LiveOpsTimeManager::Now();
}

bool LiveOpsEvent::IsLastChance() const {
    return _implementation->IsLastChance() && !IsUiTimeFinished();
}

bool LiveOpsEvent::CheckWinCondition() const {
    // Until the levels have been handed to the implementation there is nothing to judge, so the
    // event cannot be won.
    return _isEventInitialized && _implementation->IsInitialized() && _implementation->CheckWinCondition();
}

LevelsCheckResult LiveOpsEvent::ValidateSequence() {
    // The segment must be chosen first, since it decides which levels are checked.
    TrySelectSegment();
    auto check = _implementation->TryValidateLevelPack(_progress.Segment);
    if (!check.Ok) return {false, std::nullopt, check.Error};
    // The check may have read another segment than the one asked for. If 3 was asked and 0 was
    // read, 0 is stored, so the progress matches the levels in use.
    if (check.Segment != _progress.Segment) SetSegment(check.Segment);
    auto [valid, error] = IsClientValidate();
    return {valid, std::move(check.Sequence), error};
}

std::pair<bool, std::string> LiveOpsEvent::IsClientValidate() {
    // The key joins the pack's id and its update stamp, so a pack with a new stamp is put to the
    // host again.
    const std::string key = std::to_string(_config.level_pack ? _config.level_pack->id : 0) +
                            (_config.level_pack ? _config.level_pack->updated_at.value_or("") : "");
    std::optional<std::string> stored;
    // A stored entry without text means the pack passed; stored text is the error it failed with.
    if (_progress.GetNonSyncableCustomValue(key, stored)) return {!stored || stored->empty(), stored.value_or("")};
    std::optional<std::string> error;
    const auto& sender = _initializationData->AppStateSender;
    // Without a host to ask, the pack passes.
    const bool valid = sender ? sender->ValidateLevelPack(error) : true;
    _progress.SetNonSyncableCustomValue(key, valid ? std::nullopt : std::optional<std::string>(error.value_or("")));
    SaveProgress();
    return {valid, valid ? "" : error.value_or("")};
}

void LiveOpsEvent::OnValidatedBanner(std::shared_ptr<LiveOpsBannerData> bannerData,
                                     std::shared_ptr<LiveOpsBannerTemplate> bannerVc, TextFiles bannerLocalization) {
    // The contents are stored before the callback because the listener gets only the event and
    // reads them from there.
    BannerData = std::move(bannerData);
    BannerVc = std::move(bannerVc);
    LocalizationFilesBanner = std::move(bannerLocalization);
    if (_initializationData->InitializeEventBannerData) _initializationData->InitializeEventBannerData(*this);
    TryStartAndShowEvent();
}

void LiveOpsEvent::OnValidatedResources(std::shared_ptr<LiveOpsBundleData> bundleData,
                                        std::shared_ptr<LiveOpsBannerData> bannerData,
                                        std::shared_ptr<LiveOpsBannerTemplate> bannerVc) {
    BundleData = std::move(bundleData);
    // Only an event without a banner pack takes its banner from the resources; otherwise the
    // banner from its own pack would be overwritten.
    if (_isInternalBanner) {
        BannerData = std::move(bannerData);
        BannerVc = std::move(bannerVc);
    }
    if (_initializationData->InitializeEventResourcesData) _initializationData->InitializeEventResourcesData(*this);
    TryStartAndShowEvent();
}

void LiveOpsEvent::OnValidatedLocalization(TextFiles localizationFiles) {
    LocalizationFiles = std::move(localizationFiles);
    if (_initializationData->InitializeEventLocalizationData) {
        _initializationData->InitializeEventLocalizationData(*this);
    }
    TryStartAndShowEvent();
}

void LiveOpsEvent::OnValidatedLevels(const LiveOpsSequence& sequence) {
    // The implementation gets its levels before the start is tried, so listeners called from there
    // find it initialized.
    _implementation->Initialize(sequence);
    TryStartAndShowEvent();
}

void LiveOpsEvent::SetLevelProgress(const std::string& levelId, float progress) {
    // Saves the change but does not evaluate the state, so even a progress of 1.0 does not win the
    // event here; that takes SetLevelComplete or a later UpdateState.
    if (_implementation->SetLevelProgress(levelId, progress)) SaveAndAnnounceProgress();
}

void LiveOpsEvent::SetLevelComplete(const std::string& levelId) {
    const bool changed = _implementation->SetLevelProgress(levelId, 1.0f);
    // Must follow the level change, so that completing the last open level is seen by the win
    // check. It can also end the event on time if the finish date has passed and no last chance is
    // open.
    const bool finished = UpdateState(false);
    if (changed || finished) SaveAndAnnounceProgress();
}

std::vector<LiveOpsLevel>* LiveOpsEvent::GetAllLevels() const {
    const auto* stageBased = dynamic_cast<const LiveOpsStageBasedEvent*>(_implementation.get());
    if (stageBased == nullptr || stageBased->LevelsProgress() == nullptr || !stageBased->LevelsProgress()->Levels) {
        return nullptr;
    }
    // Points into the live progress, not at a copy; edits made through it are not saved here.
    return &*stageBased->LevelsProgress()->Levels;
}

LiveOpsLevel* LiveOpsEvent::GetLevel(const std::string& levelId) const {
    const auto* stageBased = dynamic_cast<const LiveOpsStageBasedEvent*>(_implementation.get());
    // Unlike GetAllLevels, this also needs an initialized event.
    if (!_isEventInitialized || stageBased == nullptr || stageBased->LevelsProgress() == nullptr) return nullptr;
    return stageBased->LevelsProgress()->GetLevel(levelId);
}

std::optional<std::vector<LiveOpsLevel*>> LiveOpsEvent::GetStageLevels(const std::string& levelId) const {
    const auto* level = GetLevel(levelId);
    if (level == nullptr) return std::nullopt;
    // The cast needs no check, because GetLevel returns a level only for a stage-based
    // implementation.
    return static_cast<const LiveOpsStageBasedEvent&>(*_implementation).GetLevels(level->Stage);
}

bool LiveOpsEvent::ApplyReward() {
    auto rewards = GetAvailableRewards();
    if (!rewards || rewards->empty()) return false;
    std::vector<LiveOpsAnalytics::RewardItem> items;
    for (const auto& reward : *rewards) {
        items.push_back({RewardTypeName(reward.Type),
                         reward.Type == LiveOpsRewardType::Medal ? static_cast<std::int64_t>(reward.Id) : reward.Data});
    }
    LiveOpsAnalytics::LiveOpsGetReward(_analyticsId, Id(), items);
    LiveOpsEventAwardsManager::ApplyIfExists(*rewards, _initializationData->Awards.get());
    if (_initializationData->ApplyReward) _initializationData->ApplyReward(Id(), *rewards);
    // The list is moved last because the analytics, the awards and the host's callback above still
    // read it. It replaces any earlier list that was not visited.
    _progress.NotVisitedRewards = std::move(*rewards);
    SaveAndAnnounceProgress();
    return true;
}

bool LiveOpsEvent::VisitReward() {
    if (!_progress.NotVisitedRewards || _progress.NotVisitedRewards->empty()) return false;
    _progress.NotVisitedRewards.reset();
    SaveAndAnnounceProgress();
    return true;
}

bool LiveOpsEvent::SetCustomValue(const std::string& key, const std::optional<std::string>& value) {
    // An unchanged value is neither saved nor announced.
    if (!_progress.SetCustomValue(key, value)) return false;
    SaveAndAnnounceProgress();
    return true;
}

void LiveOpsEvent::TrySelectSegment() {
    // The mark makes the choice final: later calls keep the segment even if the host's content
    // segment changes.
    if (IsCustomValue(LiveOpsEventProgress::SegmentChosen)) return;
    if (_progress.Segment == 0 && !IsCustomValue(LiveOpsEventProgress::HasDoneLevels) &&
        !IsCustomValue(LiveOpsEventProgress::GeScreen)) {
        const auto& sender = _initializationData->AppStateSender;
        // Negative values from the host become 0, so -1 selects segment 0.
        _progress.Segment = std::max(0, sender ? sender->GetContentSegment() : 0);
    }
    // Written straight to the progress and only saved, so choosing a segment does not trigger the
    // progress listener.
    _progress.SetCustomValue(LiveOpsEventProgress::SegmentChosen, std::nullopt);
    SaveProgress();
}

void LiveOpsEvent::SetSegment(int segment) {
    // Sent before the field is overwritten, so the event carries the segment being left.
    LiveOpsAnalytics::LiveOpsSegmentChanged(
        _analyticsId, Id(), _config.level_pack ? _config.level_pack->url.value_or("") : "", _progress.Segment);
    _progress.Segment = segment;
    SaveAndAnnounceProgress();
}

bool LiveOpsEvent::Merge(ILiveOpsProgressCollection& syncCollection, const LiveOpsEventProgress* syncProgress,
                         bool syncLevelsInProgress) {
    if (syncProgress == nullptr) return false;
    const bool merged = _progress.Merge(syncProgress);
    // The merge may have brought in a state such as Started, and then the local start conditions
    // no longer matter.
    if (_progress.State != LiveOpsEventState::Idle) ConditionsReachedAtOnce();
    // Runs even when the event's own progress did not change, because the levels can differ on
    // their own.
    const bool levelsMerged = _implementation->OnMerge(syncCollection, syncLevelsInProgress);
    if (!merged && !levelsMerged) return false;
    SaveAndAnnounceProgress();
    // Merged levels may complete the event, or a merged finish time may have passed, so the state
    // is evaluated once the merged progress is saved.
    UpdateState(false);
    return true;
}

void LiveOpsEvent::SaveProgress() {
    // Without a collection the progress lives only in memory.
    if (_initializationData->ProgressCollection) {
        _initializationData->ProgressCollection->SetProgress<LiveOpsEventProgress>(Id(), _progress);
    }
}

void LiveOpsEvent::SaveAndAnnounceProgress() {
    // Saved first, so a listener that reads the host's collection finds the new progress.
    SaveProgress();
    if (_initializationData->ProgressChanged) _initializationData->ProgressChanged(*this, _progress);
}

}  // namespace LiveOps
