/*
 * Maps keys to paths under one folder and runs the file work there, turning failures into results.
 * The object holds nothing but the folder's path, so the disk is the only state and each call
 * looks at it afresh. Store and Replace make the target's folder before they write or move.
 */
#include "sdk/net/cache/content_cache.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/platform/file_system.h"
#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::Net {

using Engine::FileSystem;
using Engine::Result;

ContentCache::ContentCache(std::string folder) : _folder(std::move(folder)) {}

// Walks the key part by part and compares whole parts, so ".hidden" passes while "a/../../up"
// stops at its second part. For "a/" the start ends up at the key's length, where substr still
// gives an empty part, and that is refused.
bool ContentCache::IsKey(const std::string& key) {
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string::npos ||
        key.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const auto end = key.find('/', start);
        const std::string part = key.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::string ContentCache::PathOf(const std::string& key) const {
    return FileSystem::Combine(_folder, key);
}

bool ContentCache::Contains(const std::string& key) const {
    std::error_code ec;
    // The error code keeps this from throwing; a path that cannot be examined counts as absent.
    return std::filesystem::is_regular_file(PathOf(key), ec);
}

Result<void> ContentCache::MakeFolderOf(const std::string& key) const {
    const std::string folder = FileSystem::DirectoryName(PathOf(key));
    if (folder.empty() || FileSystem::DirectoryExists(folder)) return {};
    return FileSystem::CreateDirectories(folder);
}

StoreResult ContentCache::Store(const std::string& key, std::span<const std::uint8_t> bytes,
                                std::optional<std::uint32_t> expectedCrc) const {
    const std::string path = PathOf(key);
    // Checked before the disk is touched, so a mismatch does not even make the folder. Error then
    // holds the path, not a message.
    if (expectedCrc && Crc::CrcCalculator::GetCrc(bytes) != *expectedCrc) {
        return {StoreStatus::CrcMismatch, path};
    }
    if (auto made = MakeFolderOf(key); !made) return {StoreStatus::WriteFailed, made.ErrorMessage()};
    if (auto written = FileSystem::WriteAtomic(path, bytes); !written) {
        return {StoreStatus::WriteFailed, written.ErrorMessage()};
    }
    return {};
}

std::optional<ContentCache::Bytes> ContentCache::Read(const std::string& key, std::uintmax_t limit) const {
    Bytes bytes;
    if (!FileSystem::ReadAllBytes(PathOf(key), bytes, static_cast<std::size_t>(limit))) return std::nullopt;
    return bytes;
}

std::optional<std::uint32_t> ContentCache::Crc(const std::string& key) const {
    try {
        // This overload reads the file itself and may throw, which must not leave the cache.
        // Before "::" the name Crc means the namespace, not this method.
        return Crc::CrcCalculator::GetCrc(PathOf(key));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Result<void> ContentCache::Remove(const std::string& key) const {
    return FileSystem::Delete(PathOf(key));
}

Result<void> ContentCache::Replace(const std::string& from, const std::string& to) const {
    const std::string source = PathOf(from);
    // Checked before the target's folder is made, so a missing source leaves no new folder behind.
    if (!FileSystem::FileExists(source)) return Result<void>::Fail("from file not exists. path: '" + source + "'");
    if (auto made = MakeFolderOf(to); !made) return made;
    const std::string target = PathOf(to);
    if (auto moved = FileSystem::Move(source, target); !moved) return moved;
    // The rename is durable only once the folders' entries are on disk.
    (void)FileSystem::SyncDirectory(FileSystem::DirectoryName(target));
    (void)FileSystem::SyncDirectory(FileSystem::DirectoryName(source));
    // The sync results are dropped because the move has already taken place; a failure here would
    // wrongly tell the owner that the old file still stands.
    return {};
}

std::vector<std::string> ContentCache::RemoveStale(
    const std::vector<std::string>& keys, const std::function<bool(const std::string&)>& isStale,
    const std::function<void(const std::string&, const std::string&)>& onFailure) const {
    std::vector<std::string> removed;
    for (const auto& key : keys) {
        if (!isStale(key)) continue;
        if (auto deleted = Remove(key); !deleted && onFailure) onFailure(PathOf(key), deleted.ErrorMessage());
        // Reached after a failed delete as well, so the owner drops the key either way.
        removed.push_back(key);
    }
    return removed;
}

void ContentCache::RemoveStaleTemporaries(const std::string& subFolder, const std::string& namePattern,
                                          Depth depth) const {
    const std::string start = subFolder.empty() ? _folder : PathOf(subFolder);
    // The start folder is listed by hand because the recursive walk yields only what lies below
    // it.
    std::vector<std::string> folders{start};
    std::error_code ec;
    // An error while advancing ends the walk, but the folders found until then are still cleaned.
    if (depth == Depth::Tree && std::filesystem::is_directory(start, ec)) {
        // Links are not followed: a linked folder may lie outside the cache.
        for (auto it = std::filesystem::recursive_directory_iterator(start, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec)) folders.push_back(it->path().string());
        }
    }
    // Deleting waits until the walk is over, so no folder changes while it is being iterated.
    for (const auto& folder : folders) FileSystem::DeleteStaleTemporaries(folder, namePattern);
}

}  // namespace Quillfern::Net
