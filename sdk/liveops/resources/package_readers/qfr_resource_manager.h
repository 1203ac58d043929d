#pragma once
// QfrResourceManager: reads resources out of QFR packages in the live-ops
// cache (the levels packages), by the hash of a resource's name. File names
// are relative to the cache root. Each call opens the package, reads one
// resource and closes it again; callers that need many resources keep one
// reader from GetPackageParser. Nothing is written. Main thread only.
//
// A missing file logs "[QFRResourceManager] File not exists: <path>", a
// package that does not parse "[QFRResourceManager] Cant create parser for
// path: <path>" (or "... for byte array"); either gives nothing. A cut-short
// package gives each resource whole or not at all.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/liveops/resources/cache/cache_manager.h"
#include "sdk/net/qfr/qfr_package_parser.h"

namespace Quillfern::ResourceManagers {

class QfrResourceManager {
public:
    static constexpr std::string_view LogTag = "[QFRResourceManager]";

    explicit QfrResourceManager(std::shared_ptr<CacheManager> cacheManager) : _cache(std::move(cacheManager)) {}

    // The resource's bytes (inflated for compressed packages); nothing when
    // the file, the package or the resource is not there.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetResourceBytes(const std::string& filePathName,
                                                                            std::uint32_t assetHash) const;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetResourceBytes(const std::string& filePathName,
                                                                            std::string_view assetName) const;
    // The bytes as UTF-8 text; "" when there are none.
    [[nodiscard]] std::string GetResourceString(const std::string& filePathName, std::uint32_t assetHash) const;
    [[nodiscard]] std::string GetResourceString(const std::string& filePathName, std::string_view assetName) const;
    // An open reader on the package, or null when the file is missing or
    // does not parse (nothing logged). The caller disposes it.
    [[nodiscard]] std::unique_ptr<QFR::QFRPackageParser> GetPackageParser(const std::string& filePathName) const;

    // The same lookups on a package held in memory.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> GetResourceBytes(const std::vector<std::uint8_t>& qfr,
                                                                                   std::string_view assetName);
    [[nodiscard]] static std::string GetResourceString(const std::vector<std::uint8_t>& qfr,
                                                       std::string_view assetName);

private:
    std::shared_ptr<CacheManager> _cache;
};

}  // namespace Quillfern::ResourceManagers
