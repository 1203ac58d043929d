#pragma once
// TournamentsManagerData: the three files of the request state: the last
// request echoed to the service ("last_request"), the saved answer
// ("tournaments_response") and the logged-in user's token ("user_token").

#include <memory>
#include <string>

#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::Tournaments {

class LastRequestDataWrapper;
class TournamentsResponseDataWrapper;
class UserTokenDataWrapper;

class TournamentsManagerData {
public:
    // Opens the files in `directory` (empty: the module's).
    explicit TournamentsManagerData(LocalData::LocalStorage& storage, const std::string& directory = {});

    // The records, read on first use.
    [[nodiscard]] Data::Models::LastRequestData& LastRequestData();
    [[nodiscard]] TournamentsResponseData& SingleResponse();
    [[nodiscard]] Data::Models::UserTokenData& UserTokenData();
    // Some copy of "tournaments_response" exists on disk.
    [[nodiscard]] bool HasSavedBackendSingleResponse() const;

    // Writes of the records; a failed write is reported by the storage.
    void SaveLastRequestData();
    void SaveSingleResponseData();
    void SaveUserTokenData();
    // Deletes every copy of the three files.
    void Clear();

private:
    std::shared_ptr<LastRequestDataWrapper> _lastRequest;
    std::shared_ptr<TournamentsResponseDataWrapper> _response;
    std::shared_ptr<UserTokenDataWrapper> _userToken;
};

}  // namespace Quillfern::Tournaments
