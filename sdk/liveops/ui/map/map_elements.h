#pragma once
// The stacked pieces of a map and the layer behind it.
//
// MapElementWithBackground: one piece of the stack (the bottom piece, a
// node, a bridge, the top piece). Parts by name: "Content" (optional, the
// inner rectangle whose width follows the path width) and "Background"
// (optional, the layer moved into the common background when stacked).
//
// MapNode: a piece with level places. Parts: the children of "Holders" (one
// level place each, in path order), every image named "Path" (tinted with
// the path colour) and every MapNodeBackgroundObject below it.
//
// MapBackgroundController: parts "Gradient" (image with a Gradient),
// "BackImage" with "Picture" and "Tint" (images).

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/ui/map/map_parts.h"
#include "sdk/liveops/ui/map/map_types.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class Gradient;
}  // namespace Engine::UI

namespace LiveOps::Map {

class MapLevel;

class MapElementWithBackground : public Engine::Behaviour {
public:
    float MapElementHeight = 0;
    // True: the piece has no background layer; only its height counts.
    bool IsBackgroundObjectsOnlyHeight = true;

    [[nodiscard]] Engine::UI::RectTransform& SelfRectTransform() const;
    [[nodiscard]] Engine::UI::RectTransform* ScalableContentRectTransform() const;
    [[nodiscard]] Engine::UI::RectTransform* BackgroundObjectsTransform() const;

private:
    struct Parts {
        bool found = false;
        Engine::UI::RectTransform* content = nullptr;
        Engine::UI::RectTransform* background = nullptr;
    };
    const Parts& Find() const;
    mutable Fresh<Parts> _parts;
};

class MapBottomObject : public MapElementWithBackground {
public:
    // Enabled: both images on, tinted top and bottom; otherwise both off.
    void Setup(bool enabled, Engine::Color top, Engine::Color bottom);
};

class MapNodeBackgroundObject : public Engine::Behaviour {
public:
    enum class PositionType : int { Left = 0, Right = 1, Bottom = 2 };

    PositionType _positioning = PositionType::Left;
    bool _useDifferentOffsets = true;
    int _pointsPhone = 0;
    int _pointsTablet = 0;
    int _pointsTabletLandscape = 0;

    [[nodiscard]] PositionType Positioning() const { return _positioning; }
    // With a sprite the image (made on first use) shows it and, with
    // different offsets, moves sideways for the device; without one the
    // image is disabled.
    void Setup(const Engine::UI::SpritePtr& sprite, Quillfern::UI::QuillScreenOrientation orientation, bool isPhone);
    void OnRotate(Quillfern::UI::QuillScreenOrientation orientation);
    [[nodiscard]] Engine::UI::Image* GetImage() const { return _image->image; }

private:
    struct State {
        Engine::UI::Image* image = nullptr;
        Quillfern::UI::QuillScreenOrientation orientation = Quillfern::UI::QuillScreenOrientation::Nothing;
        bool isPhone = false;
    };
    Fresh<State> _image;
};

class MapNode : public MapElementWithBackground {
public:
    // Indexes (into the template's holders) of the places to give up first.
    std::vector<int> RemoveHoldersOrder;

    [[nodiscard]] int LevelsCapacity() const { return static_cast<int>(LevelHolders().size()); }
    [[nodiscard]] int BackgroundCapacity() const { return static_cast<int>(BackgroundObjects().size()); }
    [[nodiscard]] const std::vector<Engine::UI::RectTransform*>& LevelHolders() const;
    [[nodiscard]] const std::vector<MapNodeBackgroundObject*>& BackgroundObjects() const;
    [[nodiscard]] const std::vector<MapLevel*>& LevelObjects() const { return Find()._levelObjects; }

    // Keeps `keep` level places (nothing for a negative or too large count).
    void DecreaseCapacity(int keep);
    // A copy of `levelTemplate` inside holder `holderIndex`, remembered.
    MapLevel* CreateLevelObject(const MapLevel& levelTemplate, int holderIndex);
    [[nodiscard]] MapNodeBackgroundObject* GetBackgroundObject(int index) const;
    void SetPathColor(Engine::Color color);
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation);

protected:
    void OnDestroy() override;

private:
    struct Parts {
        bool found = false;
        std::vector<Engine::UI::RectTransform*> holders;
        std::vector<Engine::UI::Image*> _mapPathImages;
        std::vector<MapNodeBackgroundObject*> backs;
        std::vector<MapLevel*> _levelObjects;
    };
    Parts& Find() const;
    mutable Fresh<Parts> _parts;
};

class MapBackgroundController : public Engine::Behaviour {
public:
    // WithBackImage shows the picture (tinted `back`); otherwise the
    // gradient from `top` to `bottom`. Restarts the stacked height.
    void Setup(MapType mapType, Engine::Color top, Engine::Color bottom, const Engine::UI::SpritePtr& single,
               Engine::Color back);
    // Lines the piece's background layer up with the piece, behind the map.
    void AddBackgroundElement(MapElementWithBackground& piece);
    [[nodiscard]] float Offset() const { return _offset; }

private:
    struct Parts {
        bool found = false;
        Engine::GameObject* _gradientGO = nullptr;
        Engine::UI::Gradient* _gradient = nullptr;
        Engine::GameObject* _backImageGO = nullptr;
        Engine::UI::Image* _backImageSprite = nullptr;
        Engine::UI::Image* _backImageColor = nullptr;
    };
    Parts& Find();
    Fresh<Parts> _parts;
    float _offset = 0;
};

}  // namespace LiveOps::Map
