#pragma once
// DataReader: reads one copy of a logical file into a ReadResult.

#include <functional>
#include <string>

#include "sdk/persistence/storage/ring_cache.h"
#include "sdk/persistence/storage/storage_results.h"

namespace Quillfern::LocalData {

class DataReader {
public:
    // The way to older copies that a successful read of `ring` carries.
    using RestoreOf = std::function<std::function<ReadResultSequence()>(const Backups& ring)>;

    DataReader(int saveFilesCount, AnalyticEvents* analytic, RingCache* rings)
        : _saveFilesCount(saveFilesCount), _analytic(analytic), _rings(rings) {}

    // False for an unusable path; `failed` is then the reported
    // IncorrectPath failure over the path's empty ring.
    bool TryCreatePathData(const std::string& fullPath, PathData& path, ReadResult& failed) const;
    // The newest copy of the path's ring, marked checked; FileNotFound when
    // the ring is empty.
    [[nodiscard]] ReadResult ReadSync(const PathData& path, const RestoreOf& restoreOf) const;
    // One copy: Undefined on an error, FileIsEmpty for zero bytes, else
    // success carrying `restore`.
    [[nodiscard]] ReadResult Read(const Backups& ring, const std::string& copyPath,
                                  std::function<ReadResultSequence()> restore) const;

    [[nodiscard]] int SaveFilesCount() const { return _saveFilesCount; }

private:
    int _saveFilesCount;
    AnalyticEvents* _analytic;
    RingCache* _rings;
};

}  // namespace Quillfern::LocalData
