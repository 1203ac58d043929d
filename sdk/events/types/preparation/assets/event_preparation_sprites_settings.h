#pragma once
// The sprite sets of a preparation event's scene: pictures of items whose
// settings carry none, grouped into sets (assets "EventPreparationSpritesSettings")
// that are loaded only when needed, and the index of those sets (asset
// "EventPreparationItemsSpritesGroupsSettings": which set holds which ids).
//
// Validation as in event_preparation_items_settings.h: comma-joined codes,
// missing entries give their "_null" code; look-ups skip missing entries.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"

namespace Quillfern::Event::Preparation {

class EventPreparationSpriteSettings final : public IPreparationEventValidation {
public:
    std::string _id;
    EventPreparationPicture _sprite;
    std::string _spriteName;  // the picture's asset name in the package

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const EventPreparationPicture& Sprite() const { return _sprite; }
    // "id_null", "sprite_null".
    bool IsDataValid(std::string& error) const override;
};

class EventPreparationSpritesSettings final : public IPreparationEventValidation {
public:
    using SpriteList = std::vector<std::shared_ptr<EventPreparationSpriteSettings>>;

    static constexpr std::string_view BundleAssetType = "EventPreparationSpritesSettings";
    static std::shared_ptr<EventPreparationSpritesSettings> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                            std::string& error);

    std::optional<SpriteList> _sprites;

    // The picture of the first entry with that id, or none.
    [[nodiscard]] EventPreparationPicture GetSprite(const std::string& id) const;
    // GetSprite of each id, in order, none included.
    [[nodiscard]] std::vector<EventPreparationPicture> GetSprites(const std::vector<std::string>& ids) const;
    void ResolvePictures(const EventPreparationPictureSource& source);

    bool IsDataValid(std::string& error) const override;
    // Every id of `ids` has an entry (a missing or empty list is valid), and the entries are sound.
    bool IsDataValid(const std::optional<std::vector<std::string>>& ids, std::string& error) const;
};

class EventPreparationSpritesGroupSettings final : public IPreparationEventValidation {
public:
    EventPreparationSpritesGroupSettings() = default;
    explicit EventPreparationSpritesGroupSettings(std::string name)
        : _name(std::move(name)), _spritesIds(std::vector<std::string>{}) {}

    std::string _name;  // the name of a sprite set asset
    std::optional<std::vector<std::string>> _spritesIds;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool Contains(const std::string& spriteId) const;
    // "name_null", "sprites_ids_null", "sprite_id_null".
    bool IsDataValid(std::string& error) const override;
};

class EventPreparationSpritesGroupsSettings final : public IPreparationEventValidation {
public:
    using GroupList = std::vector<std::shared_ptr<EventPreparationSpritesGroupSettings>>;

    static constexpr std::string_view BundleAssetType = "EventPreparationSpritesGroupsSettings";
    static std::shared_ptr<EventPreparationSpritesGroupsSettings> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                  std::string& error);

    std::optional<GroupList> _spritesGroups = GroupList{};

    // The name of the first group that holds the id, or none.
    [[nodiscard]] std::optional<std::string> GetGroupName(const std::string& spriteId) const;
    // The groups of all ids, without repeats, in the order of first need; none when any id has no group.
    [[nodiscard]] std::optional<std::vector<std::string>> GetGroupsNames(
        const std::vector<std::string>& spriteIds) const;

    bool IsDataValid(std::string& error) const override;
    // Every id is held by some group ("sprites_groups_no_id_<id>" for each that is not).
    bool IsDataValid(const std::vector<std::string>& ids, std::string& error) const;
};

}  // namespace Quillfern::Event::Preparation
