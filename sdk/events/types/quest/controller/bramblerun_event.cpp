#include "sdk/events/types/quest/controller/bramblerun_event.h"

#include <filesystem>
#include <utility>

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
