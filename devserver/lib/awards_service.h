#pragma once
// The awards service and the user-profile service on the stand-in server,
// each under its own host folder (default "/awards" and "/profile"):
//   POST "/awards/api/v1/awards"   the catalog; "If-None-Match" equal to the
//                                  catalog's ETag answers 304, else 200 with
//                                  the ETag in "x-quill-etag";
//   POST "/awards/api/v1/migrate"  legacy text ids to award ids (known ones);
//   GET  "/profile/api/v2/awards"  the player's awards recorded after
//                                  "x-quill-from" (all without it); 304 when
//                                  none is newer;
//   POST "/profile/api/v2/awards"  records the posted awards and answers the
//                                  acknowledged ones (all but refused ids).
// Bodies are the client's own containers (sdk/awards/formats/containers),
// written and read by the same serializer. A body that does not decode answers
// 400. Faults: the server's own per path (SetFault on CatalogPath() ...,
// delays included; pull and push share ProfilePath()), or per request kind
// with SetFault(AwardsRequest, ...), which also tells the pull from the push.
//
//   AwardsService awards(server);
//   awards.SetCatalog({"https://cdn/"}, {award}, "etag-1");
//   ... POST awards.CatalogUrl() ...

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/lib/dev_server.h"

namespace Harrowdeck::DevServer {

// One catalog entry.
struct AwardsServiceAward {
    std::uint32_t AwardId = 0;
    std::uint32_t SetId = 0;
    std::int16_t Weight = 0;
    std::string Type;  // "dc", "liveops", "tournaments"
    std::map<std::string, std::string> Localization;
    std::map<std::string, std::string> UiParams;
    std::string Res;
    std::vector<std::uint32_t> Crc;
    std::uint8_t Version = 0;
};

// One award of the player, as the user-profile service holds or receives it.
struct AwardsServiceUserAward {
    std::uint32_t Id = 0;
    std::string Type;  // pull answers only
    std::uint64_t ObtainedAt = 0;
    std::map<std::uint16_t, std::uint32_t> AdditionalParams;
    friend bool operator==(const AwardsServiceUserAward&, const AwardsServiceUserAward&) = default;
};

enum class AwardsRequest { Catalog, Migrate, Pull, Push };

// A fault of one request kind, answered by the route itself.
struct AwardsFault {
    int Status = 0;          // answer this status with no body (0: no)
    bool Garbage = false;    // a 200 whose body is not a container
    bool EmptyBody = false;  // a 200 with no body
    int Times = -1;          // requests this applies to; -1: all
};

class AwardsService {
public:
    static constexpr const char* CatalogRoute = "/api/v1/awards";
    static constexpr const char* MigrateRoute = "/api/v1/migrate";
    static constexpr const char* ProfileRoute = "/api/v2/awards";

    explicit AwardsService(Server& server, std::string awardsHostPath = "/awards",
                           std::string profileHostPath = "/profile");

    // The two hosts: the server's base address and the host folders.
    [[nodiscard]] std::string AwardsHost() const { return _server.BaseUrl() + _awardsHostPath; }
    [[nodiscard]] std::string ProfileHost() const { return _server.BaseUrl() + _profileHostPath; }
    [[nodiscard]] std::string CatalogPath() const { return _awardsHostPath + CatalogRoute; }
    [[nodiscard]] std::string MigratePath() const { return _awardsHostPath + MigrateRoute; }
    [[nodiscard]] std::string ProfilePath() const { return _profileHostPath + ProfileRoute; }
    [[nodiscard]] std::string CatalogUrl() const { return _server.BaseUrl() + CatalogPath(); }
    [[nodiscard]] std::string ProfileUrl() const { return _server.BaseUrl() + ProfilePath(); }

    // The catalog and its ETag (empty: answers carry no "x-quill-etag" and
    // are never 304). A CDN base without a scheme ("awards/cdn1/") names a
    // folder of this server and is answered as the server's address joined
    // with it.
    void SetCatalog(std::vector<std::string> cdn, std::vector<AwardsServiceAward> awards, std::string etag);
    // Legacy text id -> award id.
    void SetMigration(std::map<std::string, std::uint32_t> ids);
    // The awards held for the player, recorded at the current time stamp.
    void SetUserAwards(std::vector<AwardsServiceUserAward> awards);
    // The service's clock; every push that records something advances it by one.
    void SetTimestamp(std::int64_t timestamp);
    [[nodiscard]] std::int64_t Timestamp() const;
    // Ids a push records but does not acknowledge.
    void SetRefusedIds(std::set<std::uint32_t> ids);
    void SetFault(AwardsRequest request, AwardsFault fault);
    void ClearFaults();

    // Reads "awards.json" of a fixtures folder (ETag, CDN bases, catalog
    // entries, legacy id mapping, and "dc_cups": a monthly cup for every
    // month from "first_year" to "last_year", id year * 100 + month, its
    // pictures under "res" + the month in two digits, unless a listed cup has
    // that month); returns the number of catalog entries, or
    // -1 with a message naming the file when it cannot be used.
    int LoadFixtures(const std::string& dir, std::string& error);

    // What the service holds now, in id order.
    [[nodiscard]] std::vector<AwardsServiceUserAward> HeldAwards() const;
    // The A/B groups of the last catalog request (none before one).
    [[nodiscard]] std::optional<std::vector<std::string>> LastCatalogGroups() const;

    // The containers (the client's records).
    static std::string EncodeCatalog(const std::vector<std::string>& cdn,
                                     const std::vector<AwardsServiceAward>& awards);  // 2 / 3
    static std::string EncodeUserAwards(const std::vector<AwardsServiceUserAward>& awards,
                                        std::int64_t timestamp);                                              // 3 / 6
    static std::string EncodeClaimed(const std::vector<AwardsServiceUserAward>& awards);                      // 4 / 7
    static std::string EncodeMigrationAnswer(const std::vector<std::pair<std::uint32_t, std::string>>& ids);  // 7 / 14
    // Readers of the request bodies; none when the body does not decode.
    static std::optional<std::vector<std::string>> DecodeCatalogRequest(const std::string& body);      // 1 / 1: ab
    static std::optional<std::vector<std::string>> DecodeMigrationRequest(const std::string& body);    // 6 / 12
    static std::optional<std::vector<AwardsServiceUserAward>> DecodeClaimed(const std::string& body);  // 4 / 7

private:
    struct Held {
        AwardsServiceUserAward award;
        std::int64_t recordedAt = 0;
    };
    struct State {
        mutable std::mutex mutex;
        std::vector<std::string> cdn;
        std::vector<AwardsServiceAward> catalog;
        std::string etag;
        std::map<std::string, std::uint32_t> migration;
        std::map<std::uint32_t, Held> held;
        std::int64_t timestamp = 1700000000;
        std::set<std::uint32_t> refused;
        std::map<AwardsRequest, AwardsFault> faults;
        std::optional<std::vector<std::string>> lastGroups;

        // The fault of that kind for one request, used up by it.
        std::optional<AwardsFault> Take(AwardsRequest request);
    };
    static std::optional<Reply> FaultReply(State& state, AwardsRequest request);
    static Reply Catalog(State& state, const RecordedRequest& request, const std::string& serverBase);
    static Reply Migrate(State& state, const RecordedRequest& request);
    static Reply Pull(State& state, const RecordedRequest& request);
    static Reply Push(State& state, const RecordedRequest& request);

    Server& _server;
    std::string _awardsHostPath;
    std::string _profileHostPath;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Harrowdeck::DevServer
