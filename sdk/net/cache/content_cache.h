#pragma once
// ContentCache: downloaded files kept in one folder, each under a key (a
// path relative to the folder, such as "LevelsPack/512.qfr"). Writes are
// staged and renamed into place, so a reader sees the old file or the new
// one, never a mix; a write cut short leaves only a temporary, which
// RemoveStaleTemporaries deletes at the next start. Reads are bounded, so a
// damaged or foreign file in a key's place cannot fill the memory.
//
// The cache holds files only: what each file is (its version, ETag, expiry,
// the entry of a feature's record) stays with its owner, who names the keys.
// Nothing throws; failures come back as results naming the file. Keys are
// not checked by the operations: owners whose keys come from outside check
// them with IsKey first.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace Quillfern::Net {

enum class StoreStatus { Stored, CrcMismatch, WriteFailed };

struct StoreResult {
    StoreStatus Status = StoreStatus::Stored;
    std::string Error;  // why the write failed, or which file missed its CRC
    [[nodiscard]] bool Ok() const { return Status == StoreStatus::Stored; }
};

class ContentCache {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Largest file Read gives back unless told otherwise.
    static constexpr std::uintmax_t MaxFileBytes = 256u * 1024u * 1024u;

    explicit ContentCache(std::string folder);

    [[nodiscard]] const std::string& Folder() const { return _folder; }

    // True for a key that names a file inside the folder: not empty, not
    // rooted, '/'-separated parts that are neither empty nor "." or "..",
    // no backslash and no NUL.
    [[nodiscard]] static bool IsKey(const std::string& key);
    // The key's file: the folder joined with the key.
    [[nodiscard]] std::string PathOf(const std::string& key) const;
    // Whether the key's file exists as a regular file.
    [[nodiscard]] bool Contains(const std::string& key) const;

    // Makes the folder that holds the key's file (every missing parent).
    [[nodiscard]] Engine::Result<void> MakeFolderOf(const std::string& key) const;
    // Writes the bytes as the key's file (its folder made first). With an
    // expected CRC-32 the bytes are checked first: a mismatch writes nothing
    // and answers CrcMismatch. A failed write keeps the file there was.
    StoreResult Store(const std::string& key, std::span<const std::uint8_t> bytes,
                      std::optional<std::uint32_t> expectedCrc = std::nullopt) const;
    // The file's bytes; nothing when it is missing, unreadable or larger
    // than `limit`.
    [[nodiscard]] std::optional<Bytes> Read(const std::string& key, std::uintmax_t limit = MaxFileBytes) const;
    // The CRC-32 of the key's file; nothing when it cannot be read.
    [[nodiscard]] std::optional<std::uint32_t> Crc(const std::string& key) const;
    // Deletes the key's file; a missing file counts as deleted.
    Engine::Result<void> Remove(const std::string& key) const;
    // Moves the file of `from` (a staged copy) over the file of `to`, making
    // the target's folder; the old target is replaced in one rename, so a
    // failed move keeps it. Fails when `from` has no file.
    Engine::Result<void> Replace(const std::string& from, const std::string& to) const;
    // Deletes the files of the keys `isStale` picks and answers those keys,
    // so that the owner forgets them; a file that cannot be deleted is passed
    // to `onFailure` (when given) with the reason, and its key is answered too.
    std::vector<std::string> RemoveStale(
        const std::vector<std::string>& keys, const std::function<bool(const std::string&)>& isStale,
        const std::function<void(const std::string&, const std::string&)>& onFailure = {}) const;
    // Deletes the temporaries that staged writes of files in `subFolder`
    // (the folder itself when empty) matching `namePattern` left when their
    // process died mid-write; with Depth::Tree also in every folder below it.
    // Call it before any write starts: a write still running looks the same.
    enum class Depth { Folder, Tree };
    void RemoveStaleTemporaries(const std::string& subFolder, const std::string& namePattern = "*",
                                Depth depth = Depth::Folder) const;

private:
    std::string _folder;
};

}  // namespace Quillfern::Net
