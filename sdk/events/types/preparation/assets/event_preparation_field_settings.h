#pragma once
// The scene of a preparation event's screen: the field's background, its
// size in landscape and the decoration items (asset
// "EventPreparationFieldSettings", found through the resources data's
// FieldSettingsPath), and on tablets the pictures either side of it (asset
// "EventPreparationFieldTabletSettings").
//
// JSON objects in the package's bundle keyed by the field names; the items
// asset is held inline under "_items". Pictures are named by the bundle's
// "Bytes" PNG assets and resolved with ResolvePictures.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"

namespace Quillfern::Event::Preparation {

class EventPreparationFieldSettings final : public IPreparationEventValidation {
public:
    static constexpr std::string_view BundleAssetType = "EventPreparationFieldSettings";
    static std::shared_ptr<EventPreparationFieldSettings> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                          std::string& error);

    [[nodiscard]] const EventPreparationPicture& Background() const { return _background; }
    [[nodiscard]] const std::string& BackgroundName() const { return _backgroundName; }
    [[nodiscard]] Engine::Vector2 LandscapeSize() const { return _landscapeSize; }
    [[nodiscard]] const std::shared_ptr<EventPreparationItemsSettings>& ItemsSettings() const { return _items; }
    // The items asset's lightings; none without an items asset.
    [[nodiscard]] const std::optional<EventPreparationItemsSettings::LightingList>& Lighting() const;

    void SetData(EventPreparationPicture background, Engine::Vector2 landscapeSize,
                 std::shared_ptr<EventPreparationItemsSettings> items);
    // The background's and the items' pictures from their names.
    void ResolvePictures(const EventPreparationPictureSource& source);

    // "background_null", "items_settings_null", then the items asset's own codes.
    bool IsDataValid(std::string& error) const override;

    // The members read from the JSON, declared with the reader (internal/settings_json.cpp).
    friend constexpr auto QuillRecordFields(const EventPreparationFieldSettings*);

private:
    EventPreparationPicture _background;
    std::string _backgroundName;
    Engine::Vector2 _landscapeSize;
    std::shared_ptr<EventPreparationItemsSettings> _items;
};

class EventPreparationFieldTabletSettings final : public IPreparationEventValidation {
public:
    static constexpr std::string_view BundleAssetType = "EventPreparationFieldTabletSettings";
    static std::shared_ptr<EventPreparationFieldTabletSettings> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                std::string& error);

    [[nodiscard]] const EventPreparationPicture& LeftSide() const { return _leftSide; }
    [[nodiscard]] const EventPreparationPicture& RightSide() const { return _rightSide; }
    void SetSprites(EventPreparationPicture leftSide, EventPreparationPicture rightSide);
    void ResolvePictures(const EventPreparationPictureSource& source);

    // "sprite_left_null", "sprite_right_null".
    bool IsDataValid(std::string& error) const override;

    // The members read from the JSON, declared with the reader (internal/settings_json.cpp).
    friend constexpr auto QuillRecordFields(const EventPreparationFieldTabletSettings*);

private:
    EventPreparationPicture _leftSide;
    EventPreparationPicture _rightSide;
    std::string _leftSideName;
    std::string _rightSideName;
};

}  // namespace Quillfern::Event::Preparation
