#pragma once
// Migration: adopts files saved by an older version of a module as the
// copies of a new logical file.

#include <optional>
#include <string>
#include <vector>

namespace Quillfern::LocalData {

class AnalyticEvents;

struct MigrationInfo {
    std::string TargetFileName;
    std::string TargetDirectory;  // absolute
    std::optional<std::vector<std::string>> FullPathsFromEarlyToLate;

    [[nodiscard]] bool IsValid() const;
};

class Migration {
public:
    Migration(int saveFilesCount, AnalyticEvents* analytic) : _saveFilesCount(saveFilesCount), _analytic(analytic) {}

    // Moves the latest N old files into copies 00.. (latest newest) and
    // deletes the rest. False, reported, for invalid info, when a target copy
    // already exists (nothing moved), or on an error (moves done so far stay).
    bool TryMigrate(const MigrationInfo& info);

private:
    int _saveFilesCount;
    AnalyticEvents* _analytic;
};

}  // namespace Quillfern::LocalData
