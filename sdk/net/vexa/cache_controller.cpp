/*
 * Stores resources as files in one folder, each with a meta record that holds its CRC, expiry and
 * last access time, next to a single coord file. Resource reads and writes are checked on the
 * caller's thread, run on _queue, and hand their results back through the helper's queue. Writes,
 * meta updates and invalidations take one lock, and a per-id counter lets a queued write notice
 * that its resource was invalidated meanwhile. The coord methods skip the queue and work directly
 * in the calling thread. Construction migrates and tidies the folder before any such work starts.
 */
#include "sdk/net/vexa/cache_controller.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>

#include "engine/core/date_time.h"
#include "sdk/net/vexa/cache_migration.h"
#include "sdk/net/vexa/vexa_facade.h"
#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::VEXA {

namespace fs = std::filesystem;

// Held by shared_ptr so that a queued write can keep it. cachingLock guards the set and the
// counters, and is also held while a write, a meta update or an invalidation touches the files, so
// that these run one after another.
struct CacheController::Shared {
    std::string folder;
    Net::ContentCache files{{}};
    Clock clock;
    std::mutex cachingLock;
    std::set<std::string> caching;
    // Per id, how many times it was invalidated: a write queued before the
    // last invalidation is dropped, so an invalidated resource stays gone.
    std::map<std::string, std::uint64_t> invalidations;
};

using CacheFiles::EndsWith;
using CacheFiles::LastComponent;
using CacheFiles::Log;
using CacheFiles::ReadFile;
using CacheFiles::WriteFileAtomically;

namespace {

std::string MetaPath(const std::string& path) {
    return CachePaths::GetMetaPath(path);
}

}  // namespace

std::string FormatInvariantUtc(std::int64_t unixSeconds) {
    return Engine::DateTime::FromUnixMilliseconds(unixSeconds * 1000).ToInvariantString();
}

std::optional<std::int64_t> ParseInvariantUtc(const std::string& text) {
    const auto utc = Engine::DateTime::ParseInvariant(text, Engine::DateTimeKind::Utc);
    if (!utc) {
        return std::nullopt;
    }
    // Whole seconds only: the division drops the fraction, so a time 1.9 seconds after the epoch
    // gives 1.
    return (utc->Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
}

CacheController::CacheController(std::string cacheFolder, Analytics& analytics, RequestHelper& helper, Clock clock)
    : _shared(std::make_shared<Shared>()), _analytics(analytics), _helper(helper) {
    // A folder "/c" becomes "/c/"; an empty one stays empty instead of turning into the root "/".
    if (!cacheFolder.empty() && cacheFolder.back() != '/') {
        cacheFolder += '/';
    }
    _shared->folder = std::move(cacheFolder);
    _shared->files = Net::ContentCache(_shared->folder);
    _shared->clock = clock ? std::move(clock) : [] {
        return static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    };
    // Both steps run here, before anything is queued: the clean-up deletes every temporary it
    // finds and would take that of a running write. They need the folder set above. The expiry
    // sweep may touch many files, so it goes to the queue, where it also needs the clock.
    Migrate();
    RemoveLeftoverTempFiles();
    _queue.Enqueue([this] { ClearUnusedFiles(); });
}

CacheController::~CacheController() {
    // Queued jobs capture this and use _analytics and _helper through it, so they must finish
    // before the members go.
    _queue.WaitIdle();
}

const std::string& CacheController::Folder() const {
    return _shared->folder;
}

std::int64_t CacheController::NowUtc() const {
    return _shared->clock();
}

// The checks run in order and the first problem wins; a refusal is logged and sent to analytics,
// so a caller needs no report of its own. The meta suffix and the coord name are reserved because
// such an id could clash with files the cache keeps for itself, and ".tmp" because the next
// construction deletes files with that ending.
bool CacheController::ValidateResourceId(const std::string& id) const {
    std::optional<std::string> problem;
    if (id.empty()) {
        problem = "Validate resource id failed - resourceId is null or empty";
    } else if (EndsWith(id, CachePaths::QuillfernMetaFormat)) {
        problem = "Resource can't have format .qfm";
    } else if (id == CachePaths::CoordCacheFileName) {
        problem = "Resource id cant be equal to coords filename: coord";
    } else {
        // Ids come from servers: they must name a file inside the folder.
        if (!Net::ContentCache::IsKey(id) || EndsWith(id, ".tmp")) {
            problem = "Resource id leaves the cache folder or is not a plain path: " + id;
        }
    }
    if (!problem) {
        return true;
    }
    Log(*problem);
    _analytics.SendGameHandledExceptionMainTread(GameHandledException::invalid_value, id, *problem);
    return false;
}

std::string CacheController::GetPathToCachedFile(const std::string& name) const {
    return _shared->files.PathOf(name);
}

bool CacheController::ValidateFilePathToWriteResource(const std::string& id, std::string& path) const {
    path.clear();
    if (!ValidateResourceId(id)) {
        return false;
    }
    return CacheActions::DoSafely(
        [&] {
            const fs::path file = GetPathToCachedFile(id);
            // Resolved before anything is made, so a linked sub-folder cannot
            // have folders made outside either.
            const fs::path root = fs::weakly_canonical(_shared->folder);
            const fs::path parent = fs::weakly_canonical(file.parent_path());
            // With the root /cache, a parent /cache/a gives "a" and /cache itself gives ".", both
            // accepted, while a link that leads to /other gives "../other" and is refused. An
            // empty result means that no relative path exists.
            const fs::path relative = parent.lexically_relative(root);
            if (relative.empty() || *relative.begin() == "..") {
                throw std::runtime_error("the file of resource '" + id + "' would lie outside the cache folder");
            }
            fs::create_directories(file.parent_path());
            path = file.string();
        },
        _analytics, GameHandledException::write_exception, id);
}

bool CacheController::IsResourceCached(const std::string& id) const {
    if (!ValidateResourceId(id)) {
        return false;
    }
    return _shared->files.Contains(id);
}

bool CacheController::IsCachingResource(const std::string& id) const {
    std::lock_guard lock(_shared->cachingLock);
    return _shared->caching.count(id) != 0;
}

// Takes no lock itself: UpdateResourceExpirationSeconds and UpdateLastAccessTime call it with
// cachingLock held, and locking a std::mutex twice in one thread is undefined behaviour. Despite
// being const it can delete a meta file, when the resource is missing or the record can't be read.
std::optional<CachedResourceMetaV2> CacheController::GetCachedResourceMeta(const std::string& id) const {
    if (!ValidateResourceId(id)) {
        return std::nullopt;
    }
    const std::string path = GetPathToCachedFile(id);
    const std::string meta = MetaPath(path);
    std::error_code ec;
    if (!fs::exists(meta, ec)) {
        return std::nullopt;
    }
    if (!fs::exists(path, ec)) {
        fs::remove(meta, ec);
        return std::nullopt;
    }
    const auto bytes = ReadFile(meta, CachePaths::MaxRecordBytes);
    if (!bytes) {
        // Unreadable (or far larger than any meta record): drop it, so that the
        // next answer of the service writes a fresh one.
        const std::string problem = "cannot read the meta file '" + meta + "'";
        Log(problem);
        _analytics.SendGameHandledExceptionMainTread(GameHandledException::parse_error, id, problem);
        fs::remove(meta, ec);
        return std::nullopt;
    }
    if (bytes->empty()) {
        return std::nullopt;
    }
    auto record = VEXAFacade::TryDeserialize<CachedResourceMetaV2>(*bytes);
    if (!record.Ok()) {
        return std::nullopt;
    }
    return std::move(record.Value());
}

std::optional<std::string> CacheController::ProvideResourcePath(const std::string& id) const {
    if (!IsResourceCached(id)) {
        return std::nullopt;
    }
    return GetPathToCachedFile(id);
}

bool CacheController::GetCoordsContent(Bytes& bytes) const {
    const std::string path = GetPathToCachedFile(CachePaths::CoordCacheFileName);
    std::error_code ec;
    // No coord file yet is a normal state and returns false without a report; only a file that
    // exists but can't be read is reported. In both cases bytes keeps its old content.
    if (!fs::exists(path, ec)) {
        return false;
    }
    auto read = ReadFile(path, CachePaths::MaxRecordBytes);
    if (!read) {
        _analytics.SendGameHandledExceptionMainTread(GameHandledException::no_file, path, "cannot read the coord file");
        return false;
    }
    bytes = std::move(*read);
    return true;
}

void CacheController::CacheCoord(const CoordContentResponseModelV2& coord) {
    const std::string path = GetPathToCachedFile(CachePaths::CoordCacheFileName);
    try {
        fs::create_directories(_shared->folder);
        auto bytes = VEXAFacade::TrySerialize(coord);
        if (!bytes.Ok()) {
            throw std::runtime_error(bytes.ErrorMessage());
        }
        WriteFileAtomically(path, bytes.Value());
    } catch (const std::exception& error) {
        Log(error.what());
        _analytics.SendGameHandledExceptionMainTread(GameHandledException::write_exception, path, error.what());
    }
}

void CacheController::ClearCoordsContent() {
    const std::string path = GetPathToCachedFile(CachePaths::CoordCacheFileName);
    std::error_code ec;
    // Removing a file that doesn't exist sets no error, so clearing twice reports nothing.
    fs::remove(path, ec);
    if (ec) {
        _analytics.SendGameHandledExceptionMainTread(GameHandledException::delete_exception, path, ec.message());
    }
}

// Starts one read per id and counts down as each succeeds or fails, then calls onComplete once.
// Failed ids are simply missing from the map. For ids {a, a, b} pending starts at 3, but the map
// ends with at most two entries. With timeoutSeconds of 0 or less no watchdog runs, so completion
// waits for the reads themselves.
void CacheController::ProvideResourcesAsDictionary(const std::vector<std::string>& ids, int timeoutSeconds,
                                                   std::function<void(std::map<std::string, Bytes>)> onComplete) {
    struct State {
        int pending = 0;
        std::map<std::string, Bytes> result;
    };
    auto state = std::make_shared<State>();
    state->pending = static_cast<int>(ids.size());
    for (const auto& id : ids) {
        ProvideResourceAsBytesArray(
            id, timeoutSeconds,
            [state, id](Bytes bytes) {
                state->result[id] = std::move(bytes);
                --state->pending;
            },
            [state] { --state->pending; });
    }
    auto check = [state, onComplete = std::move(onComplete)](float) {
        if (state->pending > 0) {
            return true;
        }
        if (onComplete) {
            onComplete(std::move(state->result));
        }
        return false;
    };
    // Ids refused at once have already counted down, so an empty list, or one with only such ids,
    // completes here before the method returns. Otherwise the routine repeats the check, with true
    // meaning keep running.
    if (check(0.0f)) {
        _helper.StartRoutine(std::move(check));
    }
}

void CacheController::ProvideResourceAsBytesArray(const std::string& id, int timeoutSeconds,
                                                  std::function<void(Bytes)> onSuccess,
                                                  std::function<void()> onFailure) {
    auto fail = [onFailure] {
        if (onFailure) onFailure();
    };
    if (!ValidateResourceId(id)) {
        fail();
        return;
    }
    const std::string path = GetPathToCachedFile(id);
    if (!_shared->files.Contains(id)) {
        fail();
        return;
    }
    // answered: a result reached the caller (main thread); settled: the
    // reader has queued its result, so the watchdog need not wait longer.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    auto settled = std::make_shared<std::atomic<bool>>(false);
    RequestHelper& helper = _helper;
    // Reader and watchdog both answer through here; exchange lets only the first one through, so
    // the caller never gets both onSuccess and onFailure. The flag is tested when the action runs,
    // not when it is queued.
    auto answer = [answered, &helper](std::function<void()> action) {
        helper.Enqueue([answered, action = std::move(action)] {
            if (!answered->exchange(true)) {
                action();
            }
        });
    };
    if (timeoutSeconds > 0) {
        // The watchdog counts the frames' time on the main thread, so the
        // read on the background queue never waits behind it.
        auto waited = std::make_shared<double>(0.0);
        _helper.StartRoutine([settled, answer, fail, waited, timeoutSeconds](float delta) {
            if (settled->load()) return false;
            *waited += delta;
            // With timeoutSeconds 2 and frames of 0.5 s, the sums 0.5, 1.0 and 1.5 go on waiting,
            // and the fourth frame reaches 2.0 and fails the request. The read isn't cancelled;
            // its later result is dropped by answered.
            if (*waited < timeoutSeconds) return true;
            answer(fail);
            return false;
        });
    }
    auto readerAnswer = [settled, answer](std::function<void()> action) {
        answer(std::move(action));
        settled->store(true);
    };
    _queue.Enqueue([this, id, path, answer = readerAnswer, fail, onSuccess] {
        try {
            auto bytes = _shared->files.Read(id, CachePaths::MaxResourceBytes);
            if (!bytes) {
                throw std::runtime_error("cannot read '" + path + "'");
            }
            const auto meta = GetCachedResourceMeta(id);
            if (!meta) {
                throw std::runtime_error("no meta record for resource '" + id + "'");
            }
            // A Crc of 0 skips the check. On a mismatch the meta record and the resource are both
            // removed, so that the content isn't served later and a new call fails at the Contains
            // test above until the resource is cached anew.
            if (meta->Crc != 0 && meta->Crc != Crc::CrcCalculator::GetCrc(*bytes)) {
                Log("Crc validation failed. Resource: " + id);
                (void)_shared->files.Remove(MetaPath(id));
                (void)_shared->files.Remove(id);
                answer(fail);
                return;
            }
            answer([bytes = std::move(*bytes), onSuccess]() mutable {
                if (onSuccess) onSuccess(std::move(bytes));
            });
            // Reading postpones the expiry, also when the answer comes too late
            // for the caller.
            UpdateLastAccessTime(id, path);
        } catch (const std::exception& error) {
            Log(error.what());
            _analytics.SendGameHandledExceptionMainTread(GameHandledException::write_exception, id, error.what());
            answer(fail);
        }
    });
}

// Checks the id on the caller's thread and writes on the queue. A refused path calls
// onCached(false) at once, before the method returns; later outcomes come through the helper's
// queue.
void CacheController::CacheResource(const std::string& id, Bytes bytes, CachedResourceMetaV2 meta,
                                    std::function<void(bool)> onCached) {
    auto done = [onCached](bool ok) {
        if (onCached) onCached(ok);
    };
    std::string path;
    if (!ValidateFilePathToWriteResource(id, path)) {
        done(false);
        return;
    }
    auto shared = _shared;
    std::uint64_t invalidations = 0;
    {
        std::lock_guard lock(shared->cachingLock);
        // Taken at call time to compare in the job. If the count is 2 now and ClearCachedResource
        // raises it to 3 before the job runs, the job drops its write; a write requested after
        // that call reads 3 and goes ahead.
        invalidations = shared->invalidations[id];
    }
    _queue.Enqueue([this, shared, id, path, bytes = std::move(bytes), meta, done, invalidations] {
        bool result = false;
        {
            std::lock_guard lock(shared->cachingLock);
            if (shared->invalidations[id] != invalidations) {
                _helper.Enqueue([done] { done(false); });
                return;
            }
            shared->caching.insert(id);
            std::error_code ec;
            // Looked up before Store, since afterwards the file would exist in either case and
            // updated could not be told from downloaded.
            ResourceState state = fs::exists(path, ec) ? ResourceState::updated : ResourceState::downloaded;
            if (const auto stored = shared->files.Store(id, bytes); stored.Ok()) {
                result = true;
            } else {
                _analytics.SendGameHandledExceptionMainTread(GameHandledException::write_exception, id, stored.Error);
            }
            SaveResourceMeta(meta, path);
            // After a failed Store the new meta record may already be on disk, and an older copy
            // of the resource too; both are removed, so that no record describes content it
            // doesn't belong to.
            if (!result) {
                for (const std::string& key : {MetaPath(id), id}) {
                    if (shared->files.Contains(key)) {
                        (void)shared->files.Remove(key);
                        state = ResourceState::deleted_cache_failed;
                    }
                }
            }
            shared->caching.erase(id);
            _analytics.SendResourceStateChanged(id, state);
            _helper.Enqueue([done, result] { done(result); });
        }
    });
}

// Takes the path of the resource and derives that of the record. Its callers hold cachingLock, so
// it must not lock itself.
void CacheController::SaveResourceMeta(const CachedResourceMetaV2& meta, const std::string& path) {
    const std::string metaPath = MetaPath(path);
    CacheActions::DoSafely(
        [&] {
            auto bytes = VEXAFacade::TrySerialize(meta);
            if (!bytes.Ok()) throw std::runtime_error(bytes.ErrorMessage());
            WriteFileAtomically(metaPath, bytes.Value());
        },
        _analytics, GameHandledException::write_exception, LastComponent(metaPath));
}

void CacheController::UpdateResourceExpirationSeconds(const std::string& id, int seconds) {
    CacheActions::DoSafely(
        [&] {
            // A write running now would otherwise be overwritten with the older record.
            std::lock_guard lock(_shared->cachingLock);
            auto meta = GetCachedResourceMeta(id);
            if (!meta) {
                return;
            }
            meta->ExpirationSeconds = seconds;
            SaveResourceMeta(*meta, GetPathToCachedFile(id));
        },
        _analytics, GameHandledException::write_exception, id);
}

void CacheController::UpdateLastAccessTime(const std::string& id, const std::string& path) {
    CacheActions::DoSafely(
        [&] {
            std::lock_guard lock(_shared->cachingLock);
            std::error_code ec;
            if (!fs::is_regular_file(path, ec)) {
                return;  // invalidated meanwhile: no meta without its resource
            }
            // The record is read again under the lock instead of using the reader's earlier copy,
            // so an expiry changed in between isn't lost.
            CachedResourceMetaV2 record = GetCachedResourceMeta(id).value_or(CachedResourceMetaV2{});
            record.LastAccessTimeUtc = FormatInvariantUtc(_shared->clock());
            SaveResourceMeta(record, path);
        },
        _analytics, GameHandledException::write_exception, id);
}

void CacheController::ClearCachedResource(const std::string& id) {
    if (!ValidateResourceId(id)) {
        return;
    }
    std::optional<std::string> failure;
    {
        // Waits for a write of the id that is running; drops those still queued.
        std::lock_guard lock(_shared->cachingLock);
        // Raised even when nothing is cached, because a first write of the id may still be queued.
        ++_shared->invalidations[id];
        for (const std::string& key : {MetaPath(id), id}) {
            if (auto removed = _shared->files.Remove(key); !removed) failure = removed.ErrorMessage();
        }
    }
    if (failure) {
        _analytics.SendGameHandledExceptionMainTread(GameHandledException::delete_exception, id, *failure);
    }
    _analytics.SendResourceStateChanged(id, ResourceState::invalidated);
}

void CacheController::ClearUnusedFiles() {
    std::error_code ec;
    if (!fs::is_directory(_shared->folder, ec)) {
        return;
    }
    const std::int64_t now = _shared->clock();
    // Paths are gathered first and deleted afterwards, as it is unspecified whether a
    // directory_iterator notices files removed during the walk. One reading of the clock serves
    // the whole sweep.
    std::vector<std::string> files;
    try {
        for (const auto& entry : fs::directory_iterator(_shared->folder)) {
            const std::string path = entry.path().string();
            if (entry.is_regular_file() && !EndsWith(path, CachePaths::CoordCacheFileName) &&
                !EndsWith(path, CachePaths::QuillfernMetaFormat) && !EndsWith(path, ".tmp")) {
                files.push_back(path);
            }
        }
    } catch (const std::exception& error) {
        _analytics.SendGameHandledExceptionMainTread(GameHandledException::delete_exception, _shared->folder,
                                                     error.what());
        return;
    }
    for (const auto& path : files) {
        DeleteResourceIfExpired(path, now);
    }
}

void CacheController::DeleteResourceIfExpired(const std::string& path, std::int64_t nowUtc) {
    CacheActions::DoSafely(
        [&] {
            const std::string id = LastComponent(path);
            const auto meta = GetCachedResourceMeta(id);
            if (!meta || meta->ExpirationSeconds <= 0 || !meta->LastAccessTimeUtc) {
                return;
            }
            const auto last = ParseInvariantUtc(*meta->LastAccessTimeUtc);
            // With an expiry of 60 and a last access at second 1000, the resource is kept at 1059
            // and deleted at 1060. A time that can't be parsed keeps it.
            if (!last || nowUtc - *last < meta->ExpirationSeconds) {
                return;
            }
            // This overload throws on failure, which leaves the lambda before the record is
            // removed and before deleted_expired is sent.
            fs::remove(path);
            std::error_code ec;
            fs::remove(MetaPath(path), ec);
            _analytics.SendResourceStateChanged(id, ResourceState::deleted_expired);
        },
        _analytics, GameHandledException::delete_exception, path);
}

// A write that was cut off (the app killed mid-write) leaves its temporary behind: "<file>.tmp" from
// earlier releases, the staged write's "<file>.tmp-<run>" now. Nothing else writes while the
// constructor runs, so every such file found now is a leftover.
void CacheController::RemoveLeftoverTempFiles() {
    _shared->files.RemoveStaleTemporaries({}, "*", Net::ContentCache::Depth::Tree);
    std::error_code ec;
    if (!fs::is_directory(_shared->folder, ec)) {
        return;
    }
    std::vector<fs::path> leftovers;
    // The error_code forms end the walk on a folder that can't be read instead of throwing out of
    // the constructor.
    for (auto it = fs::recursive_directory_iterator(_shared->folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && EndsWith(it->path().string(), ".tmp")) {
            leftovers.push_back(it->path());
        }
    }
    for (const auto& path : leftovers) {
        fs::remove(path, ec);
    }
}

void CacheController::Migrate() {
    Migration(_shared->folder, _analytics).MigrateToBinary();
}

}  // namespace Quillfern::VEXA
