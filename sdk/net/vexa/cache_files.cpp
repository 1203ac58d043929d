/*
 * Builds the cache's path names, wraps the content cache for reading and writing files, and runs
 * steps that may fail. ReadFile answers a failure with an empty optional and WriteFileAtomically
 * with an exception, so a write fits inside DoSafely, which turns the exception into a log line, a
 * report and false.
 */
#include "sdk/net/vexa/cache_files.h"

#include <iostream>
#include <stdexcept>

#include "sdk/net/cache/content_cache.h"

namespace Quillfern::VEXA {

std::string CachePaths::PathToCacheFolder(const std::string& pathPrefix) {
    // Trailing slashes go first, since the folder constant brings its own: "/data//" gives
    // "/data/vexa_cache/".
    std::string prefix = pathPrefix;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    return prefix + CachedFolderPath;
}

std::string CachePaths::GetMetaPath(const std::string& path) {
    return path + QuillfernMetaFormat;
}

std::string CachePaths::GetResourceIdByMetaPath(const std::string& metaPath) {
    std::string id = CacheFiles::LastComponent(metaPath);
    // Only a real suffix is cut: "a/b/icon.qfm" gives "icon", while "icon" comes back whole.
    if (CacheFiles::EndsWith(id, QuillfernMetaFormat))
        id.resize(id.size() - std::char_traits<char>::length(QuillfernMetaFormat));
    return id;
}

namespace CacheFiles {

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test must come first: the unsigned subtraction would wrap for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string LastComponent(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Log(const std::string& line) {
#ifndef HD_RELEASE
    std::cerr << "[vexa] " << line << '\n';
#else
    (void)line;
#endif
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::uintmax_t limit) {
    return Net::ContentCache({}).Read(path, limit);
}

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (const auto stored = Net::ContentCache({}).Store(path, bytes); !stored.Ok()) {
        throw std::runtime_error(stored.Error);
    }
}

}  // namespace CacheFiles

bool CacheActions::DoSafely(const std::function<void()>& action, Analytics& analytics, GameHandledException reason,
                            const std::string& object) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        CacheFiles::Log(error.what());
        analytics.SendGameHandledExceptionMainTread(reason, object, error.what());
        return false;
    }
}

}  // namespace Quillfern::VEXA
