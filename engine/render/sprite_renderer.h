#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by a
// colour, on a sorting layer at an order. Simple mode shows the sprite at its
// own size (rect / pixels per unit, times the object's scale); Sliced mode
// stretches it to Size() keeping its 9-slice borders.

#include <memory>

#include "engine/render/color.h"
#include "engine/render/renderer_2d.h"
#include "engine/render/sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };
enum class SpriteMaskInteraction { None, VisibleInsideMask };

class SpriteRenderer : public Renderer2D {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    // Setting a sprite in Sliced mode keeps the current size; in Simple mode
    // the size follows the sprite.
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    [[nodiscard]] SpriteDrawMode DrawMode() const { return _mode; }
    void SetDrawMode(SpriteDrawMode mode) { _mode = mode; }
    // The drawn size in local units (Sliced); in Simple mode the sprite's size.
    [[nodiscard]] Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }
    [[nodiscard]] SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }

    // The world-space bounding rectangle of what is drawn (empty without a
    // sprite).
    [[nodiscard]] Rect Bounds() const;

    void Submit(const CameraView& view, DrawList& list) override;

private:
    [[nodiscard]] Rect LocalRect() const;
    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _mode = SpriteDrawMode::Simple;
    Vector2 _size{};
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

// SpriteMask: renderers set to VisibleInsideMask show only where an enabled
// sprite mask's sprite is more opaque than its alpha cut-off.
class SpriteMask : public Behaviour {
public:
    SpriteMask() = default;
    SpriteMask(const SpriteMask&) = default;
    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    [[nodiscard]] float AlphaCutoff() const { return _cutoff; }
    void SetAlphaCutoff(float cutoff) { _cutoff = cutoff; }
    // Adds the mask's shape to mask `mask` of `list`.
    void AddShape(const CameraView& view, DrawList& list, int mask) const;

private:
    std::shared_ptr<const Sprite> _sprite;
    float _cutoff = 0.2f;
};

// The screen corners of a local rectangle under an object's world transform
// (position, z rotation, scale), as bottom-left, bottom-right, top-right,
// top-left.
void TransformRect(const Transform& transform, const CameraView& view, Rect local, Vector2 out[4]);

}  // namespace Engine
