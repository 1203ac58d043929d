/*
 * Pins down the exact problem codes of the scene's assets, along with their look-ups and JSON
 * reading. Small builders make entries that are valid unless a test asks otherwise, and the tests
 * compare the whole joined text, so the order of the checks matters as well as their outcome. One
 * error string usually serves several calls in a test, which relies on each check clearing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "sdk/events/types/preparation/assets/event_preparation_field_settings.h"
#include "sdk/events/types/preparation/assets/event_preparation_sprites_settings.h"

namespace Quillfern::Event::Preparation {
namespace {

// The checks only ask whether a picture is set, so a tiny texture is enough.
EventPreparationPicture Picture() {
    return Engine::Sprite::FromTexture(Engine::Texture::Create(4, 4, "p"));
}

// With a non-empty id the defaults pass the item's own check, since position (0, 0) is allowed.
// The picture stays unset because that check does not ask for one.
std::shared_ptr<EventPreparationItemSettings> Item(std::string id, int sort = 0, Engine::Vector2 position = {}) {
    auto item = std::make_shared<EventPreparationItemSettings>();
    item->_id = std::move(id);
    item->_sortingIndex = sort;
    item->_position = position;
    return item;
}

// The sorting index has no default here, so each test states whether it meets an item's index.
std::shared_ptr<EventPreparationLightingSettings> Lighting(std::string id, int sort) {
    auto lighting = std::make_shared<EventPreparationLightingSettings>();
    lighting->_id = std::move(id);
    lighting->_sortingIndex = sort;
    return lighting;
}

// Passing false for withPicture leaves the one gap that yields "sprite_null".
std::shared_ptr<EventPreparationSpriteSettings> SpriteEntry(std::string id, bool withPicture = true) {
    auto sprite = std::make_shared<EventPreparationSpriteSettings>();
    sprite->_id = std::move(id);
    if (withPicture) sprite->_sprite = Picture();
    return sprite;
}

// The id list is always present here, even when empty; the group's check gives "sprites_ids_null"
// for an empty list as for a missing one.
std::shared_ptr<EventPreparationSpritesGroupSettings> Group(std::string name, std::vector<std::string> ids) {
    auto group = std::make_shared<EventPreparationSpritesGroupSettings>(std::move(name));
    group->_spritesIds = std::move(ids);
    return group;
}

// Each validation's codes: order, nesting and the joining comma.
TEST(EventPreparationSceneSettingsTest, ItemsAssetCodes) {
    struct Case {
        const char* name;
        EventPreparationItemsSettings asset;
        const char* error;
    };
    // Without a second argument the lighting list is missing, which is valid, so cases about items
    // alone need not supply one.
    const auto items = [](EventPreparationItemsSettings::ItemList list,
                          std::optional<EventPreparationItemsSettings::LightingList> lighting = std::nullopt) {
        EventPreparationItemsSettings asset;
        asset._items = std::move(list);
        asset._lighting = std::move(lighting);
        return asset;
    };
    // In the third case items 0 and 2 share "a", and item 1 has index 5 like the lighting. In the
    // fifth, item 1 has index 1 and the lightings 2, 3 and 4, so only ids clash; its two clashes
    // come before the lightings' own codes because items are walked first.
    const Case cases[] = {
        {"missing items", EventPreparationItemsSettings{}, "items_null"},
        // An empty item list ends the check: the bad lighting is not looked at.
        {"empty items", items({}, EventPreparationItemsSettings::LightingList{nullptr}), "items_empty"},
        {"same id and same sort",
         items({Item("a", 1), Item("b", 5), Item("a", 2)},
               EventPreparationItemsSettings::LightingList{Lighting("l", 5)}),
         "item_0_same_2_id,item_1_same_lighting_0_sort"},
        {"invalid item nested", items({Item("a"), Item("b"), Item("c"), Item("", 0, {-1, 0})}),
         "item_3_id_null,pos_x_negative"},
        {"missing entries and lighting ids",
         items({nullptr, Item("x", 1)}, EventPreparationItemsSettings::LightingList{Lighting("x", 2), nullptr,
                                                                                    Lighting("", 3), Lighting("x", 4)}),
         "item_0_null,item_1_same_lighting_0_id,item_1_same_lighting_3_id,lighting_0_same_3_id,lighting_1_null,"
         "lighting_2_id_null"},
        {"valid", items({Item("a", 1), Item("b", 2)}, EventPreparationItemsSettings::LightingList{Lighting("l", 3)}),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Old text proves that the check clears its output: the valid case must end with an empty
        // string.
        std::string error = "stale";
        // The result must be true exactly when no code is expected.
        EXPECT_EQ(c.asset.IsDataValid(error), std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
    }
}

TEST(EventPreparationSceneSettingsTest, RecordCodes) {
    std::string error;
    // All three faults are reported together, in the order in which the fields are tested.
    EXPECT_FALSE(Item("", 0, {-1, -2})->IsDataValid(error));
    EXPECT_EQ(error, "id_null,pos_x_negative,pos_y_negative");
    EXPECT_FALSE(Lighting("", 0)->IsDataValid(error));
    EXPECT_EQ(error, "id_null");
    EXPECT_FALSE(SpriteEntry("", false)->IsDataValid(error));
    EXPECT_EQ(error, "id_null,sprite_null");
    EXPECT_FALSE(Group("", {})->IsDataValid(error));
    EXPECT_EQ(error, "name_null,sprites_ids_null");
    // The code for an empty sprite id has no index, so two empty ids give the same code twice.
    EXPECT_FALSE(Group("g", {"a", "", ""})->IsDataValid(error));
    EXPECT_EQ(error, "sprite_id_null,sprite_id_null");

    EventPreparationFieldTabletSettings tablet;
    EXPECT_FALSE(tablet.IsDataValid(error));
    EXPECT_EQ(error, "sprite_left_null,sprite_right_null");
    // The same object is checked again once both sides are set, so the two earlier codes must
    // vanish from the reused string.
    tablet.SetSprites(Picture(), Picture());
    EXPECT_TRUE(tablet.IsDataValid(error));
    EXPECT_EQ(error, "");
}

TEST(EventPreparationSceneSettingsTest, FieldCarriesTheItemsCodes) {
    EventPreparationFieldSettings field;
    std::string error;
    // A default field lacks both parts, and the first fault does not hide the second.
    EXPECT_FALSE(field.IsDataValid(error));
    EXPECT_EQ(error, "background_null,items_settings_null");

    auto items = std::make_shared<EventPreparationItemsSettings>();
    items->_items = EventPreparationItemsSettings::ItemList{Item("a"), Item("a")};
    // The items are valid entries with the same id, so the only code is the items asset's own,
    // passed on without a prefix.
    field.SetData(Picture(), {10, 20}, items);
    EXPECT_FALSE(field.IsDataValid(error));
    EXPECT_EQ(error, "item_0_same_1_id");

    // The list is replaced through the test's pointer without another SetData, so the next
    // expectation holds only if the field shares the asset.
    items->_items = EventPreparationItemsSettings::ItemList{Item("a")};
    EXPECT_TRUE(field.IsDataValid(error));
    EXPECT_EQ(error, "");
    // The items asset is present here but has no lighting list, so the field reports none.
    EXPECT_FALSE(field.Lighting().has_value());
}

TEST(EventPreparationSceneSettingsTest, SpriteSetCodesAndCoverage) {
    EventPreparationSpritesSettings set;
    std::string error;
    EXPECT_FALSE(set.IsDataValid(error));
    EXPECT_EQ(error, "sprites_null");
    // Makes the list present but empty, which moves the result from "sprites_null" to
    // "sprites_empty".
    set._sprites.emplace();
    EXPECT_FALSE(set.IsDataValid(error));
    EXPECT_EQ(error, "sprites_empty");
    // A missing or empty id list asks for nothing.
    EXPECT_TRUE(set.IsDataValid(std::nullopt, error));
    EXPECT_TRUE(set.IsDataValid(std::vector<std::string>{}, error));

    // The "b" entries at 1 and 4 clash, entry 2 is null and entry 3 lacks its picture, giving one
    // code for each kind of fault.
    set._sprites = EventPreparationSpritesSettings::SpriteList{SpriteEntry("a"), SpriteEntry("b"), nullptr,
                                                               SpriteEntry("c", false), SpriteEntry("b")};
    EXPECT_FALSE(set.IsDataValid(error));
    EXPECT_EQ(error, "sprite_1_same_4_id,sprite_2_null,sprite_3_sprite_null");
    // "z" and "y" stand at 1 and 3 of the requested ids, so those numbers count the request, while
    // the later codes count the set's entries.
    EXPECT_FALSE(set.IsDataValid(std::vector<std::string>{"a", "z", "b", "y"}, error));
    EXPECT_EQ(error, "sprite_id_1_no_found,sprite_id_3_no_found,sprite_1_same_4_id,sprite_2_null,sprite_3_sprite_null");

    // Two entries have the id "b"; the first one wins.
    EXPECT_EQ(set.GetSprite("b"), (*set._sprites)[1]->Sprite());
    EXPECT_EQ(set.GetSprite("z"), nullptr);
    // The result keeps the length and order of the request, with null in the place of the unknown
    // "z".
    const auto pictures = set.GetSprites({"z", "a"});
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], nullptr);
    EXPECT_EQ(pictures[1], (*set._sprites)[0]->Sprite());
}

TEST(EventPreparationSceneSettingsTest, SpriteGroupsCodesAndLookUps) {
    EventPreparationSpritesGroupsSettings groups;
    std::string error;
    // A default groups asset holds an empty list rather than none, unlike the sprite set, so the
    // missing list has to be made with reset().
    EXPECT_FALSE(groups.IsDataValid(error));
    EXPECT_EQ(error, "sprites_groups_empty");
    groups._spritesGroups.reset();
    EXPECT_FALSE(groups.IsDataValid(error));
    EXPECT_EQ(error, "sprites_groups_null");

    // Groups 0 and 3 share the name "A", group 1 is null and group 4 has no name. The look-ups
    // below run on this same faulty list and must pass over the null entry.
    groups._spritesGroups = EventPreparationSpritesGroupsSettings::GroupList{
        Group("A", {"a1", "a2"}), nullptr, Group("B", {"b1"}), Group("A", {"a3"}), Group("", {"c"})};
    EXPECT_FALSE(groups.IsDataValid(error));
    EXPECT_EQ(error, "sprites_group_0_same_name_3,sprites_group_1_null,sprites_group_4_name_null");

    // "a3" is only in the second group named "A", so the search has to go past the first.
    EXPECT_EQ(groups.GetGroupName("a3"), "A");
    EXPECT_EQ(groups.GetGroupName("zz"), std::nullopt);
    // "a1" and "a2" both lead to "A", which is listed once, at its first appearance.
    EXPECT_EQ(groups.GetGroupsNames({"a1", "b1", "a2"}), (std::vector<std::string>{"A", "B"}));
    // One unknown id voids the whole answer, though "a1" has a group.
    EXPECT_EQ(groups.GetGroupsNames({"a1", "zz"}), std::nullopt);
    EXPECT_FALSE(groups.IsDataValid(std::vector<std::string>{"a1", "zz", "b1", "yy"}, error));
    EXPECT_EQ(error, "sprites_groups_no_id_zz,sprites_groups_no_id_yy");
    EXPECT_TRUE(groups.IsDataValid(std::vector<std::string>{"a1", "b1"}, error));
}

TEST(EventPreparationSceneSettingsTest, CrossCheckOfTwoItemsAssets) {
    EventPreparationItemsSettings mine;
    // Item 0 meets the other lighting 0 through "a", item 2 meets the other item 1 through "b",
    // and the lighting "l" meets the other item 2 and lighting 1. Both assets have a lighting with
    // index 1, which gives no code because only ids are compared across assets.
    mine._items = EventPreparationItemsSettings::ItemList{Item("a"), nullptr, Item("b")};
    mine._lighting = EventPreparationItemsSettings::LightingList{Lighting("l", 1)};
    EventPreparationItemsSettings other;
    other._items = EventPreparationItemsSettings::ItemList{nullptr, Item("b"), Item("l")};
    other._lighting = EventPreparationItemsSettings::LightingList{Lighting("a", 1), Lighting("l", 2)};
    std::string error;
    EXPECT_FALSE(mine.IsDataValid(other, error));
    EXPECT_EQ(error, "item_0_same_lighting_0_id,item_2_same_1_id,lighting_0_same_item_2_id,lighting_0_same_1_id");
    EXPECT_TRUE(mine.IsDataValid(EventPreparationItemsSettings{}, error));
}

// The package's JSON: defaults, enumerations, pictures by name and wrong-typed fields.
TEST(EventPreparationSceneSettingsTest, ReadsTheFieldFromItsJson) {
    // "tree" sets most fields to values other than their defaults, while "star" gives only an id,
    // so the two show reading and defaults side by side.
    const std::string text = R"({"_background":"bg","_landscapeSize":[1200,800],
        "_items":{"_items":[{"_id":"tree","_sprite":"tree_png","_position":[10,20],"_sortingIndex":2,
                              "_animationType":1,"_sizeType":3,"_color":[1,0.5,0.5,1]},
                             null,{"_id":"star"}],
                  "_lighting":[{"_id":"night","_type":1,"_sortingIndex":9}]}})";
    std::string error;
    const auto field = EventPreparationFieldSettings::FromBundleBytes({text.begin(), text.end()}, error);
    ASSERT_NE(field, nullptr) << error;
    EXPECT_EQ(field->LandscapeSize().x, 1200);
    const auto& items = *field->ItemsSettings()->Items();
    ASSERT_EQ(items.size(), 3u);
    // A JSON null keeps its place as a null entry, so the indexes in later codes still match the
    // file.
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(items[0]->Animation(), AnimationType::Lighting);
    EXPECT_EQ(items[0]->Size(), SizeType::FullScreen);
    EXPECT_FLOAT_EQ(items[0]->Color().g, 0.5f);
    EXPECT_EQ(items[2]->Size(), SizeType::Original);
    EXPECT_FLOAT_EQ(items[2]->Color().a, 1);
    EXPECT_EQ((*field->Lighting())[0]->Type(), LightingOverlayType::Overlay);

    // Pictures arrive by name; a name the package cannot make stays none.
    const auto picture = Picture();
    // Only "bg" can be made, so "tree_png" yields null and the item stays without a picture.
    field->ResolvePictures([&](const std::string& name) { return name == "bg" ? picture : nullptr; });
    EXPECT_EQ(field->Background(), picture);
    EXPECT_EQ(items[0]->Sprite(), nullptr);
    EXPECT_FALSE(field->ItemsSettings()->HasSprites());

    // Each input has one fault, at the top level or nested, and the size type 4 lies just past the
    // last value, FullScreen = 3.
    const char* bad[][2] = {{R"([1])", "EventPreparationFieldSettings is not a JSON object"},
                            {R"({"_background":3})", R"("_background" is not a text)"},
                            {R"({"_landscapeSize":[1]})", R"("_landscapeSize" is not two numbers)"},
                            {R"({"_items":{"_items":[{"_sizeType":4}]}})", R"("_sizeType" is not 0..3)"},
                            {R"({"_items":{"_items":{}}})", R"("_items" is not an array)"}};
    for (const auto& [json, message] : bad) {
        SCOPED_TRACE(json);
        const std::string b = json;
        // The error string still holds the previous case's message, so each failure must replace
        // it.
        EXPECT_EQ(EventPreparationFieldSettings::FromBundleBytes({b.begin(), b.end()}, error), nullptr);
        EXPECT_EQ(error, message);
    }
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
