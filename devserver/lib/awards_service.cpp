/*
 * Serves the awards catalog, legacy id migration and the player's award pull and push from one
 * State shared by four routes. Each route locks the state's mutex, lets a configured fault answer
 * first, and otherwise runs a handler that works on the state and encodes a container; all but the
 * pull first decode the request body. The handlers expect the mutex to be held and must not call
 * the public setters or state getters, which lock it again. Push stamps awards with the service's
 * clock, and Pull selects them by that stamp. LoadFixtures fills the catalog and the migration
 * table from JSON through the same setters.
 */
#include "devserver/lib/awards_service.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "devserver/lib/client_records.h"
#include "sdk/awards/formats/containers/awards_catalog_models.h"
#include "sdk/awards/formats/containers/awards_migration_models.h"
#include "sdk/awards/formats/containers/user_awards_models.h"

namespace Harrowdeck::DevServer {

namespace {

namespace Models = Quillfern::Awards::AwardsSystem::RequestsModels;

template <typename T>
Quillfern::Serializer::Array<T> ArrayOf(const std::vector<T>& items) {
    return Quillfern::Serializer::Array<T>(items.begin(), items.end());
}

// Status and content type stay at the defaults of Reply.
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
        // Leading slashes are dropped so that exactly one joins the two parts: "/pictures/" and
        // "pictures/" both become the server's address plus "/pictures/". An empty base, or one of
        // slashes alone, has no start and gives the address with a single slash; substr would
        // throw on npos.
        const auto start = base.find_first_not_of('/');
        resolved.push_back(serverBase + "/" + (start == std::string::npos ? std::string() : base.substr(start)));
    }
    return resolved;
}

}  // namespace

std::optional<AwardsFault> AwardsService::State::Take(AwardsRequest request) {
    auto it = faults.find(request);
    if (it == faults.end()) return std::nullopt;
    // Copied first, because the erase below would leave the iterator invalid.
    AwardsFault fault = it->second;
    // With Times 2 the first request leaves 1 and the second removes the entry, so the third is
    // answered normally. A value of zero or below is not counted down and stays until it is
    // replaced or cleared.
    if (it->second.Times > 0 && --it->second.Times == 0) faults.erase(it);
    return fault;
}

AwardsService::AwardsService(Server& server, std::string awardsHostPath, std::string profileHostPath)
    : _server(server), _awardsHostPath(std::move(awardsHostPath)), _profileHostPath(std::move(profileHostPath)) {
    // Wraps a handler that needs nothing but the state. The closures hold the shared pointer by
    // value, so the state lives as long as any route that uses it.
    auto route = [state = _state](Reply (*answer)(State&, const RecordedRequest&), AwardsRequest kind) {
        return [state, answer, kind](const RecordedRequest& request) {
            // Held over both the fault check and the answer, so a request sees one consistent
            // state and a fault's count cannot be used twice at once.
            std::lock_guard lock(state->mutex);
            if (auto faulted = FaultReply(*state, kind)) return *faulted;
            return answer(*state, request);
        };
    };
    // The routes live in the server, so they may hold it by reference.
    _server.SetRoute("POST", CatalogPath(), [state = _state, &server](const RecordedRequest& request) {
        std::lock_guard lock(state->mutex);
        if (auto faulted = FaultReply(*state, AwardsRequest::Catalog)) return *faulted;
        // The address is asked for on each request, not at registration, so the routes can be set
        // before the server starts. This is why the catalog does not go through the helper above.
        return Catalog(*state, request, server.BaseUrl());
    });
    _server.SetRoute("POST", MigratePath(), route(&AwardsService::Migrate, AwardsRequest::Migrate));
    _server.SetRoute("GET", ProfilePath(), route(&AwardsService::Pull, AwardsRequest::Pull));
    _server.SetRoute("POST", ProfilePath(), route(&AwardsService::Push, AwardsRequest::Push));
}

// Answers in place of the handler, with the status taking precedence over garbage and garbage over
// an empty body. A fault with none of the three set still counts down, but the request goes on to
// its handler.
std::optional<Reply> AwardsService::FaultReply(State& state, AwardsRequest request) {
    const auto fault = state.Take(request);
    if (!fault) return std::nullopt;
    if (fault->Status != 0) return Status(fault->Status);
    if (fault->Garbage) return Binary("\x02not a container");
    if (fault->EmptyBody) return Binary("");
    return std::nullopt;
}

Reply AwardsService::Catalog(State& state, const RecordedRequest& request, const std::string& serverBase) {
    // Decoding comes before the ETag check, so an unreadable body answers 400 even when the tag
    // matches.
    auto groups = DecodeCatalogRequest(request.Body);
    if (!groups) return Status(400);
    // Stored before the 304 below, so LastCatalogGroups also reflects requests answered "not
    // modified". A body that does not decode leaves the former groups in place.
    state.lastGroups = std::move(groups);
    // The header is compared as a whole with the tag; lists of tags are not taken apart.
    if (!state.etag.empty() && request.Header("If-None-Match") == state.etag) return Status(304);
    // The groups do not select entries: the whole catalog is sent whatever the client asked with.
    Reply reply = Binary(EncodeCatalog(ResolveBases(state.cdn, serverBase), state.catalog));
    if (!state.etag.empty()) reply.Headers.emplace_back("x-quill-etag", state.etag);
    return reply;
}

Reply AwardsService::Migrate(State& state, const RecordedRequest& request) {
    const auto legacy = DecodeMigrationRequest(request.Body);
    if (!legacy) return Status(400);
    std::vector<std::pair<std::uint32_t, std::string>> known;
    // The answer follows the order of the request, and unknown ids are left out. An id sent twice
    // is answered twice.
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
        // from_chars stops at the first character it cannot use, so "12a" yields 12 without an
        // error, and only the end check rejects it. Empty, non-numeric and out-of-range values
        // fail through the error code.
        if (error != std::errc() || end != header->data() + header->size()) return Status(400);
        from = value;
    }
    std::vector<AwardsServiceUserAward> newer;
    for (const auto& [id, held] : state.held) {
        // Strictly greater: an award recorded at 100 is not sent to a client that asks from 100,
        // but one recorded at 101 is. The map yields the awards in id order.
        if (!from || held.recordedAt > *from) newer.push_back(held.award);
    }
    // Without the header an empty result is still a 200 with an empty container, since the client
    // has named no earlier state to keep.
    if (from && newer.empty()) return Status(304);
    // The clock goes out with the awards; sent back as the next "x-quill-from", it skips
    // everything recorded up to now.
    return Binary(EncodeUserAwards(newer, state.timestamp));
}

Reply AwardsService::Push(State& state, const RecordedRequest& request) {
    const auto posted = DecodeClaimed(request.Body);
    if (!posted) return Status(400);
    // Advanced once, before the loop, so the whole batch carries one new stamp: at 100 the posted
    // awards get 101, and a pull from 100 finds them. An empty push leaves the clock alone.
    if (!posted->empty()) ++state.timestamp;
    std::vector<AwardsServiceUserAward> acknowledged;
    for (const auto& award : *posted) {
        // Creates the record or overwrites the one with the same id. If an id occurs twice in one
        // push, the later one is kept.
        auto& held = state.held[award.Id];
        held.award = award;
        // The kind is the catalog's; a push does not carry it.
        for (const auto& entry : state.catalog) {
            // An id the catalog does not list keeps the empty kind that DecodeClaimed gave it.
            // There is no early exit, so the last matching entry decides.
            if (entry.AwardId == award.Id) held.award.Type = entry.Type;
        }
        held.recordedAt = state.timestamp;
        if (!state.refused.contains(award.Id)) acknowledged.push_back(award);
    }
    return Binary(EncodeClaimed(acknowledged));
}

// All three change under one lock, so no request can see the new entries with the old ETag.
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

// Replaces everything held and does not advance the clock: at 100, a pull from 99 returns these
// awards and a pull from 100 does not. Of awards with equal ids the last is kept.
void AwardsService::SetUserAwards(std::vector<AwardsServiceUserAward> awards) {
    std::lock_guard lock(_state->mutex);
    _state->held.clear();
    for (auto& award : awards) {
        const std::uint32_t id = award.Id;
        _state->held[id] = {std::move(award), _state->timestamp};
    }
}

// Awards already held keep their stamps, so set the clock before SetUserAwards when they should
// carry the new value.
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
    // Replaces an earlier fault of this kind together with what was left of its count; faults do
    // not queue.
    _state->faults[request] = fault;
}

void AwardsService::ClearFaults() {
    std::lock_guard lock(_state->mutex);
    _state->faults.clear();
}

// The catalog is built in a local list and handed over after both loops, so a failure in the
// entries or cups leaves the former catalog in place. The error text is written only on failure.
int AwardsService::LoadFixtures(const std::string& dir, std::string& error) {
    const std::filesystem::path file = std::filesystem::path(dir) / "awards.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return -1;
    }
    // Parse errors, missing required keys and values of the wrong type all arrive as exceptions
    // and become the -1 result.
    try {
        const auto root = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        std::vector<AwardsServiceAward> catalog;
        for (const auto& j : root.at("awards")) {
            AwardsServiceAward a;
            // at() makes a key required by throwing when it is absent, while value() falls back to
            // its second argument, whose type also decides what the JSON value is converted to.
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
            // Once "dc_cups" is present, its "res" and both years are required. The year range
            // includes both ends and yields nothing when the first is after the last.
            const std::string res = generated.at("res").get<std::string>();
            for (int year = generated.at("first_year").get<int>(); year <= generated.at("last_year").get<int>();
                 ++year) {
                for (int month = 1; month <= 12; ++month) {
                    const std::string m = std::to_string(month);
                    const std::string y = std::to_string(year);
                    // The comparison is on text without padding, so a listed cup must give March
                    // as "3" for this to match; "03" would not. The counts keep at() from throwing
                    // on entries without these parameters.
                    const bool listed = std::any_of(catalog.begin(), catalog.end(), [&](const AwardsServiceAward& a) {
                        return a.Type == "dc" && a.UiParams.count("dc_month") && a.UiParams.at("dc_month") == m &&
                               a.UiParams.count("dc_year") && a.UiParams.at("dc_year") == y;
                    });
                    if (listed) continue;
                    AwardsServiceAward cup;
                    // For December 2026 the id is 2026 * 100 + 12 = 202612, the title "December
                    // 2026" and the picture suffix "12". March gets the suffix "03", appended
                    // directly to "res" without a separator.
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
        // Taken before the move below, which gives the list away.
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

// Copies the awards under the lock, so the caller can read them while requests go on.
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
    Models::AwardsCatalogResponseModel answer;
    answer.cdn = ArrayOf(cdn);
    auto& entries = answer.Content();
    for (const auto& a : awards) {
        Models::AwardsCatalogResponseAwardModel entry;
        entry.res = a.Res;
        entry.crc = ArrayOf(a.Crc);
        entry.version = a.Version;
        // The members are filled by position. The award and set ids have the same type, so
        // swapping them would compile and send wrong data.
        entry.meta =
            Models::AwardsCatalogAwardMetaModel{a.AwardId, a.SetId, a.Weight, a.Type, a.Localization, a.UiParams};
        entries.push_back(std::move(entry));
    }
    return WriteRecord(answer);
}

std::string AwardsService::EncodeUserAwards(const std::vector<AwardsServiceUserAward>& awards, std::int64_t timestamp) {
    Models::UserAwardsResponseModel answer;
    answer.timestamp = timestamp;
    auto& held = answer.Awards();
    for (const auto& a : awards) held.push_back({a.Id, a.Type, a.ObtainedAt, a.AdditionalParams});
    return WriteRecord(answer);
}

std::string AwardsService::EncodeClaimed(const std::vector<AwardsServiceUserAward>& awards) {
    Models::UserClaimedAwardsModel answer;
    auto& claimed = answer.Awards();
    // The kind is not written, so an award that is encoded here and read by DecodeClaimed comes
    // back with an empty Type.
    for (const auto& a : awards) claimed.push_back({a.Id, a.ObtainedAt, a.AdditionalParams});
    return WriteRecord(answer);
}

std::string AwardsService::EncodeMigrationAnswer(const std::vector<std::pair<std::uint32_t, std::string>>& ids) {
    Models::AwardsMigrationResponseModel answer;
    // Makes the optional list present, so that an answer without known ids carries an empty list
    // rather than none.
    answer.awards.emplace();
    for (const auto& [awardId, legacy] : ids) answer.awards->push_back({awardId, legacy});
    return WriteRecord(answer);
}

std::optional<std::vector<std::string>> AwardsService::DecodeCatalogRequest(const std::string& body) {
    auto request = ReadRecord<Models::AwardsCatalogRequestModel>(body);
    if (!request) return std::nullopt;
    const auto& ab = request->Ab();
    return std::vector<std::string>(ab.begin(), ab.end());
}

std::optional<std::vector<std::string>> AwardsService::DecodeMigrationRequest(const std::string& body) {
    const auto request = ReadRecord<Models::AwardsMigrationRequestModel>(body);
    if (!request) return std::nullopt;
    // A readable request without the list counts as an empty one, so Migrate answers it with 200
    // and not 400.
    if (!request->legacy_awards_ids) return std::vector<std::string>{};
    return std::vector<std::string>(request->legacy_awards_ids->begin(), request->legacy_awards_ids->end());
}

std::optional<std::vector<AwardsServiceUserAward>> AwardsService::DecodeClaimed(const std::string& body) {
    auto posted = ReadRecord<Models::UserClaimedAwardsModel>(body);
    if (!posted) return std::nullopt;
    std::vector<AwardsServiceUserAward> out;
    for (const auto& a : posted->Awards()) {
        // The kind stays empty for Push to fill in, and absent parameters become an empty map.
        out.push_back(
            {a.id, "", a.obtained_at, a.additional_params.value_or(std::map<std::uint16_t, std::uint32_t>{})});
    }
    return out;
}

}  // namespace Harrowdeck::DevServer
