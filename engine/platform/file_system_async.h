#pragma once
// Whole-file reads and writes on the worker pool, with cancellation.
//
// WriteAllBytesAsync writes in chunks to "<path>.part", checking the token
// between them, and renames it over the file at the end; a cancelled or
// failed write deletes the staged part and keeps the file as it was. ReadAllBytesAsync
// reads in 512 KiB chunks, checking the token between them. A cancelled task
// ends Canceled; a failed one is Faulted with a FileSystemError whose Errno()
// tells the cause (ENOENT for a missing file, ENOSPC for a full disk, ...).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/core/thread_pool.h"

namespace Engine {

class FileSystemError : public std::runtime_error {
public:
    FileSystemError(const std::string& message, int error) : std::runtime_error(message), _errno(error) {}
    [[nodiscard]] int Errno() const { return _errno; }

private:
    int _errno;
};

class FileSystemAsync {
public:
    static constexpr std::size_t ReadChunkBytes = 512 * 1024;
    static constexpr std::size_t WriteChunkBytes = 512 * 1024;

    // The bytes are copied; the caller may drop its buffer at once.
    [[nodiscard]] static Task<void> WriteAllBytesAsync(const std::string& path, std::vector<std::uint8_t> bytes,
                                                       CancellationToken token = {},
                                                       ThreadPool& pool = ThreadPool::Shared());
    [[nodiscard]] static Task<std::vector<std::uint8_t>> ReadAllBytesAsync(const std::string& path,
                                                                           CancellationToken token = {},
                                                                           ThreadPool& pool = ThreadPool::Shared());
};

}  // namespace Engine
