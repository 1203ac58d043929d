#pragma once
// ILiveOpsProgressCollection: the host's storage of the module's per-event
// records, one record per kind and id. Records of different kinds under one
// id are independent. The module reads back exactly what it stored; how the
// host keeps them is its own choice.
//
// The typed operations are the module's front; a host implements the five
// slots below them, which see each record type-erased with its kind: the
// kind's name (the record type's simple name, e.g. "LiveOpsEventProgress")
// and its JSON form. An int id is its decimal text.
//
//   collection.SetProgress<LiveOpsEventProgress>(12, progress);
//   std::shared_ptr<LiveOpsEventProgress> back =
//       collection.GetProgress<LiveOpsEventProgress>(12);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace LiveOps {

// A record type the collection stores: it names its kind and converts to
// and from JSON (nlohmann to_json / from_json).
template <typename T>
concept LiveOpsProgressRecord = std::copy_constructible<T> && requires(const T& record, const nlohmann::json& json) {
    { T::ProgressKind } -> std::convertible_to<std::string_view>;
    nlohmann::json(record);
    json.template get<T>();
};

// One record kind, type-erased.
struct ProgressRecordKind {
    std::string_view Name;
    // The record's JSON form.
    nlohmann::json (*ToJson)(const void* record);
    // A new record from its JSON form; throws the JSON library's error when
    // the text does not make one.
    std::shared_ptr<void> (*FromJson)(const nlohmann::json& json);
    // A copy of the record.
    std::shared_ptr<void> (*Copy)(const void* record);

    template <LiveOpsProgressRecord T>
    static const ProgressRecordKind& Of() {
        static const ProgressRecordKind kind{
            T::ProgressKind, [](const void* record) { return nlohmann::json(*static_cast<const T*>(record)); },
            [](const nlohmann::json& json) -> std::shared_ptr<void> { return std::make_shared<T>(json.get<T>()); },
            [](const void* record) -> std::shared_ptr<void> {
                return std::make_shared<T>(*static_cast<const T*>(record));
            }};
        return kind;
    }
};

class ILiveOpsProgressCollection {
public:
    virtual ~ILiveOpsProgressCollection() = default;

    // The record of kind T last stored under the id, or null.
    template <LiveOpsProgressRecord T>
    std::shared_ptr<T> GetProgress(int id) {
        return GetProgress<T>(std::to_string(id));
    }
    template <LiveOpsProgressRecord T>
    std::shared_ptr<T> GetProgress(const std::string& id) {
        return std::static_pointer_cast<T>(GetRecord(ProgressRecordKind::Of<T>(), id));
    }
    // Stores (replaces) the record of kind T under the id.
    template <LiveOpsProgressRecord T>
    void SetProgress(int id, const T& progress) {
        SetProgress<T>(std::to_string(id), progress);
    }
    template <LiveOpsProgressRecord T>
    void SetProgress(const std::string& id, const T& progress) {
        SetRecord(ProgressRecordKind::Of<T>(), id, &progress);
    }
    // Every record of kind T.
    template <LiveOpsProgressRecord T>
    std::vector<std::shared_ptr<T>> GetAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& record : GetAllRecords(ProgressRecordKind::Of<T>())) {
            all.push_back(std::static_pointer_cast<T>(std::move(record)));
        }
        return all;
    }
    // Removes the record; true when one existed.
    template <LiveOpsProgressRecord T>
    bool DeleteProgress(int id) {
        return DeleteProgress<T>(std::to_string(id));
    }
    template <LiveOpsProgressRecord T>
    bool DeleteProgress(const std::string& id) {
        return DeleteRecord(ProgressRecordKind::Of<T>(), id);
    }
    // Removes every record of kind T; true when one existed.
    template <LiveOpsProgressRecord T>
    bool DeleteAll() {
        return DeleteAllRecords(ProgressRecordKind::Of<T>());
    }

protected:
    // A record made by the kind (FromJson or Copy), or null.
    virtual std::shared_ptr<void> GetRecord(const ProgressRecordKind& kind, const std::string& id) = 0;
    // `record` is of the kind's type and valid only during the call.
    virtual void SetRecord(const ProgressRecordKind& kind, const std::string& id, const void* record) = 0;
    virtual std::vector<std::shared_ptr<void>> GetAllRecords(const ProgressRecordKind& kind) = 0;
    virtual bool DeleteRecord(const ProgressRecordKind& kind, const std::string& id) = 0;
    virtual bool DeleteAllRecords(const ProgressRecordKind& kind) = 0;
};

}  // namespace LiveOps
