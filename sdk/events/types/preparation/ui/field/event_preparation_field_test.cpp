// The field and its decoration items on a small canvas: the background's
// scale on phones and tablets, item sizes, showing and ordering, the
// lightings (pixel probes of the drawn frame), the item tweens and the
// shine, and a screenshot of a decorated field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_effects_helper.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_field.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_field_registry.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item_shine.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_items_container.h"

namespace Quillfern::Event::Preparation {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::Testing::UiFixture;

// A sprite of one flat colour, so a pixel probe inside it reads the same value wherever it lands,
// and its pixel size is exactly w x h for the scale checks.
EventPreparationPicture Picture(int w, int h, Color32 c, std::string name = "picture") {
    auto t = Engine::Texture::Create(w, h, name);
    t->Fill(c);
    return Engine::Sprite::FromTexture(t, 100, std::move(name));
}

// A screen with the field filling it: background "Center" with side
// pictures, the items container over the background, an item template.
class FieldScreen : public UiFixture {
public:
    std::shared_ptr<Engine::GameObject> fieldObject, container, itemTemplate;
    std::shared_ptr<EventPreparationField> field;
    std::shared_ptr<EventPreparationItemsContainer> items;

    // Builds by hand the tree that a template would give. The three images carry the names by
    // which the field finds its parts, so the field's own pointers stay null here. The canvas gets
    // the screen's size, so the tests can treat one unit as one pixel.
    FieldScreen(int width, int height) : UiFixture(width, height) {
        // The tests build screens of different sizes one after another, so the screen helper is
        // reset here and again in the destructor.
        Core::ScreenUtils::Reset();
        fieldObject = MakeRect("Field", *canvasObject, {0, 0}, {float(width), float(height)});
        auto center = MakeTarget<Image>("Center", *fieldObject, {0, 0}, {10, 10});
        auto left = MakeTarget<Image>("LeftSide", *fieldObject, {0, 0}, {10, 10});
        // The pivot on the inner edge makes a side picture grow outwards: its position is where it
        // meets the background, whatever its width. The right side mirrors this.
        RectOf(*left).SetPivot({1, 0.5f});
        auto right = MakeTarget<Image>("RightSide", *fieldObject, {0, 0}, {10, 10});
        RectOf(*right).SetPivot({0, 0.5f});
        field = fieldObject->AddComponent<EventPreparationField>();
        container = MakeRect("Items", *center, {0, 0}, {0, 0});
        // Stretched over the centre, so the container follows the background when Init resizes it,
        // and item positions count from the background's lower-left corner.
        RectOf(*container).StretchToParent();
        itemTemplate = MakeRect("ItemTemplate", *canvasObject, {0, 0}, {10, 10});
        MakeTarget<Image>("Image", *itemTemplate, {0, 0}, {10, 10});
        auto templateItem = itemTemplate->AddComponent<EventPreparationItem>();
        // Switched off so that the template itself is not drawn; it serves as the pattern for the
        // items that the container shows.
        itemTemplate->SetActive(false);
        items = container->AddComponent<EventPreparationItemsContainer>();
        items->_field = field.get();
        items->_itemTemplate = templateItem.get();
    }
    ~FieldScreen() { Core::ScreenUtils::Reset(); }

    // Takes a step before the capture, so that changes just made are in the picture. That step
    // also moves running tweens on by a frame, which the timed tests must leave room for. The y
    // coordinate counts down from the top of the screen. A failed capture gives a default colour.
    Color32 PixelAt(int x, int y) {
        Step();
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        return shot ? shot->GetPixel(x, y) : Color32{};
    }
    // Counts each step as a sixtieth of a second, so 0.6 s is about 36 steps. Rounding in the
    // float sum may add one, so the checks keep clear of exact end times.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Step();
    }
};

// Size type and animation type keep their defaults; a test that needs others sets them on the
// returned record before it calls Configure.
std::shared_ptr<EventPreparationItemSettings> Item(std::string id, Vector2 position, Vector2 size, int sorting,
                                                   EventPreparationPicture sprite, Color color = Color::White()) {
    auto s = std::make_shared<EventPreparationItemSettings>();
    s->_id = std::move(id);
    s->_position = position;
    s->_originalSize = size;
    s->_sortingIndex = sorting;
    s->_sprite = std::move(sprite);
    s->_color = color;
    return s;
}

std::shared_ptr<EventPreparationLightingSettings> Lighting(std::string id, LightingOverlayType type, Color color,
                                                           int sorting) {
    auto l = std::make_shared<EventPreparationLightingSettings>();
    l->_id = std::move(id);
    l->_type = type;
    l->_color = color;
    l->_sortingIndex = sorting;
    return l;
}

// A set with a single picture. The id is that of the item which should receive the picture, not a
// name for the set.
std::shared_ptr<EventPreparationSpritesSettings> SpriteSet(std::string id, EventPreparationPicture sprite) {
    auto entry = std::make_shared<EventPreparationSpriteSettings>();
    entry->_id = std::move(id);
    entry->_sprite = std::move(sprite);
    auto set = std::make_shared<EventPreparationSpritesSettings>();
    set->_sprites = EventPreparationSpritesSettings::SpriteList{entry};
    return set;
}

using Lightings = EventPreparationItemsSettings::LightingList;

// Phones take the larger of the two ratios: at 400 x 800 that is max(400/1000, 800/1000) = 0.8.
// Tablets take the smaller ratio of the landscape part: at 1000 x 800 it is min(1000/600, 800/500)
// = 1.6, and at 800 x 1000 it is min(800/600, 1000/500) = 1.333.
TEST(EventPreparationFieldTest, TheBackgroundCoversAPhoneAndKeepsItsLandscapePartOnATablet) {
    struct Case {
        const char* name;
        int width, height;
        Vector2 landscape;
        bool sides;
        float scale;
    };
    // Background 1000 x 1000 pixels; tablet sides 200 wide.
    const Case cases[] = {
        {"phone taller than the picture: full height", 400, 800, {1000, 1000}, false, 0.8f},
        {"phone wider than the picture: full width", 800, 400, {1000, 1000}, false, 0.8f},
        {"tablet landscape: landscape part fits the height", 1000, 800, {600, 500}, true, 1.6f},
        {"tablet portrait: landscape part fits the width", 800, 1000, {600, 500}, true, 800.0f / 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldScreen screen(c.width, c.height);
        auto bg = Picture(1000, 1000, {90, 120, 200, 255});
        screen.field->Init(bg, c.sides ? Picture(200, 1000, {1, 2, 3, 255}) : nullptr,
                           c.sides ? Picture(200, 1000, {1, 2, 3, 255}) : nullptr, c.landscape);
        EXPECT_NEAR(screen.field->BgScaleFactor(), c.scale, 1e-4f);
        const auto size = screen.field->CenterRectTransform().SizeDelta();
        // The centre is as wide as the whole picture but only as tall as the landscape part: 1600
        // x 800 units in the tablet landscape case. On the phones the landscape part is the full
        // picture, so both sides are 800.
        EXPECT_NEAR(size.x, 1000 * c.scale, 1e-2f);
        EXPECT_NEAR(size.y, c.landscape.y * c.scale, 1e-2f);
        // The landscape part is inside the screen in both tablet orientations.
        if (c.sides) {
            // At scale 1.6 the part is 960 x 800 on a 1000 x 800 screen, so the height fits
            // exactly; the hundredth allows for float rounding.
            EXPECT_LE(c.landscape.x * c.scale, c.width + 0.01f);
            EXPECT_LE(c.landscape.y * c.scale, c.height + 0.01f);
        }
        auto* left = Engine::FindPart<Image>(*screen.field, "LeftSide");
        auto* right = Engine::FindPart<Image>(*screen.field, "RightSide");
        // A side without a picture must be switched off, not merely left blank.
        EXPECT_EQ(left->GetGameObject().ActiveSelf(), c.sides);
        if (c.sides) {
            // Without a canvas scaler the overlap is half a unit on each side.
            const float o = 1000 * c.scale * 0.5f - 0.5f;
            // At scale 1.6 the background reaches 800 units to each side, so o is 799.5. The inner
            // edge of the left picture lies half a unit inside the background, which hides a seam,
            // and the picture extends 320 units outwards.
            EXPECT_NEAR(left->Rect().AnchoredPosition().x, -o, 1e-3f);
            EXPECT_NEAR(right->Rect().AnchoredPosition().x, o, 1e-3f);
            EXPECT_NEAR(left->Rect().SizeDelta().x, 200 * c.scale, 1e-3f);
        }
    }
}

// The scale is 800/1000 = 0.8 in every case. An original size of 100 x 50 gives 80 x 40, and a
// zero size falls back to the 50 x 30 picture, giving 40 x 24. Full field is 1000 x 0.8 wide but
// 500 x 0.8 high, since the centre takes the landscape part's height. Full screen ignores the
// scale.
TEST(EventPreparationFieldTest, ItemsAreSizedByTheirSizeTypeAtTheBackgroundsScale) {
    struct Case {
        const char* name;
        SizeType type;
        Vector2 originalSize;
        Vector2 expected;
    };
    // Field 400 x 800, background 1000 x 1000 at 0.8, landscape 600 x 500.
    const Case cases[] = {
        {"original size", SizeType::Original, {100, 50}, {80, 40}},
        {"no original size: the picture's pixels", SizeType::Original, {0, 0}, {40, 24}},
        {"full field: the background", SizeType::FullField, {0, 0}, {800, 400}},
        {"full field landscape", SizeType::FullFieldLandscape, {0, 0}, {480, 400}},
        {"full screen: the field's rect", SizeType::FullScreen, {0, 0}, {400, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldScreen screen(400, 800);
        screen.field->Init(Picture(1000, 1000, {90, 120, 200, 255}), nullptr, nullptr, {600, 500});
        auto settings = Item("a", {10, 20}, c.originalSize, 0, Picture(50, 30, {255, 0, 0, 255}));
        settings->_sizeType = c.type;
        screen.items->Configure({settings}, {}, {}, {"a"}, nullptr);
        auto* item = screen.items->GetItem("a");
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->RectTransform().SizeDelta().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(item->RectTransform().SizeDelta().y, c.expected.y, 1e-3f);
        // The picture follows the item's size.
        EXPECT_NEAR(item->ImageRectTransform()->SizeDelta().x, c.expected.x, 1e-3f);
        // The position is scaled like the size: (10, 20) background pixels become (8, 16) units.
        // The other size types are left out of this check.
        if (c.type == SizeType::Original) {
            EXPECT_NEAR(item->RectTransform().AnchoredPosition().x, 8, 1e-3f);
            EXPECT_NEAR(item->RectTransform().AnchoredPosition().y, 16, 1e-3f);
        }
    }
}

// Follows one Configure call with gaps in its lists: "a" has its own picture, "b" gets one from a
// set, "c" has none, and "missing" has no settings at all.
TEST(EventPreparationFieldTest, ShowingFindsPicturesReusesItemsSkipsUnknownIdsAndOrdersByIndex) {
    FieldScreen screen(400, 800);
    screen.field->Init(Picture(1000, 1000, {90, 120, 200, 255}), nullptr, nullptr, {1000, 1000});
    auto fromSet = Picture(20, 20, {0, 255, 0, 255}, "from-set");
    // Missing entries in the lists are skipped.
    screen.items->Configure({Item("a", {}, {}, 5, Picture(10, 10, {255, 0, 0, 255})), nullptr,
                             Item("b", {}, {}, 1, nullptr), Item("c", {}, {}, 3, nullptr)},
                            Lightings{nullptr},
                            {SpriteSet("other", Picture(5, 5, {1, 1, 1, 255})), nullptr, SpriteSet("b", fromSet)},
                            {"a", "missing", "b", "c"}, nullptr);
    // Four ids were asked for, but "missing" has no settings and so makes no item.
    ASSERT_EQ(screen.items->Items().size(), 3u);
    // The item has no picture of its own, so the set entry whose id is "b" supplies it; the set
    // for "other" and the null set are passed over.
    EXPECT_EQ(screen.items->GetItem("b")->Image()->Sprite(), fromSet);
    // No picture anywhere: shown empty.
    EXPECT_EQ(screen.items->GetItem("c")->Image()->Sprite(), nullptr);
    // Sorted by index, drawn in that order.
    std::vector<std::string> order;
    // The ids were given as a, b, c with indices 5, 1 and 3, so this order can only come from
    // sorting.
    for (auto& item : screen.items->Items()) order.push_back(item->Settings().Id());
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
    // Siblings draw in index order, so "b" has to come before "a" in the tree as well as in the
    // list, or it would cover it.
    EXPECT_LT(screen.items->GetItem("b")->GetTransform().GetSiblingIndex(),
              screen.items->GetItem("a")->GetTransform().GetSiblingIndex());

    // Hidden and shown again: the same object, in its settings colour again,
    // its material untouched.
    auto* a = screen.items->GetItem("a");
    // An empty material used purely for its identity: the check after showing compares pointers.
    auto marker = std::make_shared<Material>();
    a->SetMaterial(marker);
    // A faded alpha stands in for what an interrupted or finished hide leaves behind; showing the
    // item has to bring back the alpha of 1 from its settings.
    a->SetAlpha(0.1f);
    screen.items->HideItems({"a"});
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    // The same pointer comes back, so code that holds an item across hiding and showing still has
    // the right one.
    EXPECT_EQ(screen.items->ShowItem("a"), a);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(a->Image()->GetColor().a, 1);
    EXPECT_EQ(a->GetMaterial(), marker);
    // A second object for "a" would make this four.
    EXPECT_EQ(screen.items->Items().size(), 3u);
    EXPECT_EQ(screen.items->ShowItem("missing"), nullptr);
}

// A background in mid grey, item "low" below the lightings, item "high" above.
class LitField : public ::testing::Test {
protected:
    // The indices decide who is lit: "low" at 5 is below both lightings, "dusk" at 10 and "night"
    // at 20, while "high" at 30 is above them.
    FieldScreen screen{400, 800};
    std::shared_ptr<EventPreparationLightingSettings> dusk =
        Lighting("dusk", LightingOverlayType::Multiply, {0.5f, 0.5f, 0.5f, 1}, 10);
    std::shared_ptr<EventPreparationLightingSettings> night =
        Lighting("night", LightingOverlayType::Multiply, {0.25f, 0.25f, 0.25f, 1}, 20);

    void SetUp() override {
        screen.field->Init(Picture(1000, 1000, {200, 200, 200, 255}), nullptr, nullptr, {1000, 1000});
        // The white items make the lighting's factor readable straight from a pixel. The list of
        // shown ids names no lighting, so the tests start unlit and switch lightings on
        // themselves.
        screen.items->Configure({Item("low", {250, 0}, {250, 250}, 5, Picture(10, 10, {255, 255, 255, 255})),
                                 Item("high", {500, 750}, {250, 250}, 30, Picture(10, 10, {255, 255, 255, 255}))},
                                Lightings{dusk, night}, {}, {"low", "high"}, nullptr);
    }
    // The field is 800 x 800 units centred on a 400 x 800 screen.
    Color32 Background() { return screen.PixelAt(200, 400); }
    // "low" covers 200 to 400 units across and 0 to 200 up in the field. The field starts 200
    // units left of the screen, so on screen that is x 0 to 200 and, counted from the top, y 600
    // to 800; the probe is its centre. "high" works out to x 200 to 400, y 0 to 200.
    Color32 Low() { return screen.PixelAt(100, 700); }
    Color32 High() { return screen.PixelAt(300, 100); }
};

TEST_F(LitField, TheHighestLightingColoursEverythingBelowIt) {
    EXPECT_EQ(Background().r, 200);
    screen.items->ShowLighting(std::vector<std::string>{"dusk", "night"});
    ASSERT_TRUE(screen.items->GetCurrentLighting());
    // The lighting with the highest index replaces the other; the two do not multiply. The
    // background is 200 x 0.25 = 50, where both together would give 25.
    EXPECT_EQ(screen.items->GetCurrentLighting()->Id(), "night");
    EXPECT_NEAR(Background().r, 50, 1);
    // White under "night" is 255 x 0.25 = 63.75, drawn as 64.
    EXPECT_NEAR(Low().r, 64, 1);
    EXPECT_EQ(High().r, 255);
    // A new item below the lighting is lit at once.
    EXPECT_EQ(screen.items->GetItem("low")->GetMaterial(), screen.items->CurrentLightingMaterial());
    // An item above the lighting gets no material at all, rather than a neutral one.
    EXPECT_EQ(screen.items->GetItem("high")->GetMaterial(), nullptr);
}

TEST_F(LitField, HidingTheTopLightingFadesToTheOtherAndTheLastOneFadesOutThenClears) {
    screen.items->ShowLighting(std::vector<std::string>{"dusk", "night"});
    // "dusk" is still shown underneath, so hiding "night" blends from one lighting to the other,
    // and the background ends at 200 x 0.5 = 100.
    auto fade = screen.items->GetHideLightingTween({"night"}, false);
    ASSERT_TRUE(fade.IsActive());
    screen.Run(0.6f);
    EXPECT_EQ(screen.items->GetCurrentLighting()->Id(), "dusk");
    EXPECT_NEAR(Background().r, 100, 1);

    // Nothing is left to take over now, so this tween waits a second and then fades to no
    // lighting. The 0.9 s run plus the probe's own frame stays inside that wait; the next 0.7 s
    // carries it past the end.
    auto off = screen.items->GetHideLightingTween({"dusk"}, false);
    ASSERT_TRUE(off.IsActive());
    screen.Run(0.9f);
    // Still lit during the first second.
    EXPECT_NEAR(Background().r, 100, 1);
    screen.Run(0.7f);
    EXPECT_EQ(Background().r, 200);
    // Once the fade is over, the items and the field must drop the lighting material, not keep one
    // that happens to change nothing.
    EXPECT_EQ(screen.items->GetItem("low")->GetMaterial(), nullptr);
    EXPECT_EQ(screen.field->GetMaterial(), nullptr);
    // Nothing named: no tween.
    EXPECT_FALSE(screen.items->GetShowLightingTween({"unknown"}, false).IsActive());
}

TEST_F(LitField, ShowingALightingFadesItIn) {
    auto in = screen.items->GetShowLightingTween({"dusk"}, true);
    ASSERT_TRUE(in.IsActive());
    EXPECT_NEAR(in.Duration(), 2, 1e-3f);  // 1 s wait, 1 s fade
    screen.Run(2.1f);
    EXPECT_NEAR(Background().r, 100, 1);
    // White at half strength is 127.5, which is drawn as 128.
    EXPECT_NEAR(Low().r, 128, 1);
    // The item holds the container's material object itself, not a copy, so a later change to the
    // lighting reaches it without another assignment.
    EXPECT_EQ(screen.items->GetItem("low")->GetMaterial(), screen.items->CurrentLightingMaterial());
}

// Runs a full show and then a full hide on one item. The alpha of 0.9 in the settings tells a
// return to the settings colour apart from a plain return to 1.
TEST(EventPreparationItemAnimationTest, ObjectTweensEndShownOrHiddenAndFireTheEffectOnce) {
    FieldScreen screen(400, 800);
    screen.field->Init(Picture(1000, 1000, {90, 120, 200, 255}), nullptr, nullptr, {1000, 1000});
    screen.items->Configure({Item("a", {100, 100}, {100, 100}, 0, Picture(10, 10, {255, 0, 0, 255}), {1, 1, 1, 0.9f})},
                            {}, {}, {"a"}, nullptr);
    auto* item = screen.items->GetItem("a");
    auto before = std::make_shared<Material>();
    item->SetMaterial(before);
    auto selected = std::make_shared<Material>();
    int effects = 0;
    auto show = item->Animation()->GetShowTween(selected, "UI/Selected", 0.5f, [&] { ++effects; });
    // The delay of 0.5 s is followed by four phases of 20 frames at 60 frames a second, 1.833 s in
    // all. The first run of 0.55 s ends just inside the first phase, and the next 1.4 s passes the
    // end.
    EXPECT_NEAR(show.Duration(), 0.5f + 4 * 20.0f / 60, 1e-3f);
    screen.Run(0.55f);
    // Under its copy of the selected material while it swells.
    EXPECT_NE(item->GetMaterial(), before);
    EXPECT_EQ(item->GetMaterial()->ShaderName(), "UI/Selected");
    screen.Run(1.4f);
    EXPECT_EQ(effects, 1);
    // The material the item had before the tween is put back, which matters when that was the
    // lighting's.
    EXPECT_EQ(item->GetMaterial(), before);
    EXPECT_NEAR(item->Image()->GetColor().a, 0.9f, 1e-3f);
    EXPECT_NEAR(item->GetTransform().LocalScale().x, 1, 1e-3f);

    // The hide leaves the item clear and shrunk to 0.8, so a later show cannot count on finding
    // the scale at 1.
    auto hide = item->Animation()->GetHideTween(0, [&] { ++effects; });
    screen.Run(1.4f);
    EXPECT_EQ(effects, 2);
    EXPECT_NEAR(item->Image()->GetColor().a, 0, 1e-3f);
    EXPECT_NEAR(item->GetTransform().LocalScale().x, 0.8f, 1e-3f);
}

TEST(EventPreparationItemAnimationTest, FadeTweensLastTheirTimeAndEndShownOrHidden) {
    using Getter = Engine::Anim::Tween (*)(EventPreparationItemAnimationBase&);
    struct Case {
        const char* name;
        AnimationType type;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        Getter get;
        float duration;
        float probeTime;  // seconds in; negative: no probe
        float probeAlpha;
        float endAlpha;
    };
    // The old object tweens are five blinks of 0.4 s, 2 s in all; the odd number is what lets a
    // show end visible and a hide end clear. The old lighting show still has alpha 0 at 0.98 s,
    // because it waits for a second first. The lighting show and replace last 0.5 s although a
    // delay of 3 is passed, so that delay is ignored. A shown item ends at the 0.8 of its
    // settings.
    const Case cases[] = {
        {"object simple show", AnimationType::Object, [](auto& a) { return a.GetSimpleShowTween(); }, 0.4f, -1, 0,
         0.8f},
        {"object simple hide", AnimationType::Object, [](auto& a) { return a.GetSimpleHideTween(); }, 0.4f, -1, 0, 0},
        // Blinks of 0.4 s: after three steps the show is visible and the hide clear.
        {"object old show", AnimationType::Object, [](auto& a) { return a.GetOldShowTween(); }, 2.0f, 1.2f, 0.8f, 0.8f},
        {"object old hide", AnimationType::Object, [](auto& a) { return a.GetOldHideTween(); }, 2.0f, 1.2f, 0, 0},
        {"lighting simple show", AnimationType::Lighting, [](auto& a) { return a.GetSimpleShowTween(); }, 1, -1, 0,
         0.8f},
        {"lighting old show", AnimationType::Lighting, [](auto& a) { return a.GetOldShowTween(); }, 2, 0.98f, 0, 0.8f},
        {"lighting show", AnimationType::Lighting, [](auto& a) { return a.GetShowTween(nullptr, "", 3, nullptr); },
         0.5f, -1, 0, 0.8f},
        {"lighting replace", AnimationType::Lighting,
         [](auto& a) { return a.GetReplaceTween(nullptr, "", 3, nullptr); }, 0.5f, -1, 0, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldScreen screen(400, 800);
        screen.field->Init(Picture(1000, 1000, {90, 120, 200, 255}), nullptr, nullptr, {1000, 1000});
        auto settings = Item("a", {}, {100, 100}, 0, Picture(10, 10, {255, 0, 0, 255}), {1, 1, 1, 0.8f});
        settings->_animationType = c.type;
        screen.items->Configure({settings}, {}, {}, {"a"}, nullptr);
        auto* item = screen.items->GetItem("a");
        auto tween = c.get(*item->Animation());
        EXPECT_NEAR(tween.Duration(), c.duration, 1e-3f);
        // The first frame starts the tween; then 100 steps a second.
        screen.pump.Step(0.01);
        // Time since the tween started; the frame above is not counted.
        float at = 0;
        if (c.probeTime >= 0) {
            // The half step in the condition keeps float drift from adding or dropping a step: a
            // probe at 1.2 s is taken after 120 steps, one at 0.98 s after 98.
            for (; at + 0.005f < c.probeTime; at += 0.01f) screen.pump.Step(0.01);
            EXPECT_NEAR(item->Image()->GetColor().a, c.probeAlpha, 0.05f);
        }
        // Runs the time that is left plus a margin: after a probe at 1.2 s in a 2 s tween this is
        // 0.9 s.
        screen.Run(c.duration - at + 0.1f);
        EXPECT_NEAR(item->Image()->GetColor().a, c.endAlpha, 1e-3f);
    }
}

// Both axes take their factor from the shorter side, so the item keeps its shape. At scale 0.8 the
// item is 200 x 80 units, so the swell is 1 + 8/80 = 1.1 and the dip 1 - 3/80 = 0.9625. No picture
// is needed, because the item's size is what counts.
TEST(EventPreparationItemAnimationTest, SwellAndDipGrowAndShrinkTheShorterSide) {
    FieldScreen screen(400, 800);
    screen.field->Init(Picture(1000, 1000, {90, 120, 200, 255}), nullptr, nullptr, {1000, 1000});
    screen.items->Configure({Item("a", {}, {250, 100}, 0, nullptr)}, {}, {}, {"a"}, nullptr);
    const auto scales = screen.items->GetItem("a")->GetScalesForAnimations();  // 200 x 80 units
    EXPECT_NEAR(scales.Swell.x, 1 + 8.0f / 80, 1e-5f);
    EXPECT_NEAR(scales.Dip.y, 1 - 3.0f / 80, 1e-5f);
    EXPECT_FLOAT_EQ(scales.Swell.z, 1);
}

TEST(EventPreparationItemAnimationTest, LightingItemsOnlyFade) {
    FieldScreen screen(400, 800);
    screen.field->Init(Picture(1000, 1000, {90, 120, 200, 255}), nullptr, nullptr, {1000, 1000});
    auto glow = Item("glow", {}, {100, 100}, 0, nullptr, {1, 0.8f, 0.5f, 0.7f});
    glow->_animationType = AnimationType::Lighting;
    screen.items->Configure({glow}, {}, {}, {"glow"}, nullptr);
    auto* item = screen.items->GetItem("glow");
    int effects = 0;
    // The callback and the delay of 5 are passed to show that a lighting item uses neither: the
    // effect count stays 0 after the tween has ended.
    auto hide = item->Animation()->GetHideTween(5, [&] { ++effects; });
    EXPECT_NEAR(hide.Duration(), 2, 1e-3f);  // its own 1 s wait, not the delay asked for
    screen.Run(0.9f);
    EXPECT_NEAR(item->Image()->GetColor().a, 0.7f, 1e-3f);
    screen.Run(1.2f);
    EXPECT_NEAR(item->Image()->GetColor().a, 0, 1e-3f);
    EXPECT_EQ(effects, 0);
    // An object item would end its hide at 0.8; a lighting item keeps its size.
    EXPECT_NEAR(item->GetTransform().LocalScale().x, 1, 1e-5f);
}

TEST(EventPreparationItemShineTest, FadesInThenPulsesUntilDeactivated) {
    UiFixture ui;
    auto o = UiFixture::MakeTarget<Image>("Shine", *ui.canvasObject, {0, 0}, {20, 20});
    auto shine = o->AddComponent<EventPreparationItemShine>();
    shine->_pulsationAlpha = 0.4f;
    shine->_pulsationDuration = 0.5f;
    auto image = o->GetComponent<Image>();
    // The component was added to an active object before its values were set. Switching the object
    // off and on starts the shine afresh with them.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    // At 60 frames a second, 24 steps are 0.4 s, by which time the fade-in has reached full alpha
    // within the tolerance.
    for (int i = 0; i < 24; ++i) ui.Step();
    EXPECT_NEAR(image->GetColor().a, 1, 0.05f);
    // The lowest value over 60 steps is taken, since the exact frame of the low point is not
    // fixed. That second is twice the pulsation duration, so the low point falls within it.
    float lowest = 1;
    for (int i = 0; i < 60; ++i) {
        ui.Step();
        lowest = std::min(lowest, image->GetColor().a);
    }
    EXPECT_NEAR(lowest, 0.4f, 0.05f);
    // Deactivating must stop the pulse itself, so the alpha keeps whatever value it had at that
    // moment.
    o->SetActive(false);
    const float stopped = image->GetColor().a;
    for (int i = 0; i < 20; ++i) ui.Step();
    EXPECT_FLOAT_EQ(image->GetColor().a, stopped);
}

TEST(EventPreparationFieldScreenshotTest, AFieldWithItemsUnderALighting) {
    FieldScreen screen(375, 667);
    // A sky and ground background, a house, a tree and a lamp glow above the lighting.
    auto bg = Engine::Texture::Create(750, 1334, "bg");
    // Row 0 is the top, so the sky fills rows 0 to 899 and the ground the lower 434. Item
    // positions count from the bottom, which is why the house and the tree stand at y = 434, on
    // the horizon; the roof starts at 434 + 260 = 694.
    for (int y = 0; y < 1334; ++y)
        for (int x = 0; x < 750; ++x)
            bg->SetPixel(x, y, y < 900 ? Color32{110, 170, 230, 255} : Color32{90, 160, 80, 255});
    screen.field->Init(Engine::Sprite::FromTexture(bg), nullptr, nullptr, {750, 1334});
    // The last list names items and lightings alike, so "evening" is on from the start without a
    // call to ShowLighting.
    screen.items->Configure({Item("house", {120, 434}, {300, 260}, 5, Picture(10, 10, {200, 80, 60, 255})),
                             Item("roof", {100, 694}, {340, 120}, 6, Picture(10, 10, {120, 50, 40, 255})),
                             Item("tree", {500, 434}, {120, 360}, 4, Picture(10, 10, {40, 120, 50, 255})),
                             Item("lamp", {440, 600}, {60, 60}, 50, Picture(10, 10, {255, 230, 120, 255}))},
                            Lightings{Lighting("evening", LightingOverlayType::Multiply, {0.6f, 0.55f, 0.8f, 1}, 20)},
                            {}, {"house", "roof", "tree", "lamp", "evening"}, nullptr);
    // The scale is 375/750 = 0.5, so the house covers x 60 to 210 and y 320 to 450 from the top,
    // with this probe inside it. Its red of 200 under the lighting's 0.6 gives 120.
    const auto house = screen.PixelAt(130, 420);
    EXPECT_NEAR(house.r, 120, 2);
    EXPECT_EQ(screen.PixelAt(235, 350).r, 255);  // the lamp, above the lighting
    // The probe above has already stepped a frame, so the capture shows the finished field.
    auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "preparation_field_items", error)) << error;
}

}  // namespace
}  // namespace Quillfern::Event::Preparation

namespace Quillfern::Event::Preparation {
namespace {

TEST(EventPreparationFieldRegistryTest, AFieldFromATemplateShowsItsItems) {
    // This registry is shared by the whole process, so the types stay registered for tests that
    // run later.
    auto& registry = Engine::Assets::ComponentRegistry::Shared();
    RegisterPreparationFieldComponents(registry);
    RegisterPreparationFieldComponents(registry);
    UiFixture ui(400, 800);
    Core::ScreenUtils::Reset();
    const std::string text = R"({"root": {"name": "Screen", "rect": {"sizeDelta": [400, 800]}, "children": [
      {"name": "Field", "rect": {"sizeDelta": [400, 800]}, "components": [{"type": "EventPreparationField"}],
       "children": [{"name": "Center", "components": [{"type": "Image"}], "children": [
         {"name": "Items", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
          "components": [{"type": "EventPreparationItemsContainer", "_field": "Field",
                          "_itemTemplate": "ItemTemplate"}]}]}]},
      {"name": "ItemTemplate", "active": false, "components": [{"type": "EventPreparationItem"}],
       "children": [{"name": "Image", "components": [{"type": "Image"}]},
                    {"name": "Shine", "components": [{"type": "Image"},
                      {"type": "EventPreparationItemShine", "_pulsationDuration": 0.8, "_pulsationAlpha": 0.3}]}]}]}})";
    Engine::Assets::TemplateStore store(".", registry);
    auto made =
        store.InstantiateFromText("field", text, Engine::DeviceKind::Phone, false, &ui.canvasObject->GetTransform());
    ASSERT_TRUE(made.object) << made.error;
    auto field = made.object->GetComponentInChildren<EventPreparationField>();
    auto items = made.object->GetComponentInChildren<EventPreparationItemsContainer>();
    ASSERT_TRUE(field && items);
    // The path "Field" in the template has become a pointer to the component in this very tree.
    EXPECT_EQ(items->_field, field.get());
    field->Init(Picture(1000, 1000, {90, 120, 200, 255}), nullptr, nullptr, {1000, 1000});
    // The list of lightings is optional; here there is none at all, rather than an empty one.
    items->Configure({Item("a", {10, 10}, {100, 100}, 0, Picture(10, 10, {255, 0, 0, 255}))}, std::nullopt, {}, {"a"},
                     nullptr);
    auto* item = items->GetItem("a");
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->RectTransform().SizeDelta().x, 80, 1e-3f);
    // The shine is found on the shown item, not on the template, so this also proves that the
    // values read from JSON survive the copying of an item.
    auto shine = item->GetGameObject().GetComponentInChildren<EventPreparationItemShine>();
    ASSERT_TRUE(shine);
    EXPECT_FLOAT_EQ(shine->_pulsationAlpha, 0.3f);
    EXPECT_FLOAT_EQ(shine->_pulsationDuration, 0.8f);

    // A window opened again is a copy of the loaded one: its container shows its items on its own field, made
    // from its own template, not on the first window's.
    auto copy = Engine::Instantiate(*made.object, &ui.canvasObject->GetTransform());
    auto copiedField = copy->GetComponentInChildren<EventPreparationField>();
    auto copiedItems = copy->GetComponentInChildren<EventPreparationItemsContainer>();
    ASSERT_TRUE(copiedField && copiedItems);
    EXPECT_EQ(copiedItems->_field, copiedField.get());
    ASSERT_NE(copiedItems->_itemTemplate, nullptr);
    // Walks up the parents to the copy's root, so a template belonging to the first window ends
    // the walk at null and gives false.
    const auto inCopy = [&](const Engine::Transform& t) {
        for (const Engine::Transform* at = &t; at != nullptr; at = at->Parent())
            if (at == &copy->GetTransform()) return true;
        return false;
    };
    EXPECT_TRUE(inCopy(copiedItems->_itemTemplate->GetTransform()));
    // The copy goes at once, before the screen helper is reset; this test uses the plain fixture,
    // so it has to do that reset itself.
    Engine::DestroyImmediate(*copy);
    Core::ScreenUtils::Reset();
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
