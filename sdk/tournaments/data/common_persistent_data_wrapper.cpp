/*
 * Ties the version record to its file: Create picks the path, and the two overrides convert
 * between bytes and record for the lazy wrapper base. A failed read is reported as false, while a
 * failed conversion for writing throws.
 */
#include "sdk/tournaments/data/common_persistent_data_wrapper.h"

#include "sdk/tournaments/data/tournaments_serializer_facade.h"
#include "sdk/tournaments/integration/tournaments_paths.h"

namespace Quillfern::Tournaments {

std::shared_ptr<CommonPersistentDataWrapper> CommonPersistentDataWrapper::Create(LocalData::LocalStorage& storage,
                                                                                 const std::string& directory) {
    return storage.CreateDataWrapper<CommonPersistentDataWrapper>(
        directory.empty() ? TournamentsPaths::Directory() : directory,
        std::string(TournamentsPaths::FileNames::PersistentData));
}

bool CommonPersistentDataWrapper::TryDeserialize(const std::vector<std::uint8_t>& bytes, CommonPersistentData& data) {
    // Reads into a local first, so data stays untouched on failure. A read that succeeds but
    // yields no record also counts as failed.
    std::optional<CommonPersistentData> read;
    Serializer::SerializerError error;
    if (!TournamentsSerializerFacade::TryDeserialize(bytes, read, error) || !read) return false;
    data = std::move(*read);
    return true;
}

std::vector<std::uint8_t> CommonPersistentDataWrapper::Serialize(const CommonPersistentData& data) {
    // Files are written with the throwing writer: a record that cannot be
    // written is the wrapper's write failure.
    return Serializer::GeneratedContainer<CommonPersistentData>::SerializeContainer(data);
}

}  // namespace Quillfern::Tournaments
