#pragma once
// FileSystem: the file operations the game's stores and caches use, on plain
// POSIX files. Failures come back as a failed Result<void> whose message
// names the path; nothing throws. Safe to call from any thread (two threads writing
// one path must order their writes themselves).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/result.h"

namespace Engine {

enum class ListMode { TopLevel, Recursive };

class FileSystem {
public:
    [[nodiscard]] static bool Exists(const std::string& path);  // file or folder
    [[nodiscard]] static bool FileExists(const std::string& path);
    [[nodiscard]] static bool DirectoryExists(const std::string& path);

    // Creates the folder and its missing parents; an existing folder is fine.
    static Result<void> CreateDirectories(const std::string& path);

    // Opens a regular file to read and answers its descriptor (the caller
    // closes it). Anything but a regular file (a FIFO, a device, a folder,
    // also behind a link) is refused without waiting on it: "cannot read
    // <path>: not a regular file" ("Is a directory" for a folder). On failure
    // errno tells the cause (EINVAL for what is not a regular file).
    static Result<int> OpenForReading(const std::string& path);

    // Reads the whole file. Anything but a regular file (a FIFO, a device, a folder, also behind a
    // link) is refused unread, without waiting on it; a file of more than `maxBytes` fails with
    // "larger than <maxBytes> bytes" (at once, or once that many were read when it grows), so a
    // damaged or hostile file can neither hang the read nor make it grow without end; `out` is
    // left as it was on failure.
    static Result<void> ReadAllBytes(const std::string& path, std::vector<std::uint8_t>& out,
                                     std::size_t maxBytes = NoReadLimit);
    static Result<void> ReadAllText(const std::string& path, std::string& out, std::size_t maxBytes = NoReadLimit);
    static constexpr std::size_t NoReadLimit = static_cast<std::size_t>(-1);
    // The bound for reading one file of the data folder whole (a store's record, a cache
    // entry, a downloaded package): far more than any of them holds, so a file that is larger
    // (or a device in its place) is damage, refused before it fills the memory.
    static constexpr std::size_t DataFileReadLimit = std::size_t{64} << 20;
    // Creates or truncates the file and writes the bytes (not atomic: a crash
    // can leave a partial file; see WriteAtomic).
    static Result<void> WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    static Result<void> WriteAllText(const std::string& path, std::string_view text);
    // Writes to "<path>.tmp-<random>" in the same folder, flushes it to disk
    // and renames it over `path`, then flushes the folder, so readers see the
    // old or the new content, never a mix, and the new name survives a power
    // loss once this returns. The temporary file is removed on failure.
    static Result<void> WriteAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
    // Flushes the folder's entries (names created, renamed or deleted in it)
    // to disk. An empty path means the current folder.
    static Result<void> SyncDirectory(const std::string& directory);

    // Deletes a file or an empty folder; a missing path is no error.
    static Result<void> Delete(const std::string& path);
    // Deletes a folder with everything in it; a missing path is no error.
    static Result<void> DeleteTree(const std::string& path);
    // Moves (renames) a file, replacing the destination; across file systems
    // it copies and deletes.
    static Result<void> Move(const std::string& from, const std::string& to);
    static Result<void> Copy(const std::string& from, const std::string& to);

    // Files (not folders) of `directory` whose file name matches the shell
    // pattern (fnmatch: "*", "?", "[...]"), full paths sorted by path. A
    // missing folder gives no files.
    [[nodiscard]] static std::vector<std::string> ListFiles(const std::string& directory,
                                                            std::string_view pattern = "*",
                                                            ListMode mode = ListMode::TopLevel);

    // Free bytes for an unprivileged writer on the volume holding `path`.
    [[nodiscard]] static std::optional<std::uint64_t> FreeBytes(const std::string& path);
    // Last modification time (UTC, 100-ns precision as the file system keeps it).
    [[nodiscard]] static std::optional<DateTime> LastWriteTimeUtc(const std::string& path);
    // Birth time where the file system records it, else the last
    // modification time.
    [[nodiscard]] static std::optional<DateTime> CreationTimeUtc(const std::string& path);

    // The name with the shell-pattern characters of ListFiles escaped, so
    // that it matches only itself.
    [[nodiscard]] static std::string EscapePattern(std::string_view name);
    // Deletes the temporary files in `directory` that WriteAtomic calls for
    // names matching `namePattern` left behind when their process died
    // mid-write.
    static void DeleteStaleTemporaries(const std::string& directory, const std::string& namePattern);

    // ---- paths ----
    // Joins with "/"; a rooted second part replaces the first.
    [[nodiscard]] static std::string Combine(std::string_view first, std::string_view second);
    [[nodiscard]] static std::string DirectoryName(std::string_view path);
    [[nodiscard]] static std::string FileName(std::string_view path);
    [[nodiscard]] static bool IsAbsolute(std::string_view path);
    // `path` relative to `base` ("a/b" for base "/x", path "/x/a/b").
    [[nodiscard]] static std::string RelativePath(std::string_view base, std::string_view path);
};

}  // namespace Engine
