#pragma once
// RingCache: the ring of copies of each logical file, read from the folder
// the first time a path is used (stale temporary files of killed writers are
// swept then) and kept in memory afterwards. The storage owns its files, so
// the kept ring is what a new listing would find; callers drop a path's ring
// whenever what is on disk is no longer certain. Thread-safe.

#include <mutex>
#include <string>
#include <unordered_map>

#include "sdk/persistence/storage/backups.h"

namespace Quillfern::LocalData {

class RingCache {
public:
    RingCache(int saveFilesCount, AnalyticEvents* analytic) : _saveFilesCount(saveFilesCount), _analytic(analytic) {}

    // The path's ring, with a fresh checked list.
    [[nodiscard]] Backups RingOf(const PathData& path);
    void Remember(const PathData& path, const SortedBackups& ring);
    void Forget(const PathData& path);
    void Forget(const std::string& fullPath);

private:
    static std::string KeyOf(const PathData& path);

    int _saveFilesCount;
    AnalyticEvents* _analytic;
    std::mutex _lock;
    std::unordered_map<std::string, SortedBackups> _rings;  // by KeyOf
};

}  // namespace Quillfern::LocalData
