/*
 * Runs one quest event from its configuration to its end by tying together the saved record, the
 * progress file, packages, awards, start conditions and state. The constructor only stores what it
 * is given; Initialize builds the parts in the order they depend on each other and then starts
 * them. Package contents go through the registrar, whose callbacks lead back to SetBalance and to
 * the launch attempt of the state controller. Later configurations arrive through UpdateConfig,
 * which ignores finished or terminated events. The record belongs to the common data and is looked
 * up by id, so the methods have to cope with its absence.
 */
#include "sdk/events/types/quest/controller/bramblerun_event.h"

#include <filesystem>
#include <utility>

#include "sdk/core/q_time.h"
#include "sdk/events/core/config/master_config_ext.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/packages/bramblerun_event_packages_updates_preparer.h"

namespace Quillfern::Events::Bramblerun {

// The controller is kept by reference and the registrar points into its members, so it must
// outlive the event. The analytics data is filled only if the event's record is already in the
// common data.
BramblerunEvent::BramblerunEvent(Core::MasterConfigEvent config, std::uint32_t eventId,
                                 BramblerunController& controller)
    : _config(std::move(config)),
      _eventId(eventId),
      _controller(controller),
      _registrar(eventId, &controller.Localization, &controller.Ui, &controller.Sounds) {
    if (const auto* meta = MetaData()) _analyticsMeta = BramblerunAnalytics::AnalyticsMeta(*meta);
}

BramblerunEvent::~BramblerunEvent() {
    // The parts that hold timers or subscriptions go before what they refer to.
    _packages.reset();
    _state.reset();
    _finishConditions.StopAll();
    _terminator.Stop();
    _startConditions.reset();
    // The progress part holds references to the timer and to the awards, so it goes before the
    // timer does.
    _progress.reset();
    _nextTryTimer.reset();
}

void BramblerunEvent::OpenDataProvider() {
    auto& storage = _controller.LocalStorage();
    const std::string directory =
        (std::filesystem::path(_controller.ModuleFolder()) / Constants::Path::ProgressDirectory).string();
    const std::string old = (std::filesystem::path(directory) / std::to_string(_eventId)).string();
    std::error_code error;
    // A plain file named after the event, such as "7" in the progress directory, is handed to the
    // migration before the provider opens the data. With the error code a missing path counts as
    // false and does not throw.
    if (std::filesystem::is_regular_file(old, error)) {
        LocalData::MigrationInfo info;
        info.TargetFileName = std::to_string(_eventId);
        info.TargetDirectory = directory;
        info.FullPathsFromEarlyToLate = std::vector<std::string>{old};
        storage.Migration().TryMigrate(info);
    }
    _data = BramblerunEventDataProvider::CreateWrapper(storage, _controller.ModuleFolder(), _eventId);
}

// Without the service or the configuration's meta the conditions stay unset, and the result is
// still a valid object.
std::unique_ptr<Core::CommonEventStartConditions> BramblerunEvent::MakeStartConditions() const {
    std::optional<Core::EventStartConditionList> conditions;
    if (const auto* service = _controller.StartConditionsService(); service != nullptr && _config.Meta) {
        std::optional<Core::SubControllers::StartConditionMap> unrecognised;
        conditions = service->GetConditions(_config.Meta->StartConditions, unrecognised, Constants::Common::EventTypeId,
                                            _eventId);
    }
    return std::make_unique<Core::CommonEventStartConditions>(std::move(conditions), Constants::Common::EventTypeId,
                                                              _eventId);
}

// No awards in the configuration gives nullopt, which stays distinct from a list that is present
// but empty.
std::optional<std::vector<Core::MasterConfigEventAward>> BramblerunEvent::ConfigAwards() const {
    if (!_config.Awards) return std::nullopt;
    return std::vector<Core::MasterConfigEventAward>(_config.Awards->begin(), _config.Awards->end());
}

// The order matters: the timer needs the open data, the progress part takes references to data,
// timer and awards, and the state controller must exist before the registrar can call TryLaunch on
// it.
void BramblerunEvent::Initialize() {
    OpenDataProvider();
    _bannerAnalytics = std::make_unique<Core::CommonEventBannerAnalytics>(
        _analyticsMeta, [this]() -> std::uint32_t { return GetSegment(); },
        [this]() -> std::optional<Core::AnalyticsAdditions> { return GetAdditionsDict(); });
    _nextTryTimer =
        std::make_unique<BramblerunEventNextTryTimer>(*_data, [this] { _bannerAnalytics->ResetSessionFlag(); });
    _awards = std::make_unique<BramblerunAwardsController>(_controller.AwardsService(), ConfigAwards());
    _progress = std::make_unique<BramblerunEventProgressController>(
        _eventId, _controller.CommonData(), *_data, *_nextTryTimer, *_awards, _controller.RewardsService());
    _startConditions = MakeStartConditions();
    _state = std::make_unique<BramblerunEventStateController>(_controller, *this);

    auto* meta = MetaData();
    // Without a record the parts exist, but nothing is started: no registration, download or state
    // handling.
    if (meta == nullptr) return;
    if (TakeDuration(*meta)) _controller.CommonData().SaveCommon();
    _awards->Cache();
    // The callbacks are in place before the download starts, so that no package can be registered
    // without them.
    _registrar.Initialize(
        nullptr, nullptr,
        [this](const BramblerunEventBalanceData& balance, const BramblerunEventSequenceData* sequence, bool changed,
               std::uint8_t segment) { SetBalance(balance, sequence, changed, segment); },
        [this] { _state->TryLaunch(); }, nullptr);
    if (auto* service = _controller.PackagesService()) {
        _packages = std::make_unique<BramblerunEventPackagesController>(*service, *this, _registrar);
        _packages->StartDownload();
    }
    _progress->Initialize();
    _nextTryTimer->UpdateTimerState();
    _state->Initialize([this] { _eventStateChanged.Raise(); });
}

// Copies the configured duration into the record and returns true only if it changed, which tells
// the caller to save. Once a balance has been applied the duration is fixed: a record with 3600
// then keeps it even if the configuration says 7200.
bool BramblerunEvent::TakeDuration(BramblerunEventMetaData& meta) {
    if (!_config.Meta.has_value() || meta.HasFlag(BramblerunEventFlags::BalanceApplied) ||
        meta.Duration == _config.Meta->DurationSec) {
        return false;
    }
    meta.Duration = _config.Meta->DurationSec;
    return true;
}

void BramblerunEvent::UpdateConfig(const Core::MasterConfigEvent& config) {
    auto* meta = MetaData();
    if (meta == nullptr || IsTerminated() || meta->HasFlag(BramblerunEventFlags::Terminated) ||
        BramblerunGeneralStateExt::IsFinished(meta->GeneralStateEnum()) ||
        Core::MasterConfigEventExt::IsEquals(&_config, &config)) {
        return;
    }
    _config = config;
    // A running event keeps its duration, since FinishDate is computed from it and would otherwise
    // jump.
    if (meta->GeneralStateEnum() == BramblerunGeneralState::Idle && TakeDuration(*meta)) {
        _controller.CommonData().SaveCommon();
    }
    if (_awards) _awards->UseNewAwards(ConfigAwards());
    if (!meta->PackagesData) meta->PackagesData.emplace();
    const std::vector<Core::MasterConfigEventPackage>* packages = _config.Packages ? &*_config.Packages : nullptr;
    BramblerunEventPackagesUpdatesPreparer::Prepare(*meta->PackagesData, packages,
                                                    [this] { _controller.CommonData().SaveCommon(); });
    meta = MetaData();
    if (_packages && meta->PackagesData->Update) _packages->SetNewUpdates(&*meta->PackagesData->Update);
    // Conditions are replaced only until they have been passed once; a later configuration cannot
    // hold back an event that got through.
    if (_startConditions && !meta->HasFlag(BramblerunEventFlags::ConditionsPassed)) {
        _startConditions->Restart(MakeStartConditions()->Conditions());
    }
}

// The first call stores the game's segment and sets the flag, so later changes of the game's
// parameter do not reach this event. Without a record it returns 0 and saves nothing.
std::uint8_t BramblerunEvent::GetSegment() {
    auto* meta = MetaData();
    if (meta == nullptr) {
        return 0;
    }
    if (!meta->HasFlag(BramblerunEventFlags::SegmentSelected)) {
        meta->Segment = _controller.GetSegment();
        meta->SetFlag(BramblerunEventFlags::SegmentSelected, true);
        _controller.CommonData().SaveCommon();
    }
    return meta->Segment;
}

bool BramblerunEvent::IsEventPaused() {
    if (_data == nullptr) {
        return false;
    }
    const auto& gameplay = _data->Data().GameplayData;
    const std::uint32_t now = Core::DateTimeExt::ToUnixTimestamp(Quillfern::Core::QTime::Now());
    // The flag and a date in the future are both needed. A wait that ends exactly now no longer
    // pauses the event.
    return gameplay.has_value() && gameplay->IsInNextTryTimeout && gameplay->NextTryTimeoutFinishDate > now;
}

bool BramblerunEvent::IsAllPackagesDownloaded() const {
    return _packages != nullptr && _packages->IsAllDownloaded();
}

void BramblerunEvent::AllowValidations() {
    if (_packages) _packages->AllowValidations();
}

// Downloaded means that the file is there, valid that the registrar has accepted its content, so
// the first can be true without the second. Without a packages controller the downloaded values
// are all false.
BramblerunPackagesState BramblerunEvent::PackagesState() const {
    BramblerunPackagesState state;
    const auto downloaded = [this](Core::EventPackageType type) {
        const auto* file = _packages != nullptr ? _packages->GetPackageFileController(type) : nullptr;
        return file != nullptr && file->IsDownloaded();
    };
    state.BannerDownloaded = downloaded(Core::EventPackageType::Banner);
    state.ResourcesDownloaded = downloaded(Core::EventPackageType::Resources);
    state.LocalizationDownloaded = downloaded(Core::EventPackageType::Localization);
    state.LevelsDownloaded = downloaded(Core::EventPackageType::Levels);
    state.BannerValid = _registrar.IsRegisteredBanner();
    state.ResourcesValid = _registrar.IsRegisteredResources();
    state.LocalizationValid = _registrar.IsRegisteredLocalization();
    state.LevelsValid = _registrar.IsRegisteredLevels();
    return state;
}

void BramblerunEvent::StopDownloads() {
    if (!_packages) return;
    _packages->Terminate();
    _packages->StopDownload();
}

bool BramblerunEvent::IsLevelsValid() const {
    return _registrar.IsRegisteredLevels();
}

void BramblerunEvent::SetBalance(const BramblerunEventBalanceData& balance, const BramblerunEventSequenceData* sequence,
                                 bool segmentChanged, std::uint8_t segment) {
    auto* meta = MetaData();
    if (meta == nullptr) return;
    // Read before the balance is applied, because the segment may change only with the first
    // balance. A later one leaves the saved segment alone.
    const bool wasApplied = meta->HasFlag(BramblerunEventFlags::BalanceApplied);
    _progress->ApplyBalances(balance, sequence);
    // Looked up again after the call, as the progress part works on the common data too.
    meta = MetaData();
    if (!wasApplied && segmentChanged && meta != nullptr) {
        meta->Segment = segment;
        _controller.CommonData().SaveCommon();
    }
    _controller.Processor.InvokeLevelsValidated(_eventId, meta != nullptr ? meta->Segment : 0U);
}

void BramblerunEvent::ApplyRewards(const std::vector<BramblerunEventBalanceReward>& rewards) {
    _progress->ApplyRewards(rewards);
}

void BramblerunEvent::RequestStartLevel(const Engine::Rect& playButton) {
    if (BramblerunGeneralStateExt::IsFinished(GeneralState())) return;
    _controller.Levels.InvokeRequestLevelStart(*this, playButton);
}

void BramblerunEvent::SetCanShowFullUi() {
    // Set before the signal is raised, so that a listener reading the flag already sees true.
    _isCanShowFullUi = true;
    _canShowFullUi.Raise();
}

// The pointer refers to a record owned by the common data and is null if there is none.
BramblerunEventMetaData* BramblerunEvent::MetaData() const {
    return _controller.CommonData().FindMetaData(_eventId);
}

// Reports "pause" only while an Active event waits for its next try; any other state is "active",
// even Idle or a missing record.
Core::AnalyticsAdditions BramblerunEvent::GetAdditionsDict() const {
    const bool waiting = GeneralState() == BramblerunGeneralState::Active && _nextTryTimer != nullptr &&
                         _nextTryTimer->IsInNextTryTimeout();
    return {{"mode", std::string(waiting ? "pause" : "active")}};
}

BramblerunGeneralState BramblerunEvent::GeneralState() const {
    const auto* meta = MetaData();
    return meta != nullptr ? meta->GeneralStateEnum() : BramblerunGeneralState::Idle;
}

std::uint32_t BramblerunEvent::StartDate() const {
    const auto* meta = MetaData();
    return meta != nullptr ? meta->StartDate : 0U;
}

std::uint32_t BramblerunEvent::FinishDate() const {
    const auto* meta = MetaData();
    // A start of 1000 with a duration of 3600 gives 4600. While StartDate is 0 the result is just
    // the duration and not a real date.
    return meta != nullptr ? meta->StartDate + meta->Duration : 0U;
}

// False until the progress data is open and holds gameplay data.
bool BramblerunEvent::UseSequence() {
    if (_data == nullptr) {
        return false;
    }
    const auto& gameplay = _data->Data().GameplayData;
    return gameplay.has_value() && gameplay->UseSequence;
}

}  // namespace Quillfern::Events::Bramblerun
