#include "devserver/lib/event_service.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "devserver/lib/cdn_folders.h"
#include "devserver/lib/record_encoder.h"

namespace Harrowdeck::DevServer {

using namespace RecordEncoder;

namespace {

void Pairs(std::string& out, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) {
    U16(out, static_cast<std::uint16_t>(pairs.size()));
    for (const auto& [a, b] : pairs) {
        U32(out, a);
        U32(out, b);
    }
}

void Event(std::string& out, const EventServiceEvent& e) {
    // Meta (class 3), inline.
    U32(out, e.EventType);
    U32(out, e.EventId);
    U32(out, e.UpdatedAtUnix);
    Str(out, e.AnalyticsId);
    U32(out, e.DurationSec);
    U16(out, static_cast<std::uint16_t>(e.StartConditions.size()));
    for (const auto& [kind, parameter] : e.StartConditions) {
        U32(out, kind);
        U32(out, parameter);
    }
    // Packages (class 4).
    U16(out, static_cast<std::uint16_t>(e.Packages.size()));
    for (const auto& p : e.Packages) {
        U32(out, p.PackageType);
        U32(out, p.PackageId);
        U32(out, p.UpdatedAtUnix);
        U32(out, p.SizeBytes.value_or(static_cast<std::uint32_t>(p.Bytes.size())));
        Str(out, p.Url);
        U32(out, p.Crc ? *p.Crc : EventService::Crc32(p.Bytes));
    }
    Pairs(out, e.Awards);  // class 5
    Str(out, e.SpecificConfigData);
    Pairs(out, e.Avatars);  // class 6
}

std::uint32_t Number(const nlohmann::json& j, const char* key) {
    return j.contains(key) ? j.at(key).get<std::uint32_t>() : 0;
}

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
        std::lock_guard lock(state->mutex);
        reply.Body = EncodeMasterConfig(state->Success(), state->events, state->errors);
        return reply;
    });
    _server.SetRoute("GET", CdnPath(), [state = _state, &server, cdnCount, host = _hostPath](const RecordedRequest&) {
        Reply reply;
        std::lock_guard lock(state->mutex);
        const auto bases = state->cdns ? *state->cdns : CdnFolderBases(server.BaseUrl() + host, cdnCount);
        reply.Body = EncodeCdnResponse(state->Success(), bases, state->errors);
        return reply;
    });
}

void EventService::SetCdns(std::vector<std::string> cdns) {
    std::lock_guard lock(_state->mutex);
    _state->cdns = std::move(cdns);
}

void EventService::SetEvents(std::vector<EventServiceEvent> events) {
    for (const auto& e : events) {
        for (const auto& p : e.Packages) {
            for (int i = 1; i <= _cdnCount; ++i) _server.SetFile(PackagePath(i, p.Url), p.Bytes);
        }
    }
    std::lock_guard lock(_state->mutex);
    _state->events = std::move(events);
}

void EventService::SetErrors(std::vector<std::string> errors) {
    std::lock_guard lock(_state->mutex);
    _state->errors = std::move(errors);
}

void EventService::SetSuccess(std::optional<bool> success) {
    std::lock_guard lock(_state->mutex);
    _state->success = success;
}

void EventService::SetCdnFile(int cdn, const std::string& url, std::string bytes) {
    _server.SetFile(PackagePath(cdn, url), std::move(bytes));
}

int EventService::LoadFixtures(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(dir) / "events.json";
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
    const int count = static_cast<int>(events.size());
    SetEvents(std::move(events));
    return count;
}

std::uint32_t EventService::Crc32(const std::string& bytes) {
    return RecordEncoder::Crc32(bytes);
}

std::string EventService::EncodeMasterConfig(bool success, const std::vector<EventServiceEvent>& events,
                                             const std::vector<std::string>& errors) {
    std::string content;
    U8(content, success ? 1 : 0);
    U16(content, static_cast<std::uint16_t>(events.size()));
    for (const auto& e : events) Event(content, e);
    Texts(content, errors);
    // Classes 1 to 6, depth first in field order.
    const std::string description = Bytes({
        1, 3, 1, Bool, 2, Array, 2, 3,    Array, Text,                                     // MasterConfig
        2, 5, 1, 3,    2, Array, 4, 3,    Array, 5,    4, Array, Byte, 5,    Array, 6,     // MasterConfigEvent
        3, 6, 1, UInt, 2, UInt,  3, UInt, 4,     Text, 5, UInt,  6,    Map,  UInt,  UInt,  // MasterConfigEventMeta
        4, 6, 1, UInt, 2, UInt,  3, UInt, 4,     UInt, 5, Text,  6,    UInt,               // MasterConfigEventPackage
        5, 2, 1, UInt, 2, UInt,                                                            // MasterConfigEventAward
        6, 2, 1, UInt, 2, UInt,                                                            // MasterConfigEventAvatar
    });
    return Container(1, description, 1, content);
}

std::string EventService::EncodeCdnResponse(bool success, const std::vector<std::string>& cdns,
                                            const std::vector<std::string>& errors) {
    std::string content;
    U8(content, success ? 1 : 0);
    Texts(content, cdns);  // CdnContent, inline
    Texts(content, errors);
    const std::string description = Bytes({
        1, 3, 1, Bool, 2, 2, 3, Array, Text,  // CdnResponse
        2, 1, 1, Array, Text,                 // CdnContent
    });
    return Container(2, description, 1, content);
}

}  // namespace Harrowdeck::DevServer
