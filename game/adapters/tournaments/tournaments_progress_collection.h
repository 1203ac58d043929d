#pragma once
// The per-tournament progress records older versions of the tournaments
// module stored in the game's key/value store, read once by the module when
// it moves old data over. A record of type M for tournament id X lives under
// "<M's name>TournamentsProgress_<X>"; the keys written are listed under
// "TournamentsProgressIdsKey", so that they can be found again. A record or
// index that no longer reads counts as absent.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/save/records/box_records.h"
#include "sdk/tournaments/migration/legacy_records.h"

namespace Quillfern::DataManagement {
class IDataProvider;
}

namespace Quillfern::Tournaments {
// The members are named after the record's fields, as they were stored.
void to_json(nlohmann::json& j, const SimpleKeyValue& value);
void from_json(const nlohmann::json& j, SimpleKeyValue& value);
void to_json(nlohmann::json& j, const TournamentsEventProgress& progress);
void from_json(const nlohmann::json& j, TournamentsEventProgress& progress);
}  // namespace Quillfern::Tournaments

namespace Harrowdeck::Adapters::Tournaments {

// The stored name of a record type.
template <typename M>
struct ProgressRecordName;
template <>
struct ProgressRecordName<Quillfern::Tournaments::TournamentsEventProgress> {
    static constexpr std::string_view Value = "TournamentsEventProgress";
};

class TournamentsProgressCollection {
public:
    static constexpr const char* TournamentsProgressKey = "TournamentsProgress_";
    static constexpr const char* TournamentsDataIdsKey = "TournamentsProgressIdsKey";

    // Reads the key index (empty when none was stored).
    explicit TournamentsProgressCollection(std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider);

    // The stored record; none when there is none or it does not read.
    template <typename M>
    [[nodiscard]] std::optional<M> GetProgress(const std::string& id) const {
        return Get(Key<M>(id));
    }
    // Stores the record and lists its key once.
    template <typename M>
    void SetProgress(const std::string& id, const M& record) {
        Set(Key<M>(id), record);
    }
    // Removes a listed record; false when the key is not listed.
    template <typename M>
    bool DeleteProgress(const std::string& id) {
        return Delete(Key<M>(id));
    }

    template <typename M>
    [[nodiscard]] static std::string Key(const std::string& id) {
        return std::string(ProgressRecordName<M>::Value) + TournamentsProgressKey + id;
    }

private:
    using EventProgress = Quillfern::Tournaments::TournamentsEventProgress;
    [[nodiscard]] std::optional<EventProgress> Get(const std::string& key) const;
    void Set(const std::string& key, const EventProgress& record);
    bool Delete(const std::string& key);
    void SaveIndex();

    std::shared_ptr<Quillfern::DataManagement::IDataProvider> _dataProvider;
    Core::Data::QuillSerializedStringList _index;
};

}  // namespace Harrowdeck::Adapters::Tournaments
