#pragma once
// The bundle cache: files below the cache folder by relative path, the
// registry of cached paths, background writes and deletions (in order, on
// the shared worker pool), CRC-32 checks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/serial_queue.h"
#include "sdk/net/qfcs/asset_bundle.h"
#include "sdk/net/qfcs/cached_content_provider.h"

namespace Quillfern::QFCS {

// True for a relative path that stays inside the cache folder.
[[nodiscard]] bool IsSafeRelativePath(const std::string& path);

class QFCSCacheController {
public:
    QFCSCacheController(std::unique_ptr<ICachedContentProvider> provider, ReportFailure report);
    ~QFCSCacheController();

    [[nodiscard]] std::shared_ptr<AssetBundle> GetContent(const std::string& relativePath);
    [[nodiscard]] bool ContentCached(const std::string& relativePath) const;
    void MarkContentCached(const std::string& relativePath);
    void InvalidateCachedFile(const std::string& relativePath);
    void CacheContent(const std::string& relativePath, std::vector<std::uint8_t> bytes, std::uint32_t expectedCrc);
    [[nodiscard]] std::string GetContentAbsolutePath(const std::string& relativePath) const;
    void RemoveCachedContentPath(const std::string& relativePath);
    [[nodiscard]] bool FileExists(const std::string& fullPath) const;

    // Blocks until the background writes and deletions queued so far ended.
    void WaitForBackground();

private:
    void RunInBackground(std::function<void()> job);

    std::unique_ptr<ICachedContentProvider> _provider;
    ReportFailure _report;
    // Background jobs run one at a time, in the order queued; last member,
    // so that it waits for its jobs before what they use goes.
    Engine::SerialQueue _background;
};

}  // namespace Quillfern::QFCS
