#pragma once
// Rich-text tags: turns tagged UTF-8 into plain code points with a style per
// character. Tags (each closed by its </name>, nesting like a stack):
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=red>   text colour
//   <alpha=#AA>     the alpha of what follows, up to the next alpha tag (no
//                   closing tag; it scales the colour's own alpha, colour
//                   tags inside keep it)
//   <size=N> <size=N%> <size=+N> <size=-N>          font size in pixels
//   <b> <i>                                         bold, italic
//   <line-height=N> <line-height=N%> <line-height=Nem>   line advance
//   <mspace=Nem> <mspace=N>                         monospace advance
//   <link="id"> or <link=id>                        a link region
//   <sprite name="x"> or <sprite=x>                 an inline sprite (no closing tag)
// A tag runs from '<' to the next '>'. A tag that is not one of these, or a
// '<' with no '>', stays as literal text. Invalid UTF-8 bytes become U+FFFD.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace Engine {

struct TextStyle {
    float size = 24;
    Color32 color{255, 255, 255, 255};
    bool bold = false;
    bool italic = false;
    float lineHeight = 0;  // pixels; 0 = the font's
    float monospace = 0;   // pixels; 0 = proportional
    int link = -1;         // index into ParsedText::links
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// U+FFFC stands for an inline sprite.
inline constexpr char32_t SpriteCodePoint = 0xFFFC;

struct ParsedText {
    std::u32string text;
    std::vector<std::uint16_t> styleOf;  // per character, into styles
    std::vector<TextStyle> styles;
    std::vector<std::string> links;        // link ids
    std::vector<std::string> spriteNames;  // per SpriteCodePoint, in text order
};

// Parses `utf8` starting from `base`. The styles' colours carry the alpha tags'
// fade. With `richText` off every character is
// literal.
[[nodiscard]] ParsedText ParseRichText(std::string_view utf8, const TextStyle& base, bool richText = true);
// UTF-8 to code points (invalid bytes become U+FFFD).
[[nodiscard]] std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace Engine
