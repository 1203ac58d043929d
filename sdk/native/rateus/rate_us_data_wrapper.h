#pragma once
// RateUsDataWrapper: the record's file in the local storage's ring of
// backed-up copies, OpsSaveDirectory/"com.quillfern.rateus"/"rateus_data".

#include <memory>

#include "sdk/native/rateus/rate_us_data.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::RateUs {

class RateUsDataWrapper final : public LocalData::LazyDataWrapper<RateUsData>, public IRateUsDataStore {
public:
    // The wrapper of the record in `storage` (under `opsSaveDirectory`, by
    // default the application's).
    static std::shared_ptr<RateUsDataWrapper> Create(LocalData::LocalStorage& storage,
                                                     const std::string& opsSaveDirectory = {});

    [[nodiscard]] bool IsExistsOnDisk() const override { return LazyDataWrapper::IsExistsOnDisk(); }
    RateUsData& Data() override { return LazyDataWrapper::Data(); }
    bool Write() override { return LazyDataWrapper::Write().IsSuccess; }

protected:
    RateUsData Create() override { return {}; }
    bool TryDeserialize(const std::vector<std::uint8_t>& bytes, RateUsData& data) override;
    std::vector<std::uint8_t> Serialize(const RateUsData& data) override;
    // A missing list or language code reads back empty; nothing to repair.
    void ValidateDataAfterRead(RateUsData&) override {}
};

}  // namespace Quillfern::RateUs
