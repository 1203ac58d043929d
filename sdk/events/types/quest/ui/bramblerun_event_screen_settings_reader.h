#pragma once
// The quest screen's settings asset as the resources package carries it: a
// "BramblerunEventScreenSettingsScriptable" record in JSON whose keys are the
// asset's field names (every key optional; a missing one keeps the asset's
// default value):
//
//   {"PausePopupContent": "pause_picture",
//    "ScrollSettings": {"TopOffset": 340, "MaxSkySize": 200,
//      "Open": {"ScrollShowDuration": 0.5, "ScrollShowEase": [0, 0, 0.58, 1], ...},
//      "Background": {"SkyColor": "#A1D6F5", "TiledWaterSprite": "water", ...,
//                     "FinishSettings": {"ChestTemplate": "chest", "CloudSprite": "cloud", ...}},
//      "Decorations": {"StartPointSprite": "start", "IslandsVariants":
//                      [{"DecorationTypeId": 1, "Sprite": "island_1", "Color": [1, 1, 1, 1]}], ...},
//      "Lurkers": {"Template": "lurker", "DirectionPattern": [2, 3], ...},
//      "Players": {"PlayerTemplate": "runner", "UserSize": [38, 38], "LinesPatterns":
//                  [{"LineMaxCapacity": 1, "Variants": [{"Positions": [[0, 0]]}]}],
//                  "JumpSettings": {"JumpEase": "InOutQuad", ...}, ...}}}
//
// Colours are "#RRGGBB[AA]" or [r, g, b, a]; pictures and templates are the
// names of other assets of the same package, which the caller's lookups turn
// into sprites and template objects (a name they cannot resolve leaves the
// field null: a picture then draws as its colour, a template falls back to
// the screen's own).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings.h"

namespace Quillfern::Events::Bramblerun {

struct BramblerunScreenSettingsLookups {
    std::function<std::shared_ptr<const Engine::Sprite>(const std::string& name)> Picture;
    std::function<std::shared_ptr<Engine::GameObject>(const std::string& name)> Template;
};

// The record as read from the package, before its names are resolved.
struct BramblerunEventScreenSettingsRecord {
    static constexpr std::string_view BundleAssetType = "BramblerunEventScreenSettingsScriptable";
    nlohmann::json Root;

    // Null with `error` set when the bytes are not a JSON object.
    static std::shared_ptr<BramblerunEventScreenSettingsRecord> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                std::string& error);
};

// The asset made from the record; null with `error` naming the first field of
// the wrong kind ("ScrollSettings.Players.UserSize: [x, y] is expected").
[[nodiscard]] std::shared_ptr<BramblerunEventScreenSettingsScriptable> ReadBramblerunEventScreenSettings(
    const nlohmann::json& root, const BramblerunScreenSettingsLookups& lookups, std::string& error);

}  // namespace Quillfern::Events::Bramblerun
