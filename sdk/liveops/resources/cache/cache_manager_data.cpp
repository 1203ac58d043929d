/*
 * Converts the cache record and its staged updates to and from JSON. Each reader first insists on
 * an object, then fills the fields that are present, so a partial record loads and a malformed one
 * throws.
 */
#include "sdk/liveops/resources/cache/cache_manager_data.h"

#include <nlohmann/json.hpp>

namespace Quillfern::ResourceManagers {

namespace {

// A missing or null field keeps its default; a field of the wrong kind throws.
template <typename T>
void ReadField(const nlohmann::json& j, const char* key, T& out) {
    if (const auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
}

// Needed because find on an array or text finds nothing: without this check such a value would
// pass as an empty record.
void RequireObject(const nlohmann::json& j, const char* what) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, std::string(what) + " is not an object", &j);
}

}  // namespace

void to_json(nlohmann::json& j, const PackToUpdate& v) {
    j = {{"OriginalPackPath", v.OriginalPackPath},
         {"UpdatedPackPath", v.UpdatedPackPath},
         {"PackVersion", v.PackVersion}};
}

void from_json(const nlohmann::json& j, PackToUpdate& v) {
    RequireObject(j, "staged update");
    ReadField(j, "OriginalPackPath", v.OriginalPackPath);
    ReadField(j, "UpdatedPackPath", v.UpdatedPackPath);
    ReadField(j, "PackVersion", v.PackVersion);
}

void to_json(nlohmann::json& j, const CacheManagerData& v) {
    j = {{"Versions", v.Versions}, {"PackToUpdates", v.PackToUpdates}};
}

void from_json(const nlohmann::json& j, CacheManagerData& v) {
    RequireObject(j, "cache record");
    // A Versions value of [1,2] throws here, since the map is read from an object.
    ReadField(j, "Versions", v.Versions);
    ReadField(j, "PackToUpdates", v.PackToUpdates);
}

}  // namespace Quillfern::ResourceManagers
