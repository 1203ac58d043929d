#pragma once
// The records of the live-ops downloads: the stored CDN list, one package
// still to fetch, one event's download job, and the failure of a package
// request.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"
#include "sdk/core/fallback_data.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/config_data/pack_id.h"

namespace LiveOps {

// "ResourcePack", "LevelsPack", "Localization" or "Banner"; throws
// std::out_of_range for any other value.
[[nodiscard]] const char* ResourceTypeName(LiveOpsResourceType type);
// "<type name>/<id>", such as "LevelsPack/512".
[[nodiscard]] std::string ToString(const PackId& id);
// The pack's hash code: Id XOR (Type * 397) in 32-bit arithmetic.
[[nodiscard]] std::int32_t HashCode(const PackId& id);

// The stored CDN list ("LiveOpsResourceManager.Data"), as JSON under these
// field names.
struct ResourceManagerData {
    std::optional<std::string> CdnHash;
    std::optional<std::vector<std::string>> Cdn;
    int CdnIndex = 0;
    friend bool operator==(const ResourceManagerData&, const ResourceManagerData&) = default;
};
void to_json(nlohmann::json& j, const ResourceManagerData& v);
void from_json(const nlohmann::json& j, ResourceManagerData& v);

struct PackageData {
    LiveOpsResourceType ResourceType = LiveOpsResourceType::ResourcePack;
    LiveOpsConfigResource RequiredResource;
    Engine::DateTime StartDownloadTime;
    // An older version is cached: the new file is staged as an update.
    bool IsUpdate = false;
    std::int64_t Size = 0;
    // Failed tries that counted.
    int Tries = 0;
    [[nodiscard]] PackId GetPackId() const { return {ResourceType, RequiredResource.id}; }
};

class EventToDownload {
public:
    enum class DownloadState { Progress = 1, Update = 2, Complete = 3 };

    int Id = 0;
    std::string AnalyticsId;
    // Still to fetch, in download order; the first is the next.
    std::vector<PackageData> Packages;
    // The kinds that need no download.
    std::vector<LiveOpsResourceType> UpToDatePackages;
    int TotalPackagesCount = 0;
    Engine::DateTime StartDownloadTime;
    bool IsFailed = false;
    // Every package of the job was an update when it first started.
    bool IsUpdate = false;

    // Complete without packages, Update when every package is an update.
    [[nodiscard]] DownloadState State() const;
    // Only the first call: marks the job started, takes IsUpdate and now.
    void StartDownload();
    [[nodiscard]] PackageData* Next() { return Packages.empty() ? nullptr : &Packages.front(); }
    void PackageLoaded() {
        if (!Packages.empty()) Packages.erase(Packages.begin());
    }

private:
    bool _isStarted = false;
};

// The failure of one package request (code 10101); the text form is its JSON.
class PackageFallbackData final : public Quillfern::Core::IFallbackData {
    QF_TYPE(PackageFallbackData, Quillfern::Core::IFallbackData);
    static constexpr int FallbackCode = 10101;
    int Time1s = 0;
    std::shared_ptr<Quillfern::Core::IFallbackData> InternalFallBackData;
    std::string Id;
    [[nodiscard]] int Code() const override { return FallbackCode; }
    [[nodiscard]] std::string ToString() const override;
};

class CdnException : public std::runtime_error {
public:
    CdnException() : std::runtime_error("[liveops] no cdn url") {}
};

}  // namespace LiveOps
