/*
 * Turns the download records into text and JSON, and works out an event job's state from the
 * packages left in it. The state is computed on each call and so changes as packages are removed,
 * while StartDownload keeps the update flag and start time of its first call.
 */
#include "sdk/liveops/resources/resource_manager/live_ops_download_records.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

const char* ResourceTypeName(LiveOpsResourceType type) {
    switch (type) {
        case LiveOpsResourceType::ResourcePack:
            return "ResourcePack";
        case LiveOpsResourceType::LevelsPack:
            return "LevelsPack";
        case LiveOpsResourceType::Localization:
            return "Localization";
        case LiveOpsResourceType::Banner:
            return "Banner";
    }
    throw std::out_of_range("resourceType");
}

std::string ToString(const PackId& id) {
    return std::string(ResourceTypeName(id.Type)) + "/" + std::to_string(id.Id);
}

std::int32_t HashCode(const PackId& id) {
    const auto type = static_cast<std::uint32_t>(id.Type) * 397u;
    // Unsigned arithmetic lets overflow wrap. A type value of 1 with Id 512 gives 512 XOR 397 =
    // 909.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(id.Id) ^ type);
}

void to_json(nlohmann::json& j, const ResourceManagerData& v) {
    // Absent optionals are written as JSON null, which from_json reads back as absent.
    j = nlohmann::json{{"CdnHash", v.CdnHash ? nlohmann::json(*v.CdnHash) : nlohmann::json()},
                       {"Cdn", v.Cdn ? nlohmann::json(*v.Cdn) : nlohmann::json()},
                       {"CdnIndex", v.CdnIndex}};
}

void from_json(const nlohmann::json& j, ResourceManagerData& v) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "ResourceManagerData is not an object", &j);
    // Reset first, so a missing key leaves the default and not the old value of v.
    v = {};
    if (const auto it = j.find("CdnHash"); it != j.end() && !it->is_null()) v.CdnHash = it->get<std::string>();
    if (const auto it = j.find("Cdn"); it != j.end() && !it->is_null()) v.Cdn = it->get<std::vector<std::string>>();
    if (const auto it = j.find("CdnIndex"); it != j.end()) v.CdnIndex = it->get<int>();
}

EventToDownload::DownloadState EventToDownload::State() const {
    // Tested first because all_of is true for an empty list and would report Update.
    if (Packages.empty()) return DownloadState::Complete;
    const bool allUpdates = std::all_of(Packages.begin(), Packages.end(), [](const auto& p) { return p.IsUpdate; });
    return allUpdates ? DownloadState::Update : DownloadState::Progress;
}

void EventToDownload::StartDownload() {
    if (_isStarted) return;
    _isStarted = true;
    // Taken once: a mixed job whose first downloads are done may hold only updates later.
    IsUpdate = State() == DownloadState::Update;
    StartDownloadTime = LiveOpsTimeManager::Now();
}

std::string PackageFallbackData::ToString() const {
    nlohmann::json j{{"Time1s", Time1s},
                     {"InternalFallBackData", InternalFallBackData ? InternalFallBackData->ToString() : ""},
                     {"Id", Id},
                     {"Code", Code()}};
    return j.dump();
}

}  // namespace LiveOps
