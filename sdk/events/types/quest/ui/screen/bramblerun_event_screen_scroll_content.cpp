/*
 * Lays out and animates the scrolling scene of the quest screen by finding named child objects and
 * then sizing, colouring or cloning them. Showing runs as a chain: the lurkers lay the path and
 * report its turn points, the sizing step turns the path's height into a content height and a sky
 * height, the background stacks sky, finish band and water from that, and the decorations, the
 * runners and the opening scroll follow. A turn of the device repeats only the sizing and placing,
 * on the objects the last showing created. Completion callbacks run even when there is nothing to
 * animate.
 */
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_scroll_content.h"

#include <algorithm>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/types/quest/ui/screen/bramble_animation_utils.h"

namespace Quillfern::Events::Bramblerun {

namespace A = Engine::Anim;
using Engine::Vector2;

namespace {

// Gives null both for a null object and for one whose transform is not a rect, so the result of a
// lookup can be passed straight in.
Engine::UI::RectTransform* RectOf(Engine::GameObject* object) {
    return object != nullptr ? dynamic_cast<Engine::UI::RectTransform*>(&object->GetTransform()) : nullptr;
}

Engine::UI::RectTransform* FindRect(const Engine::Component& owner, std::string_view name) {
    return RectOf(Engine::FindPartObject(owner, name));
}

// Shows the picture untinted, or without one a flat area of the colour.
void Dress(Engine::GameObject& object, Engine::Color color, const Engine::UI::SpritePtr& sprite,
           Engine::UI::Image::Type type = Engine::UI::Image::Type::Simple) {
    auto graphic = object.GetComponent<Engine::UI::Graphic>();
    if (graphic == nullptr) return;
    auto image = std::dynamic_pointer_cast<Engine::UI::Image>(graphic);
    if (image != nullptr) {
        // The sprite is assigned even when it is null, which clears a picture left by an earlier
        // showing. The draw type is left as it was then, since it only matters with a picture.
        image->SetSprite(sprite);
        if (sprite != nullptr) image->SetType(type);
    }
    // White leaves the picture's own colours unchanged. A graphic that is not an Image cannot take
    // the sprite, so it gets the flat colour even when a sprite was given.
    graphic->SetColor(sprite != nullptr && image != nullptr ? Engine::Color{1, 1, 1, 1} : color);
}

// Unlike Dress, this accepts a missing object and also switches the object on, so a part that the
// template keeps hidden appears once it has its look.
void Paint(Engine::GameObject* object, Engine::Color color, const Engine::UI::SpritePtr& sprite) {
    if (object == nullptr) return;
    Dress(*object, color, sprite);
    object->SetActive(true);
}

}  // namespace

// ---- chest ------------------------------------------------------------------------------------

Engine::UI::RectTransform& BramblerunEventScreenFinishChest::Root() const {
    return static_cast<Engine::UI::RectTransform&>(GetGameObject().GetTransform());
}

// Opens the chest in one of three ways: through the template's own animation if one is registered,
// by moving the lid, or at once if there is no lid. Each way is meant to end in AnimationDone,
// which is where the callback kept here runs.
void BramblerunEventScreenFinishChest::ShowChestAnimation(std::function<void()> done) {
    _onDoneCallback = std::move(done);
    if (!_chestAnimation.Empty()) {
        // From here the registered animation is in charge: the callback stays kept until something
        // calls AnimationDone.
        _chestAnimation.Raise();
        return;
    }
    // The template's own look of an opening: the lid rises and tilts back.
    auto* lid = FindRect(*this, "Lid");
    if (lid == nullptr) {
        AnimationDone();
        return;
    }
    // The completion goes through a handle and not through this, so it does nothing if the chest
    // is gone by the time the tween ends.
    Engine::Handle<BramblerunEventScreenFinishChest> self(*this);
    _tween.Kill();
    // The end point is relative to where the lid stands now: from y 40 it settles at 58, with x
    // unchanged.
    _tween = JumpAnchored(*lid, {lid->AnchoredPosition().x, lid->AnchoredPosition().y + 18}, 10, _openDuration)
                 .SetEase(A::Ease::OutBack)
                 .SetLink(GetGameObject())
                 .OnComplete([self] {
                     if (auto chest = self.Get()) chest->AnimationDone();
                 });
}

// The opened flag is set before the callback runs, so a callback that asks IsOpened already gets
// true.
void BramblerunEventScreenFinishChest::AnimationDone() {
    _opened = true;
    // The callback is moved to a local and the member emptied before the call. A second
    // AnimationDone then finds nothing to run, and a callback that starts a new opening can store
    // its own without it being wiped here. The explicit null is needed because a moved-from
    // std::function is left in an unspecified state.
    auto done = std::move(_onDoneCallback);
    _onDoneCallback = nullptr;
    if (done) done();
}

// ---- finish section ---------------------------------------------------------------------------

float BramblerunEventScreenBackgroundFinishSection::Configure(
    const BramblerunEventScreenBackgroundFinishSettingsSetup& settings, float topOffset,
    const Engine::GameObject* chestTemplate) {
    Paint(Engine::FindPartObject(*this, "FinishCenter"), settings.MiddleColor, settings.MiddleSprite);
    Paint(Engine::FindPartObject(*this, "FinishSideLeft"), settings.SideColor, settings.SideSprite);
    Paint(Engine::FindPartObject(*this, "FinishSideRight"), settings.SideColor, settings.SideSprite);
    // The chest of the settings wins over the window's own; with neither, the holder stays empty
    // and Chest() returns null.
    const Engine::GameObject* source = settings.ChestTemplate ? settings.ChestTemplate.get() : chestTemplate;
    auto* holder = FindRect(*this, "ChestHolder");
    // The chest of an earlier Configure is destroyed before the new one is made, so repeated
    // showings do not pile up chests in the holder.
    if (_chest != nullptr) Engine::DestroyImmediate(_chest->GetGameObject());
    _chest.reset();
    if (source != nullptr && holder != nullptr) {
        auto object = Engine::Instantiate(*source, holder);
        object->SetActive(true);
        RectOf(object.get())->SetAnchoredPosition({0, 0});
        _chest = object->GetComponent<BramblerunEventScreenFinishChest>();
        // A template without the chest component gets one here. It has no registered animation, so
        // its opening takes the lid or the immediate path.
        if (_chest == nullptr) _chest = object->AddComponent<BramblerunEventScreenFinishChest>();
    }
    const bool tablet = Quillfern::Core::ScreenUtils::IsTablet();
    for (std::size_t i = 0; i < GetTransform().ChildCount(); ++i) {
        auto& child = GetTransform().GetChild(i).GetGameObject();
        // This is a prefix test on direct children: "TabletCloudLeft" matches, "BigTabletCloud"
        // does not.
        if (child.Name().rfind("TabletCloud", 0) != 0) continue;
        if (tablet) {
            Paint(&child, settings.CloudColor, settings.CloudSprite);
        } else {
            child.SetActive(false);
        }
    }
    return Place(topOffset);
}

float BramblerunEventScreenBackgroundFinishSection::OnOrientationChanged(float topOffset) {
    return Place(topOffset);
}

// Offsets grow downwards while anchored y grows upwards, hence the minus. A band 300 high with a
// top offset of 200 is put at y -200 and the result is 500, which the background uses as the
// water's upper edge.
float BramblerunEventScreenBackgroundFinishSection::Place(float topOffset) {
    auto& root = static_cast<Engine::UI::RectTransform&>(GetTransform());
    root.SetAnchoredPosition({0, -topOffset});
    return root.Size().y + topOffset;
}

Engine::Vector3 BramblerunEventScreenBackgroundFinishSection::FinishPlayersPointPosition() const {
    auto* point = FindRect(*this, "FinishPlayersPoint");
    // Without the marker object the runners' finish falls back to the section's own position.
    return point != nullptr ? point->Position() : GetTransform().Position();
}

// ---- background -------------------------------------------------------------------------------

BramblerunEventScreenBackgroundFinishSection* BramblerunEventScreenBackground::FinishSection() const {
    // Looked up anew on each call, and the pointer returned does not own the section.
    return GetGameObject().GetComponentInChildren<BramblerunEventScreenBackgroundFinishSection>().get();
}

void BramblerunEventScreenBackground::ApplySky(float skyHeight) {
    auto* sky = Engine::FindPartObject(*this, "Sky");
    if (sky == nullptr) return;
    if (auto graphic = sky->GetComponent<Engine::UI::Graphic>()) graphic->SetColor(_skyColor);
    // A height of zero means the scene already fills the view, so the band is switched off and its
    // old size is left alone. A later turn that leaves room sizes it and switches it on again.
    if (skyHeight == 0) {
        sky->SetActive(false);
        return;
    }
    RectOf(sky)->SetSizeDelta({0, skyHeight});
    sky->SetActive(true);
}

// Only the upper edge moves: a top of 500 puts it 500 below the upper anchor, while the lower edge
// stays where the template has it.
void BramblerunEventScreenBackground::PlaceWater(float top) {
    auto* water = FindRect(*this, "Water");
    if (water == nullptr) return;
    water->SetOffsetMax({0, -top});
    water->GetGameObject().SetActive(true);
}

void BramblerunEventScreenBackground::Configure(const BramblerunEventScreenBackgroundSettings& settings,
                                                float skyHeight, const Engine::GameObject* chestTemplate) {
    // Kept because a turn of the device calls ApplySky again without passing any settings.
    _skyColor = settings.SkyColor;
    ApplySky(skyHeight);
    auto* finish = FinishSection();
    // The finish band starts where the sky ends and reports where it ends itself, so it has to be
    // placed before the water. Without a finish section the water begins right under the sky.
    const float top =
        finish != nullptr ? finish->Configure(settings.FinishSettings, skyHeight, chestTemplate) : skyHeight;
    // Dress is used here and not Paint because the water's picture has to repeat over its area;
    // PlaceWater then switches the object on.
    if (auto* water = Engine::FindPartObject(*this, "Water"))
        Dress(*water, settings.TiledWaterColor, settings.TiledWaterSprite, Engine::UI::Image::Type::Tiled);
    PlaceWater(top);
}

void BramblerunEventScreenBackground::OnOrientationChanged(float skyHeight) {
    ApplySky(skyHeight);
    auto* finish = FinishSection();
    PlaceWater(finish != nullptr ? finish->OnOrientationChanged(skyHeight) : skyHeight);
}

// ---- decorations ------------------------------------------------------------------------------

void BramblerunEventScreenDecorationIsland::SetDecorationSprite(
    const BramblerunEventScreenDecorationIslandSetup* variant) {
    // With no variant the old picture stays on the hidden island, to be replaced when a later
    // showing finds a match.
    if (variant != nullptr) Dress(GetGameObject(), variant->Color, variant->Sprite);
    GetGameObject().SetActive(variant != nullptr);
}

// Refreshes the fixed islands in place but rebuilds the islands at the turns, since the number of
// turn points can differ from one showing to the next.
void BramblerunEventScreenDecorations::Show(const BramblerunEventScreenDecorationsSettings& settings,
                                            const std::vector<Vector2>& turnPoints,
                                            const BramblerunEventScreenTemplates& templates) {
    // Inactive islands are searched too: one hidden by an earlier showing could otherwise not come
    // back when the new settings have a variant for it.
    for (const auto& island :
         GetGameObject().GetComponentsInChildren<BramblerunEventScreenDecorationIsland>(Engine::IncludeInactive::Yes)) {
        const BramblerunEventScreenDecorationIslandSetup* found = nullptr;
        for (const auto& variant : settings.IslandsVariants) {
            if (variant.DecorationTypeId != island->DecorationTypeId()) continue;
            // The first variant with the island's type id wins and later duplicates are ignored;
            // without a match found stays null and the island is hidden.
            found = &variant;
            break;
        }
        island->SetDecorationSprite(found);
    }
    // The objects are destroyed before the lists are cleared, as the lists are the only record
    // here of which clones belong to the last showing.
    for (const auto& island : _dynamicIslands) Engine::DestroyImmediate(*island);
    for (const auto& island : _dynamicTabletLandscapeIslands) Engine::DestroyImmediate(*island);
    _dynamicIslands.clear();
    _dynamicTabletLandscapeIslands.clear();
    auto* parent = FindRect(*this, "DynamicIslands");
    if (!turnPoints.empty() && parent != nullptr) {
        const Engine::GameObject* island =
            settings.DynamicIslandTemplate ? settings.DynamicIslandTemplate.get() : templates.DynamicIsland;
        const Engine::GameObject* wide = settings.DynamicIslandTemplateTablet
                                             ? settings.DynamicIslandTemplateTablet.get()
                                             : templates.DynamicIslandTablet;
        if (island != nullptr) {
            for (const auto& point : turnPoints) {
                auto object = Engine::Instantiate(*island, parent);
                object->SetActive(true);
                RectOf(object.get())->SetAnchoredPosition(point);
                _dynamicIslands.push_back(object);
            }
        }
        if (Quillfern::Core::ScreenUtils::IsTablet() && wide != nullptr) {
            const bool landscape = Quillfern::Core::ScreenUtils::IsLandscape();
            // Wide islands follow a repeating pattern along the path. With a show count of 2 and a
            // hide count of 1 the cycle is 3: points 0 and 1 get an island, point 2 is skipped,
            // and at point 3 the counter returns to 0. A show count of zero yields none.
            const auto cycle = settings.DynamicIslandsTabletShowQueue + settings.DynamicIslandsTabletHideQueue;
            std::uint32_t i = 0;
            for (const auto& point : turnPoints) {
                if (i == cycle) i = 0;
                if (i < settings.DynamicIslandsTabletShowQueue) {
                    auto object = Engine::Instantiate(*wide, parent);
                    auto* rt = RectOf(object.get());
                    // Horizontally the island is stretched over its parent, while its vertical
                    // anchors and its height stay as in the template.
                    rt->SetAnchorMin({0, rt->AnchorMin().y});
                    rt->SetAnchorMax({1, rt->AnchorMax().y});
                    rt->SetSizeDelta({0, rt->SizeDelta().y});
                    rt->SetAnchoredPosition({0, point.y});
                    // Islands for turns on the right keep the template's direction; those on the
                    // left, and at exactly x 0, are mirrored.
                    rt->SetLocalScale({point.x > 0 ? 1.0f : -1.0f, 1, 1});
                    // In portrait the wide islands are still created, only switched off, so that a
                    // turn of the device just toggles them.
                    object->SetActive(landscape);
                    _dynamicTabletLandscapeIslands.push_back(object);
                }
                ++i;
            }
        }
    }
    if (auto* start = Engine::FindPartObject(*this, "StartPoint"))
        Paint(start, settings.StartPointColor, settings.StartPointSprite);
}

void BramblerunEventScreenDecorations::OnOrientationChanged() {
    const bool landscape = Quillfern::Core::ScreenUtils::IsLandscape();
    for (const auto& island : _dynamicTabletLandscapeIslands) island->SetActive(landscape);
}

// ---- scroll content ---------------------------------------------------------------------------

BramblerunEventScreenLurkers* BramblerunEventScreenScrollContent::Lurkers() const {
    // Inactive children are included so that the part is found while it or its parent is switched
    // off; the same holds for the three lookups below.
    return GetGameObject().GetComponentInChildren<BramblerunEventScreenLurkers>(Engine::IncludeInactive::Yes).get();
}

BramblerunEventScreenPlayers* BramblerunEventScreenScrollContent::Players() const {
    return GetGameObject().GetComponentInChildren<BramblerunEventScreenPlayers>(Engine::IncludeInactive::Yes).get();
}

BramblerunEventScreenBackground* BramblerunEventScreenScrollContent::Background() const {
    return GetGameObject().GetComponentInChildren<BramblerunEventScreenBackground>(Engine::IncludeInactive::Yes).get();
}

BramblerunEventScreenDecorations* BramblerunEventScreenScrollContent::Decorations() const {
    return GetGameObject().GetComponentInChildren<BramblerunEventScreenDecorations>(Engine::IncludeInactive::Yes).get();
}

Engine::UI::ScrollRect* BramblerunEventScreenScrollContent::ScrollView() const {
    return GetGameObject().GetComponent<Engine::UI::ScrollRect>().get();
}

Engine::UI::RectTransform* BramblerunEventScreenScrollContent::ContentRoot() const {
    return FindRect(*this, "Content");
}

Engine::UI::RectTransform* BramblerunEventScreenScrollContent::ActiveContentRoot() const {
    return FindRect(*this, "ActiveContent");
}

void BramblerunEventScreenScrollContent::BindScrollView() {
    auto* scroll = ScrollView();
    if (scroll == nullptr) return;
    // The scroll view holds shared pointers, so the raw lookup result is turned into one through
    // shared_from_this. A part that is not found leaves the present binding alone.
    if (auto* content = ContentRoot(); content != nullptr && scroll->content.get() != content)
        scroll->content = std::static_pointer_cast<Engine::UI::RectTransform>(content->shared_from_this());
    if (auto* view = FindRect(*this, "Viewport"); view != nullptr && scroll->viewport.get() != view)
        scroll->viewport = std::static_pointer_cast<Engine::UI::RectTransform>(view->shared_from_this());
}

// The order matters: the lurkers fill turnPoints and fix the path's height before the sizing reads
// it, the background places the finish before the runners receive it, and the focus comes last
// because it reads the group's position. Without lurkers nothing further is shown.
void BramblerunEventScreenScrollContent::Show(const BramblerunEventScreenScrollSettings& settings, std::uint32_t levels,
                                              std::uint32_t levelsFinished,
                                              const std::map<std::uint32_t, std::string>& enemies,
                                              const std::string& userName, BramblerunSoundSink sounds,
                                              const BramblerunEventScreenTemplates& templates) {
    BindScrollView();
    auto* lurkers = Lurkers();
    if (lurkers == nullptr) return;
    std::vector<Vector2> turnPoints;
    lurkers->Show(settings.Lurkers, levels, levelsFinished, sounds, turnPoints, templates.Lurker);
    _skyHeight = ConfigureSize(settings);
    auto* background = Background();
    if (background != nullptr) background->Configure(settings.Background, _skyHeight, templates.Chest);
    if (auto* decorations = Decorations()) decorations->Show(settings.Decorations, turnPoints, templates);
    if (auto* players = Players())
        players->Show(settings.Players, *lurkers, background != nullptr ? background->FinishSection() : nullptr,
                      enemies, userName, levelsFinished, std::move(sounds), templates.Player);
    FocusOnPlayers(settings.Open);
}

// Returns the sky height, or 0 when the path fills the view or a part is missing. For a need of
// 900 in a view of 1400 with a sky limit of 200, spare is 500 and the sky is 200: the content
// becomes 1400 high, and the active area is 500 shorter and raised by 250 - 200 = 50, so 200 stays
// free above it and 300 below.
float BramblerunEventScreenScrollContent::ConfigureSize(const BramblerunEventScreenScrollSettings& settings) {
    auto* lurkers = Lurkers();
    auto* view = FindRect(*this, "Viewport");
    auto* content = ContentRoot();
    auto* active = ActiveContentRoot();
    if (lurkers == nullptr || view == nullptr || content == nullptr || active == nullptr) return 0;
    const float need = lurkers->TotalHeight() + settings.TopOffset;
    const float viewHeight = view->Size().y;
    if (need >= viewHeight) {
        content->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, need);
        active->SetSizeDelta({0, 0});
        active->SetAnchoredPosition({0, 0});
        return 0;
    }
    const float spare = viewHeight - need;
    const float sky = std::min(spare / 2, settings.MaxSkySize);
    content->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, viewHeight);
    active->SetSizeDelta({0, -spare});
    active->SetAnchoredPosition({0, spare / 2 - sky});
    return sky;
}

// Aims to put the group in the middle of the view. With a content of 2000 and a view of 1000, a
// group at 800 gives (800 - 500) / 1000 = 0.3; below 500 the result is 0, above 1500 it is 1.
float BramblerunEventScreenScrollContent::FocusTarget() const {
    auto* players = Players();
    auto* content = ContentRoot();
    auto* active = ActiveContentRoot();
    auto* view = FindRect(*this, "Viewport");
    if (players == nullptr || content == nullptr || active == nullptr || view == nullptr) return 0;
    const float y = players->PlayersScopePosY() + (content->Size().y - active->Size().y) / 2;
    const float c = content->Size().y;
    const float v = view->Size().y;
    const float half = v / 2;
    if (y < half) return 0;
    if (y > c - half) return 1;
    // When content and view are equally high there is nothing to scroll and the division would be
    // by zero, so the answer is 0.
    return c > v ? (y - half) / (c - v) : 0;
}

void BramblerunEventScreenScrollContent::FocusOnPlayers(const BramblerunEventScreenOpenSettings& open) {
    auto* scroll = ScrollView();
    if (scroll == nullptr) return;
    const float target = FocusTarget();
    // An earlier focus tween and any leftover scroll motion are stopped first, as both would go on
    // moving the position that is set below.
    _openFocusSequence.Kill();
    scroll->StopMovement();
    if (open.DisableScrollAnimationByDefault) {
        scroll->SetVerticalNormalizedPosition(target);
        return;
    }
    scroll->SetVerticalNormalizedPosition(open.ScrollShowFromPos);
    Engine::Handle<Engine::UI::ScrollRect> view(*scroll);
    Engine::Handle<BramblerunEventScreenScrollContent> self(*this);
    auto sequence = A::Sequence::Create();
    sequence.Append(A::Float(open.ScrollShowFromPos, target, open.ScrollShowDuration, [view](float value) {
                        if (auto s = view.Get()) s->SetVerticalNormalizedPosition(value);
                    }).SetEase(BrambleAnimationUtils::CreateCurve(open.ScrollShowEase)));
    sequence.SetLink(GetGameObject()).OnComplete([self] {
        // Dropping the finished tween lets IsFocusing report false; the handle covers a screen
        // destroyed in the meantime.
        if (auto c = self.Get()) c->_openFocusSequence = {};
    });
    _openFocusSequence = sequence;
}

void BramblerunEventScreenScrollContent::MoveToNextPoint(bool isUserFailed,
                                                         const std::vector<std::uint32_t>* failedEnemies,
                                                         std::uint32_t realFailedCount,
                                                         const GetRandomNamesDelegate& names,
                                                         std::function<void()> done) {
    auto* players = Players();
    if (players == nullptr) {
        // The caller waits for this callback to go on, so it runs even when there is no group to
        // move.
        if (done) done();
        return;
    }
    players->MoveToNextPoint(isUserFailed, failedEnemies, realFailedCount, names, std::move(done));
    // The group moves first because the lurker index comes from its new position: arriving at
    // position 1 concerns lurker 0.
    if (auto* lurkers = Lurkers()) lurkers->MoveToNextPoint(players->CurrentPosition() - 1);
}

void BramblerunEventScreenScrollContent::ShowChestAnimation(std::function<void()> done) {
    auto* background = Background();
    auto* finish = background != nullptr ? background->FinishSection() : nullptr;
    // A null anywhere along the chain from background to finish to chest ends in the same place:
    // no animation, and the callback runs at once.
    auto* chest = finish != nullptr ? finish->Chest() : nullptr;
    if (chest == nullptr) {
        if (done) done();
        return;
    }
    chest->ShowChestAnimation(std::move(done));
}

// The path and the runners are not shown again and the scroll position is not refocused; only the
// sizes, the background bands and the wide islands are adjusted.
void BramblerunEventScreenScrollContent::OnOrientationChanged(const BramblerunEventScreenScrollSettings& settings) {
    _skyHeight = ConfigureSize(settings);
    if (auto* background = Background()) background->OnOrientationChanged(_skyHeight);
    if (auto* decorations = Decorations()) decorations->OnOrientationChanged();
}

}  // namespace Quillfern::Events::Bramblerun
