/*
 * Converts bundle bytes into the rate prompt's text config by running the shared event text reader
 * and copying its file list and two flags.
 */
#include "sdk/ui/rateus/rate_us_localization_config.h"

#include "sdk/services/localization/event_localization_files.h"

namespace Quillfern::RateUs {

std::shared_ptr<RateUsLocalizationConfig> RateUsLocalizationConfig::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                    std::string& error) {
    // The layout is the event text files'; one reader checks both.
    auto files = Localization::EventLocalizationFiles::FromBundleBytes(std::move(bytes), error);
    if (!files || !files->Files) return nullptr;
    auto config = std::make_shared<RateUsLocalizationConfig>();
    // The list is copied but its entries are shared pointers, so the text files outlive the
    // reader's result.
    config->FilesList = files->Files->FilesList;
    config->UseHindu = files->Files->UseHinduFlag;
    config->UseHijriCalendar = files->Files->UseHijriCalendarFlag;
    return config;
}

}  // namespace Quillfern::RateUs
