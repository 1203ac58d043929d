/*
 * Reports once that storage refuses writes, however many writes fail. WriteRefused counts each
 * refusal; the first builds the line, prints it on standard error and hands it to the listener.
 * With no listener set, the line is kept and SetListener delivers it later. One mutex guards the
 * shared state, and printing and listener calls happen after it is released.
 */
#include "engine/platform/storage_notice.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

struct NoticeState {
    std::mutex mutex;
    std::int64_t refused = 0;
    std::function<void(const std::string&)> listener;
    // The line said at the first refusal, and whether a listener heard it.
    std::string line;
    bool heard = false;
    std::string dataFolder;
};

// The folder a refusal of `path` is said by.
std::string FolderToName(std::string_view path, std::string_view dataFolder) {
    while (dataFolder.size() > 1 && dataFolder.back() == '/') dataFolder.remove_suffix(1);
    // Matches whole folder names: with data folder /data, the path /data/a/b.json gives /data, but
    // /database/x does not match, since the character after the prefix is b and not a slash.
    if (!dataFolder.empty() && path.substr(0, dataFolder.size()) == dataFolder &&
        (path.size() == dataFolder.size() || path[dataFolder.size()] == '/'))
        return std::string(dataFolder);
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? std::string_view(".") : path.substr(0, slash));
}

NoticeState& State() {
    static NoticeState state;
    return state;
}

}  // namespace

bool StorageNotice::IsStorageRefusal(int error) {
    switch (error) {
        case EROFS:
        case EACCES:
        case EPERM:
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        // A data folder whose paths the file system cannot hold: no name in it can be written.
        case ENAMETOOLONG:
            return true;
        default:
            return false;
    }
}

void StorageNotice::WriteRefused(std::string_view path, int error) {
    if (!IsStorageRefusal(error)) return;
    std::function<void(const std::string&)> listener;
    std::string line;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Later refusals are still counted, but say nothing.
        if (state.refused++ > 0) return;
        // The folder, not the file: the player can do something about the folder.
        const std::string folder = FolderToName(path, state.dataFolder);
        line = "harrowdeck: the data folder " + folder + " does not take writes (" + std::strerror(error) +
               "): play goes on, but progress from now on may not be kept";
        state.line = line;
        // Copied so that it can be called once the lock is gone. The mutex is not recursive: a
        // listener that called RefusedCount under the lock would deadlock.
        listener = state.listener;
        state.heard = static_cast<bool>(listener);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    if (listener) listener(line);
}

std::int64_t StorageNotice::RefusedCount() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.refused;
}

void StorageNotice::SetListener(std::function<void(const std::string&)> listener) {
    std::string pending;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        state.listener = listener;
        // A line that one listener has heard is not repeated to the next; clearing the listener
        // leaves an unheard line waiting.
        if (!listener || state.refused == 0 || state.heard) return;
        state.heard = true;
        pending = state.line;
    }
    listener(pending);
}

void StorageNotice::SetDataFolder(std::string folder) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.dataFolder = std::move(folder);
}

void StorageNotice::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The listener and data folder are kept. The next refusal counts as the first and is said
    // again.
    state.refused = 0;
    state.line.clear();
    state.heard = false;
}

}  // namespace Engine
