#pragma once
// CommonPersistentDataWrapper: the "persistent_data" file of the module
// directory, holding the module version that last started.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/persistence/storage/local_storage.h"
#include "sdk/tournaments/data/file_records.h"

namespace Quillfern::Tournaments {

class CommonPersistentDataWrapper final : public LocalData::LazyDataWrapper<CommonPersistentData> {
public:
    // The wrapper of "persistent_data" in `directory` (by default the
    // module's directory) of `storage`.
    static std::shared_ptr<CommonPersistentDataWrapper> Create(LocalData::LocalStorage& storage,
                                                               const std::string& directory = {});

protected:
    CommonPersistentData Create() override { return {}; }
    bool TryDeserialize(const std::vector<std::uint8_t>& bytes, CommonPersistentData& data) override;
    std::vector<std::uint8_t> Serialize(const CommonPersistentData& data) override;
    void ValidateDataAfterRead(CommonPersistentData&) override {}
};

}  // namespace Quillfern::Tournaments
