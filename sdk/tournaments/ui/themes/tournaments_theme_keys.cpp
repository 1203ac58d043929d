#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"

namespace Quillfern::Tournaments {

std::vector<std::string> ThemedColorTournaments::GetOptions() {
    std::vector<std::string> names;
    for (const auto key : Extensions::SystemEnumExt::GetEnumValues<TournamentsThemeColorsKey>()) {
        names.push_back(Extensions::SystemEnumExt::Name(key));
    }
    return names;
}

}  // namespace Quillfern::Tournaments
