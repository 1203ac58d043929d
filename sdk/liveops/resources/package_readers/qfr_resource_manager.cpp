/*
 * Reads single resources out of QFR packages, from a cache file or from bytes in memory. The
 * lookups by name hash it first, and the text forms wrap the byte forms. Each read sets up its own
 * parser and disposes it on every way out, so nothing stays open between calls; only
 * GetPackageParser hands an open parser to the caller.
 */
#include "sdk/liveops/resources/package_readers/qfr_resource_manager.h"

#include <filesystem>
#include <string>

#include "sdk/liveops/core/settings/live_ops_log.h"

namespace Quillfern::ResourceManagers {

namespace {

// Disposes the reader however the scope is left.
struct DisposeGuard {
    // Held by reference, so the parser must be declared before its guard and outlive it.
    QFR::QfrPackageParserBase& Parser;
    ~DisposeGuard() { Parser.Dispose(); }
};

// A missing resource and an empty one both become "". Callers that must tell them apart need
// GetResourceBytes.
std::string ToText(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool FileExists(const std::string& path) {
    std::error_code error;
    // The error_code form reports a failed check as false instead of throwing. A directory is also
    // false.
    return std::filesystem::is_regular_file(path, error);
}

void Log(const std::string& message) {
    LiveOps::LiveOpsLog::Log(std::string(QfrResourceManager::LogTag) + " " + message);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> QfrResourceManager::GetResourceBytes(const std::string& filePathName,
                                                                              std::uint32_t assetHash) const {
    const auto path = _cache->GetFilePath(filePathName);
    if (!FileExists(path)) {
        Log("File not exists: " + path);
        return std::nullopt;
    }
    QFR::QFRPackageParser parser;
    // Also disposes a parser whose Initialize failed.
    const DisposeGuard guard{parser};
    if (!parser.Initialize(path)) {
        Log("Cant create parser for path: " + path);
        return std::nullopt;
    }
    // The result is built before the guard's destructor runs, so the bytes are read while the
    // parser is still open.
    return parser.ResourceBytes(assetHash);
}

std::optional<std::vector<std::uint8_t>> QfrResourceManager::GetResourceBytes(const std::string& filePathName,
                                                                              std::string_view assetName) const {
    // From here on only the 32-bit hash counts; names with equal hashes ask for the same resource.
    return GetResourceBytes(filePathName, QFR::HashValue::Hash(assetName));
}

std::string QfrResourceManager::GetResourceString(const std::string& filePathName, std::uint32_t assetHash) const {
    return ToText(GetResourceBytes(filePathName, assetHash));
}

std::string QfrResourceManager::GetResourceString(const std::string& filePathName, std::string_view assetName) const {
    return ToText(GetResourceBytes(filePathName, assetName));
}

std::unique_ptr<QFR::QFRPackageParser> QfrResourceManager::GetPackageParser(const std::string& filePathName) const {
    const auto path = _cache->GetFilePath(filePathName);
    if (!FileExists(path)) return nullptr;
    auto parser = std::make_unique<QFR::QFRPackageParser>();
    if (parser->Initialize(path)) return parser;
    // Disposed by hand on this path only: a DisposeGuard would also close the parser returned
    // above.
    parser->Dispose();
    return nullptr;
}

std::optional<std::vector<std::uint8_t>> QfrResourceManager::GetResourceBytes(const std::vector<std::uint8_t>& qfr,
                                                                              std::string_view assetName) {
    const auto hash = QFR::HashValue::Hash(assetName);
    QFR::QFRPackageParser parser;
    const DisposeGuard guard{parser};
    // Copies the whole package so that the parser shares ownership of its own bytes. For many
    // reads from a large package that cost comes with each call.
    if (!parser.Initialize(std::make_shared<const std::vector<std::uint8_t>>(qfr))) {
        Log("Cant create parser for byte array");
        return std::nullopt;
    }
    return parser.ResourceBytes(hash);
}

std::string QfrResourceManager::GetResourceString(const std::vector<std::uint8_t>& qfr, std::string_view assetName) {
    return ToText(GetResourceBytes(qfr, assetName));
}

}  // namespace Quillfern::ResourceManagers
