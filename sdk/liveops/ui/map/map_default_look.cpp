/*
 * Draws the map's sprites from small inside-or-outside functions and builds the templates that the
 * map's pieces are copied from. MakeDefaultMapLook makes the shared disc, ring and star first and
 * hands them to the builders. Each builder makes a root, hangs named children and components on
 * it, stores the root in the settings' Objects, which keeps it alive, and returns its main
 * component. Many child names, such as Content, Holders, Path and ImageTop, are looked up by the
 * map's components at run time, so a renamed child is no longer found.
 */
#include "sdk/liveops/ui/map/map_default_look.h"

#include <cmath>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/liveops/ui/widgets/live_ops_ring_look.h"
#include "sdk/ui/standard/template_builder.h"

namespace LiveOps::Map {

namespace {
namespace T = Quillfern::UI::Templates;
using Engine::Color;
using Engine::Color32;
using Engine::Vector2;
using Engine::UI::SpritePtr;

constexpr float LevelSize = 64;
constexpr float PlaceHeight = 120;

// The shape functions work in coordinates centred on 0, with the unit circle touching the sprite's
// edges. Comparing squares avoids a root.
SpritePtr Disc() {
    return ShapeSprite(64, "map_disc", [](float x, float y) { return x * x + y * y <= 1; });
}
// The ring's band: from this share of its radius to the edge.
const float RingInnerShare = std::sqrt(0.72f);
// The band runs from 0.72 to 1 in squared radius, which is about 0.849 to 1 in radius. The
// progress ring's round ends use the same share, so the band and its ends change together.
SpritePtr Ring() {
    return ShapeSprite(64, "map_ring", [](float x, float y) {
        const float r = x * x + y * y;
        return r <= 1 && r >= RingInnerShare * RingInnerShare;
    });
}
// A fir tree: a triangle over a short trunk (y grows downwards).
SpritePtr Tree() {
    return ShapeSprite(64, "map_tree",
                       [](float x, float y) {
                           // The crown is a point at y = -0.95 and widens by 0.55 on each side per
                           // unit of y, so at its foot, y = 0.55, it reaches 1.5 * 0.55 = 0.825 to
                           // either side.
                           const bool crown = y > -0.95f && y < 0.55f && std::fabs(x) < (y + 0.95f) * 0.55f;
                           const bool trunk = y >= 0.55f && y < 0.95f && std::fabs(x) < 0.12f;
                           return crown || trunk;
                       },
                       {40, 120, 60, 255});
}
// A round bush of three lobes.
SpritePtr Bush(Color32 color) {
    return ShapeSprite(
        64, "map_bush",
        [](float x, float y) {
            auto in = [&](float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
            // Two lobes of radius 0.45 sit low at the sides and one of 0.6 sits higher in the
            // middle. Together they span -0.9 to 0.9 across and -0.7 to 0.75 down, so nothing is
            // cut off at the edge.
            return in(-0.45f, 0.3f, 0.45f) || in(0.45f, 0.3f, 0.45f) || in(0, -0.1f, 0.6f);
        },
        color);
}
// A five-pointed star for the medals.
SpritePtr Star() {
    return ShapeSprite(64, "map_star",
                       [](float x, float y) {
                           constexpr float Pi = 3.14159265f;
                           // The angle is measured from straight up, as y grows downwards. Adding
                           // Pi moves it from -Pi..Pi to 0..2 Pi, because fmod would keep the sign
                           // of a negative angle. Straight up becomes Pi, which is 2.5 sectors, so
                           // the remainder is Pi / 5 and the sector 0: a tip points upwards.
                           const float angle = std::atan2(x, -y) + Pi;
                           const float sector =
                               std::fmod(angle, 2 * Pi / 5) - Pi / 5;  // -36..36 degrees around a point
                           const float r = std::sqrt(x * x + y * y);
                           // Linear between the tips (radius 0.98) and the notches (0.42).
                           const float edge = 0.42f + (0.98f - 0.42f) * (1 - std::fabs(sector) / (Pi / 5));
                           // At 18 degrees from a tip, halfway to the notch, the edge lies at 0.42
                           // + 0.56 * 0.5 = 0.70.
                           return r <= edge;
                       },
                       {250, 200, 40, 255});
}

Engine::UI::Image* SpriteImage(Engine::GameObject& o, const SpritePtr& sprite, Color color) {
    auto* image = T::Paint(o, color);
    image->SetSprite(sprite);
    // Decorations must not catch touches meant for the level buttons or the scroll view. A caller
    // that needs hits switches this back on, as Level does for its disc.
    image->raycastTarget = false;
    return image;
}

// A template root on the shelf, anchored at the bottom centre.
std::shared_ptr<Engine::GameObject> PieceRoot(const std::string& name, float height) {
    auto o = T::TemplateRoot(name);
    auto& r = T::Rect(*o);
    // The anchors span the parent's width and the size delta adds nothing to it, so a piece is as
    // wide as its parent while its height is fixed. With the pivot at the bottom it grows upwards
    // from where it is placed.
    r.SetAnchors({0, 0}, {1, 0});
    r.SetPivot({0.5f, 0});
    r.SetSizeDelta({0, height});
    return o;
}

// The centred inner rectangle whose width follows the path.
Engine::GameObject& Content(Engine::GameObject& piece) {
    // The name is the one MapElementWithBackground searches for to find its scalable content.
    auto content = T::Child(piece, "Content", {0.5f, 0}, {0.5f, 1}, {324, 0});
    return *content;
}

// Builds a node with room for the given number of levels, 120 high per place: three places make a
// node 360 high.
std::shared_ptr<MapNode> Node(MapVisualSettings& s, const std::string& name, int places) {
    auto root = PieceRoot(name, PlaceHeight * static_cast<float>(places));
    auto node = root->AddComponent<MapNode>();
    // This repeats the root's height. The stacking of the background layers adds up
    // MapElementHeight and does not measure the object, so the two have to agree.
    node->MapElementHeight = PlaceHeight * static_cast<float>(places);
    auto& content = Content(*root);
    // A broad path up the middle; the levels step from side to side on it.
    auto path = T::Child(content, "Path", {0.5f, 0}, {0.5f, 1}, {104, 0});
    T::Paint(*path, {1, 1, 1, 1})->raycastTarget = false;
    auto holders = T::Stretched(content, "Holders");
    for (int i = 0; i < places; ++i) {
        // Places sit in the middle of equal slices: with three they are at 1/6, 1/2 and 5/6 of
        // 360, which is 60, 180 and 300. The spacing is thus 120 within a node and also across the
        // joint of two nodes.
        const float y = (static_cast<float>(i) + 0.5f) / static_cast<float>(places);
        // The shares are taken of the content's width: at 324 the holders lie about 26 to the left
        // and right of the middle, well on the path of 104.
        const float x = i % 2 == 0 ? 0.42f : 0.58f;
        T::Child(*holders, "Holder" + std::to_string(i), {x, y}, {x, y}, {0, 0});
    }
    // Decorations beside the path: one on each side per node, and one
    // place at the bottom of the map's first node.
    for (auto [side, anchor] : {std::pair{MapNodeBackgroundObject::PositionType::Left, 0.0f},
                                std::pair{MapNodeBackgroundObject::PositionType::Right, 1.0f}}) {
        auto place = T::Child(*root, side == MapNodeBackgroundObject::PositionType::Left ? "BackLeft" : "BackRight",
                              {anchor, 0.5f}, {anchor, 0.5f}, {56, 56});
        auto back = place->AddComponent<MapNodeBackgroundObject>();
        back->_positioning = side;
        // Both sides use the same distances, and the sign turns them inwards: a phone gets +34
        // from the left edge and -34 from the right edge.
        const int sign = anchor == 0 ? 1 : -1;
        back->_pointsPhone = sign * 34;
        back->_pointsTablet = sign * 60;
        back->_pointsTabletLandscape = sign * 140;
    }
    auto bottom = T::Child(*root, "BackBottom", {0.5f, 0}, {0.5f, 0}, {40, 40}, {-100, 24});
    auto back = bottom->AddComponent<MapNodeBackgroundObject>();
    back->_positioning = MapNodeBackgroundObject::PositionType::Bottom;
    // The bottom decoration keeps its fixed place at -100, since a rotation moves only objects
    // that use different offsets.
    back->_useDifferentOffsets = false;
    // The topmost places go first. Four places give the order 3, 2, 1, 0, so a node cut down to
    // two levels keeps its two lowest holders and the path fills from below.
    for (int i = 0; i < places; ++i) node->RemoveHoldersOrder.push_back(places - 1 - i);
    s.Objects.push_back(root);
    return node;
}

std::shared_ptr<MapLevel> Level(MapVisualSettings& s, const SpritePtr& disc, const SpritePtr& ring) {
    auto root = T::TemplateRoot("MapLevel");
    auto& r = T::Rect(*root);
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetSizeDelta({LevelSize, LevelSize});
    auto states = T::Stretched(*root, "States");
    auto content = T::Stretched(*states, "Content");
    // The disc is the part of the level that takes touches for the button on the root, so the hits
    // that SpriteImage turned off come back here.
    SpriteImage(*content, disc, {1, 1, 1, 1})->raycastTarget = true;
    auto inner = T::Centered(*states, "InnerHolder", {30, 30});
    inner->SetActive(false);
    auto textParent = T::Stretched(*states, "TextParent");
    auto text = T::Stretched(*textParent, "TextTemplate");
    T::Label(*text, "1", 26, {1, 1, 1, 1});
    text->SetActive(false);
    auto badge = T::Child(*root, "Badge", {1, 1}, {1, 1}, {30, 30}, {-4, -4});
    auto controller = badge->AddComponent<BadgeController>();
    auto medal = T::Stretched(*badge, "Medal");
    (void)medal;
    controller->_animationBadgeUpPositionStart = 0;
    controller->_animationBadgeUpPositionFinish = 40;
    root->AddComponent<Engine::UI::Button>();
    auto level = root->AddComponent<MapLevel>();
    // One disc serves all three states and differs by tint and size. A locked level is 46 across
    // instead of 64, and a done one gets the ring of 34 inside it.
    level->_lockedSprite = disc;
    level->_lockedSize = {46, 46};
    level->_lockedColor = {150, 160, 170, 255};
    level->_currentSprite = disc;
    level->_currentColor = {245, 130, 40, 255};
    level->_doneSpriteOut = disc;
    level->_doneColorOut = {70, 170, 90, 255};
    level->_doneSpriteInner = ring;
    level->_doneSizeInner = {34, 34};
    level->_doneColorInner = {255, 255, 255, 255};
    s.Objects.push_back(root);
    return level;
}

std::shared_ptr<LiveOpsRadialProgressBar> ProgressRing(MapVisualSettings& s, const SpritePtr& ring) {
    auto root = T::TemplateRoot("MapLevelProgress");
    auto& r = T::Rect(*root);
    r.SetSizeDelta({12, 12});
    auto back = T::Stretched(*root, "Back");
    // The dim full ring is added before the bar, so the filled part is drawn over it and the rest
    // shows as an empty track.
    auto* backImage = SpriteImage(*back, ring, {0, 0, 0, 0.25f});
    auto bar = T::Stretched(*root, "Bar");
    auto* barImage = SpriteImage(*bar, ring, {1, 0.9f, 0.3f, 1});
    barImage->SetType(Engine::UI::Image::Type::Filled);
    barImage->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
    barImage->fillOrigin = 2;
    auto progress = root->AddComponent<LiveOpsRadialProgressBar>();
    progress->_background = backImage;
    progress->_loadingBar = barImage;
    // Round ends on the ring's band.
    ApplyRoundRingLook(*progress, RingInnerShare, RingInnerShare);
    s.Objects.push_back(root);
    return progress;
}

std::shared_ptr<MapStageBridge> Bridge(MapVisualSettings& s, const SpritePtr& disc) {
    auto root = PieceRoot("MapStageBridge", 150);
    auto bridge = root->AddComponent<MapStageBridge>();
    bridge->MapElementHeight = 150;
    auto& content = Content(*root);
    auto deck = T::Child(content, "Deck", {0, 0.5f}, {1, 0.5f}, {0, 34});
    T::Paint(*deck, {0.55f, 0.36f, 0.2f, 1})->raycastTarget = false;
    // The planks are placed by shares of the deck's width, so they stay evenly spread when the
    // content's width changes.
    for (float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        auto plank = T::Child(*deck, "Plank", {x, 0}, {x, 1}, {6, 0});
        T::Paint(*plank, {0.4f, 0.25f, 0.12f, 1})->raycastTarget = false;
    }
    auto clouds = T::Stretched(*root, "Clouds");
    auto cloudsController = clouds->AddComponent<CloudsController>();
    (void)cloudsController;
    for (auto [name, pivot] : {std::pair{"CloudsLeft", 1.0f}, std::pair{"CloudsRight", 0.0f}}) {
        auto bank = T::Child(*clouds, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {230, 120});
        // The left bank has its pivot on its right edge and the right bank on its left edge. With
        // both at x = 0 they meet in the middle, which is the closed position.
        T::Rect(*bank).SetPivot({pivot, 0.5f});
        const float dir = pivot == 1 ? -1.0f : 1.0f;
        // Three puffs of each kind, the solid ones in front.
        struct Puffs {
            const char* name;
            Engine::Vector2 size;
            float start, step, y, dy, alpha;
        };
        for (const auto& k :
             {Puffs{"Transparent", {110, 90}, 20, 60, 14, -10, 0.6f}, Puffs{"Solid", {90, 70}, 40, 55, -8, 8, 1}}) {
            for (int i = 0; i < 3; ++i) {
                const float f = static_cast<float>(i);
                // A puff's place is counted outwards from the inner edge of its bank, which lies
                // 115, half of 230, from the bank's centre. The solid puffs of the left bank land
                // at 75, 20 and -35, and the right bank mirrors them.
                auto puff = T::Child(*bank, k.name, {0.5f, 0.5f}, {0.5f, 0.5f}, k.size,
                                     {dir * (k.start + k.step * f) - dir * 115, k.y + k.dy * f});
                SpriteImage(*puff, disc, {1, 1, 1, k.alpha});
            }
        }
    }
    // The lock is added after the clouds, so it is drawn in front of them. Its canvas group lets
    // the arc, the body and the text fade as one.
    auto locker = T::Centered(*root, "Locker", {64, 80}, {0, -4});
    locker->AddComponent<Engine::UI::CanvasGroup>();
    auto lockerController = locker->AddComponent<LockerController>();
    // The start values repeat the place the arc is given below, (0, 22), so the animation begins
    // without a jump. It ends 14 higher and 16 to the side.
    lockerController->_lockerArcStartPosY = 22;
    lockerController->_lockerArcFinishPosY = 36;
    lockerController->_lockerArcStartPosX = 0;
    lockerController->_lockerArcFinishPosX = 16;
    auto arc = T::Centered(*locker, "Arc", {36, 40}, {0, 22});
    SpriteImage(*arc, Ring(), {0.45f, 0.45f, 0.5f, 1});
    auto body = T::Centered(*locker, "Body", {96, 46}, {0, -10});
    T::Paint(*body, {0.95f, 0.75f, 0.2f, 1})->raycastTarget = false;
    auto label = T::Stretched(*body, "LockerText");
    T::Label(*label, "2/3", 16, {0.35f, 0.2f, 0.05f, 1});
    s.Objects.push_back(root);
    return bridge;
}

std::shared_ptr<MapBottomObject> Bottom(MapVisualSettings& s, const SpritePtr& disc) {
    auto root = PieceRoot("MapBottom", 110);
    auto bottom = root->AddComponent<MapBottomObject>();
    bottom->MapElementHeight = 110;
    // The oval is 1.4 times as wide as the piece, so its ends lie outside and a gentle hill
    // remains. At the piece's sides it still reaches down to about 0.4 of the height, below the
    // strip's upper edge at 0.6, so no gap opens.
    auto top = T::Child(*root, "ImageTop", {-0.2f, 0.3f}, {1.2f, 1.0f}, {0, 0});
    SpriteImage(*top, disc, {1, 1, 1, 1});
    auto low = T::Child(*root, "ImageBottom", {0, 0}, {1, 0.6f}, {0, 0});
    T::Paint(*low, {1, 1, 1, 1})->raycastTarget = false;
    s.Objects.push_back(root);
    return bottom;
}

std::shared_ptr<MapElementWithBackground> Top(MapVisualSettings& s, const SpritePtr& star) {
    auto root = PieceRoot("MapTop", 170);
    auto top = root->AddComponent<MapElementWithBackground>();
    top->MapElementHeight = 170;
    auto& content = Content(*root);
    // The pole is raised by half its length to stand on the piece's bottom edge. The star, 70 high
    // around 120, covers 85 to 155 and stays within the 170 of the piece.
    auto pole = T::Child(content, "Pole", {0.5f, 0}, {0.5f, 0}, {8, 110}, {0, 55});
    T::Paint(*pole, {0.5f, 0.35f, 0.2f, 1})->raycastTarget = false;
    auto flag = T::Child(content, "Goal", {0.5f, 0}, {0.5f, 0}, {70, 70}, {0, 120});
    SpriteImage(*flag, star, {1, 0.82f, 0.2f, 1});
    s.Objects.push_back(root);
    return top;
}
}  // namespace

std::shared_ptr<MapVisualSettings> MakeDefaultMapLook() {
    auto s = std::make_shared<MapVisualSettings>();
    const auto disc = Disc();
    const auto ring = Ring();
    const auto star = Star();
    s->_templateBeforeStart = Bottom(*s, disc);
    s->_templateStart = Node(*s, "MapNodeStart", 3);
    s->_templateMiddle = Node(*s, "MapNodeMiddle", 4);
    // Three sizes of finish node are on offer; a stage's end that fits none exactly can use a
    // larger one with its spare places dropped.
    s->_templatesFinish = {Node(*s, "MapNodeFinish2", 2), Node(*s, "MapNodeFinish3", 3), Node(*s, "MapNodeFinish5", 5)};
    s->_templateAfterFinish = Top(*s, star);
    s->_stageBridgeTemplate = Bridge(*s, disc);
    s->_levelTemplate = Level(*s, disc, ring);
    s->_levelProgressBarTemplate = ProgressRing(*s, ring);
    s->BackgroundObjectsLeft = {Tree(), Bush({70, 150, 70, 255})};
    // The tree is listed twice, and each call draws a sprite of its own.
    s->BackgroundObjectsRight = {Bush({90, 160, 60, 255}), Tree(), Tree()};
    s->BackgroundBottomObject = Bush({200, 120, 160, 255});
    s->MapMedals = {star};
    s->GradientTop = {120, 200, 235, 255};
    s->GradientBottom = {150, 215, 120, 255};
    s->BottomObjectTop = {110, 185, 90, 255};
    s->BottomObjectBottom = {90, 160, 70, 255};
    s->PathColor = {240, 225, 180, 255};
    s->BackColor = {255, 255, 255, 255};
    s->CloudsSolidColor = {255, 255, 255, 255};
    s->CloudsTransparentColor = {235, 245, 255, 170};
    return s;
}

}  // namespace LiveOps::Map
