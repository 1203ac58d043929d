#pragma once
// A live-ops event a test serves from its own code rather than from a fixture
// folder: its entry in the service's list (ten days, no start conditions, its
// three packages "packs/r", "packs/t" and "packs/l") and the packages' files.
//
//   auto config = Testing::TenDayEventConfig(7, "2026-12-01T07:00:00Z");
//   liveops.SetEvents(nlohmann::json::array({nlohmann::json(config)}), "etag-1");
//   Testing::ServeEventPacks(liveops, bannerTemplate, texts, sequence);

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/lib/liveops_service.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Harrowdeck::App::Testing {

// A package of the event as the list names it: "packs/<name>", 16 bytes, updated at `stamp`.
inline ::LiveOps::LiveOpsConfigResource PackResource(int id, const std::string& name, const std::string& stamp) {
    ::LiveOps::LiveOpsConfigResource resource;
    resource.id = id;
    resource.updated_at = stamp;
    resource.url = "packs/" + name;
    resource.size = 16;
    return resource;
}

// The id of the levels package of TenDayEventConfig's event.
inline constexpr int EventLevelsPackId = 3;

// Event `id` of ten days without start conditions, its packages "packs/r" (1), "packs/t" (2) and "packs/l" (3).
inline ::LiveOps::LiveOpsEventConfig TenDayEventConfig(int id, const std::string& stamp) {
    ::LiveOps::LiveOpsEventConfig config;
    config.id = id;
    config.analytics_id = "spring";
    config.local_prefix = "lo";
    config.duration = 10 * 86400;
    config.conditions = std::map<std::string, std::string>{};
    config.resource_pack = PackResource(1, "r", stamp);
    config.localization = PackResource(2, "t", stamp);
    config.level_pack = PackResource(EventLevelsPackId, "l", stamp);
    config.custom_awards.emplace();
    return config;
}

// Serves the files of the event's three packages: the resources with the banner's template
// `bannerTemplate` for phones and tablets, the texts file `texts` and the level sequence `sequence`.
inline void ServeEventPacks(DevServer::LiveOpsService& liveops, const std::string& bannerTemplate,
                            const std::string& texts, const std::string& sequence) {
    const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    const auto text = [](const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); };
    using Quillfern::Bundles::EventAssetBundle;
    liveops.SetPackageFile(
        "packs/r", text(EventAssetBundle::Build({{{"bundle", "LiveOpsBundleData"}, bytes("{}")},
                                                 {{"banner", "LiveOpsBannerData"},
                                                  bytes(R"({"_bannerPhone":"Banner","_bannerTablet":"Banner"})")},
                                                 {{"Banner", "Template"}, bytes(bannerTemplate)}})));
    liveops.SetPackageFile("packs/t", text(EventAssetBundle::Build({{{"texts", "LocalizationFiles"}, bytes(texts)}})));
    Quillfern::QFR::QfrPackageWriter writer;
    writer.AddResource("LiveOpsSequence", bytes(sequence));
    liveops.SetPackageFile("packs/l", text(writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED).Value()));
}

}  // namespace Harrowdeck::App::Testing
