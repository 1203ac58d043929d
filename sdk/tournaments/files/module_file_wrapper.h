#pragma once
// ModuleFileWrapper: the lazy data wrapper shared by the module's files. It
// reads and writes its record's container; a read that fails (reported by
// the container) or that holds no root record gives false, so the storage
// falls back to older copies (reporting a restore) and then to Create. No
// copy at all gives Create's record silently. A failed write keeps the record
// in memory for the next write. Nothing is repaired after a read: the format
// stores an empty list or array as count 0 and reads it back as empty, so no
// record comes back with a missing collection.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/storage/local_storage.h"
#include "sdk/tournaments/data/tournaments_serializer_facade.h"
#include "sdk/tournaments/integration/tournaments_paths.h"

namespace Quillfern::Tournaments {

template <typename TRecord>
class ModuleFileWrapper : public LocalData::LazyDataWrapper<TRecord> {
protected:
    // The wrapper of `fileName` in `directory` (by default the module's
    // directory) of `storage`.
    template <typename TWrapper>
    static std::shared_ptr<TWrapper> Open(LocalData::LocalStorage& storage, std::string_view fileName,
                                          const std::string& directory) {
        return storage.CreateDataWrapper<TWrapper>(directory.empty() ? TournamentsPaths::Directory() : directory,
                                                   std::string(fileName));
    }

    TRecord Create() override { return {}; }

    bool TryDeserialize(const std::vector<std::uint8_t>& bytes, TRecord& data) override {
        std::optional<TRecord> read;
        Serializer::SerializerError error;
        if (!TournamentsSerializerFacade::TryDeserialize(bytes, read, error) || !read) return false;
        data = std::move(*read);
        return true;
    }

    // The throwing writer: a record that cannot be written is the write's
    // failure, and the kept record stays for the next write.
    std::vector<std::uint8_t> Serialize(const TRecord& data) override {
        return Serializer::GeneratedContainer<TRecord>::SerializeContainer(data);
    }

    // Stored empty collections read back as empty ones, so nothing needs
    // repairing after a read.
    void ValidateDataAfterRead(TRecord&) override {}
};

}  // namespace Quillfern::Tournaments
