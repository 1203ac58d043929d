#pragma once
// The numbered CDN folders of a stand-in service hosted below a path:
// host + "/cdn1" .. host + "/cdnN", each serving package files by their
// relative address.

#include <string>
#include <vector>

namespace Harrowdeck::DevServer {

// The server path of a file on one CDN folder (1-based).
inline std::string CdnFilePath(const std::string& hostPath, int cdn, const std::string& url) {
    return hostPath + "/cdn" + std::to_string(cdn) + "/" + url;
}

// The bases of the service's CDN folders below `host` (an address or a path).
inline std::vector<std::string> CdnFolderBases(const std::string& host, int cdnCount) {
    std::vector<std::string> bases;
    for (int i = 1; i <= cdnCount; ++i) bases.push_back(host + "/cdn" + std::to_string(i));
    return bases;
}

}  // namespace Harrowdeck::DevServer
