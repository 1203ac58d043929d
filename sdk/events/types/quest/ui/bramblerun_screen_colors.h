#pragma once
// The colours a quest event gives the game's win screen and level action
// sheet, read from the event's theme without fallbacks. Every key is tried;
// when any is missing the result carries no data and a message naming each
// missing colour ("win screen. has no values for: gradient_top,shadow"), which
// the caller reports as a handled error.
//
//   auto colors = ReadWinScreenColors([&](const std::string& key, Themes::Color& c) {
//       return themes.GetColor(106, eventId, key, c, false, false);
//   });
//   if (!colors.Data) Report(colors.Missing);

#include <functional>
#include <memory>
#include <string>

#include "sdk/events/ui/banner/event_screen_colors.h"
#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Events::Bramblerun {

// True with the colour when the event's theme has the key.
using BramblerunColorLookup = std::function<bool(const std::string& key, Themes::Color& color)>;

template <typename TData>
struct BramblerunScreenColors {
    std::shared_ptr<TData> Data;  // null when a colour is missing
    std::string Missing;          // the report's message; empty when all were found
};

[[nodiscard]] BramblerunScreenColors<Core::EventWinScreenData> ReadWinScreenColors(const BramblerunColorLookup& lookup);
[[nodiscard]] BramblerunScreenColors<Core::EventActionSheetData> ReadActionSheetColors(
    const BramblerunColorLookup& lookup);

}  // namespace Quillfern::Events::Bramblerun
