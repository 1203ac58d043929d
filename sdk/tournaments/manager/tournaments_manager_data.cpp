/*
 * Three file wrappers are opened over one storage and directory and reached through plain
 * accessors. An accessor hands out a reference into its wrapper, so a caller changes the record in
 * place and then calls the matching save, without which the change stays in memory.
 */
#include "sdk/tournaments/manager/tournaments_manager_data.h"

#include "sdk/tournaments/files/tournaments_file_wrappers.h"

namespace Quillfern::Tournaments {

TournamentsManagerData::TournamentsManagerData(LocalData::LocalStorage& storage, const std::string& directory)
    : _lastRequest(LastRequestDataWrapper::Create(storage, directory)),
      _response(TournamentsResponseDataWrapper::Create(storage, directory)),
      _userToken(UserTokenDataWrapper::Create(storage, directory)) {}

Data::Models::LastRequestData& TournamentsManagerData::LastRequestData() {
    return _lastRequest->Data();
}

TournamentsResponseData& TournamentsManagerData::SingleResponse() {
    return _response->Data();
}

Data::Models::UserTokenData& TournamentsManagerData::UserTokenData() {
    return _userToken->Data();
}

bool TournamentsManagerData::HasSavedBackendSingleResponse() const {
    return _response->IsExistsOnDisk();
}

// The result of the write is dropped here, as in the other two saves, so a caller cannot learn
// from the call whether the record reached the disk.
void TournamentsManagerData::SaveLastRequestData() {
    (void)_lastRequest->Write();
}

void TournamentsManagerData::SaveSingleResponseData() {
    (void)_response->Write();
}

void TournamentsManagerData::SaveUserTokenData() {
    (void)_userToken->Write();
}

void TournamentsManagerData::Clear() {
    _userToken->Delete();
    _response->Delete();
    _lastRequest->Delete();
}

}  // namespace Quillfern::Tournaments
