#pragma once
// The live-event service on the stand-in server, mounted under its own host
// folder (default "/events", so that its "coord" does not meet the content
// service's): "api/v2/event_core" (GET) answers the master configuration of
// events, "api/v2/coord" (GET) the list of CDN bases, and every CDN folder
// ("cdn1", "cdn2", ...) serves the events' package files. Answers are the
// client's own records (sdk/events/core/master_config), written by the same
// serializer. Faults are the server's own (SetFault on ConfigPath(),
// CdnPath() or a package's path).
//
//   EventService events(server);
//   events.SetEvents({event});
//   ... GET events.ConfigUrl() ...

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/lib/cdn_folders.h"
#include "devserver/lib/dev_server.h"

namespace Harrowdeck::DevServer {

struct EventServicePackage {
    std::uint32_t PackageType = 0;  // banner 1, resources 2, localization 3, levels 4
    std::uint32_t PackageId = 0;
    std::uint32_t UpdatedAtUnix = 0;
    std::string Url;  // relative to a CDN base, no leading "/"
    std::string Bytes;
    std::optional<std::uint32_t> SizeBytes;  // nullopt: the size of Bytes
    std::optional<std::uint32_t> Crc;        // nullopt: the CRC-32 of Bytes
};

struct EventServiceEvent {
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::uint32_t UpdatedAtUnix = 0;
    std::string AnalyticsId;
    std::uint32_t DurationSec = 0;
    std::map<std::uint32_t, std::uint32_t> StartConditions;
    std::vector<EventServicePackage> Packages;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Awards;   // award id, value
    std::string SpecificConfigData;                                // bytes only the event type reads
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Avatars;  // avatar id, value
};

class EventService : public CdnHostedService {
public:
    static constexpr const char* ConfigRoute = "/api/v2/event_core";
    static constexpr const char* CdnRoute = "/api/v2/coord";

    // Registers the two routes below hostPath and the CDN folders
    // hostPath + "/cdn1" .. "/cdnN".
    explicit EventService(Server& server, int cdnCount = 2, std::string hostPath = "/events");

    // The list "coord" answers; defaults to CdnBases().
    void SetCdns(std::vector<std::string> cdns);
    // The configured events; each package's file goes on every CDN.
    void SetEvents(std::vector<EventServiceEvent> events);
    // Both answers report failure with these error texts (empty: success).
    void SetErrors(std::vector<std::string> errors);
    // Both answers carry this success flag whatever the errors are (a
    // failure without error texts); nullopt: success exactly when there
    // are no errors.
    void SetSuccess(std::optional<bool> success);
    // Replaces a package file on one CDN (1-based) only.
    void SetCdnFile(int cdn, const std::string& url, std::string bytes);
    // Reads "events.json" of a fixtures folder (the events, their package
    // files named relative to the folder); returns the number of events, or
    // -1 with a message naming the file when it cannot be used.
    int LoadFixtures(const std::string& dir, std::string& error);

    static std::uint32_t Crc32(const std::string& bytes);
    // The master-configuration container (container 1, root class 1).
    static std::string EncodeMasterConfig(bool success, const std::vector<EventServiceEvent>& events,
                                          const std::vector<std::string>& errors);
    // The CDN-list container (container 2, root class 1).
    static std::string EncodeCdnResponse(bool success, const std::vector<std::string>& cdns,
                                         const std::vector<std::string>& errors);

private:
    // Shared with the routes: a request still being answered keeps it alive
    // when the service object goes first.
    struct State {
        std::mutex mutex;
        std::optional<std::vector<std::string>> cdns;
        std::vector<EventServiceEvent> events;
        std::vector<std::string> errors;
        std::optional<bool> success;
        [[nodiscard]] bool Success() const { return success.value_or(errors.empty()); }
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Harrowdeck::DevServer
