#pragma once
// DataFolderLock: one running copy of the game per data folder. Two copies
// on one folder would each keep their own state in memory, and the one that
// quit last would write over the other's moves; one copy's sweep of stale
// temporary files could also delete a file the other is writing.
//
// The lock is an exclusive flock on a file in the folder, held by an open
// descriptor for the rest of the process's life; the kernel lets it go when
// the process ends, however it ends, so a crashed copy never leaves the
// folder locked. Not inherited by programs the process starts.

#include <string>

#include "engine/core/result.h"

namespace Engine {

class DataFolderLock {
public:
    // The lock file's name inside the data folder.
    static constexpr const char* FileName = "data.lock";

    // Creates the folder when it is missing and takes its lock. Fails with a
    // message for the player when another process holds it ("... is in use by
    // another copy of the game ..."), or when the lock file cannot be opened
    // (the message names the path). A folder that takes no writes (read-only,
    // full, too deep for its names) is not refused: without its lock file it
    // is used unlocked, as no copy can write over another's there, and the
    // storage notice says that the folder takes no writes. Taking it again in
    // the same process succeeds at once.
    static Result<void> Acquire(const std::string& folder);

    // True when another process holds the lock of `folder` now (tests).
    [[nodiscard]] static bool IsHeldElsewhere(const std::string& folder);
};

}  // namespace Engine
