#pragma once
// Migration: adopts files saved by an older version of a module as the
// copies of a new logical file.

#include <functional>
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
    // `adopted` is told the logical file whose copies were placed.
    Migration(int saveFilesCount, AnalyticEvents* analytic,
              std::function<void(const std::string& fullPath)> adopted = {})
        : _saveFilesCount(saveFilesCount), _analytic(analytic), _adopted(std::move(adopted)) {}

    // Moves the latest N old files into copies 00.. (latest newest) and
    // deletes the rest. False, reported, for invalid info, when a target copy
    // already exists (nothing moved), or on an error (moves done so far stay).
    bool TryMigrate(const MigrationInfo& info);

private:
    int _saveFilesCount;
    AnalyticEvents* _analytic;
    std::function<void(const std::string& fullPath)> _adopted;
};

}  // namespace Quillfern::LocalData
