/*
 * Answers a client's resource queries from an in-memory table and puts the matching files on
 * numbered CDN folders of the same server. SetResource, or LoadFixtures through it, fills the
 * table; the "coord" route then gives the CDN bases, and the "content" route compares the tags a
 * client holds with the stored ones and returns the entries that differ. Routes and setters share
 * one State, read and written under its mutex.
 */
#include "devserver/lib/vexa_service.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "devserver/lib/client_records.h"
#include "devserver/lib/record_encoder.h"
#include "sdk/net/vexa/records/vexa_records.h"

namespace Harrowdeck::DevServer {

// Each route captures a copy of the _state pointer, not this, so it touches nothing of the service
// object itself. The body uses _apiBase because apiBase has been moved from.
VexaService::VexaService(Server& server, int cdnCount, std::string apiBase)
    : _server(server), _cdnCount(cdnCount), _apiBase(std::move(apiBase)) {
    // The routes live in the server, so they may hold it by reference.
    _server.SetRoute("GET", _apiBase + "coord", [state = _state, &server, cdnCount](const RecordedRequest&) {
        Reply reply;
        std::lock_guard lock(state->mutex);
        // Worked out per request, so the default follows the base URL the server has at that
        // moment rather than at registration. An empty list given to SetCdns still counts as set.
        reply.Body = EncodeCoord(state->cdns ? *state->cdns : Bases(server, cdnCount));
        return reply;
    });
    _server.SetRoute("POST", _apiBase + "content",
                     [state = _state](const RecordedRequest& r) { return Content(*state, r); });
}

std::vector<std::string> VexaService::Bases(const Server& server, int cdnCount) {
    std::vector<std::string> bases;
    for (int i = 1; i <= cdnCount; ++i) {
        bases.push_back(server.BaseUrl() + "/cdn" + std::to_string(i));
    }
    return bases;
}

std::vector<std::string> VexaService::CdnBases() const {
    return Bases(_server, _cdnCount);
}

void VexaService::SetCdns(std::vector<std::string> cdns) {
    std::lock_guard lock(_state->mutex);
    _state->cdns = std::move(cdns);
}

// The files go up before the table entry, so a "content" answer can't name a new resource whose
// file is not yet in place. Url and Bytes have to be read before the move below empties them.
void VexaService::SetResource(const std::string& id, VexaResource resource) {
    for (int i = 1; i <= _cdnCount; ++i) {
        _server.SetFile("/cdn" + std::to_string(i) + "/" + resource.Url, resource.Bytes);
    }
    std::lock_guard lock(_state->mutex);
    _state->resources[id] = std::move(resource);
}

// Takes away the table entry only: the files stay on the CDN folders, and an unknown id changes
// nothing.
void VexaService::RemoveResource(const std::string& id) {
    std::lock_guard lock(_state->mutex);
    _state->resources.erase(id);
}

void VexaService::SetCdnFile(int cdn, const std::string& url, std::string bytes) {
    _server.SetFile("/cdn" + std::to_string(cdn) + "/" + url, std::move(bytes));
}

namespace {

bool ReadWhole(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// A plain relative name below the folder: no root, no "..".
bool StaysInside(const std::filesystem::path& name) {
    if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
    for (const auto& part : name) {
        // Whole components are compared, so "a..b" passes, while "x/../y" is refused even though
        // it would end up inside.
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

int VexaService::LoadFixtures(const std::string& file, std::string& error) {
    const std::filesystem::path index(file);
    std::string text;
    if (!ReadWhole(index, text)) {
        error = file + ": cannot be read";
        return -1;
    }
    // Entries gather here and are registered only after the whole list has been read, so a bad
    // third entry leaves the first two unregistered as well.
    std::vector<std::pair<std::string, VexaResource>> loaded;
    try {
        const auto root = nlohmann::json::parse(text);
        for (const auto& entry : root.at("resources")) {
            const auto id = entry.at("id").get<std::string>();
            const std::filesystem::path name(entry.at("file").get<std::string>());
            if (id.empty() || !StaysInside(name)) {
                error = file + ": resource \"" + id + "\" names no file inside the fixture folder";
                return -1;
            }
            VexaResource resource;
            if (!ReadWhole(index.parent_path() / name, resource.Bytes)) {
                error = file + ": " + name.string() + " cannot be read";
                return -1;
            }
            resource.Etag = entry.at("etag").get<std::string>();
            resource.Url = entry.at("url").get<std::string>();
            resource.ExpirationTime = entry.value("expiration", 3600);
            loaded.emplace_back(id, std::move(resource));
        }
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return -1;
    }
    for (auto& [id, resource] : loaded) SetResource(id, std::move(resource));
    // Counts list entries, not ids: two entries with the same id give 2, though the later one
    // replaces the earlier in the table.
    return static_cast<int>(loaded.size());
}

std::vector<std::vector<std::pair<std::string, std::string>>> VexaService::ContentRequests() const {
    std::lock_guard lock(_state->mutex);
    return _state->requests;
}

std::uint32_t VexaService::Crc32(const std::string& bytes) {
    return RecordEncoder::Crc32(bytes);
}

std::string VexaService::EncodeCoord(const std::vector<std::string>& cdns) {
    Quillfern::VEXA::CoordResponseModelV2 answer;
    answer.Success = true;
    answer.Content.emplace().Cdns.emplace(cdns.begin(), cdns.end());
    return WriteRecord(answer);
}

std::string VexaService::EncodeContent(const std::vector<std::pair<std::string, VexaResource>>& entries) {
    Quillfern::VEXA::ResourcesResponseModelV2 answer;
    auto& resources = answer.Value.emplace();
    for (const auto& [id, r] : entries) {
        resources.push_back({id, r.Etag, r.Url, r.ExpirationTime, r.Crc ? *r.Crc : Crc32(r.Bytes)});
    }
    return WriteRecord(answer);
}

std::optional<std::vector<std::pair<std::string, std::string>>> VexaService::DecodeRequest(const std::string& body) {
    const auto request = ReadRecord<Quillfern::VEXA::ResourcesRequest>(body);
    if (!request) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> pairs;
    if (request->Resources) {
        for (const auto& [id, tag] : *request->Resources) pairs.emplace_back(id, tag.value_or(""));
    }
    return pairs;
}

Reply VexaService::Content(State& state, const RecordedRequest& request) {
    const auto pairs = DecodeRequest(request.Body);
    Reply reply;
    if (!pairs) {
        reply.Status = 400;
        reply.Body = "bad request container";
        return reply;
    }
    std::lock_guard lock(state.mutex);
    // Recorded only once decoded, so refused bodies don't show up in ContentRequests().
    state.requests.push_back(*pairs);
    std::vector<std::pair<std::string, VexaResource>> entries;
    for (const auto& [id, heldTag] : *pairs) {
        auto it = state.resources.find(id);
        // With "2" stored, a client holding "1" gets the entry and one holding "2" doesn't. Ids
        // that are not in the table are passed over without an error.
        if (it != state.resources.end() && it->second.Etag != heldTag) {
            entries.emplace_back(it->second.AnswerId.value_or(id), it->second);
        }
    }
    reply.Body = EncodeContent(entries);
    return reply;
}

}  // namespace Harrowdeck::DevServer
