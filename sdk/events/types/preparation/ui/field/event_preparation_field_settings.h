#pragma once
// The scene's settings records that the field and its items read: one
// decoration item, one lighting, and a sprite set of item pictures. The
// event's resources package brings them in its settings assets; validation
// of those assets belongs to the assets that hold these records.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace Quillfern::Event::Preparation {

using SpritePtr = std::shared_ptr<const Engine::Sprite>;

// How an item is sized on the field.
enum class SizeType { Original = 0, FullField = 1, FullFieldLandscape = 2, FullScreen = 3 };
// How an item is shown and hidden.
enum class AnimationType { Object = 0, Lighting = 1 };
// How a lighting colours what is drawn below it.
enum class LightingOverlayType { Multiply = 0, Overlay = 1 };

struct EventPreparationItemSettings {
    std::string Id;
    // None: the picture comes from a sprite set.
    SpritePtr Sprite;
    Engine::Color Color = Engine::Color::White();
    // Lower-left corner in background pixels.
    Engine::Vector2 Position{};
    // Size in background pixels; (0, 0) takes the picture's size.
    Engine::Vector2 OriginalSize{};
    int SortingIndex = 0;
    Preparation::AnimationType AnimationType = AnimationType::Object;
    Preparation::SizeType SizeType = SizeType::Original;
};

struct EventPreparationLightingSettings {
    std::string Id;
    LightingOverlayType Type = LightingOverlayType::Multiply;
    Engine::Color Color = Engine::Color::White();
    // The lighting colours everything drawn with a lower index.
    int SortingIndex = 0;
};

struct EventPreparationSpriteSettings {
    std::string Id;
    SpritePtr Sprite;
};

// One sprite set: item pictures by id.
struct EventPreparationSpritesSettings {
    std::vector<EventPreparationSpriteSettings> Sprites;

    // The picture of the first entry with this id, or none.
    [[nodiscard]] SpritePtr GetSprite(const std::string& id) const {
        for (const auto& s : Sprites)
            if (s.Id == id) return s.Sprite;
        return nullptr;
    }
};

}  // namespace Quillfern::Event::Preparation
