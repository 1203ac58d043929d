/*
 * Remembers the sorted copies of each logical file under a lock, so that RingOf lists the folder
 * on a miss and answers from memory afterwards. Remember replaces an entry, and Forget drops it,
 * which makes the next RingOf list again.
 */
#include "sdk/persistence/storage/ring_cache.h"

#include "engine/platform/file_system.h"

namespace Quillfern::LocalData {

using Engine::FileSystem;

std::string RingCache::KeyOf(const PathData& path) {
    return FileSystem::Combine(path.PathToDirectory, path.FileName);
}

Backups RingCache::RingOf(const PathData& path) {
    std::lock_guard lock(_lock);
    const std::string key = KeyOf(path);
    if (const auto it = _rings.find(key); it != _rings.end()) {
        return Backups(path, _saveFilesCount, it->second);
    }
    Backups ring(path, _saveFilesCount, _analytic);
    // The escaped name is matched literally; the two question marks stand for the copy number.
    FileSystem::DeleteStaleTemporaries(path.PathToDirectory, FileSystem::EscapePattern(path.FileName) + "_back??");
    _rings.insert_or_assign(key, ring.Sorted());
    return ring;
}

void RingCache::Remember(const PathData& path, const SortedBackups& ring) {
    std::lock_guard lock(_lock);
    _rings.insert_or_assign(KeyOf(path), ring);
}

void RingCache::Forget(const PathData& path) {
    std::lock_guard lock(_lock);
    _rings.erase(KeyOf(path));
}

void RingCache::Forget(const std::string& fullPath) {
    PathData path;
    if (PathProcessor::TryCreatePathData(fullPath, path)) {
        Forget(path);
    }
}

}  // namespace Quillfern::LocalData
