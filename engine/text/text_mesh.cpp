/*
 * Turns the placed glyphs of a text layout into coloured quads and hands them to a draw list.
 * MakeTextQuads builds a run into a buffer the caller owns, AddTextQuads submits a run as one
 * item, and SubmitText does both before adding the inline sprites. The quads carry uv rects into
 * the atlas, so a run fits the atlas only for the cache generation it was made on.
 */
#include "engine/text/text_mesh.h"

#include <vector>

namespace Engine {

namespace {

std::uint64_t g_quadRunsMade = 0;

}  // namespace

std::uint64_t TextQuadRunsMade() {
    return g_quadRunsMade;
}

void MakeTextQuads(std::vector<DrawList::Quad>& quads, const TextLayout& layout, Vector2 topLeft,
                   const TextEffects& effects, GlyphCache& cache) {
    struct Glyph {
        Rect rect;
        Rect uv;
        Color32 color;
    };
    ++g_quadRunsMade;
    // The glyphs of a run are gathered again for every run made: the buffer is kept between calls.
    thread_local std::vector<Glyph> glyphs;
    glyphs.clear();
    quads.clear();
    glyphs.reserve(layout.Glyphs().size());
    // Get below can refill the atlas and so change the generation, which leaves uv rects gathered
    // earlier in the pass out of date. A change seen after the first pass starts the second and
    // last one.
    std::uint64_t generation = cache.Generation();
    for (int pass = 0; pass < 2; ++pass) {
        glyphs.clear();
        for (const PositionedGlyph& g : layout.Glyphs()) {
            if (g.sprite >= 0) continue;
            const GlyphSlot slot = cache.Get(g.face, g.glyph, g.pixelSize);
            if (slot.width <= 0 || slot.height <= 0) continue;
            const float x = topLeft.x + g.x + slot.left;
            // Layout y runs down while the screen's runs up, hence the minus. With topLeft.y 100,
            // g.y 20, slot.top 12 and height 15 the top edge is 92 and the rect starts at 77.
            const float top = topLeft.y - g.y + slot.top;
            glyphs.push_back(
                {{x, top - slot.height, slot.width, slot.height}, slot.uv, Multiply(g.color, effects.tint)});
        }
        // The atlas was refilled half-way: lay the glyphs out once more.
        if (cache.Generation() == generation) break;
        generation = cache.Generation();
    }
    // With both shadow and outline this is 1 + 1 + 8 = 10 quads a glyph.
    quads.reserve(glyphs.size() * (1 + (effects.shadow ? 1 : 0) + (effects.outlineWidth > 0 ? 8 : 0)));
    auto copies = [&](Vector2 offset, Color32 color) {
        for (const Glyph& g : glyphs) {
            Color32 c = color;
            // Copies take the glyph's alpha but not its colour: 128 over 128 gives 128 * 128 / 255
            // = 64. The product is worked out as int, so it does not wrap.
            c.a = static_cast<std::uint8_t>(c.a * g.color.a / 255);
            quads.push_back({{g.rect.x + offset.x, g.rect.y + offset.y, g.rect.width, g.rect.height}, g.uv, c});
        }
    };
    if (effects.shadow) copies(effects.shadowOffset, Multiply(effects.shadowColor, effects.tint));
    if (effects.outlineWidth > 0) {
        const float w = effects.outlineWidth;
        // Puts the diagonal copies about as far out as the straight ones: width 2 gives 1.41 along
        // each axis.
        const float d = w * 0.7071f;
        const Vector2 offsets[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (Vector2 o : offsets) copies(o, Multiply(effects.outlineColor, effects.tint));
    }
    for (const Glyph& g : glyphs) quads.push_back({g.rect, g.uv, g.color});
}

void AddTextQuads(DrawList& list, std::span<const DrawList::Quad> quads, const DrawItem& item, GlyphCache& cache) {
    if (quads.empty()) return;
    DrawItem text = item;
    text.texture = cache.AtlasTexture();
    list.AddQuads(std::move(text), quads);
}

int SubmitText(DrawList& list, const TextLayout& layout, const DrawItem& item, Vector2 topLeft,
               const TextEffects& effects, GlyphCache& cache, const SpriteLookup& sprites) {
    // Every text drawn without keeping its run comes here each frame: the buffer is kept between calls.
    thread_local std::vector<DrawList::Quad> quads;
    MakeTextQuads(quads, layout, topLeft, effects, cache);
    AddTextQuads(list, quads, item, cache);
    int added = quads.empty() ? 0 : 1;
    if (sprites) {
        for (const PositionedGlyph& g : layout.Glyphs()) {
            if (g.sprite < 0) continue;
            const auto sprite = sprites(layout.SpriteNames()[static_cast<std::size_t>(g.sprite)]);
            if (!sprite) continue;
            const float size = g.spriteSize;
            // With lines present the sprite hangs a fifth of its size below g.y: size 20 gives asc
            // 16, so the rect starts 4 pixels under it.
            const float asc = layout.Lines().empty() ? size : size * 0.8f;
            const Rect rect{topLeft.x + g.x, topLeft.y - g.y + asc - size, size, size};
            DrawItem s = item;
            s.texture = sprite->GetTexture();
            s.name = sprite->Name();
            const SpriteQuad q = SimpleQuad(*sprite, rect);
            list.AddQuad(std::move(s), q.rect, q.uv, Multiply(g.color, effects.tint));
            ++added;
        }
    }
    return added;
}

}  // namespace Engine
