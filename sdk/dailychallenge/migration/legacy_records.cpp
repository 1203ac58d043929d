/*
 * Turns the old JSON records into structs and the common record back into JSON. Each reader runs
 * inside Guarded, parses the text, insists on an object at the top and picks out the known fields
 * through Field and Map. Absent and null values become defaults or nothing, while a value of the
 * wrong type ends the whole read with std::invalid_argument, so a caller has one exception type to
 * handle for bad input. Month keys stay text here and are split by ParseMonthKey on demand.
 */
#include "sdk/dailychallenge/migration/legacy_records.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Quillfern::DailyChallenge {

using Json = nlohmann::ordered_json;

DailyChallengeMonthData::DailyChallengeMonthData(std::string key, std::vector<float> days)
    : Key(std::move(key)), _days(std::move(days)) {}

// A negative count is raised to 0 and gives an empty list, which is not the same as no list:
// Count() is then 0 and not -1.
DailyChallengeMonthData::DailyChallengeMonthData(std::string key, int numberOfDays)
    : Key(std::move(key)), _days(std::vector<float>(static_cast<size_t>(std::max(numberOfDays, 0)), 0.0F)) {}

// -1 stands for a missing list. GetDay and SetDay rely on it: no day from 1 up passes `day > -1`,
// so they never dereference an empty _days.
int DailyChallengeMonthData::Count() const {
    return _days ? static_cast<int>(_days->size()) : -1;
}

// Days count from 1, so day 1 is index 0. The result -1 means there is no such day, as opposed to
// 0 for a day without progress.
float DailyChallengeMonthData::GetDay(int day) const {
    if (day < 1 || day > Count()) return -1.0F;
    return (*_days)[static_cast<size_t>(day - 1)];
}

void DailyChallengeMonthData::SetDay(int day, float value) {
    if (day < 1 || day > Count()) return;
    (*_days)[static_cast<size_t>(day - 1)] = value;
}

// Gives month first, then year, without a calendar check: "13_2024" comes back as {13, 2024}.
std::optional<std::pair<int, int>> DailyChallengeMonthData::GetDateAsArray() const {
    return ParseMonthKey(Key);
}

// The pair is month first but DateTime takes the year first, hence the swapped order. The check
// comes before the constructor, so month 13 gives nothing.
std::optional<Engine::DateTime> DailyChallengeMonthData::GetDateFromKey() const {
    const auto parts = ParseMonthKey(Key);
    if (!parts || !Engine::DateTime::IsValidDate(parts->second, parts->first, 1)) return std::nullopt;
    return Engine::DateTime(parts->second, parts->first, 1);
}

// Needs exactly one underscore with a whole number on each side: "3_2024" gives {3, 2024}, while
// "3_2024_1" and "3_" give nothing.
std::optional<std::pair<int, int>> ParseMonthKey(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const auto split = key.find('_');
    if (split == std::string_view::npos || key.find('_', split + 1) != std::string_view::npos) return std::nullopt;
    const auto parse = [](std::string_view text) -> std::optional<int> {
        int value = 0;
        const auto* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // from_chars stops at the first character it cannot use, so "3x" would read as 3 without
        // the test against `end`. A number too large for int is caught by `ec`.
        if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
        return value;
    };
    const auto month = parse(key.substr(0, split));
    const auto year = parse(key.substr(split + 1));
    if (!month || !year) return std::nullopt;
    return std::pair{*month, *year};
}

namespace {

template <typename T>
T Field(const Json& object, const char* name, T fallback = T{}) {
    // On a value that is not an object, find gives end(), so such an entry reads as a record of
    // defaults and does not throw. A present value of the wrong type makes get throw.
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return fallback;
    return it->get<T>();
}

DailyChallengeContent ReadContent(const Json& j) {
    DailyChallengeContent c;
    c.date = Field<std::string>(j, "date");
    c.dc_path = Field<std::string>(j, "dc_path");
    c.updated_at = Field<std::string>(j, "updated_at");
    c.award_id = Field<uint32_t>(j, "award_id");
    c.crc = Field<uint32_t>(j, "crc");
    return c;
}

CacheManagerContent ReadCacheContent(const Json& j) {
    return {Field<std::string>(j, "DcPath"), Field<std::string>(j, "UpdatedAt"), Field<uint32_t>(j, "Crc")};
}

// An absent or null map stays nothing; a JSON object becomes its entries.
template <typename T, typename F>
std::optional<OrderedEntries<T>> Map(const Json& object, const char* name, F read) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_object()) throw std::invalid_argument(std::string(name) + " is not an object");
    OrderedEntries<T> entries;
    // Entries keep the order they have in the text, because ordered_json does not sort its keys.
    for (const auto& [key, value] : it->items()) entries.emplace_back(key, read(value));
    return entries;
}

Json Parse(std::string_view text) {
    Json j = Json::parse(text);
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    return j;
}

// Runs a reader, turning the JSON library's errors into std::invalid_argument.
template <typename F>
auto Guarded(F read) {
    // The library's exceptions do not derive from std::invalid_argument, so they are translated
    // here; those thrown by Map and Parse pass through unchanged.
    try {
        return read();
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(e.what());
    }
}

}  // namespace

// The dates stay as raw text, so a bad date does not fail the read. An absent step flag reads as
// false, meaning that the step has not run.
DailyChallengeCommonData ReadCommonData(std::string_view json) {
    return Guarded([&] {
        const Json j = Parse(json);
        DailyChallengeCommonData d;
        d.InstallDateRaw = Field<std::string>(j, "InstallDateRaw");
        d.FirstMonthRaw = Field<std::string>(j, "FirstMonthRaw");
        d.IsTutorialShown = Field<bool>(j, "IsTutorialShown");
        d.IsCompletedFileMigrationFor270 = Field<bool>(j, "IsCompletedFileMigrationFor270");
        d.IsCompletedCacheMigrationFor280 = Field<bool>(j, "IsCompletedCacheMigrationFor280");
        d.IsCompletedCacheMigrationFor300 = Field<bool>(j, "IsCompletedCacheMigrationFor300");
        auto months = Map<DailyChallengeMonthData>(j, "Months", [](const Json& m) {
            DailyChallengeMonthData month;
            month.Key = Field<std::string>(m, "Key");
            month.IsAwardReceived = Field<bool>(m, "IsAwardReceived");
            month.IsCompletedMonth = Field<bool>(m, "IsCompletedMonth");
            if (const auto it = m.find("_days"); it != m.end() && !it->is_null()) {
                // Reached only for a list that is present; otherwise _days stays nothing, which
                // WriteCommonData writes back as null.
                month._days = it->get<std::vector<float>>();
            }
            return month;
        });
        if (months) d.Months = std::move(*months);
        return d;
    });
}

DailyChallengeLegacyCacheManagerData ReadLegacyCacheManagerData(std::string_view json) {
    return Guarded([&] {
        const Json j = Parse(json);
        DailyChallengeLegacyCacheManagerData d;
        d.DailyChallengeContents = Map<DailyChallengeContent>(j, "DailyChallengeContents", ReadContent);
        d.PacksToUpdates = Map<DailyChallengeLegacyPackToUpdate>(j, "PacksToUpdates", [](const Json& p) {
            return DailyChallengeLegacyPackToUpdate{
                Field<std::string>(p, "OriginalPackPath"), Field<std::string>(p, "CurrentPackPath"),
                Field<std::string>(p, "UpdatedAt"), Field<std::string>(p, "DcPath"), Field<uint32_t>(p, "AwardId")};
        });
        d.CacheManagerContents = Map<CacheManagerContent>(j, "CacheManagerContents", ReadCacheContent);
        d.CacheManagerContentsToUpdate =
            Map<CacheManagerContentToUpdate>(j, "CacheManagerContentsToUpdate", [](const Json& u) {
                CacheManagerContentToUpdate update;
                if (const auto it = u.find("Content"); it != u.end() && it->is_object()) {
                    update.Content = ReadCacheContent(*it);
                }
                update.OriginalPackPath = Field<std::string>(u, "OriginalPackPath");
                update.CurrentPackPath = Field<std::string>(u, "CurrentPackPath");
                return update;
            });
        return d;
    });
}

ResourceManagerData ReadResourceManagerData(std::string_view json) {
    return Guarded([&] {
        const Json j = Parse(json);
        ResourceManagerData d;
        d.ConfigHash = Field<std::string>(j, "ConfigHash");
        d.CdnHash = Field<std::string>(j, "CdnHash");
        d.ContentHash = Field<std::string>(j, "ContentHash");
        if (const auto it = j.find("Content"); it != j.end() && !it->is_null()) {
            if (!it->is_array()) throw std::invalid_argument("Content is not a list");
            // Creates the list before the loop, so that an empty JSON list gives an empty Content
            // and not a missing one.
            d.Content.emplace();
            for (const auto& entry : *it) d.Content->push_back(ReadContent(entry));
        }
        d.Cdn = Field<std::vector<std::string>>(j, "Cdn");
        return d;
    });
}

// Writes the field names ReadCommonData looks for, so a record survives the round trip. Fields
// that the struct does not hold are lost when the record is saved again.
std::string WriteCommonData(const DailyChallengeCommonData& data) {
    Json months = Json::object();
    for (const auto& [key, month] : data.Months) {
        Json m{{"Key", month.Key},
               {"IsAwardReceived", month.IsAwardReceived},
               {"IsCompletedMonth", month.IsCompletedMonth}};
        m["_days"] = month._days ? Json(*month._days) : Json(nullptr);
        // The entry's own key is used here and not month.Key, since the two are read separately
        // and may differ.
        months[key] = std::move(m);
    }
    const Json j{{"InstallDateRaw", data.InstallDateRaw},
                 {"FirstMonthRaw", data.FirstMonthRaw},
                 {"IsTutorialShown", data.IsTutorialShown},
                 {"IsCompletedFileMigrationFor270", data.IsCompletedFileMigrationFor270},
                 {"IsCompletedCacheMigrationFor280", data.IsCompletedCacheMigrationFor280},
                 {"IsCompletedCacheMigrationFor300", data.IsCompletedCacheMigrationFor300},
                 {"Months", std::move(months)}};
    return j.dump();
}

}  // namespace Quillfern::DailyChallenge
