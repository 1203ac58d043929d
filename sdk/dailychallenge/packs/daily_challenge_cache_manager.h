#pragma once
// DailyChallengeCacheManager: the packs folder and the cache record's maps.
// Writes packs with a CRC-32 check, tests and deletes them, and moves content
// entries between the record's maps, saving the record through the data
// controller after each change. Main thread only; never throws.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"
#include "sdk/net/cache/content_cache.h"

namespace Quillfern::DailyChallenge {

enum class FileCheckFailReason { None = 0, FileNotExist = 1, Crc = 2, UpdatedAt = 3 };

class DailyChallengeCacheManager {
public:
    explicit DailyChallengeCacheManager(DailyChallengeDataController& dataController);

    void AddContentToCached(const DailyChallengeBackendContentModel& content);
    void AddContentToUpdate(const DailyChallengeBackendContentModel& content);
    // Moves every waiting entry of `file`'s pack into the cached content.
    void ApplyUpdates(const DailyChallengeBackendFileModel& file);
    void AddFileToCached(const DailyChallengeBackendFileModel& file);

    [[nodiscard]] bool IsFileDataExists(const DailyChallengeBackendFileModel* file) const;
    [[nodiscard]] bool IsFileExists(const DailyChallengeBackendFileModel* file) const;
    [[nodiscard]] bool IsFileAndDataExists(const DailyChallengeBackendFileModel* file) const;
    // True when the registered pack of `file`'s id is on disk, matches the
    // CRC it was saved with and is at least as new as `file`.
    [[nodiscard]] bool IsSameOrNewerFileExists(const DailyChallengeBackendFileModel* file,
                                               FileCheckFailReason& reason) const;

    [[nodiscard]] std::string GetPath(const std::string& name) const;
    // The CRC-32 of a whole file (computed on the thread pool while the
    // caller waits); nothing when it cannot be read.
    [[nodiscard]] static std::optional<uint32_t> FileCrc(const std::string& path);
    // Writes and checks the pack, then registers it and saves the module data.
    bool SaveFile(std::span<const uint8_t> bytes, const DailyChallengeBackendFileModel& file);
    // Writes `bytes` as pack `name` once they match `crc`; a mismatch writes
    // nothing and deletes the pack there was.
    bool TrySaveFile(const std::string& name, std::span<const uint8_t> bytes, uint32_t crc);
    // Deletes the pack of a registered file (the record is left alone).
    bool DeleteFile(const DailyChallengeBackendFileModel& file);
    // True also when there was no file; false when deleting fails.
    static bool DeleteFile(const std::string& path);
    // Unregisters the file without saving the record.
    bool DeleteFileData(const DailyChallengeBackendFileModel& file);
    static void CreateDirectory(const std::string& filePath);

private:
    DailyChallengeDataController& _dataController;
    Net::ContentCache _files;
};

}  // namespace Quillfern::DailyChallenge
