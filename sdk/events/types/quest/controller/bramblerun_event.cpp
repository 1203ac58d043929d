#include "sdk/events/types/quest/controller/bramblerun_event.h"

#include <filesystem>
#include <utility>

#include "sdk/core/extensions/date_time_ext.h"
#include "sdk/core/q_time.h"
#include "sdk/events/core/config/master_config_ext.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"

namespace Quillfern::Events::Bramblerun {

BramblerunEvent::BramblerunEvent(Core::MasterConfigEvent config, std::uint32_t eventId,
                                 BramblerunController& controller)
    : _config(std::move(config)), _eventId(eventId), _controller(controller) {}

void BramblerunEvent::Initialize() {
    auto& storage = _controller.LocalStorage();
    const std::string directory =
        (std::filesystem::path(_controller.ModuleFolder()) / Constants::Path::ProgressDirectory).string();
    const std::string old = (std::filesystem::path(directory) / std::to_string(_eventId)).string();
    std::error_code error;
    if (std::filesystem::is_regular_file(old, error)) {
        LocalData::MigrationInfo info;
        info.TargetFileName = std::to_string(_eventId);
        info.TargetDirectory = directory;
        info.FullPathsFromEarlyToLate = std::vector<std::string>{old};
        storage.Migration().TryMigrate(info);
    }
    _data = BramblerunEventDataProvider::CreateWrapper(storage, _controller.ModuleFolder(), _eventId);

    auto* meta = MetaData();
    if (meta == nullptr) {
        return;
    }
    bool changed = false;
    if (meta->GeneralState > static_cast<std::uint8_t>(BramblerunGeneralState::Finished)) {
        meta->GeneralState = static_cast<std::uint8_t>(BramblerunGeneralState::Idle);
        changed = true;
    }
    changed = TakeDuration(*meta) || changed;
    if (changed) {
        _controller.CommonData().SaveCommon();
    }
}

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
    if (meta == nullptr || meta->HasFlag(BramblerunEventFlags::Terminated) ||
        BramblerunGeneralStateExt::IsFinished(meta->GeneralStateEnum()) ||
        Core::MasterConfigEventExt::IsEquals(&_config, &config)) {
        return;
    }
    _config = config;
    if (meta->GeneralStateEnum() == BramblerunGeneralState::Idle && TakeDuration(*meta)) {
        _controller.CommonData().SaveCommon();
    }
}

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
    const std::uint32_t now =
        Quillfern::Extensions::SystemDateTimeUnixExt::ToUnixTimestamp(Quillfern::Core::QTime::Now());
    return gameplay.has_value() && gameplay->IsInNextTryTimeout && gameplay->NextTryTimeoutFinishDate > now;
}

BramblerunEventMetaData* BramblerunEvent::MetaData() const {
    return _controller.CommonData().FindMetaData(_eventId);
}

BramblerunGeneralState BramblerunEvent::GeneralState() const {
    const auto* meta = MetaData();
    return meta != nullptr ? meta->GeneralStateEnum() : BramblerunGeneralState::Idle;
}

bool BramblerunEvent::IsCanShowFullUi() const {
    return BramblerunGeneralStateExt::IsActive(GeneralState());
}

std::uint32_t BramblerunEvent::FinishDate() const {
    const auto* meta = MetaData();
    return meta != nullptr ? meta->StartDate + meta->Duration : 0U;
}

bool BramblerunEvent::UseSequence() {
    if (_data == nullptr) {
        return false;
    }
    const auto& gameplay = _data->Data().GameplayData;
    return gameplay.has_value() && gameplay->UseSequence;
}

}  // namespace Quillfern::Events::Bramblerun
