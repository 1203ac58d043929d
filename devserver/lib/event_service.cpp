/*
 * Keeps the events, CDN list, error texts and success override in one mutex-guarded state and
 * encodes them afresh for each GET, so a setter's change shows in the next answer. Package bytes
 * take a second path: SetEvents puts them on the server as plain files under each CDN folder,
 * while the configuration answer carries just their URL, size and checksum. LoadFixtures turns a
 * JSON file into the same event structures and hands them to SetEvents.
 */
#include "devserver/lib/event_service.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "devserver/lib/cdn_folders.h"
#include "devserver/lib/client_records.h"
#include "devserver/lib/record_encoder.h"
#include "sdk/events/core/master_config/cdn_response.h"
#include "sdk/events/core/master_config/master_config.h"

namespace Harrowdeck::DevServer {

namespace {

namespace Records = Quillfern::Events::Core;

template <typename T>
Quillfern::Serializer::Array<T> ArrayOf(const std::vector<T>& items) {
    return Quillfern::Serializer::Array<T>(items.begin(), items.end());
}

Records::MasterConfigEvent EventRecord(const EventServiceEvent& e) {
    Records::MasterConfigEvent out;
    // Filled by position, and several neighbours share one integer type, so a swapped pair would
    // still compile and put wrong values in the answer.
    out.Meta = Records::MasterConfigEventMeta{e.EventType,   e.EventId,     e.UpdatedAtUnix,
                                              e.AnalyticsId, e.DurationSec, e.StartConditions};
    // emplace() makes the field present even when the loop adds nothing, so an event without
    // packages is written with an empty list, not an absent one.
    auto& packages = out.Packages.emplace();
    for (const auto& p : e.Packages) {
        // A set SizeBytes or Crc wins over the real bytes, so an answer can announce values that
        // differ from the served file. With Bytes "abc" and neither set, the size is 3 and the
        // checksum is computed here, at encoding time.
        packages.push_back({p.PackageType, p.PackageId, p.UpdatedAtUnix,
                            p.SizeBytes.value_or(static_cast<std::uint32_t>(p.Bytes.size())), p.Url,
                            p.Crc ? *p.Crc : EventService::Crc32(p.Bytes)});
    }
    auto& awards = out.Awards.emplace();
    for (const auto& [id, value] : e.Awards) awards.push_back({id, value});
    out.SpecificConfigData.emplace(e.SpecificConfigData.begin(), e.SpecificConfigData.end());
    auto& avatars = out.Avatars.emplace();
    for (const auto& [id, value] : e.Avatars) avatars.push_back({id, value});
    return out;
}

// A missing key counts as 0. A key that is present but holds no number throws, which LoadFixtures
// turns into its error text.
std::uint32_t Number(const nlohmann::json& j, const char* key) {
    return j.contains(key) ? j.at(key).get<std::uint32_t>() : 0;
}

// Reads [[5, 6], [7, 8]] as {5, 6}, {7, 8}, keeping order and duplicates. A pair with fewer than
// two items throws from at(); a missing key gives an empty list.
std::vector<std::pair<std::uint32_t, std::uint32_t>> PairList(const nlohmann::json& j, const char* key) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    if (j.contains(key)) {
        for (const auto& p : j.at(key)) out.emplace_back(p.at(0).get<std::uint32_t>(), p.at(1).get<std::uint32_t>());
    }
    return out;
}

}  // namespace

EventService::EventService(Server& server, int cdnCount, std::string hostPath)
    : CdnHostedService(server, cdnCount, std::move(hostPath), ConfigRoute, CdnRoute) {
    // The routes live in the server, so they may hold it by reference.
    _server.SetRoute("GET", ConfigPath(), [state = _state](const RecordedRequest&) {
        Reply reply;
        // Requests arrive on the server's threads, so the lock is held through the encoding: flag,
        // events and errors in one answer then belong together.
        std::lock_guard lock(state->mutex);
        reply.Body = EncodeMasterConfig(state->Success(), state->events, state->errors);
        return reply;
    });
    _server.SetRoute("GET", CdnPath(), [state = _state, &server, cdnCount, host = _hostPath](const RecordedRequest&) {
        Reply reply;
        std::lock_guard lock(state->mutex);
        // Built per request because the base URL contains the port, which is known only once the
        // server has started, while the service may be constructed earlier. A list that was set is
        // used even if it is empty.
        const auto bases = state->cdns ? *state->cdns : CdnFolderBases(server.BaseUrl() + host, cdnCount);
        reply.Body = EncodeCdnResponse(state->Success(), bases, state->errors);
        return reply;
    });
}

void EventService::SetCdns(std::vector<std::string> cdns) {
    std::lock_guard lock(_state->mutex);
    _state->cdns = std::move(cdns);
}

// The files go up before the events are published, so a client that reads the new configuration
// can already fetch what it names. It also keeps the calls into the server outside the state lock.
// No file of an earlier event list is removed here.
void EventService::SetEvents(std::vector<EventServiceEvent> events) {
    for (const auto& e : events) {
        for (const auto& p : e.Packages) {
            for (int i = 1; i <= _cdnCount; ++i) _server.SetFile(PackagePath(i, p.Url), p.Bytes);
        }
    }
    std::lock_guard lock(_state->mutex);
    _state->events = std::move(events);
}

// Without an override from SetSuccess, one text here is enough to turn the success flag of both
// answers to false, and an empty list turns it back.
void EventService::SetErrors(std::vector<std::string> errors) {
    std::lock_guard lock(_state->mutex);
    _state->errors = std::move(errors);
}

void EventService::SetSuccess(std::optional<bool> success) {
    std::lock_guard lock(_state->mutex);
    _state->success = success;
}

// Changes just the served file. The stored event keeps its own Bytes, so the configuration still
// announces the old size and checksum, and a later SetEvents with the same URL puts that package's
// bytes on this CDN again.
void EventService::SetCdnFile(int cdn, const std::string& url, std::string bytes) {
    _server.SetFile(PackagePath(cdn, url), std::move(bytes));
}

// All or nothing: events gather in a local list and reach SetEvents only after the last one has
// been read, so a failure leaves the earlier events and files in place.
int EventService::LoadFixtures(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(dir) / "events.json";
    // Fails only when the file cannot be opened; an empty file is read as zero bytes. Binary mode
    // keeps package bytes unchanged on platforms that translate line ends.
    auto readFile = [](const fs::path& path, std::string& bytes) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    };
    std::string text;
    if (!readFile(file, text)) {
        error = file.string() + ": cannot be read";
        return -1;
    }
    std::vector<EventServiceEvent> events;
    // Broken JSON, a missing required key ("events", "url", "file"), a wrong type and a condition
    // key that is no number all throw, and end in the one handler below.
    try {
        const auto root = nlohmann::json::parse(text);
        for (const auto& j : root.at("events")) {
            EventServiceEvent e;
            e.EventType = Number(j, "event_type");
            e.EventId = Number(j, "event_id");
            e.UpdatedAtUnix = Number(j, "updated_at");
            e.AnalyticsId = j.value("analytics_id", std::string());
            e.DurationSec = Number(j, "duration_sec");
            if (j.contains("start_conditions")) {
                for (const auto& [kind, parameter] : j.at("start_conditions").items()) {
                    // JSON object keys are strings, so {"4": 2} needs the conversion to become
                    // condition 4 with parameter 2.
                    e.StartConditions[static_cast<std::uint32_t>(std::stoul(kind))] = parameter.get<std::uint32_t>();
                }
            }
            e.Awards = PairList(j, "awards");
            e.Avatars = PairList(j, "avatars");
            e.SpecificConfigData = j.value("specific_config_data", std::string());
            if (j.contains("packages")) {
                for (const auto& pj : j.at("packages")) {
                    EventServicePackage p;
                    p.PackageType = Number(pj, "type");
                    p.PackageId = Number(pj, "id");
                    p.UpdatedAtUnix = Number(pj, "updated_at");
                    p.Url = pj.at("url").get<std::string>();
                    const fs::path packageFile = fs::path(dir) / pj.at("file").get<std::string>();
                    if (!readFile(packageFile, p.Bytes)) {
                        error = file.string() + ": package file " + packageFile.string() + " cannot be read";
                        return -1;
                    }
                    e.Packages.push_back(std::move(p));
                }
            }
            events.push_back(std::move(e));
        }
    } catch (const std::exception& ex) {
        error = file.string() + ": " + ex.what();
        return -1;
    }
    // Counted before the move, after which the vector's size can no longer be relied on.
    const int count = static_cast<int>(events.size());
    SetEvents(std::move(events));
    return count;
}

std::uint32_t EventService::Crc32(const std::string& bytes) {
    return RecordEncoder::Crc32(bytes);
}

// Works on its arguments alone, without state or lock, so the bytes can be checked without a
// running server. The flag is written as given, not derived from the errors.
std::string EventService::EncodeMasterConfig(bool success, const std::vector<EventServiceEvent>& events,
                                             const std::vector<std::string>& errors) {
    Records::MasterConfig answer;
    answer.Success = success;
    auto& content = answer.Content.emplace();
    for (const auto& e : events) content.push_back(EventRecord(e));
    answer.Errors = ArrayOf(errors);
    return WriteRecord(answer);
}

std::string EventService::EncodeCdnResponse(bool success, const std::vector<std::string>& cdns,
                                            const std::vector<std::string>& errors) {
    Records::CdnResponse answer;
    answer.Success = success;
    answer.Content = Records::CdnContent{ArrayOf(cdns)};
    answer.Errors = ArrayOf(errors);
    return WriteRecord(answer);
}

}  // namespace Harrowdeck::DevServer
