#pragma once
// EventLocalizationFiles: an event's text files as its package carries them,
// a bundle asset of type "LocalizationFiles" (sdk/net/bundles; read by the
// live-event and live-ops package readers). The asset is JSON:
//
//   {"UseHindu":false,
//    "Files":[{"LanguageCode":"en,en_us","IsArabic":false,"IsDefault":true,
//              "Texts":{"LocalizationList":[{"Key":"um_title","Value":"Quest"}]}}]}
//
// The asset loads only when every entry has a language code and texts that
// parse; otherwise it gives nothing with the reason naming the entry.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/services/localization/localization_files.h"

namespace Quillfern::Localization {

struct EventLocalizationFiles {
    static constexpr std::string_view BundleAssetType = "LocalizationFiles";

    std::shared_ptr<LocalizationTextFiles> Files;

    [[nodiscard]] static std::shared_ptr<EventLocalizationFiles> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                 std::string& error);
};

}  // namespace Quillfern::Localization
