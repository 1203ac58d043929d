#pragma once
// The daily-challenge content service on the stand-in server, mounted under
// its own host folder (default "/dc"): "api/v1/dc-content" (GET) answers the
// content list (container 100, root class 101) with the headers
// "x-quill-etag" and "X-Quill-Time", or 304 without a body when the request's
// "If-None-Match" is the current tag; every CDN folder ("cdn1", "cdn2", ...)
// serves the month packs. Besides its dated months the content may name the
// pack and cup of a calendar month for every year ("calendar"): the answer
// then lists each month of the request's window ("x-quill-from" to
// "x-quill-to", "M_YYYY") with the pack and cup of its month, as a service
// that publishes every month would. The answer is the client's own record
// (sdk/dailychallenge/records), written by the same serializer. Faults are the server's own (SetFault
// on ContentPath() or a pack's path: a 5xx status, a damaged body, a delay).
//
//   DailyChallengeService dc(server);
//   dc.SetContent(content);
//   ... GET dc.Host() + "/api/v1/dc-content" ...

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"

namespace Harrowdeck::DevServer {

// One dated month of the answer (date: the month's first day at 00:00,
// seconds since 1970): the client's own record.
using DailyChallengeServiceMonth = Quillfern::DailyChallenge::DailyChallengeBackendContentModel;

// The pack and cup of one calendar month (1-12), in every year.
struct DailyChallengeServiceMonthOfYear {
    int Month = 0;
    std::uint32_t FileId = 0;
    std::uint32_t AwardId = 0;
    std::uint32_t UpdatedAt = 0;
};

struct DailyChallengeServicePack {
    std::uint32_t FileId = 0;
    std::string Url;  // relative to a CDN base, no leading "/"
    std::string Bytes;
    std::optional<std::uint32_t> Crc;  // nullopt: the CRC-32 of Bytes
    std::uint32_t UpdatedAt = 0;
};

struct DailyChallengeServiceContent {
    std::vector<DailyChallengeServiceMonth> Months;
    std::vector<DailyChallengeServiceMonthOfYear> Calendar;
    std::vector<DailyChallengeServicePack> Packs;
    std::optional<std::vector<std::string>> Cdns;  // nullopt: the service's own CDN folders
    bool IsRepeatable = false;
    // A calendar month's cup is the award year * 100 + month (the awards
    // service's generated cups) instead of its entry's AwardId.
    bool CupsByDate = false;
};

class DailyChallengeService {
public:
    static constexpr const char* ContentRoute = "/api/v1/dc-content";

    explicit DailyChallengeService(Server& server, int cdnCount = 2, std::string hostPath = "/dc");

    [[nodiscard]] std::string Host() const { return _server.BaseUrl() + _hostPath; }
    [[nodiscard]] std::string ContentPath() const { return _hostPath + ContentRoute; }
    [[nodiscard]] std::string PackPath(int cdn, const std::string& url) const;
    [[nodiscard]] std::vector<std::string> CdnBases() const;

    // The content list; each pack's file goes on every CDN.
    void SetContent(DailyChallengeServiceContent content);
    // The tag sent as "x-quill-etag" (empty: no header, and never a 304).
    void SetEtag(std::string etag);
    // The "X-Quill-Time" value (nullopt: no header); any text, to test parsing.
    void SetServerTime(std::optional<std::string> serverTime);
    // "X-Quill-Time" is the time of each answer, in seconds since 1970.
    void SetServerTimeNow();
    // Reads "content.json" of a fixtures folder (dated months, calendar
    // months, packs with their files named relative to the folder, the tag
    // and the time, a number or "now"); returns the number of dated and
    // calendar months, or -1 with a message naming the file when it cannot be
    // used.
    int LoadFixtures(const std::string& dir, std::string& error);

    // Container 100 with the given CDN bases.
    static std::string EncodeContent(const DailyChallengeServiceContent& content, const std::vector<std::string>& cdns);
    // The dated months of an answer: the content's own, then each month from
    // `from` to `to` ("M_YYYY", at most 600 months) that has a calendar entry
    // and no dated one. A window that does not parse adds none.
    static std::vector<DailyChallengeServiceMonth> MonthsOfWindow(const DailyChallengeServiceContent& content,
                                                                  const std::string& from, const std::string& to);

private:
    struct State {
        std::mutex mutex;
        DailyChallengeServiceContent content;
        std::string etag;
        std::optional<std::string> serverTime;
        bool serverTimeNow = false;
    };

    Server& _server;
    int _cdnCount;
    std::string _hostPath;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Harrowdeck::DevServer
