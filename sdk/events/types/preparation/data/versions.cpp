/*
 * Decides at start-up whether the stored resources are too old to keep, then stamps the data with
 * the current version. Because of that stamp a yes is given once, and the caller must act on it.
 */
#include "sdk/events/types/preparation/data/versions.h"

#include <string_view>

#include "sdk/core/app/application_utils.h"
#include "sdk/events/types/preparation/data/events_data_controller.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

namespace {
// "2.3.0" passes; an empty text or "2.3b" does not.
bool ParsesAsVersion(std::string_view text) {
    return !text.empty() && Core::ApplicationUtils::CompareVersions(text, text) == 0 &&
           text.find_first_not_of("0123456789.") == std::string_view::npos;
}
}  // namespace

bool Versions::CheckAndUpdate(EventsDataController& commonData) {
    const std::string stored = commonData.Version();
    const std::string_view current = Constants::Common::Version;
    bool needClear = false;
    if (stored != current && !commonData.IsNew()) {
        // CompareVersions gives 1 when its first version is the older: stored 2.2.9 against 2.3.0
        // clears, 2.5.0 does not. A table entry written for another version than the current one
        // also clears.
        const auto [written, oldestKept] = MinCompatible;
        needClear = Core::ApplicationUtils::CompareVersions(stored, oldestKept) == 1 || written != current ||
                    !ParsesAsVersion(oldestKept);
    }
    commonData.SetVersion(std::string(current));
    return needClear;
}

}  // namespace Quillfern::Event::Preparation
