// The rate prompt's own texts as the content service hands them over: the
// bytes of the "rate_us_loc" bundle, opened in memory and its texts asset
// read, then every language the texts list chosen and looked up. Input: a
// first byte 0 takes the rest as the bundle's bytes; any other first byte
// takes the rest as the texts asset's JSON, packed into a bundle here (so
// the text seeds reach the texts reader).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/ui/rateus/rate_us_localization_config.h"
#include "sdk/ui/rateus/rate_us_localization_controller.h"

namespace {

using namespace Quillfern;

struct Languages final : Localization::ILanguageDetector {
    std::vector<std::string> GetLocalizationCodes() override { return {"de-AT", "pt_BR", "en"}; }
    std::vector<Localization::LocalizationLanguage> GetLanguages() override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (data[0] != 0) {
        bytes = Bundles::EventAssetBundle::Build(
            {{{"texts", std::string(RateUs::RateUsLocalizationConfig::BundleAssetType)}, std::move(bytes)}});
    }
    auto bundle = Bundles::EventAssetBundle::LoadFromMemory(std::move(bytes));
    if (!bundle) return 0;
    const auto* asset = bundle.Value()->Find(std::string(RateUs::RateUsLocalizationConfig::BundleAssetType));
    auto assetBytes = asset ? bundle.Value()->Bytes(*asset) : std::nullopt;
    if (!assetBytes) return 0;
    std::string error;
    auto config = RateUs::RateUsLocalizationConfig::FromBundleBytes(std::move(*assetBytes), error);
    if (!config) return 0;
    auto provider = std::make_shared<RateUs::RateUsLocalizationTextFileProvider>(
        std::make_shared<Languages>(), std::make_shared<RateUs::RateUsLocalizationTextFiles>(*config), nullptr);
    provider->Initialize();
    RateUs::RateUsLocalizationController controller(provider);
    controller.Initialize();
    for (const auto& code : controller.GetLanguagesList()) {
        controller.SetLanguage(code);
        (void)controller.GetValueByKey("rate_us_title");
        (void)controller.IsArabic();
    }
    return 0;
}
