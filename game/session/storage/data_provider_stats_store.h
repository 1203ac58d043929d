#pragma once
// DataProviderStatsStore: the lifetime statistics of each draw mode as
// stored records in the game's data provider. A record that no copy can
// decode reads as none. The app keeps no statistics in the older text form,
// so the legacy text is always empty.

#include <optional>
#include <string>

#include "game/rules/model/stats_controller.h"
#include "game/session/storage/data_provider_record_store.h"

namespace Harrowdeck::Session {

class DataProviderStatsStore final : public Scripts::Klondike::Statistics::IStatsStore {
public:
    explicit DataProviderStatsStore(Quillfern::DataManagement::IDataProvider& provider) : _records(provider) {}

    [[nodiscard]] std::optional<Core::Data::StatsModel> Load(const std::string& key) const override {
        Core::Data::StatsModel stats;
        if (!_records.TryGet(key, stats)) return std::nullopt;
        return stats;
    }
    void Save(const std::string& key, const Core::Data::StatsModel& stats) override { _records.Set(key, stats); }
    void Delete(const std::string& key) override { _records.Delete(key); }
    [[nodiscard]] std::string LoadLegacyText(const std::string& /*key*/) const override { return ""; }

private:
    mutable DataProviderRecordStore<Core::Data::StatsModel> _records;
};

}  // namespace Harrowdeck::Session
