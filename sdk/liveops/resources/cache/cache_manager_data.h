#pragma once
// CacheManagerData: the cache's stored record. `Versions` names every file
// held in place with its version; `PackToUpdates` lists the staged updates
// in the order they were staged. Stored as JSON under these field names.

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Quillfern::ResourceManagers {

struct PackToUpdate {
    std::string OriginalPackPath;  // the file the update replaces
    std::string UpdatedPackPath;   // the staged copy beside it
    std::string PackVersion;       // the staged copy's version
    friend bool operator==(const PackToUpdate&, const PackToUpdate&) = default;
};

struct CacheManagerData {
    std::map<std::string, std::string> Versions;
    std::vector<PackToUpdate> PackToUpdates;
    friend bool operator==(const CacheManagerData&, const CacheManagerData&) = default;
};

void to_json(nlohmann::json& j, const PackToUpdate& v);
void from_json(const nlohmann::json& j, PackToUpdate& v);
void to_json(nlohmann::json& j, const CacheManagerData& v);
void from_json(const nlohmann::json& j, CacheManagerData& v);

}  // namespace Quillfern::ResourceManagers
