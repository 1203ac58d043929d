#pragma once
// The client's disk cache: each resource as a file under its id (ids with
// "/" live in sub-folders), beside it a meta record (id + ".qfm"), the last
// CDN list in "coord". Files are written to a temporary name and renamed.
// Resource writes, reads and the expiry sweep run one at a time on the
// cache's serial background queue; every callback runs on the main thread,
// from the helper's queue. At construction old JSON metas are converted once and an expiry
// sweep starts. Failures are reported, never thrown.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/serial_queue.h"
#include "sdk/net/cache/content_cache.h"
#include "sdk/net/vexa/cache_files.h"
#include "sdk/net/vexa/records/vexa_records.h"
#include "sdk/net/vexa/vexa_analytics.h"
#include "sdk/net/vexa/vexa_request_helper.h"

namespace Quillfern::VEXA {

using Bytes = std::vector<std::uint8_t>;

// "MM/dd/yyyy HH:mm:ss" of a UTC time (seconds since 1970), and back.
[[nodiscard]] std::string FormatInvariantUtc(std::int64_t unixSeconds);
[[nodiscard]] std::optional<std::int64_t> ParseInvariantUtc(const std::string& text);

class CacheController {
public:
    using Clock = std::function<std::int64_t()>;  // UTC seconds since 1970

    // cacheFolder: CachePaths::PathToCacheFolder of the persistent data folder.
    CacheController(std::string cacheFolder, Analytics& analytics, RequestHelper& helper, Clock clock = {});
    ~CacheController();

    [[nodiscard]] const std::string& Folder() const;
    // The cache's clock: UTC seconds since 1970.
    [[nodiscard]] std::int64_t NowUtc() const;

    // False (reported as invalid_value) for an empty id, one ending in
    // ".qfm", "coord", or one whose path would leave the cache folder.
    bool ValidateResourceId(const std::string& id) const;
    // The file of `name` in the cache folder (no checks: validate ids first).
    [[nodiscard]] std::string GetPathToCachedFile(const std::string& name) const;
    // For a valid id, its file path with the parent folder made; the path
    // must resolve inside the cache folder (a sub-folder that links elsewhere
    // is refused). False (reported as write_exception) otherwise.
    bool ValidateFilePathToWriteResource(const std::string& id, std::string& path) const;
    [[nodiscard]] bool IsResourceCached(const std::string& id) const;
    // Waits for a running write of any resource to end.
    [[nodiscard]] bool IsCachingResource(const std::string& id) const;
    [[nodiscard]] std::optional<CachedResourceMetaV2> GetCachedResourceMeta(const std::string& id) const;
    [[nodiscard]] std::optional<std::string> ProvideResourcePath(const std::string& id) const;

    bool GetCoordsContent(Bytes& bytes) const;
    void CacheCoord(const CoordContentResponseModelV2& coord);
    void ClearCoordsContent();

    void ProvideResourcesAsDictionary(const std::vector<std::string>& ids, int timeoutSeconds,
                                      std::function<void(std::map<std::string, Bytes>)> onComplete);
    void ProvideResourceAsBytesArray(const std::string& id, int timeoutSeconds, std::function<void(Bytes)> onSuccess,
                                     std::function<void()> onFailure);
    void CacheResource(const std::string& id, Bytes bytes, CachedResourceMetaV2 meta,
                       std::function<void(bool)> onCached);
    void UpdateResourceExpirationSeconds(const std::string& id, int seconds);
    // Sets the meta record's LastAccessTimeUtc to now (a fresh record when it
    // has none); nothing when the resource file is gone. Waits for a running
    // write, so a newer record is never overwritten with an older one.
    void UpdateLastAccessTime(const std::string& id, const std::string& path);
    // Writes the record to path + ".qfm"; a failure is reported as
    // write_exception with the meta file's name.
    void SaveResourceMeta(const CachedResourceMetaV2& meta, const std::string& path);
    // Deletes the top-level resource file and its meta when its expiry has
    // passed since the last access at `nowUtc`; reports deleted_expired.
    void DeleteResourceIfExpired(const std::string& path, std::int64_t nowUtc);
    // Deletes the resource and its meta; a write of it still queued then is
    // dropped (its callback answers false) and one running is waited for, so
    // the resource stays gone until it is cached again.
    void ClearCachedResource(const std::string& id);

    // For tests and shutdown: blocks until every background job (sweep,
    // writes, reads) has ended.
    void WaitForWorkers() { _queue.WaitIdle(); }

private:
    struct Shared;
    void Migrate();
    void RemoveLeftoverTempFiles();
    void ClearUnusedFiles();

    std::shared_ptr<Shared> _shared;
    Analytics& _analytics;
    RequestHelper& _helper;
    // Last member: waits for its jobs before what they use goes.
    mutable Engine::SerialQueue _queue;
};

}  // namespace Quillfern::VEXA
