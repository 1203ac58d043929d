/*
 * Ties the rate record to its file in local storage and supplies the byte conversion the storage
 * wrapper calls for.
 */
#include "sdk/native/rateus/rate_us_data_wrapper.h"

#include "sdk/core/app/application_utils.h"
#include "sdk/native/rateus/rate_us_constants.h"

namespace Quillfern::RateUs {

std::shared_ptr<RateUsDataWrapper> RateUsDataWrapper::Create(LocalData::LocalStorage& storage,
                                                             const std::string& opsSaveDirectory) {
    // An empty directory selects the application's own. Folder and file name together locate the
    // record, so changing either makes existing saves unreachable.
    const auto root = opsSaveDirectory.empty() ? Core::ApplicationUtils::OpsSaveDirectory() : opsSaveDirectory;
    return storage.CreateDataWrapper<RateUsDataWrapper>(root + "/" + Constants::RateUsSaveFolderName,
                                                        Constants::RateUsDataFileName);
}

bool RateUsDataWrapper::TryDeserialize(const std::vector<std::uint8_t>& bytes, RateUsData& data) {
    std::string error;
    // The message is dropped; the caller learns only that this copy did not read.
    return RateUsSerializerFacade::TryDeserialize(bytes, data, error);
}

std::vector<std::uint8_t> RateUsDataWrapper::Serialize(const RateUsData& data) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Clearing on failure makes an empty vector the sign of a failed conversion, with no partly
    // written bytes passed on.
    if (!RateUsSerializerFacade::TrySerialize(data, bytes, error)) bytes.clear();
    return bytes;
}

}  // namespace Quillfern::RateUs
