#pragma once
// BramblerunDataProvider<T, Facade>: the lazily read, backed-up file of one
// quest record. A copy that does not deserialize is reported (parse_error)
// and the storage goes on to older copies; when none reads, a fresh record
// is used. A record that cannot be serialized is reported (invalid_value)
// and gives empty bytes, which the storage refuses, so the last good copy
// stays. SaveData writes synchronously and reports a failed write that
// carries an exception (write_exception). Reports are "game_handled_exception"
// of module "bramble-run", source the file name; their objects are
// "<provider class>.<operation>". Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/persistence/storage/data_wrapper.h"

namespace Quillfern::Events::Bramblerun {

template <typename T, typename Facade>
class BramblerunDataProvider : public LocalData::LazyDataWrapper<T> {
public:
    using LocalData::LazyDataWrapper<T>::Data;

    LocalData::WriteResult SaveData() {
        auto result = this->Write();
        if (!result.IsSuccess) {
            BramblerunAnalytics::SendWriteGameHandledException(result, Label(), Prefix("SaveData"));
        }
        return result;
    }

protected:
    // The provider's class name and the source label of its reports.
    [[nodiscard]] virtual std::string ClassName() const = 0;
    [[nodiscard]] virtual std::string Label() const = 0;

    bool TryDeserialize(const std::vector<std::uint8_t>& bytes, T& data) override {
        std::optional<T> read;
        Serializer::SerializerError error;
        if (Facade::TryDeserialize(bytes, read, error) && read.has_value()) {
            data = std::move(*read);
            return true;
        }
        BramblerunAnalytics::SendDeserializeGameHandledException(error.Message, Label(), Prefix("TryDeserialize"));
        data = this->Create();
        return false;
    }

    std::vector<std::uint8_t> Serialize(const T& data) override {
        std::vector<std::uint8_t> bytes;
        Serializer::SerializerError error;
        if (Facade::TrySerialize(data, bytes, error)) {
            return bytes;
        }
        BramblerunAnalytics::SendSerializeGameHandledException(error.Message, Label(), Prefix("Serialize"));
        return {};
    }

private:
    [[nodiscard]] std::string Prefix(const char* operation) const { return ClassName() + "." + operation; }
};

// An absent collection made present (and empty).
template <typename C>
C& Present(std::optional<C>& collection) {
    if (!collection.has_value()) {
        collection.emplace();
    }
    return *collection;
}

}  // namespace Quillfern::Events::Bramblerun
