#include "devserver/lib/awards_service.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "devserver/lib/record_encoder.h"

namespace Harrowdeck::DevServer {

using namespace RecordEncoder;

namespace {

void TextMap(std::string& out, const std::map<std::string, std::string>& map) {
    U16(out, static_cast<std::uint16_t>(map.size()));
    for (const auto& [k, v] : map) {
        Str(out, k);
        Str(out, v);
    }
}
void Params(std::string& out, const std::map<std::uint16_t, std::uint32_t>& params) {
    U16(out, static_cast<std::uint16_t>(params.size()));
    for (const auto& [k, v] : params) {
        U16(out, k);
        U32(out, v);
    }
}

Reply Binary(std::string body) {
    Reply reply;
    reply.Body = std::move(body);
    return reply;
}

Reply Status(int status) {
    Reply reply;
    reply.Status = status;
    reply.ContentType = "text/plain";
    return reply;
}

// A base without a scheme is a folder of this server: it is answered as the
// server's own address joined with it, so the catalog's pictures come from the
// port the server listens on.
std::vector<std::string> ResolveBases(const std::vector<std::string>& bases, const std::string& serverBase) {
    std::vector<std::string> resolved;
    for (const auto& base : bases) {
        if (base.find("://") != std::string::npos) {
            resolved.push_back(base);
            continue;
        }
        const auto start = base.find_first_not_of('/');
        resolved.push_back(serverBase + "/" + (start == std::string::npos ? std::string() : base.substr(start)));
    }
    return resolved;
}

}  // namespace

std::optional<AwardsFault> AwardsService::State::Take(AwardsRequest request) {
    auto it = faults.find(request);
    if (it == faults.end()) return std::nullopt;
    AwardsFault fault = it->second;
    if (it->second.Times > 0 && --it->second.Times == 0) faults.erase(it);
    return fault;
}

AwardsService::AwardsService(Server& server, std::string awardsHostPath, std::string profileHostPath)
    : _server(server), _awardsHostPath(std::move(awardsHostPath)), _profileHostPath(std::move(profileHostPath)) {
    auto route = [state = _state](Reply (*answer)(State&, const RecordedRequest&), AwardsRequest kind) {
        return [state, answer, kind](const RecordedRequest& request) {
            std::lock_guard lock(state->mutex);
            if (auto faulted = FaultReply(*state, kind)) return *faulted;
            return answer(*state, request);
        };
    };
    // The routes live in the server, so they may hold it by reference.
    _server.SetRoute("POST", CatalogPath(), [state = _state, &server](const RecordedRequest& request) {
        std::lock_guard lock(state->mutex);
        if (auto faulted = FaultReply(*state, AwardsRequest::Catalog)) return *faulted;
        return Catalog(*state, request, server.BaseUrl());
    });
    _server.SetRoute("POST", MigratePath(), route(&AwardsService::Migrate, AwardsRequest::Migrate));
    _server.SetRoute("GET", ProfilePath(), route(&AwardsService::Pull, AwardsRequest::Pull));
    _server.SetRoute("POST", ProfilePath(), route(&AwardsService::Push, AwardsRequest::Push));
}

std::optional<Reply> AwardsService::FaultReply(State& state, AwardsRequest request) {
    const auto fault = state.Take(request);
    if (!fault) return std::nullopt;
    if (fault->Status != 0) return Status(fault->Status);
    if (fault->Garbage) return Binary("\x02not a container");
    if (fault->EmptyBody) return Binary("");
    return std::nullopt;
}

Reply AwardsService::Catalog(State& state, const RecordedRequest& request, const std::string& serverBase) {
    auto groups = DecodeCatalogRequest(request.Body);
    if (!groups) return Status(400);
    state.lastGroups = std::move(groups);
    if (!state.etag.empty() && request.Header("If-None-Match") == state.etag) return Status(304);
    Reply reply = Binary(EncodeCatalog(ResolveBases(state.cdn, serverBase), state.catalog));
    if (!state.etag.empty()) reply.Headers.emplace_back("x-quill-etag", state.etag);
    return reply;
}

Reply AwardsService::Migrate(State& state, const RecordedRequest& request) {
    const auto legacy = DecodeMigrationRequest(request.Body);
    if (!legacy) return Status(400);
    std::vector<std::pair<std::uint32_t, std::string>> known;
    for (const auto& id : *legacy) {
        if (auto it = state.migration.find(id); it != state.migration.end()) known.emplace_back(it->second, id);
    }
    return Binary(EncodeMigrationAnswer(known));
}

Reply AwardsService::Pull(State& state, const RecordedRequest& request) {
    std::optional<std::int64_t> from;
    if (const auto header = request.Header("x-quill-from")) {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(header->data(), header->data() + header->size(), value);
        if (error != std::errc() || end != header->data() + header->size()) return Status(400);
        from = value;
    }
    std::vector<AwardsServiceUserAward> newer;
    for (const auto& [id, held] : state.held) {
        if (!from || held.recordedAt > *from) newer.push_back(held.award);
    }
    if (from && newer.empty()) return Status(304);
    return Binary(EncodeUserAwards(newer, state.timestamp));
}

Reply AwardsService::Push(State& state, const RecordedRequest& request) {
    const auto posted = DecodeClaimed(request.Body);
    if (!posted) return Status(400);
    if (!posted->empty()) ++state.timestamp;
    std::vector<AwardsServiceUserAward> acknowledged;
    for (const auto& award : *posted) {
        auto& held = state.held[award.Id];
        held.award = award;
        // The kind is the catalog's; a push does not carry it.
        for (const auto& entry : state.catalog) {
            if (entry.AwardId == award.Id) held.award.Type = entry.Type;
        }
        held.recordedAt = state.timestamp;
        if (!state.refused.contains(award.Id)) acknowledged.push_back(award);
    }
    return Binary(EncodeClaimed(acknowledged));
}

void AwardsService::SetCatalog(std::vector<std::string> cdn, std::vector<AwardsServiceAward> awards, std::string etag) {
    std::lock_guard lock(_state->mutex);
    _state->cdn = std::move(cdn);
    _state->catalog = std::move(awards);
    _state->etag = std::move(etag);
}

void AwardsService::SetMigration(std::map<std::string, std::uint32_t> ids) {
    std::lock_guard lock(_state->mutex);
    _state->migration = std::move(ids);
}

void AwardsService::SetUserAwards(std::vector<AwardsServiceUserAward> awards) {
    std::lock_guard lock(_state->mutex);
    _state->held.clear();
    for (auto& award : awards) {
        const std::uint32_t id = award.Id;
        _state->held[id] = {std::move(award), _state->timestamp};
    }
}

void AwardsService::SetTimestamp(std::int64_t timestamp) {
    std::lock_guard lock(_state->mutex);
    _state->timestamp = timestamp;
}

std::int64_t AwardsService::Timestamp() const {
    std::lock_guard lock(_state->mutex);
    return _state->timestamp;
}

void AwardsService::SetRefusedIds(std::set<std::uint32_t> ids) {
    std::lock_guard lock(_state->mutex);
    _state->refused = std::move(ids);
}

void AwardsService::SetFault(AwardsRequest request, AwardsFault fault) {
    std::lock_guard lock(_state->mutex);
    _state->faults[request] = fault;
}

void AwardsService::ClearFaults() {
    std::lock_guard lock(_state->mutex);
    _state->faults.clear();
}

int AwardsService::LoadFixtures(const std::string& dir, std::string& error) {
    const std::filesystem::path file = std::filesystem::path(dir) / "awards.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return -1;
    }
    try {
        const auto root = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        std::vector<AwardsServiceAward> catalog;
        for (const auto& j : root.at("awards")) {
            AwardsServiceAward a;
            a.AwardId = j.at("award_id").get<std::uint32_t>();
            a.SetId = j.value("set_id", 0u);
            a.Weight = j.value("weight", std::int16_t{0});
            a.Type = j.at("type").get<std::string>();
            a.Localization = j.value("localization", std::map<std::string, std::string>());
            a.UiParams = j.value("ui_params", std::map<std::string, std::string>());
            a.Res = j.value("res", std::string());
            a.Crc = j.value("crc", std::vector<std::uint32_t>());
            catalog.push_back(std::move(a));
        }
        // Generated cups: one per month of each year, id year * 100 + month,
        // unless a listed cup already has that month.
        if (root.contains("dc_cups")) {
            const auto& generated = root.at("dc_cups");
            static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
            const std::string res = generated.at("res").get<std::string>();
            for (int year = generated.at("first_year").get<int>(); year <= generated.at("last_year").get<int>();
                 ++year) {
                for (int month = 1; month <= 12; ++month) {
                    const std::string m = std::to_string(month);
                    const std::string y = std::to_string(year);
                    const bool listed = std::any_of(catalog.begin(), catalog.end(), [&](const AwardsServiceAward& a) {
                        return a.Type == "dc" && a.UiParams.count("dc_month") && a.UiParams.at("dc_month") == m &&
                               a.UiParams.count("dc_year") && a.UiParams.at("dc_year") == y;
                    });
                    if (listed) continue;
                    AwardsServiceAward cup;
                    cup.AwardId = static_cast<std::uint32_t>(year * 100 + month);
                    cup.Type = "dc";
                    cup.Res = res + (month < 10 ? "0" : "") + m;
                    cup.Crc = {0, 0};
                    cup.Localization = {{"title", std::string(names[month - 1]) + " " + y}};
                    cup.UiParams = {{"dc_month", m}, {"dc_year", y}};
                    catalog.push_back(std::move(cup));
                }
            }
        }
        const int count = static_cast<int>(catalog.size());
        SetCatalog(root.value("cdn", std::vector<std::string>()), std::move(catalog),
                   root.value("etag", std::string()));
        SetMigration(root.value("migration", std::map<std::string, std::uint32_t>()));
        return count;
    } catch (const std::exception& ex) {
        error = file.string() + ": " + ex.what();
        return -1;
    }
}

std::vector<AwardsServiceUserAward> AwardsService::HeldAwards() const {
    std::lock_guard lock(_state->mutex);
    std::vector<AwardsServiceUserAward> out;
    for (const auto& [id, held] : _state->held) out.push_back(held.award);
    return out;
}

std::optional<std::vector<std::string>> AwardsService::LastCatalogGroups() const {
    std::lock_guard lock(_state->mutex);
    return _state->lastGroups;
}

std::string AwardsService::EncodeCatalog(const std::vector<std::string>& cdn,
                                         const std::vector<AwardsServiceAward>& awards) {
    std::string content;
    Texts(content, cdn);
    U16(content, static_cast<std::uint16_t>(awards.size()));
    for (const auto& a : awards) {
        // Entry (class 4), its meta (class 5) inline.
        Str(content, a.Res);
        U16(content, static_cast<std::uint16_t>(a.Crc.size()));
        for (auto crc : a.Crc) U32(content, crc);
        U8(content, a.Version);
        U32(content, a.AwardId);
        U32(content, a.SetId);
        U16(content, static_cast<std::uint16_t>(a.Weight));
        Str(content, a.Type);
        TextMap(content, a.Localization);
        TextMap(content, a.UiParams);
    }
    const std::string description = Bytes({
        3, 2, 1, Array, Text, 2,     Array, 4,                                                          // response
        4, 4, 1, Text,  2,    Array, UInt,  3,     Byte, 4,    5,                                       // entry
        5, 6, 1, UInt,  2,    UInt,  3,     Short, 4,    Text, 5, Map, Text, Text, 6, Map, Text, Text,  // meta
    });
    return Container(2, description, 3, content);
}

std::string AwardsService::EncodeUserAwards(const std::vector<AwardsServiceUserAward>& awards, std::int64_t timestamp) {
    std::string content;
    U16(content, static_cast<std::uint16_t>(awards.size()));
    for (const auto& a : awards) {
        U32(content, a.Id);
        Str(content, a.Type);
        U64(content, a.ObtainedAt);
        Params(content, a.AdditionalParams);
    }
    U64(content, static_cast<std::uint64_t>(timestamp));
    const std::string description = Bytes({
        6, 2, 1, Array, 9, 2,    Long,                               // response
        9, 4, 1, UInt,  2, Text, 3,    ULong, 4, Map, UShort, UInt,  // award
    });
    return Container(3, description, 6, content);
}

std::string AwardsService::EncodeClaimed(const std::vector<AwardsServiceUserAward>& awards) {
    std::string content;
    U16(content, static_cast<std::uint16_t>(awards.size()));
    for (const auto& a : awards) {
        U32(content, a.Id);
        U64(content, a.ObtainedAt);
        Params(content, a.AdditionalParams);
    }
    const std::string description = Bytes({
        7, 1, 1, Array, 11,                              // list
        11, 3, 1, UInt, 2, ULong, 3, Map, UShort, UInt,  // award
    });
    return Container(4, description, 7, content);
}

std::string AwardsService::EncodeMigrationAnswer(const std::vector<std::pair<std::uint32_t, std::string>>& ids) {
    std::string content;
    U16(content, static_cast<std::uint16_t>(ids.size()));
    for (const auto& [awardId, legacy] : ids) {
        U32(content, awardId);
        Str(content, legacy);
    }
    const std::string description = Bytes({
        14, 1, 1, Array, 13,      // response
        13, 2, 1, UInt, 2, Text,  // mapping
    });
    return Container(7, description, 14, content);
}

std::optional<std::vector<std::string>> AwardsService::DecodeCatalogRequest(const std::string& body) {
    try {
        Reader reader(body, 1);
        auto ab = reader.Texts();
        reader.Texts();  // content, always empty
        return ab;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> AwardsService::DecodeMigrationRequest(const std::string& body) {
    try {
        Reader reader(body, 12);
        return reader.Texts();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::vector<AwardsServiceUserAward>> AwardsService::DecodeClaimed(const std::string& body) {
    try {
        Reader reader(body, 7);
        std::vector<AwardsServiceUserAward> out(reader.U16());
        for (auto& a : out) {
            a.Id = reader.U32();
            a.ObtainedAt = reader.U64();
            const std::uint16_t count = reader.U16();
            for (std::uint16_t i = 0; i < count; ++i) {
                const std::uint16_t key = reader.U16();
                a.AdditionalParams[key] = reader.U32();
            }
        }
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Harrowdeck::DevServer
