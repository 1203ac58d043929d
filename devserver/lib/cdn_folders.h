#pragma once
// The numbered CDN folders of a stand-in service hosted below a path:
// host + "/cdn1" .. host + "/cdnN", each serving package files by their
// relative address; and the addresses of a service so hosted, with its
// configuration and CDN-list routes.

#include <string>
#include <utility>
#include <vector>

#include "devserver/lib/dev_server.h"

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

// A service below its own host folder on the server: a configuration route, a CDN-list route and
// the CDN folders "cdn1" .. "cdnN" below the folder.
class CdnHostedService {
public:
    // The service's host: the server's base address and the host path.
    [[nodiscard]] std::string Host() const { return _server.BaseUrl() + _hostPath; }
    [[nodiscard]] std::string ConfigPath() const { return _hostPath + _configRoute; }
    [[nodiscard]] std::string CdnPath() const { return _hostPath + _cdnRoute; }
    [[nodiscard]] std::string ConfigUrl() const { return _server.BaseUrl() + ConfigPath(); }
    [[nodiscard]] std::string CdnUrl() const { return _server.BaseUrl() + CdnPath(); }
    // The server path of a package file on one CDN (1-based).
    [[nodiscard]] std::string PackagePath(int cdn, const std::string& url) const {
        return CdnFilePath(_hostPath, cdn, url);
    }
    [[nodiscard]] std::vector<std::string> CdnBases() const { return CdnFolderBases(Host(), _cdnCount); }

protected:
    CdnHostedService(Server& server, int cdnCount, std::string hostPath, const char* configRoute, const char* cdnRoute)
        : _server(server),
          _cdnCount(cdnCount),
          _hostPath(std::move(hostPath)),
          _configRoute(configRoute),
          _cdnRoute(cdnRoute) {}

    Server& _server;
    int _cdnCount;
    std::string _hostPath;

private:
    const char* _configRoute;
    const char* _cdnRoute;
};

}  // namespace Harrowdeck::DevServer
