/*
 * Implements the pieces a map is stacked from and the background behind them. Each piece finds its
 * named children on first use and keeps the pointers, so later calls neither search again nor
 * notice children added afterwards. A node hands out holders for levels, drops those it does not
 * need and destroys the levels it made. The background controller is set up first and then takes
 * the pieces from the bottom up, moving their background layers onto itself at a running height.
 */
#include "sdk/liveops/ui/map/map_elements.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/gradient.h"
#include "sdk/liveops/ui/map/map_level.h"

namespace LiveOps::Map {

namespace {
using Orientation = Quillfern::UI::QuillScreenOrientation;

// Gives null both for a null transform and for one that is not a rectangle, so the result of a
// failed search can be passed straight in.
Engine::UI::RectTransform* RectOf(Engine::Transform* t) {
    return dynamic_cast<Engine::UI::RectTransform*>(t);
}

// The decorative image: made on first use, off, without touch hits.
Engine::UI::Image& EnsureImage(Engine::GameObject& o, Engine::UI::Image*& image) {
    if (!image) {
        auto made = o.GetComponent<Engine::UI::Image>();
        // An image already on the object is used before a new one is added. The game object owns
        // it; the caller's pointer only remembers it.
        if (!made) made = o.AddComponent<Engine::UI::Image>();
        made->SetEnabled(false);
        made->raycastTarget = false;
        made->preserveAspect = true;
        image = made.get();
    }
    return *image;
}
}  // namespace

// --- MapElementWithBackground ---

const MapElementWithBackground::Parts& MapElementWithBackground::Find() const {
    auto& p = _parts.value;
    if (!p.found) {
        // The mark is set before the search, so a piece without these children is searched once
        // and then keeps answering null.
        p.found = true;
        p.content = RectOf(Engine::FindDescendant(GetTransform(), "Content"));
        p.background = RectOf(Engine::FindDescendant(GetTransform(), "Background"));
    }
    return p;
}

Engine::UI::RectTransform& MapElementWithBackground::SelfRectTransform() const {
    return static_cast<Engine::UI::RectTransform&>(GetTransform());
}
Engine::UI::RectTransform* MapElementWithBackground::ScalableContentRectTransform() const {
    return Find().content;
}
Engine::UI::RectTransform* MapElementWithBackground::BackgroundObjectsTransform() const {
    return Find().background;
}

// --- MapBottomObject ---

void MapBottomObject::Setup(bool enabled, Engine::Color top, Engine::Color bottom) {
    auto* imageTop = Engine::FindPart<Engine::UI::Image>(*this, "ImageTop");
    auto* imageBottom = Engine::FindPart<Engine::UI::Image>(*this, "ImageBottom");
    // The images may lie in the background layer, which AddBackgroundElement moves out of this
    // piece. The pointer kept by Find still leads to the layer then, while a search below this
    // object would not.
    if (!imageTop) {
        if (auto* back = BackgroundObjectsTransform()) {
            imageTop = Engine::FindPart<Engine::UI::Image>(*back, "ImageTop");
            imageBottom = Engine::FindPart<Engine::UI::Image>(*back, "ImageBottom");
        }
    }
    for (auto [image, color] : {std::pair{imageTop, top}, std::pair{imageBottom, bottom}}) {
        if (!image) continue;
        image->SetEnabled(enabled);
        // The colour is left alone when the images are switched off.
        if (enabled) image->SetColor(color);
    }
}

// --- MapNodeBackgroundObject ---

void MapNodeBackgroundObject::Setup(const Engine::UI::SpritePtr& sprite, Orientation orientation, bool isPhone) {
    // The device kind has to be stored before OnRotate runs below, as it chooses between the phone
    // and the tablet offset.
    _image->isPhone = isPhone;
    if (sprite) {
        auto& image = EnsureImage(GetGameObject(), _image->image);
        image.SetSprite(sprite);
        image.SetEnabled(true);
        if (_useDifferentOffsets) OnRotate(orientation);
    } else if (_image->image) {
        _image->image->SetEnabled(false);
    }
}

void MapNodeBackgroundObject::OnRotate(Orientation orientation) {
    auto* image = _image->image;
    // An orientation that was already applied changes nothing, and one that arrives while the
    // image is off is not remembered.
    if (!image || !_useDifferentOffsets || !image->Enabled() || orientation == _image->orientation) return;
    _image->orientation = orientation;
    // The phone and tablet values matter in portrait; without the portrait flag the landscape
    // value is used. In the built-in look the left object stands at 34, 60 or 140.
    int x = _pointsTabletLandscape;
    if (Quillfern::UI::SharesFlag(orientation, Orientation::Portrait))
        x = _image->isPhone ? _pointsPhone : _pointsTablet;
    Exts::SetAnchoredPositionX(image->Rect(), static_cast<float>(x));
}

// --- MapNode ---

MapNode::Parts& MapNode::Find() const {
    auto& p = _parts.value;
    if (p.found) return p;
    p.found = true;
    if (auto* holders = Engine::FindDescendant(GetTransform(), "Holders")) {
        // The order of the children is the order of the places, and it is what RemoveHoldersOrder
        // counts by. Children that are not rectangles get no entry.
        for (std::size_t i = 0; i < holders->ChildCount(); ++i)
            if (auto* rect = RectOf(&holders->GetChild(i))) p.holders.push_back(rect);
    }
    p._mapPathImages = Engine::FindParts<Engine::UI::Image>(*this, "Path");
    for (const auto& back :
         GetGameObject().GetComponentsInChildren<MapNodeBackgroundObject>(Engine::IncludeInactive::Yes))
        p.backs.push_back(back.get());
    return p;
}

const std::vector<Engine::UI::RectTransform*>& MapNode::LevelHolders() const {
    return Find().holders;
}
const std::vector<MapNodeBackgroundObject*>& MapNode::BackgroundObjects() const {
    return Find().backs;
}

void MapNode::DecreaseCapacity(int keep) {
    auto& holders = Find().holders;
    const int capacity = static_cast<int>(holders.size());
    // A count the node can't meet is ignored as a whole, and all holders stay.
    if (keep < 0 || keep > capacity) return;
    const int drop = capacity - keep;
    // An order too short for the number to drop is not used in part: the first holders of the list
    // go instead.
    if (static_cast<int>(RemoveHoldersOrder.size()) < drop) {
        holders.erase(holders.begin(), holders.begin() + drop);
        return;
    }
    // The order names places of the template, by their first index.
    const auto* parent = Engine::FindDescendant(GetTransform(), "Holders");
    // The holders to drop are collected first and erased together, so the indices keep their
    // meaning. With four places, the order 3, 2, 1, 0 and two to keep, holders 3 and 2 go and 0
    // and 1 stay. The walk starts at the front of the order on each call, so it expects a node
    // that still has all its holders.
    std::vector<Engine::UI::RectTransform*> gone;
    for (int i = 0; i < drop; ++i) {
        const int at = RemoveHoldersOrder[static_cast<std::size_t>(i)];
        if (parent && at >= 0 && static_cast<std::size_t>(at) < parent->ChildCount())
            gone.push_back(RectOf(&parent->GetChild(static_cast<std::size_t>(at))));
    }
    // This takes the holders out of the list; their objects stay in the node.
    std::erase_if(holders, [&](auto* h) { return std::find(gone.begin(), gone.end(), h) != gone.end(); });
}

MapLevel* MapNode::CreateLevelObject(const MapLevel& levelTemplate, int holderIndex) {
    auto& p = Find();
    // The index counts the holders that are left after DecreaseCapacity, not the places of the
    // template. One out of range gives null.
    if (holderIndex < 0 || holderIndex >= static_cast<int>(p.holders.size())) return nullptr;
    auto level = Engine::Instantiate(levelTemplate, p.holders[static_cast<std::size_t>(holderIndex)]);
    if (!level) return nullptr;
    p._levelObjects.push_back(level.get());
    return level.get();
}

MapNodeBackgroundObject* MapNode::GetBackgroundObject(int index) const {
    const auto& backs = Find().backs;
    if (index < 0 || index >= static_cast<int>(backs.size())) return nullptr;
    return backs[static_cast<std::size_t>(index)];
}

void MapNode::SetPathColor(Engine::Color color) {
    for (auto* path : Find()._mapPathImages)
        if (path) path->SetColor(color);
}

void MapNode::OnOrientationChanged(Orientation orientation) {
    for (auto* back : Find().backs) back->OnRotate(orientation);
}

void MapNode::OnDestroy() {
    // The list is read without Find, so a node that was never used is not searched while it is
    // being torn down.
    auto& levels = _parts.value._levelObjects;
    for (auto* level : levels)
        if (level && !level->IsDestroyed()) Engine::Destroy(level->GetGameObject());
    levels.clear();
}

// --- MapBackgroundController ---

MapBackgroundController::Parts& MapBackgroundController::Find() {
    auto& p = _parts.value;
    if (p.found) return p;
    p.found = true;
    p._gradientGO = Engine::FindPartObject(*this, "Gradient");
    p._gradient = Engine::FindPart<Engine::UI::Gradient>(*this, "Gradient");
    p._backImageGO = Engine::FindPartObject(*this, "BackImage");
    p._backImageSprite = Engine::FindPart<Engine::UI::Image>(*this, "Picture");
    p._backImageColor = Engine::FindPart<Engine::UI::Image>(*this, "Tint");
    return p;
}

void MapBackgroundController::Setup(MapType mapType, Engine::Color top, Engine::Color bottom,
                                    const Engine::UI::SpritePtr& single, Engine::Color back) {
    auto& p = Find();
    // Stacking starts again at the bottom, so Setup has to come before the pieces of a new map are
    // added.
    _offset = 0;
    const bool picture = mapType == MapType::WithBackImage;
    if (p._gradientGO) p._gradientGO->SetActive(!picture);
    if (p._backImageGO) p._backImageGO->SetActive(picture);
    if (picture) {
        if (p._backImageSprite) {
            p._backImageSprite->SetSprite(single);
            p._backImageSprite->preserveAspect = true;
        }
        if (p._backImageColor) p._backImageColor->SetColor(back);
    } else if (p._gradient) {
        // The gradient's first colour is the top one.
        p._gradient->to = top;
        p._gradient->from = bottom;
        p._gradient->Refresh();
    }
}

void MapBackgroundController::AddBackgroundElement(MapElementWithBackground& piece) {
    if (!piece.IsBackgroundObjectsOnlyHeight) {
        if (auto* layer = piece.BackgroundObjectsTransform()) {
            // The old world position is given up because the layer gets a new one right below:
            // bottom centre, raised by the heights stacked so far.
            layer->SetParent(&GetTransform(), Engine::WorldPositionStays::No);
            layer->SetPivot({0.5f, 0});
            layer->SetAnchors({0.5f, 0}, {0.5f, 0});
            layer->SetAnchoredPosition({0, _offset});
        }
    }
    // The height counts even for a piece that gives no layer, or the layers above it would sink.
    // Pieces of 110, 360 and 150 start at 0, 110 and 470, and the next one at 620.
    _offset += piece.MapElementHeight;
}

}  // namespace LiveOps::Map
