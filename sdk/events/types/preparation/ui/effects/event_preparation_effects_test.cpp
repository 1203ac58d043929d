// The screen's effects: an effect's scale, rates and sorting; the pools of
// the effects container; the tutorial hand's loop; the tooltip's placement,
// wrapping and timing; screenshots of the hand and the tooltip.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_complex_particle_system.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_effects_registry.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_particle_systems_container.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_tooltip.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_tutorial_hand.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_field.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"

namespace Quillfern::Event::Preparation {
namespace {

using Engine::Anim::ParticleSystem;
using Engine::UI::Image;
using Engine::UI::Testing::UiFixture;

// An effect of three systems on sorting orders 3, 5 and 8.
std::shared_ptr<EventPreparationComplexParticleSystem> MakeEffect(Engine::GameObject& parent, const std::string& name,
                                                                  std::vector<int> orders = {3, 5, 8}) {
    // The children are made before the effect component is added, so its systems already lie
    // beneath it at that moment. The object lives on through `parent`, so callers may drop the
    // returned pointer and keep a raw one.
    auto o = UiFixture::MakeRect(name, parent, {0, 0}, {10, 10});
    for (std::size_t i = 0; i < orders.size(); ++i) {
        auto child = Engine::GameObject::Create(name + std::to_string(i), &o->GetTransform());
        auto ps = child->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->SetSortingOrder(orders[i]);
    }
    auto effect = o->AddComponent<EventPreparationComplexParticleSystem>();
    // One rate for each system, each set to 4, which makes the camera's adjustment easy to read in
    // the tests: on a camera of size 10 the 4 becomes 2.
    effect->_rateOverDistance = std::vector<float>(orders.size(), 4);
    return effect;
}

// The numbers rest on a default design size of 5. A camera of size 10 shows twice as much, so the
// scale is 10 / 5 = 2 and the rate 4 * 5 / 10 = 2, which keeps the effect's look on screen.
TEST(EventPreparationComplexParticleSystemTest, ScalesToTheCameraAndMovesItsLayersTogether) {
    UiFixture ui;
    auto effect = MakeEffect(*ui.canvasObject, "Sparks");
    EXPECT_EQ(effect->ShaderName(), "Mobile/Particles/Additive");
    effect->SetScale(10);
    effect->SetRate(10);
    for (auto* ps : effect->ParticleSystems()) EXPECT_FLOAT_EQ(ps->GetTransform().LocalScale().x, 2);
    for (float rate : effect->_rateOverDistance) EXPECT_FLOAT_EQ(rate, 2);
    effect->SetSortingOrder(100);
    std::vector<int> orders;
    for (auto* r : effect->Renderers()) orders.push_back(r->SortingOrder());
    // The lowest order lands on the given number and the gaps between the systems stay: 3, 5, 8
    // become 100, 102, 105, so the layers of one effect never swap places.
    EXPECT_EQ(orders, (std::vector<int>{100, 102, 105}));
    effect->SetSortingOrder(-1);
    // The gaps survive a second call and a negative base: the third system was 5 above the lowest,
    // so -1 + 5 = 4.
    EXPECT_EQ(effect->Renderers()[2]->SortingOrder(), 4);
    effect->SetEmission(12);
    // Looks at the second system, since a rate that reached just the first one would otherwise go
    // unnoticed.
    EXPECT_FLOAT_EQ(effect->ParticleSystems()[1]->rateOverTime, 12);

    // The layer list is shared by the whole process, so the test defines its own names and sets
    // the list back at its end. Layer 2 is an index from zero, here "Effect".
    Engine::SortingLayers::Define({"Default", "UI", "Effect"});
    effect->SetSortingLayer(2);
    EXPECT_EQ(effect->Renderers()[0]->SortingLayerName(), "Effect");
    effect->SetSortingLayer(9);  // no such layer: unchanged
    EXPECT_EQ(effect->Renderers()[0]->SortingLayerName(), "Effect");
    Engine::SortingLayers::Define({"Default"});
}

// Emission by distance is what draws a trail, so the test checks three states: at rest, in steady
// movement, and moved by a jump right after a new start.
TEST(EventPreparationComplexParticleSystemTest, ATrailEmitsByTheDistanceItTravels) {
    UiFixture ui;
    auto effect = MakeEffect(*ui.canvasObject, "Trail", {0});
    auto* ps = effect->ParticleSystems()[0];
    // With no emission over time, a particle that appears can come from movement alone.
    ps->rateOverTime = 0;
    ps->Play();
    // Two steps at rest: a playing system that has not moved must stay empty.
    ui.Step();
    ui.Step();
    EXPECT_TRUE(ps->Particles().empty());
    // 4 a unit: 60 units a second for a second gives about 240.
    for (int i = 0; i < 60; ++i) {
        // One unit for each step spreads the travel evenly over the frames, unlike the single jump
        // further down.
        auto p = effect->GetTransform().LocalPosition();
        effect->GetTransform().SetLocalPosition({p.x + 1, p.y, 0});
        ui.Step();
    }
    // The accepted range is 224 to 248, so the expected 60 * 4 = 240 fits without tying the test
    // to the exact count of the first and last frames.
    EXPECT_NEAR(static_cast<float>(ps->Particles().size()), 236, 12);

    // Played again and placed far off at once (as the reveal starts a trail on the field): the jump is no travel.
    ps->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    // The effect stands at x = 60 here. The move to 500 after Play is 440 units, which at 4 a unit
    // would give 1760 particles if it counted as travel.
    ui.Step();
    ps->Play();
    effect->GetTransform().SetLocalPosition({500, 0, 0});
    ui.Step();
    ui.Step();
    // This check needs the clear in the Stop above: particles left from the first run would make
    // it fail even if the jump emitted nothing.
    EXPECT_TRUE(ps->Particles().empty());
}

// A screen with a container of seven effects on a camera of size 10, and a field on which to make
// items. The tests ask the container for effects and compare them with the fields set here.
class EffectsScreen : public UiFixture {
public:
    // The container gets the camera as a raw pointer, so the screen holds the camera's object for
    // as long as the tests use the container.
    std::shared_ptr<Engine::GameObject> effects, cameraObject;
    std::shared_ptr<EventPreparationParticleSystemsContainer> container;
    std::shared_ptr<EventPreparationField> field;
    // Holds the items for the life of the screen, because `Item` returns raw pointers and the
    // container's calls take raw pointers too.
    std::vector<std::shared_ptr<EventPreparationItem>> items;

    EffectsScreen() {
        cameraObject = Engine::GameObject::Create("Camera");
        auto camera = cameraObject->AddComponent<Engine::Camera>();
        // Twice the effects' design size of 5, so a missed or repeated camera adjustment shows up
        // as a value other than 2.
        camera->SetOrthographicSize(10);
        effects = MakeRect("Effects", *canvasObject, {0, 0}, {10, 10});
        container = effects->AddComponent<EventPreparationParticleSystemsContainer>();
        // The container keeps raw pointers. The effects themselves stay alive as children of the
        // "Effects" object after the pointer returned by `MakeEffect` is gone.
        container->_giftBoxParticleSystem = MakeEffect(*effects, "Gift").get();
        container->_newGiftBoxParticleSystem = MakeEffect(*effects, "NewGift").get();
        container->_itemParticleSystem = MakeEffect(*effects, "Item").get();
        container->_newItemParticleSystem = MakeEffect(*effects, "NewItem").get();
        container->_trailParticleSystem = MakeEffect(*effects, "Trail").get();
        container->_lightingParticleSystem = MakeEffect(*effects, "Lighting").get();
        container->_newLightingParticleSystem = MakeEffect(*effects, "NewLighting").get();
        // Comes after the seven fields are set, because Init puts the item and trail effects into
        // their pools and adjusts the trail's rates. An effect set later would be missed by both.
        container->Init(camera.get());
        auto fieldObject = MakeRect("Field", *canvasObject, {0, 0}, {400, 300});
        field = fieldObject->AddComponent<EventPreparationField>();
    }

    // Makes an item whose picture and texture have the same numbers, so the expected emission and
    // shape follow from `size`. The type decides whether the container gives the item an effect:
    // lighting items get none.
    EventPreparationItem* Item(const std::string& id, AnimationType type, Engine::Vector2 size) {
        auto o = MakeRect(id, *canvasObject, {0, 0}, size);
        MakeTarget<Image>("Image", *o, {0, 0}, size);
        auto item = o->AddComponent<EventPreparationItem>();
        EventPreparationItemSettings settings;
        settings._id = id;
        settings._animationType = type;
        settings._originalSize = size;
        // One pixel for each unit of the picture. The sprite made from it counts 100 pixels to a
        // unit, so an 80 pixel texture is 0.8 units wide, the number the shape check uses.
        auto texture = Engine::Texture::Create(int(size.x), int(size.y));
        item->Init(settings, *field, Engine::Sprite::FromTexture(texture));
        items.push_back(item);
        return item.get();
    }
};

TEST(EventPreparationParticleSystemsContainerTest, TrailsArePooledAndEveryCopyKeepsTheCamerasRate) {
    EffectsScreen screen;
    // Made on a camera of size 10: twice the design size, half the rate.
    EXPECT_FLOAT_EQ(screen.container->_trailParticleSystem->_rateOverDistance[0], 2);
    // The pool holds the template's trail alone after Init, so a request for three returns that
    // one first and makes two copies.
    auto trails = screen.container->GetTrailsParticleSystems(3);
    ASSERT_EQ(trails.size(), 3u);
    EXPECT_EQ(trails[0], screen.container->_trailParticleSystem);
    for (auto* trail : trails) {
        // A copy takes over the rate that Init already brought from 4 to 2. Adjusting the copy
        // once more would give 2 * 5 / 10 = 1.
        EXPECT_FLOAT_EQ(trail->_rateOverDistance[0], 2);
        EXPECT_FLOAT_EQ(trail->ParticleSystems()[0]->GetTransform().LocalScale().x, 2);
    }
    // A smaller request returns the front of the pool, and the larger one after it finds the third
    // trail still there instead of making a fourth.
    EXPECT_EQ(screen.container->GetTrailsParticleSystems(2), (std::vector{trails[0], trails[1]}));
    EXPECT_EQ(screen.container->GetTrailsParticleSystems(3), trails);
    // The gift box effect has no pool. It is scaled when it is fetched, so the getter has to run
    // before the scale is read.
    EXPECT_FLOAT_EQ(
        screen.container->GetNewGiftBoxParticleSystem()->ParticleSystems()[0]->GetTransform().LocalScale().y, 2);
}

TEST(EventPreparationParticleSystemsContainerTest, ItemEffectsGoOntoObjectItemsAndKeepAlignedSlots) {
    EffectsScreen screen;
    auto* a = screen.Item("a", AnimationType::Object, {80, 50});
    auto* glow = screen.Item("glow", AnimationType::Lighting, {40, 40});
    auto* b = screen.Item("b", AnimationType::Object, {20, 20});
    // The lighting item stands in the middle on purpose: an error in matching items to pool
    // entries would show on the item behind it.
    const std::vector<EventPreparationItem*> items{a, glow, b};

    auto fresh = screen.container->GetNewItemsParticleSystems(items);
    ASSERT_EQ(fresh.size(), 3u);
    // The list for new items keeps an empty slot for the lighting item, so `fresh[i]` belongs to
    // `items[i]`. Callers have to expect null there.
    EXPECT_EQ(fresh[1], nullptr);
    // The first object item takes the template's own effect out of the pool, and that effect moves
    // under the item. The one for `b` is a copy.
    EXPECT_EQ(fresh[0], screen.container->_newItemParticleSystem);
    EXPECT_EQ(fresh[0]->GetTransform().Parent(), &a->GetTransform());
    EXPECT_EQ(fresh[2]->GetTransform().Parent(), &b->GetTransform());
    // 80 * 50 = 4000 square units, times 0.0005, gives 2 particles a second.
    EXPECT_FLOAT_EQ(fresh[0]->ParticleSystems()[0]->rateOverTime, 80 * 50 * 0.0005f);
    // The picture is 80 units wide, its sprite 0.8 units; the systems are at scale 2.
    EXPECT_NEAR(fresh[0]->ParticleSystems()[0]->shapeScale.x, 80 / 0.8f / 2, 1e-3f);
    // Particles start from the shape of the item's own picture, so the effect must carry the very
    // sprite the item shows.
    EXPECT_EQ(fresh[0]->ShapeSprite(), a->Image()->Sprite());
    // Asked again: the same effects, no new copies.
    EXPECT_EQ(screen.container->GetNewItemsParticleSystems(items), fresh);

    auto old = screen.container->GetOldItemsParticleSystems(items);
    // The list for old items leaves the lighting item out, so it is shorter than `items`: the
    // effect of `b`, at index 2 there, is at index 1 here. The two kinds of list can't be indexed
    // alike.
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[0]->GetTransform().Parent(), &a->GetTransform());
    EXPECT_EQ(old[1]->GetTransform().Parent(), &b->GetTransform());
}

TEST(EventPreparationParticleSystemsContainerTest, SortingReachesEveryEffectButTheNewOnesKeepTheirLayer) {
    EffectsScreen screen;
    // Fetched before the sorting calls, so that the pool already holds a copy. The checks on
    // `trails[1]` then show that sorting reaches copies as well as the seven fields.
    auto trails = screen.container->GetTrailsParticleSystems(2);
    Engine::SortingLayers::Define({"Default", "UI", "Effect"});
    screen.container->ConfigureSortingOrder(100);
    screen.container->ConfigureSortingLayer(2);
    // The third system lies 5 above the lowest one, so a base of 100 puts it at 105. The copy kept
    // the gaps of its original.
    EXPECT_EQ(trails[1]->Renderers()[2]->SortingOrder(), 105);
    EXPECT_EQ(screen.container->_lightingParticleSystem->Renderers()[0]->SortingOrder(), 100);
    EXPECT_EQ(trails[1]->Renderers()[0]->SortingLayerName(), "Effect");
    EXPECT_EQ(screen.container->_giftBoxParticleSystem->Renderers()[0]->SortingLayerName(), "Effect");
    // The new gift box and the new lighting are left out of the layer change and stay on
    // "Default", while the other effects checked here move to "Effect".
    EXPECT_EQ(screen.container->_newGiftBoxParticleSystem->Renderers()[0]->SortingLayerName(), "Default");
    EXPECT_EQ(screen.container->_newLightingParticleSystem->Renderers()[0]->SortingLayerName(), "Default");
    Engine::SortingLayers::Define({"Default"});
}

// A pointer-hand picture: the index finger up on the left, the other
// fingers folded as knuckles across the top of the palm, the thumb out.
Engine::UI::Image& MakeHand(Engine::GameObject& parent, std::shared_ptr<Engine::GameObject>& handObject) {
    constexpr int W = 48, H = 64;
    // Tells by arithmetic whether a pixel belongs to the hand. It reads no texture, so the outline
    // test below may ask about neighbours at -1 or at W and H. Here y grows downward, with the
    // finger above the palm.
    auto inside = [](int x, int y) {
        const bool finger = x >= 10 && x < 20 && y >= 2 && y < 34;
        // A disc of radius 5 round (15, 4) rounds the fingertip. Its topmost pixel is at y = 0, so
        // it just fits the texture.
        const bool tip = (x - 15) * (x - 15) + (y - 4) * (y - 4) < 25;
        const bool palm = x >= 8 && x < 44 && y >= 30 && y < 62;
        bool knuckle = false;
        for (int k = 0; k < 3; ++k) {
            // Centres at x = 24, 31 and 38. A disc makes the round top and a block 8 wide carries
            // it down to y = 34, past the palm's start at 30, so no gap is left between them.
            const int cx = 24 + k * 7, cy = 28;
            knuckle = knuckle || ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 16) ||
                      (x >= cx - 4 && x < cx + 4 && y >= 28 && y < 34);
        }
        const bool thumb = x >= 2 && x < 10 && y >= 38 && y < 50;
        return finger || tip || palm || knuckle || thumb;
    };
    auto texture = Engine::Texture::Create(W, H, "hand");
    // Cleared to transparent first, since the loop skips the pixels outside the hand and never
    // writes them.
    texture->Fill({0, 0, 0, 0});
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!inside(x, y)) continue;
            // A hand pixel with at least one of its four direct neighbours outside is part of the
            // outline and gets the dark colour. The rest is filled with skin colour.
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            texture->SetPixel(x, y, edge ? Engine::Color32{70, 45, 30, 255} : Engine::Color32{250, 215, 180, 255});
        }
    handObject = UiFixture::MakeTarget<Image>("Hand", parent, {0, 0}, {48, 64});
    auto& image = *handObject->GetComponent<Image>();
    image.SetSprite(Engine::Sprite::FromTexture(texture));
    // The hand lies over the button it points at and must not catch the touches meant for that
    // button.
    image.raycastTarget = false;
    return image;
}

// The checks follow one clock. The wait lasts until 2 s, the hand is half in at 2.15 s and
// pressing at 2.6 s, and the second cycle starts at 5.2 s with a wait of its own.
TEST(EventPreparationTutorialHandTest, ShowsTwoSecondsAfterStartAndRepeatsEveryFivePointTwoSeconds) {
    UiFixture ui(375, 667);
    auto button = UiFixture::MakeTarget<Image>("PlayButton", *ui.canvasObject, {0, -250}, {200, 64});
    auto other = UiFixture::MakeRect("Other", *ui.canvasObject, {0, 0}, {10, 10});
    std::shared_ptr<Engine::GameObject> handObject;
    auto& image = MakeHand(*ui.canvasObject, handObject);
    auto hand = handObject->AddComponent<EventPreparationTutorialHand>();
    hand->ConfigureSortingOrder(10);
    EXPECT_TRUE(handObject->GetComponent<Engine::UI::Canvas>()->overrideSorting);
    // The hand's own canvas sorts one above the order it is given, so 10 becomes 11 and the hand
    // is drawn over content at 10.
    EXPECT_EQ(handObject->GetComponent<Engine::UI::Canvas>()->sortingOrder, 11);

    hand->StartAnimation(button->GetTransform(), 2);
    // Starting moves the hand under its target, so its positions from here on are relative to the
    // button.
    EXPECT_EQ(handObject->GetTransform().Parent(), &button->GetTransform());
    auto run = [&](double seconds) {
        // The added 0.5 rounds to the nearest step. Without it a product such as 1.99 * 100 could
        // come out just under 199 and lose a step, which matters for checks 0.01 s before a
        // change.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) ui.pump.Step(0.01);
    };
    run(1.99);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0);
    run(0.16);  // half-way in
    EXPECT_GT(image.GetColor().a, 0.3f);
    // The hand moves sideways as it fades in, so half-way through its x has already left zero.
    EXPECT_GT(UiFixture::RectOf(*handObject).AnchoredPosition().x, 0.5f);
    run(0.45);  // pressing
    // The press is shown by shrinking the hand, so a scale clearly below 1 means that this phase
    // has begun.
    EXPECT_LT(handObject->GetTransform().LocalScale().x, 0.95f);
    // Starting again while it loops changes nothing.
    hand->StartAnimation(other->GetTransform(), 0);
    // Had the second call been taken, the hand would now be under `other` and its wait of 2 s
    // would be gone.
    EXPECT_EQ(handObject->GetTransform().Parent(), &button->GetTransform());
    // The clock stands at 2.6 s, so this runs to 5.2 + 1.99 = 7.19 s, just before the hand shows
    // again. The wait is thus part of each cycle, not just of the first.
    run(5.2 - 2.6 + 1.99);  // the next cycle's wait
    EXPECT_NEAR(image.GetColor().a, 0, 1e-3f);
    run(0.16);
    EXPECT_GT(image.GetColor().a, 0.3f);

    hand->StopAnimation();
    // Stopping in the middle of a fade has to leave nothing behind: the loop is over, the object
    // is inactive and the colour is back at zero alpha, ready for another start.
    EXPECT_FALSE(hand->IsAnimating());
    EXPECT_FALSE(handObject->ActiveSelf());
    EXPECT_FLOAT_EQ(image.GetColor().a, 0);
}

TEST(EventPreparationTutorialHandScreenshotTest, TheHandOverThePlayButton) {
    UiFixture ui(375, 667);
    auto bg = UiFixture::MakeTarget<Image>("Backdrop", *ui.canvasObject, {0, 0}, {375, 667});
    bg->GetComponent<Image>()->SetColor({0.85f, 0.9f, 0.97f, 1});
    auto button = UiFixture::MakeTarget<Image>("PlayButton", *ui.canvasObject, {0, -250}, {200, 64});
    button->GetComponent<Image>()->SetColor({0.25f, 0.7f, 0.3f, 1});
    std::shared_ptr<Engine::GameObject> handObject;
    MakeHand(*ui.canvasObject, handObject);
    auto hand = handObject->AddComponent<EventPreparationTutorialHand>();
    hand->ConfigureSortingOrder(0);
    hand->StartAnimation(button->GetTransform(), 2);
    // The wait takes 2 s of this, so the picture is taken 0.4 s into the hand's movement.
    for (int i = 0; i < 240; ++i) ui.pump.Step(0.01);  // 2.4 s: in, about to press
    auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
    // An assertion that ends the test, because the lines below read through `shot`.
    ASSERT_TRUE(shot);
    // The palm's skin colour over the button's centre.
    const auto centre = shot->GetPixel(375 / 2, 667 - (667 / 2 - 250) + 10);
    // The point is 10 pixels below the button's centre: 667 - 83 + 10 = 594 rows from the top. Red
    // is 250 for the skin, about 64 for the button and 70 for the outline, so a value over 200
    // there means the palm.
    EXPECT_GT(centre.r, 200);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "preparation_tutorial_hand", error)) << error;
}

// A tooltip inside a 375 x 300 parent: anchor at the parent's lower-left,
// a body with its text 10 units in from each side.
class TooltipScreen : public UiFixture {
public:
    // The tooltip gets raw pointers to parts of these objects. The tests read the resulting
    // positions from `anchor` and `body`.
    std::shared_ptr<Engine::GameObject> parent, anchor, body, label;
    std::shared_ptr<EventPreparationTooltip> tooltip;

    TooltipScreen() : UiFixture(375, 667) {
        auto bg = MakeTarget<Image>("Backdrop", *canvasObject, {0, 0}, {375, 667});
        bg->GetComponent<Image>()->SetColor({0.2f, 0.35f, 0.55f, 1});
        parent = MakeRect("Parent", *canvasObject, {0, 0}, {375, 300});
        // Added before the tooltip and on the same object, so that the tooltip has a group to fade
        // through as soon as it exists.
        parent->AddComponent<Engine::UI::CanvasGroup>();
        anchor = MakeRect("Anchor", *parent, {0, 0}, {0, 0});
        // With both anchors in the parent's lower-left corner, the anchored position reads
        // directly as units from the parent's left and bottom edges.
        RectOf(*anchor).SetAnchors({0, 0}, {0, 0});
        auto arrow = MakeTarget<Image>("Arrow", *anchor, {0, 6}, {14, 14});
        // A square turned by 45 degrees stands on its corner. The body starts at 12, so the lower
        // corner shows below it as the arrow's tip.
        arrow->GetTransform().SetLocalEulerAngles({0, 0, 45});
        body = MakeTarget<Image>("Body", *anchor, {0, 0}, {100, 40});
        // The pivot in the middle of the bottom edge lets the body grow upward as text wraps. It
        // also makes the body's x its centre, hence the `width / 2` in the tests.
        RectOf(*body).SetPivot({0.5f, 0});
        RectOf(*body).SetAnchoredPosition({0, 12});
        label = MakeRect("Text", *body, {0, 0}, {0, 0});
        RectOf(*label).StretchToParent();
        // Set after the stretch, as insets from the body's edges: 10 at each side, 8 above and
        // below. The body must therefore be 20 wider and 16 taller than its text.
        RectOf(*label).SetOffsetMin({10, 8});
        RectOf(*label).SetOffsetMax({-10, -8});
        auto text = label->AddComponent<Engine::UI::Text>();
        Engine::TextSettings settings;
        settings.fontSize = 16;
        settings.horizontal = Engine::HorizontalAlignment::Center;
        text->SetSettings(settings);
        text->SetColor({0.15f, 0.15f, 0.2f, 1});
        tooltip = parent->AddComponent<EventPreparationTooltip>();
        tooltip->_parentRectTransform = &RectOf(*parent);
        tooltip->_rectTransform = &RectOf(*anchor);
        tooltip->_contentRectTransform = &RectOf(*body);
        tooltip->_text = text.get();
        // Together these two limit the arrow: it comes no closer to the parent's side than 8 + 12
        // = 20. The body alone may go as far as 8.
        tooltip->_offsetFromParentSide = 8;
        tooltip->_arrowOffset = 12;
        tooltip->_maxWidth = 240;
    }
    void Run(float seconds) {
        // Steps in frames of a sixtieth of a second until the given time is reached.
        for (float t = 0; t < seconds; t += 1.0f / 60) Step();
    }
    // The world point `x` units from the parent's left, 100 up from its bottom.
    Engine::Vector3 PointInParent(float x) const {
        // Corner 0 is the lower-left one, so adding to it gives a point inside the parent wherever
        // the parent lies in the world.
        const auto c = RectOf(*parent).GetWorldCorners();
        return {c[0].x + x, c[0].y + 100, 0};
    }
};

TEST(EventPreparationTooltipTest, NearTheLeftEdgeTheArrowStaysAndTheBodyShiftsInside) {
    TooltipScreen screen;
    EXPECT_FLOAT_EQ(screen.tooltip->_tooltipCanvasGroup->alpha, 0);
    // The body is more than 60 wide, so centred on x = 30 it would stick out past the parent's
    // left edge. The arrow can stay at 30 while the body has to move.
    screen.tooltip->ShowTooltip("Win 5 levels", false, screen.PointInParent(30), {0, 0});
    EXPECT_TRUE(screen.tooltip->IsShown());
    const auto& anchor = TooltipScreen::RectOf(*screen.anchor);
    const auto& body = TooltipScreen::RectOf(*screen.body);
    EXPECT_NEAR(anchor.AnchoredPosition().x, 30, 1e-3f);
    EXPECT_NEAR(anchor.AnchoredPosition().y, 92, 1e-3f);  // starts 8 below
    const float width = body.SizeDelta().x;
    EXPECT_GT(width, 60);
    EXPECT_LT(width, 240);
    // The body's left edge is 8 in from the parent's.
    EXPECT_NEAR(anchor.AnchoredPosition().x + body.AnchoredPosition().x - width / 2, 8, 1e-3f);
    // Long enough for the tooltip to finish both its rise of 8 units and its fade.
    screen.Run(0.35f);
    EXPECT_NEAR(anchor.AnchoredPosition().y, 100, 1e-3f);
    EXPECT_NEAR(screen.tooltip->_tooltipCanvasGroup->alpha, 1, 1e-3f);

    // A point beyond the side is clamped to the arrow's reach.
    screen.tooltip->ShowTooltip("Win 5 levels", false, screen.PointInParent(2), {0, 0});
    // 2 lies below the limit of 8 + 12 = 20, so the arrow stops at 20 and no longer stands on the
    // point asked for.
    EXPECT_NEAR(anchor.AnchoredPosition().x, 20, 1e-3f);
    // Right edge, shifted the other way.
    screen.tooltip->ShowTooltip("Win 5 levels", false, screen.PointInParent(350), {0, 0});
    // At 350 the arrow is within its limit of 375 - 20 = 355 and stays. The body moves left until
    // its right edge is at 367. `width` still holds because the text is the same.
    EXPECT_NEAR(anchor.AnchoredPosition().x + body.AnchoredPosition().x + width / 2, 375 - 8, 1e-3f);
}

TEST(EventPreparationTooltipTest, ALongTextWrapsAtTheMaximumWidthAndTheTooltipHidesItself) {
    TooltipScreen screen;
    // The point is near the parent's middle, where even a body of 240 fits: 187 - 120 = 67. No
    // shift gets mixed into the check of the size.
    screen.tooltip->ShowTooltip("Win every level of this range to open the gift box and decorate the square", false,
                                screen.PointInParent(187), {0, 0});
    const auto& body = TooltipScreen::RectOf(*screen.body);
    EXPECT_FLOAT_EQ(body.SizeDelta().x, 240);
    // Two lines of font size 16 and the margins of 8 above and below make 48, so one line can't
    // pass.
    EXPECT_GT(body.SizeDelta().y, 2 * 16 + 16);  // two lines or more, with the margins
    screen.Run(3.2f);
    // Still up after 3.2 s and gone by 3.7 s without a call to hide it, so the tooltip ends by its
    // own timer somewhere between the two.
    EXPECT_TRUE(screen.tooltip->IsShown());
    screen.Run(0.5f);
    EXPECT_FALSE(screen.tooltip->IsShown());
    EXPECT_NEAR(screen.tooltip->_tooltipCanvasGroup->alpha, 0, 1e-3f);
    screen.tooltip->HideTooltip();  // already hidden: nothing
    EXPECT_FALSE(screen.tooltip->IsShown());
}

TEST(EventPreparationTooltipScreenshotTest, ATooltipNearTheLeftEdge) {
    TooltipScreen screen;
    screen.tooltip->ShowTooltip("Win every level of this range to open the gift box", false, screen.PointInParent(40),
                                {0, 0});
    screen.Run(0.4f);
    auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
    ASSERT_TRUE(shot);
    // The body (white) is inside the parent, 8 in from its left edge.
    const int y = 667 - static_cast<int>(TooltipScreen::RectOf(*screen.parent).GetWorldCorners()[0].y + 100 + 12 + 5);
    // The backdrop's red is 0.2 * 255 = 51, and x = 6 is still outside the body. At x = 10 the
    // body has begun, while its text starts 10 further in, so no letter can darken the pixel.
    EXPECT_EQ(shot->GetPixel(6, y).r, 51);
    EXPECT_EQ(shot->GetPixel(10, y).r, 255);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "preparation_tooltip", error)) << error;
}

}  // namespace
}  // namespace Quillfern::Event::Preparation

namespace Quillfern::Event::Preparation {
namespace {

// The "Effects" node: the container with its seven effects, the nodes `effects` (their JSON, comma-separated).
std::string ContainerNode(const std::string& effects) {
    // The paths start below the template's root: "Effects/Gift" is the child "Gift" of this node,
    // and "Screen" is not part of it. The nodes passed in must carry these seven names.
    return R"({"name": "Effects", "components": [{"type": "EventPreparationParticleSystemsContainer",
        "_giftBoxParticleSystem": "Effects/Gift", "_newGiftBoxParticleSystem": "Effects/NewGift",
        "_itemParticleSystem": "Effects/Item", "_newItemParticleSystem": "Effects/NewItem",
        "_trailParticleSystem": "Effects/Trail", "_lightingParticleSystem": "Effects/Lighting",
        "_newLightingParticleSystem": "Effects/NewLighting"}], "children": [)" +
           effects + "]}";
}

TEST(EventPreparationEffectsRegistryTest, EffectsAndTheTooltipFromATemplate) {
    auto& registry = Engine::Assets::ComponentRegistry::Shared();
    RegisterPreparationEffectsComponents(registry);
    // Registered a second time on purpose, since screens may share one registry and the template
    // below must load just the same.
    RegisterPreparationEffectsComponents(registry);
    UiFixture ui;
    std::string effects;
    // The names match the container's paths. The comma goes in front of each node but the first,
    // because JSON allows none at the end.
    for (const char* name : {"Gift", "NewGift", "Item", "NewItem", "Trail", "Lighting", "NewLighting"})
        effects += std::string(effects.empty() ? "" : ",") + R"({"name": ")" + name +
                   R"(", "components": [{"type": "EventPreparationComplexParticleSystem", "_originalCameraSize": 4,
                       "_rateOverDistance": [3, 1.5], "_shaderName": "Particles/Glow"}]})";
    const std::string text = R"({"root": {"name": "Screen", "children": [)" + ContainerNode(effects) + R"(,
      {"name": "Hand", "components": [{"type": "Image"}, {"type": "EventPreparationTutorialHand"}]},
      {"name": "Tooltip", "components": [{"type": "CanvasGroup"}, {"type": "EventPreparationTooltip",
        "_parentRectTransform": "Tooltip", "_rectTransform": "Tooltip/Anchor",
        "_contentRectTransform": "Tooltip/Anchor/Body", "_text": "Tooltip/Anchor/Body/Text",
        "_positionOffset": [0, 10], "_offsetFromParentSide": 6, "_arrowOffset": 9, "_maxWidth": 200}],
       "children": [{"name": "Anchor", "children": [{"name": "Body", "children": [
         {"name": "Text", "components": [{"type": "Text"}]}]}]}]}]}})";
    Engine::Assets::TemplateStore store(".", registry);
    auto made =
        store.InstantiateFromText("effects", text, Engine::DeviceKind::Phone, false, &ui.canvasObject->GetTransform());
    // A template that fails to load gives no object, and the message then says why. Later lines
    // read through the object.
    ASSERT_TRUE(made.object) << made.error;
    auto container = made.object->GetComponentInChildren<EventPreparationParticleSystemsContainer>();
    ASSERT_TRUE(container);
    // The last of the seven paths, checked before the fields are used, so a broken path ends the
    // test here with a clear message.
    ASSERT_NE(container->_newLightingParticleSystem, nullptr);
    EXPECT_EQ(container->_trailParticleSystem->GetGameObject().Name(), "Trail");
    EXPECT_FLOAT_EQ(container->_trailParticleSystem->_originalCameraSize, 4);
    // Both numbers are exact as floats, so the lists can be compared without a tolerance.
    EXPECT_EQ(container->_trailParticleSystem->_rateOverDistance, (std::vector<float>{3, 1.5f}));
    EXPECT_EQ(container->_giftBoxParticleSystem->ShaderName(), "Particles/Glow");
    EXPECT_TRUE(made.object->GetComponentInChildren<EventPreparationTutorialHand>());
    auto tooltip = made.object->GetComponentInChildren<EventPreparationTooltip>();
    // Stops at the first null from left to right, so the tooltip's parts are read only once the
    // tooltip itself was found.
    ASSERT_TRUE(tooltip && tooltip->_text && tooltip->_contentRectTransform);
    EXPECT_FLOAT_EQ(tooltip->_maxWidth, 200);
    EXPECT_FLOAT_EQ(tooltip->_positionOffset.y, 10);
}

// A window made from a template kept on a shelf: its container and effects work on the window's own systems, so
// an effect played in the window leaves the template as it was.
TEST(EventPreparationParticleSystemsContainerTest, AWindowCopyPlaysItsOwnEffects) {
    auto& registry = Engine::Assets::ComponentRegistry::Shared();
    RegisterPreparationEffectsComponents(registry);
    UiFixture ui;
    // Every effect has two systems; the gift effect names only "Sparks" as its own.
    std::string effects;
    for (const char* name : {"Gift", "NewGift", "Item", "NewItem", "Trail", "Lighting", "NewLighting"}) {
        const std::string n = name;
        // "Gift" lists one of its two systems and must work with that one alone. An empty list
        // means that the effect takes the systems beneath it, two for each of the others.
        const std::string systems = n == "Gift" ? R"(["Effects/Gift/Sparks"])" : "[]";
        effects += std::string(effects.empty() ? "" : ",") + R"({"name": ")" + n +
                   R"(", "components": [{"type": "EventPreparationComplexParticleSystem", "_particleSystems": )" +
                   systems + R"(}], "children": [
          {"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false, "loop": false, "duration": 0.3,
            "rateOverTime": 0, "bursts": [{"time": 0, "count": 12}], "startLifetime": 0.5}]},
          {"name": "Glow", "components": [{"type": "ParticleSystem", "playOnAwake": false, "rateOverTime": 5}]}]})";
    }
    const std::string text = R"({"root": {"name": "Screen", "children": [)" + ContainerNode(effects) + "]}}";
    Engine::Assets::TemplateStore store(".", registry);
    // The shelf stands apart from the canvas, so the topmost object tells a part of the template
    // from a part of the window.
    auto shelf = Engine::UI::RectTransform::Create("Shelf");
    auto made = store.InstantiateFromText("effects", text, Engine::DeviceKind::Phone, false, &shelf->GetTransform());
    ASSERT_TRUE(made.object) << made.error;
    // The kept template is inactive, which is why searches inside it have to ask for inactive
    // objects too.
    made.object->SetActive(false);
    auto original =
        made.object->GetComponentInChildren<EventPreparationParticleSystemsContainer>(Engine::IncludeInactive::Yes);
    ASSERT_TRUE(original);
    ASSERT_EQ(original->_giftBoxParticleSystem->ParticleSystems().size(), 1U);

    auto window = Engine::Instantiate(*made.object, &ui.canvasObject->GetTransform());
    window->SetActive(true);
    auto copy = window->GetComponentInChildren<EventPreparationParticleSystemsContainer>();
    ASSERT_TRUE(copy);
    // Without a camera no scale or rate is touched. Init still ties the copy to its own effects
    // and fills its pools.
    copy->Init(nullptr);
    const auto& windowTop = Engine::TopOf(window->GetTransform());
    for (auto* effect : {copy->GetOldGiftBoxParticleSystem(), copy->GetNewGiftBoxParticleSystem(),
                         copy->GetOldLightingParticleSystems(), copy->GetNewLightingParticleSystems()}) {
        ASSERT_NE(effect, nullptr);
        SCOPED_TRACE(effect->Name());
        // An effect that still pointed into the template would have the shelf at its top and not
        // the window.
        EXPECT_EQ(&Engine::TopOf(effect->GetTransform()), &windowTop);
        ASSERT_EQ(effect->ParticleSystems().size(), effect == copy->_giftBoxParticleSystem ? 1U : 2U);
        // The link from an effect to its systems has to be moved to the copy as well. An effect of
        // the window that played the template's systems would pass the check above and fail here.
        for (auto* ps : effect->ParticleSystems())
            EXPECT_EQ(&ps->GetTransform().Parent()->GetGameObject(), &effect->GetGameObject());
    }
    EXPECT_EQ(copy->_giftBoxParticleSystem->ParticleSystems()[0]->Name(), "Sparks");
    auto trails = copy->GetTrailsParticleSystems(2);
    ASSERT_EQ(trails.size(), 2U);
    EXPECT_EQ(trails[1]->GetTransform().Parent(), &copy->GetTransform()) << "trail copies are made in the window";

    // The burst of 12 comes at time 0 and the rate over time is 0, so one step gives exactly 12
    // particles.
    copy->GetOldGiftBoxParticleSystem()->Play();
    ui.Step();
    EXPECT_EQ(copy->_giftBoxParticleSystem->ParticleSystems()[0]->Particles().size(), 12U);
    // Goes through the systems of the whole template, as playing the window's gift effect must not
    // start or fill one of them.
    for (const auto& ps : made.object->GetComponentsInChildren<ParticleSystem>(Engine::IncludeInactive::Yes)) {
        EXPECT_FALSE(ps->IsPlaying()) << ps->Name();
        EXPECT_TRUE(ps->Particles().empty()) << ps->Name();
    }
    // The one-shot burst ends, and its particles die.
    for (int i = 0; i < 70; ++i) ui.Step();
    // 70 steps are about 1.17 s, more than the 0.3 s of the system and the 0.5 s of a particle's
    // life together.
    EXPECT_FALSE(copy->_giftBoxParticleSystem->ParticleSystems()[0]->IsAlive());
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
