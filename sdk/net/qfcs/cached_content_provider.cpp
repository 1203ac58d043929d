#include "sdk/net/qfcs/cached_content_provider.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Quillfern::QFCS {

namespace fs = std::filesystem;

CachedContentProvider::CachedContentProvider(std::string folder, ReportFailure report)
    : _folder(std::move(folder)), _report(std::move(report)) {
    const std::string path = _folder + "/" + RegistryFileName;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        return;
    }
    try {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.empty()) {
            _report("no_data", "CachedContentProvider", "data is null or empty");
            return;
        }
        std::optional<QFCSCachedContentData> record;
        Serializer::SerializerError error;
        if (!Serializer::GeneratedContainer<QFCSCachedContentData>::DeserializeContainerSafe(bytes, record, error) ||
            !record) {
            return;
        }
        _cachedContent.insert(record->CachedData.begin(), record->CachedData.end());
    } catch (const std::exception&) {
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
        const std::string path = _folder + "/" + RegistryFileName;
        {
            std::ofstream out(path + ".tmp", std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                return;  // a failed write is silent; the set stays in memory
            }
        }
        fs::rename(path + ".tmp", path, ec);
    } catch (const std::exception&) {
        _report("write_exception", "CachedContentProvider", "issue with updating file");
    }
}

}  // namespace Quillfern::QFCS
