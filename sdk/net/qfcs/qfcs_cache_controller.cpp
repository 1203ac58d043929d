/*
 * Ties the registry of cached paths to the files on disk. Reads and checks run on the calling
 * thread, while writes and deletions go through one serial queue, so two changes to the same file
 * land in the order they were asked for. A path enters the registry only once its file exists, and
 * counts as cached only while both agree. Failures on the queue end in a report, so a caller that
 * needs the result on disk must call WaitForBackground first.
 */
#include "sdk/net/qfcs/qfcs_cache_controller.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/file_system.h"
#include "sdk/net/cache/content_cache.h"

namespace Quillfern::QFCS {

namespace fs = std::filesystem;

// The last part of the path is compared too, so "awards/qfcs_content.data" is refused like the
// registry's own path.
bool IsSafeRelativePath(const std::string& path) {
    return Net::ContentCache::IsKey(path) &&
           Engine::FileSystem::FileName(path) != CachedContentProvider::RegistryFileName;
}

QFCSCacheController::QFCSCacheController(std::unique_ptr<ICachedContentProvider> provider, ReportFailure report)
    : _provider(std::move(provider)), _report(std::move(report)) {}

QFCSCacheController::~QFCSCacheController() {
    // Queued jobs capture this, so they must end before any member goes.
    WaitForBackground();
}

void QFCSCacheController::RunInBackground(std::function<void()> job) {
    _background.Enqueue(std::move(job));
}

void QFCSCacheController::WaitForBackground() {
    _background.WaitIdle();
}

std::string QFCSCacheController::GetContentAbsolutePath(const std::string& relativePath) const {
    return _provider->GetContentPath(relativePath);
}

bool QFCSCacheController::FileExists(const std::string& fullPath) const {
    std::error_code ec;
    const bool exists = fs::is_regular_file(fullPath, ec);
    // A missing file is an ordinary answer and is not reported; another error is reported and
    // counts as absent.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        _report("no_file", fullPath, ec.message());
        return false;
    }
    return exists;
}

bool QFCSCacheController::ContentCached(const std::string& relativePath) const {
    return _provider->HasContent(relativePath) && FileExists(GetContentAbsolutePath(relativePath));
}

std::shared_ptr<AssetBundle> QFCSCacheController::GetContent(const std::string& relativePath) {
    if (!ContentCached(relativePath)) {
        return nullptr;
    }
    try {
        const std::string path = GetContentAbsolutePath(relativePath);
        auto bundle = AssetBundle::LoadFromFile(path);
        if (bundle == nullptr) {
            _report("read_exception", path, "error on load asset bundle from file");
            // Queues the deletion of a file that does not load, so that it is not served again. An
            // exception, caught below, leaves the file in place.
            InvalidateCachedFile(relativePath);
        }
        return bundle;
    } catch (const std::exception& error) {
        _report("read_exception", relativePath, error.what());
        return nullptr;
    }
}

void QFCSCacheController::MarkContentCached(const std::string& relativePath) {
    if (FileExists(GetContentAbsolutePath(relativePath))) {
        _provider->AddContent(relativePath);
    }
}

void QFCSCacheController::RemoveCachedContentPath(const std::string& relativePath) {
    _provider->RemoveContent(relativePath);
}

void QFCSCacheController::InvalidateCachedFile(const std::string& relativePath) {
    const std::string path = GetContentAbsolutePath(relativePath);
    if (!FileExists(path)) {
        return;
    }
    RunInBackground([this, relativePath, path] {
        try {
            // The file goes before its registry entry: if the removal throws, both stay and still
            // agree.
            fs::remove(path);
            RemoveCachedContentPath(relativePath);
            // The slashes count the folders below the cache folder. "x/y/z.bundle" has two, so at
            // most y and then x are removed, and the cache folder itself is not reached. The loop
            // also stops at the first folder that still holds something.
            const auto separators = std::count(relativePath.begin(), relativePath.end(), '/');
            fs::path folder = fs::path(path).parent_path();
            for (long i = 0; i < separators && !folder.empty() && fs::is_empty(folder); ++i) {
                fs::remove(folder);
                folder = folder.parent_path();
            }
        } catch (const std::exception& error) {
            _report("write_exception", relativePath, error.what());
        }
    });
}

void QFCSCacheController::CacheContent(const std::string& relativePath, std::vector<std::uint8_t> bytes,
                                       std::uint32_t expectedCrc) {
    const std::string path = GetContentAbsolutePath(relativePath);
    RunInBackground([this, relativePath, path, bytes = std::move(bytes), expectedCrc] {
        try {
            // Checked, written under a temporary name, then renamed: a reader
            // never sees half a bundle under the real name. The bytes are
            // checked in memory: a file CRC would wait on the pool from a
            // pool thread.
            const auto crc = expectedCrc != 0 ? std::optional<std::uint32_t>(expectedCrc) : std::nullopt;
            const auto stored = Net::ContentCache({}).Store(path, bytes, crc);
            // A mismatch ends the job without a report, and the path is not registered.
            if (stored.Status == Net::StoreStatus::CrcMismatch) return;
            // Thrown so that a failed store reaches the same report as an exception from the calls
            // around it.
            if (!stored.Ok()) throw std::runtime_error(stored.Error);
            MarkContentCached(relativePath);
        } catch (const std::exception& error) {
            _report("write_exception", relativePath, error.what());
        }
    });
}

}  // namespace Quillfern::QFCS
