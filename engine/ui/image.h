#pragma once
// Image: a sprite (or plain colour) drawn in the rect.
//   Simple   the sprite stretched over the rect (preserveAspect fits it);
//   Sliced   9-slice: borders keep their size (scaled down together when
//            the rect is too small), the centre stretches;
//   Tiled    the sprite repeated at its native size from the lower-left
//            corner, the last row and column cut;
//   Filled   a part of the simple image: horizontal or vertical from an
//            origin edge, or radial (90, 180, 360 degrees) clockwise or not,
//            by fillAmount.
// Border and tile sizes are in canvas units: pixels / (sprite pixels per
// unit / canvas reference pixels per unit * pixelsPerUnitMultiplier).
// RawImage draws a texture with a uv rectangle.

#include <cstdint>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace Engine::UI {

using SpritePtr = std::shared_ptr<const Sprite>;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360:
    // 0 bottom, 1 right, 2 top, 3 left. Radial90: the corner 0 bottom-left,
    // 1 top-left, 2 top-right, 3 bottom-right. Radial180: the edge 0 bottom,
    // 1 left, 2 top, 3 right.
    int fillOrigin = 0;

    [[nodiscard]] const SpritePtr& Sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    [[nodiscard]] Type ImageType() const { return _type; }
    void SetType(Type type);
    [[nodiscard]] FillMethod Method() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    [[nodiscard]] float PixelsPerUnitMultiplier() const { return _ppuMultiplier; }
    // Values below 0.01 count as 0.01.
    void SetPixelsPerUnitMultiplier(float multiplier);
    // Canvas units per sprite pixel.
    [[nodiscard]] float PixelsPerUnit() const;
    // Sizes the rect to the sprite's native size.
    void SetNativeSize();

    [[nodiscard]] std::shared_ptr<const Texture> MainTexture() const override {
        return _sprite ? _sprite->GetTexture() : nullptr;
    }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float PreferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void Simple(VertexHelper& vh, Engine::Rect r) const;
    void Sliced(VertexHelper& vh, Engine::Rect r) const;
    void Tiled(VertexHelper& vh, Engine::Rect r) const;
    void Filled(VertexHelper& vh, Engine::Rect r) const;

    SpritePtr _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    float _ppuMultiplier = 1;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    // x, y, width, height in texture coordinates (v from the top row).
    Vector4 uvRect{0, 0, 1, 1};
    [[nodiscard]] std::shared_ptr<const Texture> MainTexture() const override { return texture; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

}  // namespace Engine::UI
