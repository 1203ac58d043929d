#pragma once
// TimeStampController: the module's server clock. Server time is the
// device's UTC time (QTime) minus the offset of the last server report; it
// also keeps how far ahead the service's next-update time was when it was
// reported.

#include <cstdint>

#include "sdk/core/event.h"

namespace Quillfern::Tournaments {

class TimeStampController {
public:
    // Whole unix seconds: the device clock before any server time.
    [[nodiscard]] std::int64_t ServerTimeStamp() const;
    [[nodiscard]] bool HasServerTimeStamp() const { return _hasServerTimeStamp; }
    void SetHasServerTimeStamp(bool value) { _hasServerTimeStamp = value; }

    // Takes `serverTime` (unix seconds) as the server's now, then raises
    // OnTimestamp.
    void UpdateTimeStamp(std::int64_t serverTime);
    // Clears HasServerTimeStamp; the offset stays in use.
    void ResetTimeStamp() { _hasServerTimeStamp = false; }
    // Keeps `nextUpdateTime` (unix seconds) minus ServerTimeStamp.
    void UpdateNextUpdateTimeStamp(std::int64_t nextUpdateTime);
    // Seconds from the last report to the next-update time, not aged since.
    [[nodiscard]] std::int64_t GetNextRequestDelay() const { return _localNextUpdateTimeStampOffsetFromServer; }
    // A device-clock time (unix seconds) as server time.
    [[nodiscard]] std::int64_t ApplyServerTimeStamp(std::int64_t deviceTime) const {
        return deviceTime - _localTimeStampOffsetFromServer;
    }

    Core::Event<> OnTimestamp;

private:
    bool _hasServerTimeStamp = false;
    std::int64_t _localTimeStampOffsetFromServer = 0;
    std::int64_t _localNextUpdateTimeStampOffsetFromServer = 0;
};

}  // namespace Quillfern::Tournaments
