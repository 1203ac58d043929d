#pragma once
// The decoration items and lightings of a preparation event's scene
// (resources package asset "EventPreparationItemsSettings"), and the checks
// the screen runs before it uses them.
//
// Each check appends short problem codes, comma-joined; IsDataValid returns
// false with that text, or true with an empty one. Missing entries of the
// arrays give their "_null" code and are not looked into further.
//
// The asset is a JSON object in the package's bundle keyed by the field
// names; pictures are named by the bundle's "Bytes" assets holding PNGs and
// are resolved with ResolvePictures once the asset is read.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "sdk/events/types/preparation/assets/i_preparation_event_validation.h"

namespace Engine {
class Sprite;
}

namespace Quillfern::Event::Preparation {

using EventPreparationPicture = std::shared_ptr<const Engine::Sprite>;
// A picture by its asset name; none for a name it cannot make.
using EventPreparationPictureSource = std::function<EventPreparationPicture(const std::string& name)>;

// How an item is sized on the field.
enum class SizeType : std::uint8_t { Original = 0, FullField = 1, FullFieldLandscape = 2, FullScreen = 3 };
// How an item is shown and hidden.
enum class AnimationType : std::uint8_t { Object = 0, Lighting = 1 };
// How a lighting mixes its colour with what is drawn below it.
enum class LightingOverlayType : std::uint8_t { Multiply = 0, Overlay = 1 };

class EventPreparationItemSettings final : public IPreparationEventValidation {
public:
    std::string _id;
    EventPreparationPicture _sprite;  // none: the picture comes from a sprite set
    std::string _spriteName;          // the picture's asset name in the package
    Engine::Color _color{1, 1, 1, 1};
    Engine::Vector2 _position;      // lower-left corner in background pixels
    Engine::Vector2 _originalSize;  // (0, 0): the picture's size
    int _sortingIndex = 0;
    AnimationType _animationType = AnimationType::Object;
    SizeType _sizeType = SizeType::Original;

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const EventPreparationPicture& Sprite() const { return _sprite; }
    [[nodiscard]] Engine::Color Color() const { return _color; }
    [[nodiscard]] Engine::Vector2 Position() const { return _position; }
    [[nodiscard]] Engine::Vector2 OriginalSize() const { return _originalSize; }
    [[nodiscard]] int SortingIndex() const { return _sortingIndex; }
    [[nodiscard]] AnimationType Animation() const { return _animationType; }
    [[nodiscard]] SizeType Size() const { return _sizeType; }

    // "id_null", "pos_x_negative", "pos_y_negative".
    bool IsDataValid(std::string& error) const override;
};

class EventPreparationLightingSettings final : public IPreparationEventValidation {
public:
    std::string _id;
    LightingOverlayType _type = LightingOverlayType::Multiply;
    Engine::Color _color{1, 1, 1, 1};
    int _sortingIndex = 0;  // colours everything drawn with a lower index

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] LightingOverlayType Type() const { return _type; }
    [[nodiscard]] Engine::Color Color() const { return _color; }
    [[nodiscard]] int SortingIndex() const { return _sortingIndex; }

    // "id_null".
    bool IsDataValid(std::string& error) const override;
};

class EventPreparationItemsSettings final : public IPreparationEventValidation {
public:
    using ItemList = std::vector<std::shared_ptr<EventPreparationItemSettings>>;
    using LightingList = std::vector<std::shared_ptr<EventPreparationLightingSettings>>;

    static constexpr std::string_view BundleAssetType = "EventPreparationItemsSettings";
    // The asset from its JSON object; null with the reason for bytes that are
    // not one or a field of the wrong type.
    static std::shared_ptr<EventPreparationItemsSettings> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                          std::string& error);

    std::optional<ItemList> _items;
    std::optional<LightingList> _lighting;

    [[nodiscard]] const std::optional<ItemList>& Items() const { return _items; }
    [[nodiscard]] const std::optional<LightingList>& Lighting() const { return _lighting; }
    // Every item carries its own picture.
    [[nodiscard]] bool HasSprites() const;
    // Fills each item's picture from its picture name.
    void ResolvePictures(const EventPreparationPictureSource& source);

    bool IsDataValid(std::string& error) const override;
    // No item or lighting of this asset shares its id with one of `other`.
    bool IsDataValid(const EventPreparationItemsSettings& other, std::string& error) const;
};

namespace AssetsValidation {
// Removes the trailing comma: false with the codes, or true with no text.
bool Finish(std::string& error);
}  // namespace AssetsValidation

}  // namespace Quillfern::Event::Preparation
