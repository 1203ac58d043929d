#pragma once
// The numbered states and kinds that the live-ops records, events and host
// share. The numbers are stored; never renumber them.

#include <cstdint>

namespace LiveOps {

enum class LiveOpsEventState : std::int32_t { Idle = 0, Started = 20, Lost = 30, Won = 40, Missed = 50 };

enum class LiveOpsLevelState : std::int32_t { Locked = 0, Unlocked = 1, Played = 2, Complete = 3 };

enum class LiveOpsRewardType : std::int32_t {
    Hint = 0,
    Postcard = 100,
    Medal = 101,
    Custom = 200,
    Custom1 = 201,
    Custom2 = 202,
    Custom3 = 203,
    Custom4 = 204,
};

// The alerts the host shows for the module.
enum class LiveOpsAlertPopupType : std::int32_t { NoInternet = 0, NoDiskSpace = 1, SomethingWrong = 2 };

}  // namespace LiveOps
