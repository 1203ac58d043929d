/*
 * Reads and writes the event list as JSON, compares two lists by their version stamps, and checks,
 * dates and updates single events. Each record has one Fields function that names its keys;
 * HD_LIVEOPS_JSON passes it to ReadRecord or WriteRecord, which call Read or Write for each field,
 * so both directions share one key list. Nested records go through the same converters. Stamps are
 * compared as text and not parsed as dates.
 */
#include "sdk/liveops/core/config_data/live_ops_config.h"

#include <nlohmann/json.hpp>

#include "sdk/core/q_debug.h"
#include "sdk/liveops/core/settings/live_ops_constants.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"

namespace LiveOps {

namespace {

// Tells Read and Write at compile time whether a field is a std::optional, so that they can handle
// its empty state themselves.
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Reads j[key] into field when the key is there and not null; throws the
// JSON library's error for a value of the wrong type.
template <typename T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    // A skipped key leaves the field as it was, so the defaults hold only when the record is newly
    // made.
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (IsOptional<T>::value) {
        field = it->template get<typename T::value_type>();
    } else {
        it->get_to(field);
    }
}

template <typename T>
void Write(nlohmann::json& j, const char* key, const T& field) {
    if constexpr (IsOptional<T>::value) {
        // An empty optional becomes null, which Read skips. A config without content therefore
        // reads back into a new one as an empty list, the default of content.
        j[key] = field ? nlohmann::json(*field) : nlohmann::json(nullptr);
    } else {
        j[key] = field;
    }
}

// A missing stamp and an empty one count as the same.
bool SameStamp(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a.value_or("") == b.value_or("");
}

template <typename T>
bool SamePackage(const std::optional<T>& a, const std::optional<T>& b) {
    return LiveOpsConfig::Equals(a ? &*a : nullptr, b ? &*b : nullptr);
}

}  // namespace

std::optional<Engine::DateTime> ParseStartDate(const std::string& text) {
    // The general parser sees only text that the exact format refused.
    if (auto exact = LiveOpsUtils::ParseExact(text, LiveOpsConstants::DateTimeServerFormat)) return exact;
    return Engine::DateTime::ParseInvariant(text);
}

bool LiveOpsConfig::Equals(const LiveOpsConfigEntry* first, const LiveOpsConfigEntry* second) {
    if (first && second) return SameStamp(first->updated_at, second->updated_at);
    return !first && !second;
}

bool LiveOpsConfig::Equals(const LiveOpsConfig* first, const LiveOpsConfig* second) {
    // A null config and one without content are treated alike. An empty list is different: missing
    // against empty gives false.
    const auto* a = first && first->content ? &*first->content : nullptr;
    const auto* b = second && second->content ? &*second->content : nullptr;
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    // Order does not matter: ids {1, 2} match {2, 1}. With equal sizes, looking up the first
    // list's ids in the second is enough as long as ids are unique within a list.
    for (const LiveOpsEventConfig& event : *a) {
        const LiveOpsEventConfig* partner = nullptr;
        for (const LiveOpsEventConfig& other : *b) {
            if (other.id == event.id) {
                partner = &other;
                break;
            }
        }
        if (!partner || !SameStamp(event.updated_at, partner->updated_at)) return false;
        // custom_awards and plain fields such as duration are not compared; a change there shows
        // only when a compared stamp changes as well.
        if (!SamePackage(event.banner_pack, partner->banner_pack) ||
            !SamePackage(event.resource_pack, partner->resource_pack) ||
            !SamePackage(event.localization, partner->localization) ||
            !SamePackage(event.level_pack, partner->level_pack)) {
            return false;
        }
    }
    return true;
}

bool LiveOpsEventConfig::IsValid(std::optional<std::string>& error) {
    error.reset();
    // The order of the checks decides which key is named when several fail. 0 is the default id,
    // so a missing id fails too.
    if (id == 0) {
        error = "id";
    } else if (duration < 1 || duration < duration_min) {
        // For example, duration 3600 with duration_min 7200 is refused; an absent duration is 0
        // and fails as well.
        error = "duration";
    } else if (seasonal_type != 0 && seasonal_type != 1) {
        error = "seasonal_type";
    } else if (!analytics_id || analytics_id->empty()) {
        error = "analytics_id";
    } else if (!local_prefix || local_prefix->empty()) {
        error = "local_prefix";
    } else if (!resource_pack) {
        // Only the presence of the package is checked, not its id, url or size. A missing
        // banner_pack is accepted.
        error = "resource_pack";
    } else if (!localization) {
        error = "localization";
    } else if (!level_pack) {
        error = "level_pack";
    } else if (!custom_awards) {
        error = "custom_awards";
    } else {
        // Reached only after the checks above passed, so an event refused earlier keeps its
        // missing conditions.
        if (!conditions) conditions.emplace();
        if (!IsValidStartDate()) error = StartDateKey;
    }
    return !error;
}

// Having no start date is valid; an empty or unparsable one is not.
bool LiveOpsEventConfig::IsValidStartDate() const {
    if (!conditions) return true;
    const auto it = conditions->find(StartDateKey);
    if (it == conditions->end()) return true;
    if (it->second.empty()) return false;
    return ParseStartDate(it->second).has_value();
}

// Leaves date untouched when it returns false. An event without a start date passes
// IsValidStartDate yet gives false here, so check the result before using date.
bool LiveOpsEventConfig::GetStartDate(Engine::DateTime& date) const {
    if (!conditions) return false;
    const auto it = conditions->find(StartDateKey);
    if (it == conditions->end() || it->second.empty()) return false;
    const auto parsed = ParseStartDate(it->second);
    if (!parsed) {
        Quillfern::Core::QDebug::LogError("[liveops] Can't parse start_date: " + it->second);
        return false;
    }
    date = *parsed;
    return true;
}

std::vector<PackId> LiveOpsEventConfig::GetPackIds() const {
    std::vector<PackId> ids;
    if (banner_pack) ids.push_back({LiveOpsResourceType::Banner, banner_pack->id});
    if (resource_pack) ids.push_back({LiveOpsResourceType::ResourcePack, resource_pack->id});
    if (level_pack) ids.push_back({LiveOpsResourceType::LevelsPack, level_pack->id});
    if (localization) ids.push_back({LiveOpsResourceType::Localization, localization->id});
    return ids;
}

void LiveOpsEventConfig::Update(const LiveOpsEventConfig* newer) {
    if (!newer) return;
    // Fields other than the event stamp and the packages, such as duration or conditions, keep
    // their old values.
    updated_at = newer->updated_at;
    auto take = [](std::optional<LiveOpsConfigResource>& mine, const std::optional<LiveOpsConfigResource>& theirs) {
        const auto stamp = [](const std::optional<LiveOpsConfigResource>& p) {
            return p ? p->updated_at : std::optional<std::string>();
        };
        // The whole package is replaced, not merged. If ours has stamp "s" and the newer event has
        // no such package, "s" differs from nullopt and ours is removed.
        if (stamp(mine) != stamp(theirs)) mine = theirs;
    };
    take(banner_pack, newer->banner_pack);
    take(resource_pack, newer->resource_pack);
    take(level_pack, newer->level_pack);
    take(localization, newer->localization);
}

// Each record's fields in their JSON order, for reading and writing alike.
template <typename Op, typename E>
void EntryFields(Op&& op, E& v) {
    op("id", v.id);
    op("updated_at", v.updated_at);
}
template <typename Op, typename R>
void ResourceFields(Op&& op, R& v) {
    // op is passed on as an lvalue because it is used again for the keys below.
    EntryFields(op, v);
    op("url", v.url);
    op("size", v.size);
}
template <typename Op, typename A>
void AwardItemFields(Op&& op, A& v) {
    op("external_id", v.external_id);
    op("value", v.value);
}
template <typename Op, typename A>
void AwardFields(Op&& op, A& v) {
    EntryFields(op, v);
    op("awards", v.awards);
}
template <typename Op, typename E>
void EventFields(Op&& op, E& v) {
    EntryFields(op, v);
    op("local_prefix", v.local_prefix);
    op("analytics_id", v.analytics_id);
    op("start_event", v.start_event);
    op("duration", v.duration);
    op("duration_min", v.duration_min);
    op("is_preview", v.is_preview);
    op("is_universal", v.is_universal);
    // The map holds text only: a number as a condition value throws and ends the read of the whole
    // list.
    op("conditions", v.conditions);
    op("seasonal_type", v.seasonal_type);
    op("custom_awards", v.custom_awards);
    op("level_pack", v.level_pack);
    op("resource_pack", v.resource_pack);
    op("localization", v.localization);
    op("banner_pack", v.banner_pack);
}
template <typename Op, typename C>
void ConfigFields(Op&& op, C& v) {
    op("content", v.content);
}

// Writes a record as an object of its fields.
template <typename T, typename Fields>
void WriteRecord(nlohmann::json& j, const T& v, Fields fields) {
    j = nlohmann::json::object();
    fields([&j](const char* key, const auto& field) { Write(j, key, field); }, v);
}
// Reads a record from an object; anything else throws the JSON type error.
template <typename T, typename Fields>
void ReadRecord(const nlohmann::json& j, T& v, Fields fields) {
    // Needed because find on a non-object just returns end: an array or a string would otherwise
    // read as a record full of defaults.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "live-ops record is not an object", &j);
    // Keys that fields does not name are ignored. Values go straight into v, so a throw part-way
    // leaves the earlier fields already changed.
    fields([&j](const char* key, auto& field) { Read(j, key, field); }, v);
}

// The generic lambdas wrap Fields because a function template cannot be passed as an argument by
// name alone. The converters sit in the records' namespace, where the JSON library finds them by
// argument-dependent lookup. A new field needs one op line in its Fields function to be both read
// and written.
#define HD_LIVEOPS_JSON(Type, Fields)                                       \
    void to_json(nlohmann::json& j, const Type& v) {                        \
        WriteRecord(j, v, [](auto&& op, const Type& r) { Fields(op, r); }); \
    }                                                                       \
    void from_json(const nlohmann::json& j, Type& v) {                      \
        ReadRecord(j, v, [](auto&& op, Type& r) { Fields(op, r); });        \
    }

HD_LIVEOPS_JSON(LiveOpsConfigResource, ResourceFields)
HD_LIVEOPS_JSON(LiveOpsCustomAwardItemMeta, AwardItemFields)
HD_LIVEOPS_JSON(LiveOpsCustomAwardMeta, AwardFields)
HD_LIVEOPS_JSON(LiveOpsEventConfig, EventFields)
HD_LIVEOPS_JSON(LiveOpsConfig, ConfigFields)
#undef HD_LIVEOPS_JSON

}  // namespace LiveOps
