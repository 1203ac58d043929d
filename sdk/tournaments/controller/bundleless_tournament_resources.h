#pragma once
// BundlelessTournamentResources: the event controller's bundle side while
// the module downloads no tournament bundles. A tournament's resource is
// named as the content service would name it (its Vexa id, else the
// settings' default bundle name) and counts as installed at once, so the
// tournament is built and runs without art of its own.
// The host's TournamentsResourceLoader takes its place when it gives one.

#include <functional>
#include <memory>
#include <string>

#include "sdk/tournaments/event/tournaments_event_services.h"
#include "sdk/tournaments/integration/tournaments_settings.h"

namespace Quillfern::Tournaments {

class BundlelessTournamentResources final : public ITournamentsEventResources {
public:
    explicit BundlelessTournamentResources(std::shared_ptr<const TournamentsSettings> settings)
        : _settings(std::move(settings)) {}

    void DownloadTournamentResources(const TournamentsResponseData& response,
                                     std::function<void(const std::string&)> loaded) override;
    void CleanUpAfterDownload(const std::string& /*resourceName*/) override {}
    [[nodiscard]] bool HasBundleData() const override { return _installed; }
    void LoadBundleData(const std::string& tournamentName, std::function<void()> installed) override;
    void ClearAllData() override { _installed = false; }

    // The content id itself; the default bundle name when it is empty.
    [[nodiscard]] std::string GetResourceName(const std::string& contentId) const;

private:
    std::shared_ptr<const TournamentsSettings> _settings;
    bool _installed = false;
};

}  // namespace Quillfern::Tournaments
