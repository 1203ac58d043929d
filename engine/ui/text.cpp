#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/canvas_parts.h"

namespace Engine::UI {
namespace {

DigitShapes& LanguageDigitShapes() {
    static DigitShapes digits = DigitShapes::Latin;
    return digits;
}

// The glyph quads a text drew last and what they were made from. They are
// kept beside the texts: an entry is a text's while the text at its address
// has the instance id it was made for (ids are never reused); entries of
// texts that went are dropped as the table grows.
struct KeptRun {
    std::int32_t instanceId = 0;
    std::weak_ptr<const Object> owner;
    bool current = false;  // false: not made yet, or the layout was made anew since
    Vector2 topLeft;
    Color32 tint;
    std::uint64_t generation = 0;
    std::vector<DrawList::Quad> quads;
};

struct KeptRuns {
    std::mutex mutex;
    std::unordered_map<const Text*, KeptRun> runs;
    std::size_t sweepAt = 64;
};

KeptRuns& TheKeptRuns() {
    static KeptRuns kept;
    return kept;
}

// The kept run of `text` (one not made yet for a text new at that address). The table's lock is held.
KeptRun& KeptRunOf(KeptRuns& kept, const Text& text) {
    if (kept.runs.size() >= kept.sweepAt) {
        std::erase_if(kept.runs, [](const auto& entry) { return entry.second.owner.expired(); });
        kept.sweepAt = std::max<std::size_t>(64, kept.runs.size() * 2);
    }
    KeptRun& run = kept.runs[&text];
    if (run.instanceId != text.GetInstanceID()) {
        run = {};
        run.instanceId = text.GetInstanceID();
        run.owner = text.weak_from_this();
    }
    return run;
}

}  // namespace

void Text::SetLanguageDigits(DigitShapes digits) {
    LanguageDigitShapes() = digits == DigitShapes::Language ? DigitShapes::Latin : digits;
}

DigitShapes Text::LanguageDigits() {
    return LanguageDigitShapes();
}

TextSettings Text::ResolvedSettings() const {
    TextSettings s = _settings;
    if (s.digits == DigitShapes::Language) s.digits = LanguageDigitShapes();
    return s;
}

void Text::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFont(std::shared_ptr<const Font> value) {
    if (font == value) return;
    font = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetSettings(const TextSettings& settings) {
    _settings = settings;
    SetVerticesDirty();
    SetLayoutDirty();
}

const Font* Text::UsedFont() const {
    if (font) return font.get();
    std::string error;
    static std::shared_ptr<Font> fallback = Font::Default(error);
    return fallback.get();
}

float Text::PixelScale() const {
    // A mirrored object (negative x scale) is laid out at its scale's size.
    const float s = std::abs(GetTransform().LossyScale().x);
    return s > 0 ? s : 1.0f;
}

TextSettings Text::PixelSettings() const {
    TextSettings s = ResolvedSettings();
    const float k = PixelScale();
    const auto size = Rect().Size();
    s.fontSize *= k;
    s.minSize *= k;
    s.maxSize *= k;
    s.width = size.x * k;
    s.height = size.y * k;
    s.color = GetColor().ToColor32();
    return s;
}

float Text::PreferredWidth() const {
    return PreferredWidthOf(_text);
}

float Text::PreferredWidthOf(std::string_view text) const {
    const Font* f = UsedFont();
    if (!f) return 0;
    TextSettings s = ResolvedSettings();
    s.width = 0;
    return TextLayout::PreferredWidth(*f, text, s);
}

float Text::PreferredHeight() const {
    const Font* f = UsedFont();
    if (!f) return 0;
    return TextLayout::PreferredHeight(*f, _text, ResolvedSettings(), Rect().Size().x);
}

const TextLayout* Text::Layout() {
    const Font* f = UsedFont();
    if (!f) return nullptr;
    const TextSettings s = PixelSettings();
    if (!_layout || s != _layoutSettings || _text != _layoutText || f != _layoutFont) {
        _layout = TextLayout::Build(*f, _text, s);
        _layoutSettings = s;
        _layoutText = _text;
        _layoutFont = f;
        _layoutFontHold = font;
        KeptRuns& kept = TheKeptRuns();
        std::lock_guard lock(kept.mutex);
        const auto found = kept.runs.find(this);
        if (found != kept.runs.end()) found->second.current = false;
    }
    return &*_layout;
}

Text::CaretPlace Text::CaretAt(std::size_t index) {
    const TextLayout* layout = Layout();
    if (!layout) return {};
    const float k = PixelScale();
    CaretPlace place;
    const auto& lines = layout->Lines();
    if (lines.empty()) {
        place.height = _settings.fontSize;
        return place;
    }
    const TextLineInfo* line = &lines.back();
    for (const auto& l : lines) {
        if (index < l.firstCharacterIndex + l.characterCount || &l == &lines.back()) {
            line = &l;
            break;
        }
    }
    float x = line->width;
    bool found = false;
    for (const auto& g : layout->Glyphs()) {
        if (g.charIndex == index) {
            x = g.x;
            found = true;
            break;
        }
    }
    if (!found && index == 0) x = 0;
    place.x = x / k;
    place.top = (line->baseline - line->ascender) / k;
    place.height = line->lineHeight / k;
    return place;
}

std::size_t Text::IndexAt(float localX) {
    const TextLayout* layout = Layout();
    if (!layout) return 0;
    const float px = localX * PixelScale();
    const std::size_t count = layout->PlainText().size();
    std::size_t best = count;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i <= count; ++i) {
        const float d = std::abs(CaretAt(i).x * PixelScale() - px);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

namespace {

// The quads hold screen places and atlas coordinates: made again when the text is laid out
// anew, moves, takes another tint, or the atlas moved its glyphs.
bool RunCurrent(const KeptRun& run, Vector2 topLeftScreen, Color32 tint, const GlyphCache& cache) {
    return run.current && run.topLeft == topLeftScreen && run.tint == tint && run.generation == cache.Generation();
}

}  // namespace

bool SubmitsKeptQuads(Text& text, Vector2 topLeftScreen, Color32 tint) {
    // Without a font nothing is drawn, but whether anything was drawn before is not known.
    if (!text.Layout()) return false;
    KeptRuns& kept = TheKeptRuns();
    std::lock_guard lock(kept.mutex);
    const auto found = kept.runs.find(&text);
    return found != kept.runs.end() && found->second.instanceId == text.GetInstanceID() &&
           RunCurrent(found->second, topLeftScreen, tint, GlyphCache::Shared());
}

void Text::Submit(DrawList& list, const DrawItem& base, Vector2 topLeftScreen, Color32 tint) {
    const TextLayout* layout = Layout();
    if (!layout) return;
    GlyphCache& cache = GlyphCache::Shared();
    KeptRuns& kept = TheKeptRuns();
    std::lock_guard lock(kept.mutex);
    KeptRun& run = KeptRunOf(kept, *this);
    if (!RunCurrent(run, topLeftScreen, tint, cache)) {
        TextEffects effects;
        effects.tint = tint;
        MakeTextQuads(run.quads, *layout, topLeftScreen, effects, cache);
        run.current = true;
        run.topLeft = topLeftScreen;
        run.tint = tint;
        run.generation = cache.Generation();
    }
    AddTextQuads(list, run.quads, base, cache);
}

}  // namespace Engine::UI
