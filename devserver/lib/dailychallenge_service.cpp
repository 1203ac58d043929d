#include "devserver/lib/dailychallenge_service.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "devserver/lib/cdn_folders.h"
#include "devserver/lib/record_encoder.h"

namespace Harrowdeck::DevServer {

using namespace RecordEncoder;

namespace {

std::uint32_t Number(const nlohmann::json& j, const char* key) {
    return j.contains(key) ? j.at(key).get<std::uint32_t>() : 0;
}

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

DailyChallengeService::DailyChallengeService(Server& server, int cdnCount, std::string hostPath)
    : _server(server), _cdnCount(cdnCount), _hostPath(std::move(hostPath)) {
    // The routes live in the server, so they may hold it by reference.
    _server.SetRoute("GET", ContentPath(),
                     [state = _state, &server, cdnCount, host = _hostPath](const RecordedRequest& request) {
                         const auto bases = CdnFolderBases(server.BaseUrl() + host, cdnCount);
                         Reply reply;
                         std::lock_guard lock(state->mutex);
                         if (!state->etag.empty()) {
                             reply.Headers.emplace_back("x-quill-etag", state->etag);
                             if (request.Header("If-None-Match") == state->etag) {
                                 reply.Status = 304;
                                 if (state->serverTime) reply.Headers.emplace_back("X-Quill-Time", *state->serverTime);
                                 return reply;
                             }
                         }
                         if (state->serverTime) reply.Headers.emplace_back("X-Quill-Time", *state->serverTime);
                         reply.Body = EncodeContent(state->content, state->content.Cdns.value_or(bases));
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
}

std::string DailyChallengeService::EncodeContent(const DailyChallengeServiceContent& content,
                                                 const std::vector<std::string>& cdns) {
    std::string body;
    U16(body, static_cast<std::uint16_t>(content.Months.size()));
    for (const auto& m : content.Months) {
        U32(body, m.Date);
        U32(body, m.FileId);
        U32(body, m.AwardId);
        U32(body, m.UpdatedAt);
    }
    U16(body, static_cast<std::uint16_t>(content.Packs.size()));
    for (const auto& p : content.Packs) {
        U32(body, p.FileId);
        Str(body, p.Url);
        U32(body, p.Crc ? *p.Crc : Crc32(p.Bytes));
        U32(body, p.UpdatedAt);
    }
    U16(body, static_cast<std::uint16_t>(cdns.size()));
    for (const auto& c : cdns) Str(body, c);
    U8(body, content.IsRepeatable ? 1 : 0);
    // Classes 101 to 103, depth first in field order.
    const std::string description = Bytes({
        101, 4, 1, Array, 102, 2,    Array, 103,  3, Array, Text, 4, Bool,  // BackendResponse
        102, 4, 1, UInt,  2,   UInt, 3,     UInt, 4, UInt,                  // BackendContent
        103, 4, 1, UInt,  2,   Text, 3,     UInt, 4, UInt,                  // BackendFile
    });
    return Container(100, description, 101, body);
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
    try {
        const auto root = nlohmann::json::parse(text);
        for (const auto& j : root.at("months")) {
            content.Months.push_back(
                {Number(j, "date"), Number(j, "file_id"), Number(j, "award_id"), Number(j, "updated_at")});
        }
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
        etag = root.value("etag", std::string());
        if (root.contains("server_time")) serverTime = std::to_string(root.at("server_time").get<std::uint32_t>());
    } catch (const std::exception& e) {
        error = file.string() + ": " + e.what();
        return -1;
    }
    const int months = static_cast<int>(content.Months.size());
    SetContent(std::move(content));
    SetEtag(std::move(etag));
    SetServerTime(std::move(serverTime));
    return months;
}

}  // namespace Harrowdeck::DevServer
