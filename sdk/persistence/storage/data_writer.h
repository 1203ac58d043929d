#pragma once
// DataWriter: writes the bytes of a logical file as a new copy of its ring.
// The new copy is complete (temporary file, flush, rename) before the
// oldest copy goes; a failed write deletes what it left and keeps the ring
// as it was.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/core/cancellation.h"
#include "sdk/persistence/storage/disk.h"
#include "sdk/persistence/storage/ring_cache.h"
#include "sdk/persistence/storage/storage_results.h"

namespace Quillfern::LocalData {

// A folder that cannot be created for its own name (a file in the way) or listed: leaves IO operations
// as an exception and fails the task of an asynchronous write (a refused data folder fails the write).
class StorageException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The answer of the free-space check after a failed write.
struct FreeSpaceCheckData {
    bool HasFreeSpace = true;
    WriteResult FailedResult;  // OutOfDiskSpace; only when !HasFreeSpace
};

class DataWriter {
public:
    struct InitializationData {
        int SaveFilesCount = 0;
        AnalyticEvents* Analytic = nullptr;
        DataRemover Remover{nullptr};
        LocalData::Disk Disk{nullptr};
        std::function<void()> OutOfDiskSpace;  // raises the IO's notification
        RingCache* Rings = nullptr;
    };

    explicit DataWriter(InitializationData data) : _data(std::move(data)) {}

    // False for an unusable path; `failed` is then the IncorrectPath failure
    // over the path's empty ring, reported with the data's size.
    bool TryCreatePathData(const std::string& fullPath, std::optional<size_t> dataSize, PathData& path,
                           WriteResult& failed) const;
    // A write on the calling thread.
    [[nodiscard]] WriteResult WriteSync(const PathData& path, std::span<const uint8_t> bytes) const;
    // The body of a queued write: as WriteSync, and OperationCanceled (no
    // free-space check) when `token` was cancelled before the copy was made.
    [[nodiscard]] WriteResult WriteAsync(const PathData& path, std::span<const uint8_t> bytes,
                                         const Engine::CancellationToken& token) const;

    [[nodiscard]] static bool IsWriteDataValid(std::span<const uint8_t> bytes) { return !bytes.empty(); }
    // Enough free space means at least `size` bytes. Otherwise the ring is
    // built again, OutOfDiskSpace is raised and the failure is answered.
    [[nodiscard]] FreeSpaceCheckData HasFreeSpaceSync(const PathData& path, size_t size) const;
    // The same check with the free space asked on the main thread
    // (Disk::GetAvailableBytesAsync); the rest runs on a worker once the
    // answer came. The writer's own checks use HasFreeSpaceSync, so a queued
    // write never waits for the main thread. Never wait for it there.
    [[nodiscard]] Engine::Task<FreeSpaceCheckData> HasFreeSpace(const PathData& path, size_t size) const;
    // Creates the logical file's folder when missing; any failure throws StorageException.
    static void TryCreateDirectory(const PathData& path);

private:
    FreeSpaceCheckData CheckFreeSpace(const PathData& path, size_t size, int64_t available) const;
    WriteResult Write(const PathData& path, std::span<const uint8_t> bytes,
                      const Engine::CancellationToken* token) const;
    // Deletes what a failed write left at `leftover`, then decides between
    // Undefined and OutOfDiskSpace.
    WriteResult WriteFailed(const PathData& path, const Backups& ring, const std::string& leftover, size_t size,
                            const std::string& error) const;

    InitializationData _data;
};

}  // namespace Quillfern::LocalData
