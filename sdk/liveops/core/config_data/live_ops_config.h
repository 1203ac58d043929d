#pragma once
// The live-ops event list and its entries. JSON keys map to the fields of the
// same name; absent keys (and JSON nulls) keep the defaults below.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"
#include "sdk/liveops/core/config_data/pack_id.h"

namespace LiveOps {

// A start date: the exact "yyyy-MM-ddTHH:mm:ssZ" (read as device local time),
// else the general invariant parser; nothing when both fail.
std::optional<Engine::DateTime> ParseStartDate(const std::string& text);

enum class LiveOpsEventType : std::int32_t { map = 0, postcard = 1 };

// Base of the records with an id and a version stamp.
struct LiveOpsConfigEntry {
    int id = 0;
    // "yyyy-MM-ddTHH:mm:ssZ"; compared as text by the config records.
    std::optional<std::string> updated_at;
};

struct LiveOpsConfigResource : LiveOpsConfigEntry {
    // Path of the package file relative to a CDN base.
    std::optional<std::string> url;
    int size = 0;
};

struct LiveOpsCustomAwardItemMeta {
    std::uint32_t external_id = 0;
    int value = 0;
};

struct LiveOpsCustomAwardMeta : LiveOpsConfigEntry {
    std::optional<std::vector<LiveOpsCustomAwardItemMeta>> awards;
};

struct LiveOpsEventConfig : LiveOpsConfigEntry {
    std::optional<std::string> local_prefix;
    std::optional<std::string> analytics_id;
    bool start_event = false;
    int duration = 0;
    int duration_min = 0;
    bool is_preview = false;
    bool is_universal = false;
    std::optional<std::map<std::string, std::string>> conditions;
    // Kept as its number so that a value out of range can be refused.
    int seasonal_type = 0;
    std::optional<LiveOpsCustomAwardMeta> custom_awards;
    std::optional<LiveOpsConfigResource> level_pack;
    std::optional<LiveOpsConfigResource> resource_pack;
    std::optional<LiveOpsConfigResource> localization;
    std::optional<LiveOpsConfigResource> banner_pack;

    static constexpr const char* StartDateKey = "start_date";

    // The first failing check, named by its key ("id", "duration",
    // "seasonal_type", "analytics_id", "local_prefix", "resource_pack",
    // "localization", "level_pack", "custom_awards", "start_date"); nullopt
    // when valid. A missing "conditions" object becomes an empty one.
    bool IsValid(std::optional<std::string>& error);
    [[nodiscard]] bool IsValidStartDate() const;
    // False when there is no usable "start_date"; an unparsable one is also
    // written to the error log.
    bool GetStartDate(Engine::DateTime& date) const;
    // Banner (when present), resources, levels, texts: each when present.
    [[nodiscard]] std::vector<PackId> GetPackIds() const;
    // Takes the newer stamp and every package whose stamp changed (a dropped
    // package too); nothing for a null event.
    void Update(const LiveOpsEventConfig* newer);
};

struct LiveOpsConfig {
    std::optional<std::vector<LiveOpsEventConfig>> content = std::vector<LiveOpsEventConfig>{};

    // Equal when neither has content, or both hold events pairwise matched
    // by id with equal event and package stamps. Nothing else is compared.
    static bool Equals(const LiveOpsConfig* first, const LiveOpsConfig* second);
    // Equal stamps when both are present, true when both are missing.
    static bool Equals(const LiveOpsConfigEntry* first, const LiveOpsConfigEntry* second);
};

void to_json(nlohmann::json& j, const LiveOpsConfigResource& v);
void from_json(const nlohmann::json& j, LiveOpsConfigResource& v);
void to_json(nlohmann::json& j, const LiveOpsCustomAwardItemMeta& v);
void from_json(const nlohmann::json& j, LiveOpsCustomAwardItemMeta& v);
void to_json(nlohmann::json& j, const LiveOpsCustomAwardMeta& v);
void from_json(const nlohmann::json& j, LiveOpsCustomAwardMeta& v);
void to_json(nlohmann::json& j, const LiveOpsEventConfig& v);
void from_json(const nlohmann::json& j, LiveOpsEventConfig& v);
void to_json(nlohmann::json& j, const LiveOpsConfig& v);
void from_json(const nlohmann::json& j, LiveOpsConfig& v);

}  // namespace LiveOps
