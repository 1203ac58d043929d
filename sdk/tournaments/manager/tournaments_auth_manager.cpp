/*
 * Compares the given token with the stored one and raises events; subscribers do the log-in and
 * log-out work.
 */
#include "sdk/tournaments/manager/tournaments_auth_manager.h"

#include "sdk/tournaments/manager/tournaments_manager_data.h"

namespace Quillfern::Tournaments {

void TournamentsAuthManager::OnAuth(const std::string& token) {
    // A copy: the log-out below deletes the stored token.
    const std::string stored = _data.UserTokenData().Value;
    if (token.empty()) {
        if (!stored.empty()) OnUserLogOut.Raise();
        return;
    }
    OnUserStartLogIn.Raise(token);
    if (!stored.empty()) {
        if (stored == token) {
            OnUserSession.Raise(token);
            return;
        }
        // Log-out precedes log-in: with "a" stored and "b" given, the events are start "b",
        // log-out, log-in "b".
        OnUserLogOut.Raise();
    }
    OnUserLogIn.Raise(token);
}

}  // namespace Quillfern::Tournaments
