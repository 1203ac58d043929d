#pragma once
// RateUsResourcesManager: the rate prompt's downloaded bundles. The texts'
// bundle is asked of the content service as bytes, opened in memory and its
// first asset of type "RateUsLocalizationConfig" read. A missing, empty or
// unreadable bundle, or one without that asset, is invalidated in the content
// service and reported ("game_handled_exception", read_exception); a failed
// download is reported ("download_error"). A bundle that served its texts
// stays loaded.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillfern::VEXA {
class ResourcesProvider;
}
namespace Quillfern::Bundles {
class EventAssetBundle;
}

namespace Quillfern::RateUs {

class RateUsLocalizationConfig;

class RateUsResourcesManager : public std::enable_shared_from_this<RateUsResourcesManager> {
public:
    using Loaded = std::function<void(std::shared_ptr<RateUsLocalizationConfig>)>;

    explicit RateUsResourcesManager(std::shared_ptr<VEXA::ResourcesProvider> content) : _content(std::move(content)) {}

    // Without a content service the failure runs at once (nothing is reported: nothing was asked).
    void LoadTextLocalization(const std::string& id, Loaded onSuccess, std::function<void()> onFailure);
    // The reason the last load failed; empty after a success.
    [[nodiscard]] const std::string& LastError() const { return _lastError; }
    [[nodiscard]] bool HasBundle() const { return _bundle != nullptr; }

private:
    void Read(const std::string& id, std::vector<std::uint8_t> bytes, const Loaded& onSuccess,
              const std::function<void()>& onFailure);

    std::shared_ptr<VEXA::ResourcesProvider> _content;
    std::shared_ptr<Bundles::EventAssetBundle> _bundle;
    std::string _lastError;
};

}  // namespace Quillfern::RateUs
