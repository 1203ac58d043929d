#pragma once
// TournamentsAuthManager: decides from the player's token and the stored
// one whether a user logs in, resumes a session or logs out.

#include <string>

#include "sdk/core/event.h"

namespace Quillfern::Tournaments {

class TournamentsManagerData;

class TournamentsAuthManager {
public:
    explicit TournamentsAuthManager(TournamentsManagerData& data) : _data(data) {}

    // An empty token logs the stored user out. Any other token first raises
    // OnUserStartLogIn; the stored token again is a session; another stored
    // token is logged out, then the token logs in.
    void OnAuth(const std::string& token);

    Core::Event<const std::string&> OnUserStartLogIn;
    Core::Event<const std::string&> OnUserLogIn;
    Core::Event<const std::string&> OnUserSession;
    Core::Event<> OnUserLogOut;

private:
    TournamentsManagerData& _data;
};

}  // namespace Quillfern::Tournaments
