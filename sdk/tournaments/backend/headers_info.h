#pragma once
// HeadersInfo: what one request of the tournament service carries in its
// headers besides the app's ids; RequestReason: why it is sent.

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillfern::Tournaments {

// Sent as its value's name in "X-Quill-Action" (none for empty).
enum class RequestReason : std::int32_t { empty = 0, click = 1, game = 2, upgrade = 3, relogin = 4, session = 5 };

// "empty", "click", "game", "upgrade", "relogin", "session"; "" for another value.
[[nodiscard]] std::string_view RequestReasonName(RequestReason reason);

struct HeadersInfo {
    std::string authToken;  // the user token
    std::string lastState;  // the state of the last accepted answer, echoed back
    RequestReason reason = RequestReason::empty;
    std::string tournamentId;        // empty: none
    std::int32_t lastErrorCode = 0;  // HTTP status of the previous failure; 0: none
    std::string lastErrorMessage;    // letters, digits and spaces only
};

}  // namespace Quillfern::Tournaments
