/*
 * Holds a sorted set of names in memory and mirrors it in one registry file. The constructor fills
 * the set from disk; after that, a change that really alters the set rewrites the whole file
 * through Save. The methods that touch the set after construction take the lock first, and Save
 * relies on its caller holding it. Standard exceptions raised while reading or writing end in a
 * report.
 */
#include "sdk/net/qfcs/cached_content_provider.h"

#include <filesystem>

#include "engine/platform/file_system.h"

namespace Quillfern::QFCS {

namespace fs = std::filesystem;

CachedContentProvider::CachedContentProvider(std::string folder, ReportFailure report)
    : _folder(std::move(folder)), _report(std::move(report)) {
    const std::string path = _folder + "/" + RegistryFileName;
    std::error_code ec;
    // The error_code form does not throw, so a path that cannot be examined counts as a missing
    // registry and nothing is reported.
    if (!fs::exists(path, ec)) {
        return;
    }
    try {
        // Bounded: a device or a huge file in the registry's place is an unreadable registry.
        std::vector<std::uint8_t> bytes;
        if (!Engine::FileSystem::ReadAllBytes(path, bytes, Engine::FileSystem::DataFileReadLimit)) {
            _report("read_exception", "CachedContentProvider", "Issue with retrieving file");
            return;
        }
        if (bytes.empty()) {
            _report("no_data", "CachedContentProvider", "data is null or empty");
            return;
        }
        std::optional<QFCSCachedContentData> record;
        Serializer::SerializerError error;
        // Bytes that do not decode leave the set empty, without a report.
        if (!Serializer::GeneratedContainer<QFCSCachedContentData>::DeserializeContainerSafe(bytes, record, error) ||
            !record) {
            return;
        }
        _cachedContent.insert(record->CachedData.begin(), record->CachedData.end());
    } catch (const std::exception&) {
        // Drops names that went in before the exception, so a failed load starts empty and not
        // half filled.
        _cachedContent.clear();
        _report("read_exception", "CachedContentProvider", "Issue with retrieving file");
    }
}

bool CachedContentProvider::HasContent(const std::string& name) const {
    std::lock_guard lock(_mutex);
    return _cachedContent.count(name) != 0;
}

void CachedContentProvider::AddContent(const std::string& name) {
    std::lock_guard lock(_mutex);
    // second is true only for a new name, so adding a name already held costs no disk write.
    if (_cachedContent.insert(name).second) {
        Save();
    }
}

void CachedContentProvider::RemoveContent(const std::string& name) {
    std::lock_guard lock(_mutex);
    if (_cachedContent.erase(name) != 0) {
        Save();
    }
}

std::vector<std::string> CachedContentProvider::Contents() const {
    std::lock_guard lock(_mutex);
    return {_cachedContent.begin(), _cachedContent.end()};
}

// Must not lock: std::mutex is not recursive, and AddContent and RemoveContent call this with it
// held.
void CachedContentProvider::Save() {
    try {
        QFCSCachedContentData record;
        record.CachedData.assign(_cachedContent.begin(), _cachedContent.end());
        std::vector<std::uint8_t> bytes;
        Serializer::SerializerError error;
        if (!Serializer::GeneratedContainer<QFCSCachedContentData>::SerializeContainerSafe(record, bytes, error)) {
            return;
        }
        std::error_code ec;
        fs::create_directories(_folder, ec);
        // Staged: the registry on disk stays whole until the new one is.
        if (!Engine::FileSystem::WriteAtomic(_folder + "/" + RegistryFileName, bytes)) {
            return;  // a failed write is silent; the set stays in memory
        }
    } catch (const std::exception&) {
        _report("write_exception", "CachedContentProvider", "issue with updating file");
    }
}

}  // namespace Quillfern::QFCS
