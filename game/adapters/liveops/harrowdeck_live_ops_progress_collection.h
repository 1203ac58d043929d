#pragma once
// HarrowdeckLiveOpsProgressCollection: the live-ops module's per-event
// records in the game's data store. A record of kind K (the record type's
// simple name, e.g. "LiveOpsEventProgress") and id 12 is kept as its JSON
// text under "LiveOpsEventProgress12". One index of the ids that hold a
// record is kept under "LiveOpsProgressCollection" (the game's Progress
// record); it does not note the kind, so the ids of every kind share it.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "game/save/records/live_ops_records.h"
#include "sdk/liveops/core/host/i_live_ops_progress_collection.h"

namespace Quillfern::DataManagement {
class IDataProvider;
}

namespace Harrowdeck::Adapters::LiveOps {

class HarrowdeckLiveOpsProgressCollection final : public ::LiveOps::ILiveOpsProgressCollection {
public:
    static constexpr const char* Key = "LiveOpsProgressCollection";

    // Reads the index (empty when none is stored).
    explicit HarrowdeckLiveOpsProgressCollection(
        std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider);

    [[nodiscard]] const std::vector<std::string>& Ids() const { return _index.Ids; }

protected:
    // A stored text that is not a record of the kind reads as none.
    std::shared_ptr<void> GetRecord(const ::LiveOps::ProgressRecordKind& kind, const std::string& id) override;
    void SetRecord(const ::LiveOps::ProgressRecordKind& kind, const std::string& id, const void* record) override;
    // One entry per indexed id, in index order; none where the id holds no record of the kind.
    std::vector<std::shared_ptr<void>> GetAllRecords(const ::LiveOps::ProgressRecordKind& kind) override;
    bool DeleteRecord(const ::LiveOps::ProgressRecordKind& kind, const std::string& id) override;
    bool DeleteAllRecords(const ::LiveOps::ProgressRecordKind& kind) override;

private:
    [[nodiscard]] static std::string KeyOf(const ::LiveOps::ProgressRecordKind& kind, const std::string& id);
    void WriteIndex();

    std::shared_ptr<Quillfern::DataManagement::IDataProvider> _dataProvider;
    Core::Data::Progress _index;
};

}  // namespace Harrowdeck::Adapters::LiveOps
