#pragma once
// The postcard screen's settings assets: PostcardScreenSettings (card size
// and button place per device kind and orientation) and
// PostcardLevelViewSettings (the cells' scales, selection pulse, colours by
// difficulty and decorations by background id). Both are read from JSON
// objects of their field names; a missing field keeps its default.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/vector.h"
#include "engine/ui/color.h"
#include "sdk/ui/windows/window_types.h"

namespace LiveOps {

struct PostcardScreenDeviceSetting {
    bool IsTablet = false;
    Quillfern::UI::QuillScreenOrientation Orientation = Quillfern::UI::QuillScreenOrientation::Everything;
    int PostcardSize = 314;
    int ButtonsPositionPercent = 10;
};

class PostcardScreenSettings {
public:
    using DeviceSetting = PostcardScreenDeviceSetting;

    std::vector<DeviceSetting> _settings;

    // The first setting for the device kind whose orientation holds every
    // bit of `orientation`; none when nothing matches.
    [[nodiscard]] const DeviceSetting* GetSettings(bool isTablet,
                                                   Quillfern::UI::QuillScreenOrientation orientation) const;
    // "_settings": [{"IsTablet", "Orientation" (flags), "PostcardSize", "ButtonsPositionPercent"}].
    static PostcardScreenSettings FromJson(const nlohmann::json& json);
};

struct PostcardLevelViewDifficultySetting {
    int Difficulty = 0;
    Engine::Color BackgroundColor{0, 0, 0, 0};
    Engine::Color MainColor{0, 0, 0, 0};
    Engine::Color ProgressBackgroundColor{0, 0, 0, 0};
};

struct PostcardLevelViewBackgroundSettings {
    int BackgroundId = 0;
    // The decoration's part below the cell (an inactive template).
    std::string TemplateTransform;
};

class PostcardLevelViewSettings {
public:
    Engine::Vector3 IconUnlockedScale{1, 1, 1};
    Engine::Vector3 IconInProgressScale{0.7f, 0.7f, 1};
    float SelectedAnimationScale = 0.8f;
    float SelectedAnimationDuration = 0.6f;
    // The difficulty whose colours a selected cell wears.
    int SelectedItemDifficult = 0;
    std::vector<PostcardLevelViewDifficultySetting> Difficulties;
    std::vector<PostcardLevelViewBackgroundSettings> Backgrounds;

    // The first entry of that difficulty, or null.
    [[nodiscard]] const PostcardLevelViewDifficultySetting* Find(int difficulty) const;
    // Colours are "#RRGGBBAA" texts; vectors are [x, y, z]. Throws
    // nlohmann::json::exception for a field of the wrong kind (a template
    // error, reported by the template loader).
    static PostcardLevelViewSettings FromJson(const nlohmann::json& json);
};

}  // namespace LiveOps
