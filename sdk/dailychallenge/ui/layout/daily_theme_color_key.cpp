/*
 * Builds the list of key names once, on the first call, walking the enum's values in order so that
 * a name's index equals its key's number.
 */
#include "sdk/dailychallenge/ui/layout/daily_theme_color_key.h"

namespace Quillfern::DailyChallenge {

const std::vector<std::string>& DailyThemeColorKeyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (auto key : Extensions::EnumMembers<DailyThemeColorKey>::Values) {
            all.push_back(Extensions::SystemEnumExt::Name(key));
        }
        return all;
    }();
    return names;
}

}  // namespace Quillfern::DailyChallenge
