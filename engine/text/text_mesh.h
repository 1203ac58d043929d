#pragma once
// Turns a TextLayout into draw-list items: one item of glyph quads on the
// glyph atlas (shadow and outline copies first, then the glyphs), plus one
// item per inline sprite, all with the caller's sort key, clip and mask.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace Engine {

struct TextEffects {
    // Outline: copies of the glyphs shifted by `outlineWidth` pixels in
    // eight directions, under the glyphs.
    float outlineWidth = 0;
    Color32 outlineColor{0, 0, 0, 255};
    // Shadow: one copy shifted by `shadowOffset` (pixels, y up), under all.
    bool shadow = false;
    Vector2 shadowOffset{2, -2};
    Color32 shadowColor{0, 0, 0, 128};
    // Multiplies every glyph colour (a graphic's colour and alpha).
    Color32 tint{255, 255, 255, 255};
};

using SpriteLookup = std::function<std::shared_ptr<const Sprite>(const std::string& name)>;

// Adds `layout` with its box's top-left at `topLeft` (screen pixels, y up).
// `item` carries the key, clip, mask, name and object id. Returns the number
// of items added.
int SubmitText(DrawList& list, const TextLayout& layout, const DrawItem& item, Vector2 topLeft,
               const TextEffects& effects = {}, GlyphCache& cache = GlyphCache::Shared(),
               const SpriteLookup& sprites = {});

// The glyph quads SubmitText adds for `layout` at `topLeft` (shadow and
// outline copies first, then the glyphs), on `cache`'s atlas as it is now:
// a holder may keep them while the layout, place, effects and the cache's
// Generation() stay the same. Replaces what `quads` held.
void MakeTextQuads(std::vector<DrawList::Quad>& quads, const TextLayout& layout, Vector2 topLeft,
                   const TextEffects& effects = {}, GlyphCache& cache = GlyphCache::Shared());
// Adds such quads as one item on `cache`'s atlas (nothing for none).
void AddTextQuads(DrawList& list, std::span<const DrawList::Quad> quads, const DrawItem& item,
                  GlyphCache& cache = GlyphCache::Shared());
// How many runs of glyph quads were made so far (MakeTextQuads calls).
[[nodiscard]] std::uint64_t TextQuadRunsMade();

}  // namespace Engine
