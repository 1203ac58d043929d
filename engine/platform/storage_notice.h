#pragma once
// StorageNotice: tells the player, once per process, that the data folder
// does not take writes (read-only, full, over quota). The first refused
// write prints one line on standard error and calls the listener the app
// installed; later ones only count. Play goes on: what is not written is
// kept in memory and tried again at the next save.
//
// FileSystem's staged writes report here themselves; other writers call
// WriteRefused with the errno they met. Thread-safe.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class StorageNotice {
public:
    // True for the errors of a folder that refuses writes as a whole (EROFS, EACCES, EPERM, ENOSPC,
    // EDQUOT, EFBIG, ENAMETOOLONG: placed too deep for its names), not for one damaged name.
    [[nodiscard]] static bool IsStorageRefusal(int error);

    // Counts a refused write of `path`; the first one is said (see above),
    // naming the data folder when `path` lies in it (the folder the player
    // chose or can clear), else the folder holding `path`.
    // Errors that are no storage refusal are ignored.
    static void WriteRefused(std::string_view path, int error);

    // The data folder refusals inside it are said by (AppPaths::Configure
    // sets it). Empty: each refusal names the folder holding its file.
    static void SetDataFolder(std::string folder);

    // How many refused writes were counted.
    [[nodiscard]] static std::int64_t RefusedCount();

    // Called once, on the writing thread, with the line printed on standard
    // error; replaces the listener there was. Empty: none. A refusal said
    // before any listener heard it (a write before the app set one) reaches
    // the new listener at once, on the caller's thread.
    static void SetListener(std::function<void(const std::string&)> listener);

    // Forgets the notice, not the data folder (tests).
    static void Reset();
};

}  // namespace Engine
