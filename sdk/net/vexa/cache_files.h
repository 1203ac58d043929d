#pragma once
// File helpers of the content-service cache: bounded reads, writes that
// never leave half a file under the real name, the cache's paths and its
// guarded steps.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/net/cache/content_cache.h"
#include "sdk/net/vexa/vexa_analytics.h"

namespace Quillfern::VEXA {

struct CachePaths {
    static constexpr const char* CachedFolderPath = "/vexa_cache/";
    static constexpr const char* QuillfernMetaFormat = ".qfm";
    static constexpr const char* CoordCacheFileName = "coord";
    static constexpr const char* MigrationFlagName = "migrated_to_binary";
    // Largest resource file the cache reads back.
    static constexpr std::uintmax_t MaxResourceBytes = Net::ContentCache::MaxFileBytes;
    // Largest meta or coord file the cache reads back.
    static constexpr std::uintmax_t MaxRecordBytes = 1u << 20;

    // The cache folder below the app's persistent data folder `pathPrefix`.
    [[nodiscard]] static std::string PathToCacheFolder(const std::string& pathPrefix);
    // The meta file of a resource file: the path + ".qfm".
    [[nodiscard]] static std::string GetMetaPath(const std::string& path);
    // The resource id a meta file belongs to: its last path component without ".qfm".
    [[nodiscard]] static std::string GetResourceIdByMetaPath(const std::string& metaPath);
};

namespace CacheFiles {

[[nodiscard]] bool EndsWith(const std::string& text, const std::string& end);
[[nodiscard]] std::string LastComponent(const std::string& path);
// Writes a line to the error log (debug builds).
void Log(const std::string& line);
// The file's bytes; nothing when it cannot be read or is larger than `limit`.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path,
                                                                std::uintmax_t limit = CachePaths::MaxResourceBytes);
// The content cache's staged write (its folder made first): a crash never
// leaves half a file under the real name, and the new bytes are on disk once
// this returns. Throws with the file system's message on failure.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace CacheFiles

// The cache's guarded steps: a failure is logged and reported, never thrown.
struct CacheActions {
    // Runs the action; on an exception reports `reason` with `object` and the
    // exception's message. True when the action ran through.
    static bool DoSafely(const std::function<void()>& action, Analytics& analytics, GameHandledException reason,
                         const std::string& object);
};

}  // namespace Quillfern::VEXA
