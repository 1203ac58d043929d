/*
 * Turns the JSON texts of the old key/value store into the current records. Parse reads a text
 * without throwing, Member and Objects fetch members and throw on a wrong kind, and Guarded turns
 * that throw into an empty result, so one bad member that is read costs the whole record.
 * ReadSavedGamesV1 has its own handling because its text is a list and its caller wants the
 * message.
 */
#include "sdk/tournaments/migration/legacy_records.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/progress/saved_games_provider.h"

namespace Quillfern::Tournaments::Legacy {
namespace {

using nlohmann::json;

// The last argument switches the library's exceptions off; a text that is not JSON comes back as a
// discarded value instead.
std::optional<json> Parse(std::string_view text) {
    auto parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// The member's value, or `fallback` when it is missing or null; throws
// json::type_error for another kind and json::out_of_range for a number
// its field cannot hold.
template <typename T>
T Member(const json& object, const char* name, T fallback) {
    // On a value that is not an object find gives end, so a bare number among list elements reads
    // as fallbacks and does not throw.
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return fallback;
    T value{};
    Engine::JsonGetTo(*it, value);
    return value;
}

// The object elements of a list member (nulls skipped); none when missing.
std::optional<std::vector<json>> Objects(const json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return std::nullopt;
    // Thrown as the library's own type error, so the handlers below treat it like a wrong kind
    // found by Member.
    if (!it->is_array()) throw json::type_error::create(302, "not a list", nullptr);
    std::vector<json> out;
    for (const auto& element : *it) {
        // Only nulls are left out here; elements of other kinds are passed on, and the caller's
        // Member calls decide what they yield.
        if (!element.is_null()) out.push_back(element);
    }
    return out;
}

// Runs the reader only on a text whose top level is an object. Only the library's exceptions are
// caught; others pass through.
template <typename Read>
auto Guarded(std::string_view text, Read read) -> std::optional<decltype(read(std::declval<const json&>()))> {
    const auto parsed = Parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    try {
        return read(*parsed);
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// The flag is a parameter because the old text keeps it once, in `application`, outside the
// tournament.
TournamentsResponseTournamentInfoData ReadInfo(const json& j, bool hasMaxScore) {
    TournamentsResponseTournamentInfoData info;
    info.Name = Member<std::string>(j, "name", "");
    info.Vexa = Member<std::string>(j, "vexa", "");
    info.IsSilent = Member(j, "is_silent", false);
    info.StartTime = Member<std::int64_t>(j, "start_time", 0);
    info.EndTime = Member<std::int64_t>(j, "end_time", 0);
    info.HasMaxScore = hasMaxScore;
    for (const auto& t : Objects(j, "trophies").value_or(std::vector<json>{})) {
        // The award is text in the old form; one that is not a number, such as "x1", becomes 0 and
        // the trophy is kept.
        info.Trophies.push_back({ParseAwardId(Member<std::string>(t, "award", "")), Member<std::string>(t, "type", ""),
                                 Member<std::string>(t, "medal", ""), Member<std::int32_t>(t, "max_place", 0)});
    }
    return info;
}

TournamentsResponseTournamentData ReadTournament(const json& j, bool hasMaxScore) {
    TournamentsResponseTournamentData t;
    t.Uuid = Member<std::string>(j, "uuid", "");
    t.Status = Member<std::string>(j, "status", "");
    t.GamesLeft = Member<std::int32_t>(j, "games_left", 0);
    t.TimeZone = Member<std::int32_t>(j, "timezone", 0);
    t.ScoreGroup = Member<std::int32_t>(j, "score_group", 0);
    // An `info` that is missing, null or of another kind leaves the tournament without one; it
    // does not fail the record.
    if (const auto it = j.find("info"); it != j.end() && it->is_object()) {
        TournamentsResponse::SetInfo(t, ReadInfo(*it, hasMaxScore));
    }
    for (const auto& s : Objects(j, "scores").value_or(std::vector<json>{})) {
        // Filled by position, so the reads must keep the order of the struct's fields. The last
        // field has no member in the old text and starts at 0.
        t.Scores.push_back({Member<std::string>(s, "u", ""), Member(s, "p", false), Member<std::int32_t>(s, "ms", 0),
                            Member<std::int64_t>(s, "mt", 0), Member<std::int32_t>(s, "ts", 0),
                            Member<std::int64_t>(s, "tt", 0), 0});
    }
    for (const auto& a : Objects(j, "achievements").value_or(std::vector<json>{})) {
        t.Achievements.push_back({Member<std::string>(a, "trophy", ""),
                                  ParseAwardId(Member<std::string>(a, "award", "")), Member<std::string>(a, "type", ""),
                                  Member<std::string>(a, "medal", ""), Member(a, "is_silent", false),
                                  Member<std::int64_t>(a, "claimed_at", 0)});
    }
    return t;
}

// A decimal whole number of type N, the whole text.
template <typename N>
std::optional<N> Number(std::string_view text) {
    N value{};
    // from_chars stops at the first character it cannot use: "17x" gives 17 with the end at "x",
    // which the next line rejects. Leading spaces and a plus sign are not accepted, and a value
    // too large for N sets the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// An unreadable text and "0" give the same result, so a caller cannot tell them apart.
std::uint32_t ParseAwardId(std::string_view text) {
    return Number<std::uint32_t>(text).value_or(0);
}

std::optional<std::string> ReadTournamentId(std::string_view text) {
    return Guarded(text, [](const json& j) { return Member<std::string>(j, "id", ""); });
}

std::optional<std::vector<std::string>> ReadCachedResources(std::string_view text) {
    // The reader returns an optional of its own, so two levels come back: the outer is empty for
    // an unreadable text, the inner for missing `Resources`. The last line folds both into one.
    auto read = Guarded(text, [](const json& j) -> std::optional<std::vector<std::string>> {
        const auto it = j.find("Resources");
        if (it == j.end() || it->is_null()) return std::nullopt;
        std::vector<std::string> out;
        for (const auto& r : *it) {
            if (!r.is_null()) out.push_back(r.get<std::string>());
        }
        return out;
    });
    return read ? *read : std::nullopt;
}

std::optional<Data::Models::LastRequestData> ReadLastRequest(std::string_view text) {
    return Guarded(text, [](const json& j) {
        Data::Models::LastRequestData data;
        data.TimeZone = Member<std::int32_t>(j, "timezone", 0);
        // The fallback is -1 and not 0. No group that is sent can equal it, since groups start at
        // 1, so the first request after the migration carries the real group.
        data.ScoreGroup = Member<std::int32_t>(j, "score_group", -1);
        data.ServerState = Member<std::string>(j, "serverState", "");
        return data;
    });
}

std::optional<TournamentsResponseData> ReadResponse(std::string_view text) {
    return Guarded(text, [](const json& j) {
        // Read before the tournaments because both of them, the current one and the result, get
        // the flag while their info is built.
        bool hasMaxScore = false;
        if (const auto it = j.find("application"); it != j.end() && it->is_object()) {
            hasMaxScore = Member(*it, "has_max_score", false);
        }
        TournamentsResponseData response;
        // A null or missing tournament is no failure: the text "{}" gives a record with neither
        // tournament.
        if (const auto it = j.find("tournament"); it != j.end() && it->is_object()) {
            TournamentsResponse::SetTournament(response, ReadTournament(*it, hasMaxScore));
        }
        if (const auto it = j.find("tournament_result"); it != j.end() && it->is_object()) {
            TournamentsResponse::SetTournamentResult(response, ReadTournament(*it, hasMaxScore));
        }
        return response;
    });
}

std::optional<std::vector<TournamentsSavedGameResultData>> ReadSavedGamesV0(std::string_view text) {
    return Guarded(text, [](const json& j) {
        std::vector<TournamentsSavedGameResultData> games;
        for (const auto& g : Objects(j, "Results").value_or(std::vector<json>{})) {
            const auto id = Member<std::int64_t>(g, "ResultId", 0);
            const auto token = Member<std::string>(g, "Token", "");
            const auto result = g.find("Result");
            // A game with an id below 1, no token or no result object is skipped alone, and the
            // rest of the list is still read.
            if (id < 1 || token.empty() || result == g.end() || !result->is_object()) continue;
            const auto info = result->find("RequestInfo");
            if (info == result->end() || !info->is_object() || !info->contains("time") || !info->contains("score")) {
                continue;
            }
            // This form keeps both numbers as text. A text that is no whole number skips the game,
            // while a member that is not text at all throws and so loses the whole list.
            const auto score = Number<std::int32_t>(Member<std::string>(*info, "score", ""));
            const auto time = Number<std::int64_t>(Member<std::string>(*info, "time", ""));
            if (!score || !time) continue;
            TournamentsSavedGameResultData game{
                id, token, {{*time, *score}, Member(*result, "hasServerTimeStamp", false)}};
            // The final check is the provider's own, so a migrated game meets the same rule as the
            // provider applies.
            if (SavedGamesProvider::IsValid(game)) games.push_back(std::move(game));
        }
        return games;
    });
}

std::optional<std::vector<TournamentsSavedGameResultData>> ReadSavedGamesV1(std::string_view text, std::string& error) {
    const auto parsed = Parse(text);
    // A text of the first form has an object at the top and ends here, just as a list is refused
    // by ReadSavedGamesV0, so no text is taken for both forms.
    if (!parsed || !parsed->is_array()) {
        error = parsed ? "the saved games are not a list" : "the saved games are not JSON";
        return std::nullopt;
    }
    try {
        std::vector<TournamentsSavedGameResultData> games;
        for (const auto& g : *parsed) {
            if (!g.is_object()) continue;
            const auto id = Member<std::int64_t>(g, "ResultId", 0);
            const auto token = Member<std::string>(g, "Token", "");
            const auto result = g.find("Result");
            if (token.empty() || id < 1 || result == g.end() || !result->is_object()) continue;
            const auto info = result->find("GameInfo");
            if (info == result->end() || !info->is_object()) continue;
            // Here time and score are real numbers. A missing one becomes 0 and is left to IsValid
            // to judge.
            TournamentsSavedGameResultData game{
                id,
                token,
                {{Member<std::int64_t>(*info, "time", 0), Member<std::int32_t>(*info, "score", 0)},
                 Member(*result, "hasServerTimeStamp", false)}};
            if (SavedGamesProvider::IsValid(game)) games.push_back(std::move(game));
        }
        return games;
    } catch (const nlohmann::json::exception& e) {
        // Games read before the bad element are lost with it, as the list lives inside the try
        // block. The message is set only when none is returned.
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace Quillfern::Tournaments::Legacy
