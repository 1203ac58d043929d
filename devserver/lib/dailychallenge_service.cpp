/*
 * Answers the daily-challenge content route from a state block that the setters fill and the route
 * handler reads, both under that block's mutex. For a request, the handler settles the tag and
 * time first, and only when the tag does not match are the months worked out by MonthsOfWindow and
 * the record built by EncodeContent. Pack files take another path: SetContent hands them to the
 * server, which serves them without this handler. LoadFixtures reads a folder into local values
 * and then goes through the same setters, so a folder that fails to load changes nothing.
 */
#include "devserver/lib/dailychallenge_service.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "devserver/lib/cdn_folders.h"
#include "devserver/lib/client_records.h"
#include "devserver/lib/record_encoder.h"

namespace Harrowdeck::DevServer {

namespace {

// A missing key reads as 0, but a present value that is not a number throws; LoadFixtures catches
// that and fails the load.
std::uint32_t Number(const nlohmann::json& j, const char* key) {
    return j.contains(key) ? j.at(key).get<std::uint32_t>() : 0;
}

// "M_YYYY" as a month count since year 0, or none.
std::optional<int> MonthIndex(const std::string& text) {
    const auto cut = text.find('_');
    if (cut == std::string::npos) return std::nullopt;
    int month = 0;
    int year = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Both parses must use up their whole part, so "3x_2024" is refused. An empty or overflowing
    // part can pass this test, but it leaves its number at 0 and the range check below refuses it.
    if (std::from_chars(begin, begin + cut, month).ptr != begin + cut) return std::nullopt;
    if (std::from_chars(begin + cut + 1, end, year).ptr != end) return std::nullopt;
    if (month < 1 || month > 12 || year < 1970 || year > 2100) return std::nullopt;
    // "3_2024" gives 2024 * 12 + 2 = 24290. MonthsOfWindow undoes this: 24290 / 12 is 2024 and
    // 24290 % 12 + 1 is 3.
    return year * 12 + month - 1;
}

// Seconds since 1970 of the first day of a month, at 00:00.
std::uint32_t MonthStart(int year, int month) {
    // The product is taken in 64 bits; for the years MonthIndex lets through, 1970 to 2100, the
    // result fits the 32-bit date.
    const auto days = std::chrono::sys_days(std::chrono::year(year) / month / 1).time_since_epoch().count();
    return static_cast<std::uint32_t>(days * 86400LL);
}

// When the file cannot be opened, `bytes` keeps its old value; an empty file counts as read.
bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

// The handler shares ownership of the state and copies the host path and CDN count instead of
// capturing `this`, so the route keeps working after the service object is gone.
DailyChallengeService::DailyChallengeService(Server& server, int cdnCount, std::string hostPath)
    : _server(server), _cdnCount(cdnCount), _hostPath(std::move(hostPath)) {
    // The routes live in the server, so they may hold it by reference.
    _server.SetRoute("GET", ContentPath(),
                     [state = _state, &server, cdnCount, host = _hostPath](const RecordedRequest& request) {
                         // Built per request because the server knows its port only once it has
                         // started, while the service may be constructed before that.
                         const auto bases = CdnFolderBases(server.BaseUrl() + host, cdnCount);
                         Reply reply;
                         std::lock_guard lock(state->mutex);
                         const std::string from = request.Header("x-quill-from").value_or("");
                         const std::string to = request.Header("x-quill-to").value_or("");
                         std::optional<std::string> time = state->serverTime;
                         if (state->serverTimeNow) {
                             time = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                       std::chrono::system_clock::now().time_since_epoch())
                                                       .count());
                         }
                         // Calendar months answer the window asked for: its tag names the window.
                         std::string etag = state->etag;
                         // With the tag "v1" and a window from 1_2024 to 3_2024 the tag sent is
                         // "v1/1_2024/3_2024", so a client that moves to another window gets a
                         // full answer instead of a 304.
                         if (!etag.empty() && !state->content.Calendar.empty()) etag += "/" + from + "/" + to;
                         if (!etag.empty()) {
                             reply.Headers.emplace_back("x-quill-etag", etag);
                             // The whole text must be equal; a request without the header compares
                             // unequal and gets the full answer.
                             if (request.Header("If-None-Match") == etag) {
                                 reply.Status = 304;
                                 if (time) reply.Headers.emplace_back("X-Quill-Time", *time);
                                 return reply;
                             }
                         }
                         if (time) reply.Headers.emplace_back("X-Quill-Time", *time);
                         // Works on a copy, so months added for one window never enter the stored
                         // content.
                         DailyChallengeServiceContent answer = state->content;
                         answer.Months = MonthsOfWindow(state->content, from, to);
                         // A CDN list that is set but empty is sent empty; only an unset one falls
                         // back to the service's own folders.
                         reply.Body = EncodeContent(answer, state->content.Cdns.value_or(bases));
                         return reply;
                     });
}

std::string DailyChallengeService::PackPath(int cdn, const std::string& url) const {
    return CdnFilePath(_hostPath, cdn, url);
}

std::vector<std::string> DailyChallengeService::CdnBases() const {
    return CdnFolderBases(Host(), _cdnCount);
}

void DailyChallengeService::SetContent(DailyChallengeServiceContent content) {
    // The files go up before the new content is stored, so no answer lists a pack whose file is
    // not yet on the CDN folders.
    for (const auto& p : content.Packs) {
        for (int i = 1; i <= _cdnCount; ++i) _server.SetFile(PackPath(i, p.Url), p.Bytes);
    }
    std::lock_guard lock(_state->mutex);
    _state->content = std::move(content);
}

void DailyChallengeService::SetEtag(std::string etag) {
    std::lock_guard lock(_state->mutex);
    _state->etag = std::move(etag);
}

void DailyChallengeService::SetServerTime(std::optional<std::string> serverTime) {
    std::lock_guard lock(_state->mutex);
    _state->serverTime = std::move(serverTime);
    // Without this the handler would go on overwriting the given value with the clock.
    _state->serverTimeNow = false;
}

void DailyChallengeService::SetServerTimeNow() {
    std::lock_guard lock(_state->mutex);
    _state->serverTime.reset();
    _state->serverTimeNow = true;
}

std::vector<DailyChallengeServiceMonth> DailyChallengeService::MonthsOfWindow(
    const DailyChallengeServiceContent& content, const std::string& from, const std::string& to) {
    std::vector<DailyChallengeServiceMonth> months = content.Months;
    const auto first = MonthIndex(from);
    const auto last = MonthIndex(to);
    // The content's own months are returned whether or not they lie inside the window.
    if (!first || !last || content.Calendar.empty()) return months;
    constexpr int MaxMonths = 600;
    // A window whose start is after its end adds nothing.
    for (int at = *first; at <= *last && at - *first < MaxMonths; ++at) {
        const int year = at / 12;
        const int month = at % 12 + 1;
        const std::uint32_t date = MonthStart(year, month);
        // Only an exact match counts: a month dated at any other moment than its first day at
        // 00:00 does not hold back the calendar entry.
        const bool dated = std::any_of(months.begin(), months.end(),
                                       [date](const DailyChallengeServiceMonth& m) { return m.Date == date; });
        if (dated) continue;
        for (const auto& entry : content.Calendar) {
            if (entry.Month != month) continue;
            // With CupsByDate, March 2024 gets cup 2024 * 100 + 3 = 202403.
            const auto cup = content.CupsByDate ? static_cast<std::uint32_t>(year * 100 + month) : entry.AwardId;
            months.push_back({date, entry.FileId, cup, entry.UpdatedAt});
            // The first entry for a month wins; later duplicates are ignored.
            break;
        }
    }
    return months;
}

std::string DailyChallengeService::EncodeContent(const DailyChallengeServiceContent& content,
                                                 const std::vector<std::string>& cdns) {
    Quillfern::DailyChallenge::DailyChallengeBackendResponseModel answer;
    answer.Content.assign(content.Months.begin(), content.Months.end());
    for (const auto& p : content.Packs) {
        // A checksum given with the pack is sent as it is, even if it differs from that of the
        // bytes.
        answer.Files.push_back({p.FileId, p.Url, p.Crc ? *p.Crc : RecordEncoder::Crc32(p.Bytes), p.UpdatedAt});
    }
    answer.Cdn.assign(cdns.begin(), cdns.end());
    answer.IsRepeatable = content.IsRepeatable;
    return WriteRecord(answer);
}

int DailyChallengeService::LoadFixtures(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(dir) / "content.json";
    std::string text;
    if (!ReadFile(file, text)) {
        error = file.string() + ": cannot be read";
        return -1;
    }
    DailyChallengeServiceContent content;
    std::string etag;
    std::optional<std::string> serverTime;
    bool serverTimeNow = false;
    try {
        const auto root = nlohmann::json::parse(text);
        for (const auto& j : root.value("months", nlohmann::json::array())) {
            content.Months.push_back(
                {Number(j, "date"), Number(j, "file_id"), Number(j, "award_id"), Number(j, "updated_at")});
        }
        for (const auto& j : root.value("calendar", nlohmann::json::array())) {
            const int month = j.at("month").get<int>();
            if (month < 1 || month > 12) {
                error = file.string() + ": calendar month " + std::to_string(month) + " is not 1 to 12";
                return -1;
            }
            content.Calendar.push_back({month, Number(j, "file_id"), Number(j, "award_id"), Number(j, "updated_at")});
        }
        // Unlike the months and the calendar, "packs" must be present: at() throws without it and
        // the load fails.
        for (const auto& j : root.at("packs")) {
            DailyChallengeServicePack p;
            p.FileId = Number(j, "file_id");
            p.Url = j.at("url").get<std::string>();
            p.UpdatedAt = Number(j, "updated_at");
            const fs::path packFile = fs::path(dir) / j.at("file").get<std::string>();
            if (!ReadFile(packFile, p.Bytes)) {
                error = file.string() + ": pack file " + packFile.string() + " cannot be read";
                return -1;
            }
            content.Packs.push_back(std::move(p));
        }
        content.IsRepeatable = root.value("is_repeatable", false);
        content.CupsByDate = root.value("cups_by_date", false);
        etag = root.value("etag", std::string());
        if (root.contains("server_time")) {
            const auto& time = root.at("server_time");
            if (time.is_string() && time.get<std::string>() == "now") {
                serverTimeNow = true;
            } else {
                // Any string other than "now" throws here and fails the load.
                serverTime = std::to_string(time.get<std::uint32_t>());
            }
        }
    } catch (const std::exception& e) {
        error = file.string() + ": " + e.what();
        return -1;
    }
    // Counted before the content is moved away; a calendar entry counts once, however many years a
    // window spans.
    const int months = static_cast<int>(content.Months.size() + content.Calendar.size());
    SetContent(std::move(content));
    SetEtag(std::move(etag));
    // Both branches replace the time setting, so a folder without "server_time" also clears one
    // set earlier.
    if (serverTimeNow) {
        SetServerTimeNow();
    } else {
        SetServerTime(std::move(serverTime));
    }
    return months;
}

}  // namespace Harrowdeck::DevServer
