#pragma once
// The content service on the stand-in server: "coord" (GET) answers the CDN
// list, "content" (POST) reads the client's id -> entity-tag list and answers
// the entries whose copy is out of date or missing. Resource files are served
// by every CDN folder ("/cdn1/<url>", "/cdn2/<url>", ...). Records are the
// client's own (sdk/net/vexa/records), written and read by the same serializer.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/lib/dev_server.h"

namespace Harrowdeck::DevServer {

struct VexaResource {
    std::string Bytes;
    std::string Etag;
    std::string Url;  // path on every CDN, no leading "/"
    std::int32_t ExpirationTime = 0;
    std::optional<std::uint32_t> Crc;  // nullopt: the CRC-32 of Bytes
    // The id the "content" answer names for this resource; nullopt: the id
    // asked for (anything else plays a faulty service).
    std::optional<std::string> AnswerId;
};

class VexaService {
public:
    // Registers the routes under apiBase ("/api/v2/") and CDN folders
    // "/cdn1" .. "/cdnN".
    VexaService(Server& server, int cdnCount = 2, std::string apiBase = "/api/v2/");

    [[nodiscard]] std::string ApiBase() const { return _server.BaseUrl() + _apiBase; }
    [[nodiscard]] std::vector<std::string> CdnBases() const;
    // The list "coord" answers; defaults to CdnBases().
    void SetCdns(std::vector<std::string> cdns);
    // Adds or replaces a resource and puts its file on every CDN.
    void SetResource(const std::string& id, VexaResource resource);
    void RemoveResource(const std::string& id);
    // Replaces the file of one CDN (1-based) only.
    void SetCdnFile(int cdn, const std::string& url, std::string bytes);
    // Registers the resources a fixture file lists ({"resources": [{"id",
    // "file", "etag", "url", "expiration"}]}); each "file" is read from the
    // fixture file's folder and must stay inside it. Gives the count, or -1
    // with `error` set (nothing is registered then).
    int LoadFixtures(const std::string& file, std::string& error);

    // The id -> tag lists of the "content" requests received so far.
    [[nodiscard]] std::vector<std::vector<std::pair<std::string, std::string>>> ContentRequests() const;

    static std::uint32_t Crc32(const std::string& bytes);
    static std::string EncodeCoord(const std::vector<std::string>& cdns);
    static std::string EncodeContent(const std::vector<std::pair<std::string, VexaResource>>& entries);
    // nullopt when the body is not a well-formed request container.
    static std::optional<std::vector<std::pair<std::string, std::string>>> DecodeRequest(const std::string& body);

private:
    // Shared with the routes: a request still being answered keeps it alive
    // when the service object goes first.
    struct State {
        std::mutex mutex;
        std::optional<std::vector<std::string>> cdns;
        std::map<std::string, VexaResource> resources;
        std::vector<std::vector<std::pair<std::string, std::string>>> requests;
    };
    static Reply Content(State& state, const RecordedRequest& request);
    static std::vector<std::string> Bases(const Server& server, int cdnCount);

    Server& _server;
    int _cdnCount;
    std::string _apiBase;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Harrowdeck::DevServer
