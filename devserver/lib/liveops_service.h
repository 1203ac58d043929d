#pragma once
// The live-ops service on the stand-in server, under its own host folder
// (default "/liveops"):
//   GET "/liveops/api/v1/event"  the event list {"content":[events]}, with
//                                the list's ETag in the lower-case "etag";
//   GET "/liveops/api/coord"     the CDN bases {"success","content":{"api"}}
//                                with their ETag, or {"success":false,
//                                "errors":[...]} once errors are set;
//   "/liveops/cdn1" .. "/cdnN"   the package files, by their relative "url".
// The events are kept as the JSON the service sends, so fixtures are written
// by hand, independently of the client. Faults are the server's own
// (SetFault on ConfigPath(), CdnPath() or PackagePath(): 5xx, 304, delays,
// damaged or cut bodies).
//
//   LiveOpsService liveops(server);
//   liveops.SetEvents(nlohmann::json::array({event}), "etag-1");
//   ... GET liveops.ConfigUrl() ...

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/lib/cdn_folders.h"
#include "devserver/lib/dev_server.h"

namespace Harrowdeck::DevServer {

class LiveOpsService : public CdnHostedService {
public:
    static constexpr const char* ConfigRoute = "/api/v1/event";
    static constexpr const char* CdnRoute = "/api/coord";

    explicit LiveOpsService(Server& server, int cdnCount = 2, std::string hostPath = "/liveops");

    // The event entries (a JSON array) and the list's ETag (empty: none sent).
    void SetEvents(nlohmann::json events, std::string etag);
    // The CDN bases "coord" answers (default CdnBases()) and their ETag.
    void SetCdns(std::vector<std::string> cdns, std::string etag);
    // "coord" answers without content, with these texts (empty: success).
    void SetCdnErrors(std::vector<std::string> errors);
    // A package file on every CDN, at its relative url.
    void SetPackageFile(const std::string& url, std::string bytes);
    // Reads "liveops.json" of a fixtures folder: {"etag", "events": [...],
    // "files": {url: file relative to the folder}}; returns the number of
    // events, or -1 with a message naming the file when it cannot be used.
    int LoadFixtures(const std::string& dir, std::string& error);

private:
    struct State {
        std::mutex mutex;
        nlohmann::json events = nlohmann::json::array();
        std::string etag;
        std::optional<std::vector<std::string>> cdns;
        std::string cdnEtag;
        std::vector<std::string> cdnErrors;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Harrowdeck::DevServer
