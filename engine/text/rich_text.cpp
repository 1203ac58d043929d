/*
 * Decodes tagged UTF-8 and splits it into plain characters and the style of each one.
 * ParseRichText walks the decoded text once: ordinary characters go through emit, while a
 * recognised tag changes the current style or adds a sprite placeholder. The style before each
 * open tag is kept on a stack, so a closing tag restores it instead of undoing single properties.
 * The Parse helpers return nothing for a malformed value, and the tag then stays in the output as
 * literal text.
 */
#include "engine/text/rich_text.h"

#include <cstdlib>
#include <optional>

namespace Engine {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 110 in front means 2 bytes, 1110 means 3 and
        // 11110 means 4. A continuation byte standing alone gets 0. The replacement path below
        // skips a single byte, so in C3 41 the C3 becomes U+FFFD and the 'A' after it is still
        // read.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte: 0x1F for 2 bytes, 0x0F for 3, 0x07 for
        // 4. For C3 A9 this leaves 3, and (3 << 6) | 0x29 gives U+00E9.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

namespace {

std::optional<Color32> ParseColor(std::string_view v) {
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
    struct Named {
        const char* name;
        Color32 c;
    };
    static const Named named[] = {{"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},
                                  {"red", {255, 0, 0, 255}},       {"green", {0, 255, 0, 255}},
                                  {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
                                  {"orange", {255, 128, 0, 255}},  {"purple", {160, 32, 240, 255}}};
    for (const Named& n : named)
        if (v == n.name) return n.c;
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    // The alpha entry starts opaque and is overwritten only by the nine-character form.
    std::uint8_t b[4] = {0, 0, 0, 255};
    // Each step reads the two digits after position i: "#FF8000" gives "FF", "80" and "00" for
    // b[0], b[1] and b[2].
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
        const std::string hex(v.substr(i + 1, 2));
        char* end = nullptr;
        const long x = std::strtol(hex.c_str(), &end, 16);
        if (*end != '\0') return std::nullopt;
        b[i / 2] = static_cast<std::uint8_t>(x);
    }
    return Color32{b[0], b[1], b[2], b[3]};
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A number with an optional unit: "12", "50%", "0.7em", "+4".
struct Amount {
    float value = 0;
    enum Unit { Pixels, Percent, Em } unit = Pixels;
    bool relative = false;  // leading + or -
};

std::optional<Amount> ParseAmount(std::string_view v) {
    v = Unquote(v);
    if (v.empty()) return std::nullopt;
    Amount a;
    // The sign also stays in the number, so "-4" becomes the value -4 marked as relative, which
    // can simply be added to the current size.
    a.relative = v[0] == '+' || v[0] == '-';
    std::string s(v);
    if (s.size() > 2 && s.ends_with("em")) {
        a.unit = Amount::Em;
        s.resize(s.size() - 2);
    } else if (s.ends_with("px")) {
        s.resize(s.size() - 2);
    } else if (s.ends_with("%")) {
        a.unit = Amount::Percent;
        s.pop_back();
    }
    char* end = nullptr;
    a.value = std::strtof(s.c_str(), &end);
    // The empty check is needed for input such as "px" or "%": nothing is left after the unit, and
    // strtof would report 0 with no characters unread.
    if (s.empty() || *end != '\0') return std::nullopt;
    return a;
}

// "#AA": two hex digits.
std::optional<unsigned> ParseAlpha(std::string_view v) {
    v = Unquote(v);
    if (v.size() != 3 || v[0] != '#') return std::nullopt;
    unsigned a = 0;
    for (const char c : v.substr(1)) {
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
        if (d < 0) return std::nullopt;
        a = a * 16 + static_cast<unsigned>(d);
    }
    return a;
}

}  // namespace

ParsedText ParseRichText(std::string_view utf8, const TextStyle& base, bool richText) {
    ParsedText out;
    const std::u32string cps = DecodeUtf8(utf8);
    out.styles.push_back(base);
    // stack[k] is the style from before openTags[k] was opened, so both vectors must grow and
    // shrink together.
    std::vector<TextStyle> stack;  // one entry per open tag
    std::vector<std::string> openTags;
    TextStyle current = base;
    // The last <alpha=#AA> tag's alpha: it scales the colour's own and outlives the colour tags.
    unsigned alpha = 255;
    // The fade is applied to a copy, so current keeps its own alpha and repeated calls do not fade
    // it further; 200 under an alpha of 128 gives (200 * 128 + 127) / 255 = 100. Only the last
    // style is compared, so going back to an earlier look adds a new entry.
    auto styleIndex = [&]() -> std::uint16_t {
        TextStyle shown = current;
        shown.color.a = static_cast<std::uint8_t>((shown.color.a * alpha + 127) / 255);
        if (!(out.styles.back() == shown)) out.styles.push_back(shown);
        return static_cast<std::uint16_t>(out.styles.size() - 1);
    };
    auto emit = [&](char32_t c) {
        out.text.push_back(c);
        out.styleOf.push_back(styleIndex());
    };
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (!richText || cps[i] != U'<') {
            emit(cps[i]);
            continue;
        }
        const std::size_t close = cps.find(U'>', i + 1);
        if (close == std::u32string::npos) {
            emit(cps[i]);
            continue;
        }
        std::string tag;
        bool ascii = true;
        for (std::size_t k = i + 1; k < close; ++k) {
            // Masked characters are mere placeholders, since a tag with a character outside ASCII
            // is not matched at all.
            if (cps[k] > 0x7F) ascii = false;
            tag.push_back(static_cast<char>(cps[k] & 0x7F));
        }
        bool handled = false;
        if (ascii && !tag.empty()) {
            if (tag[0] == '/') {
                const std::string name = tag.substr(1);
                // The innermost open tag of that name is closed along with the tags opened after
                // it. In "<b><i>x</b>y</i>" the y is plain, and the "</i>" then counts as a stray
                // one.
                for (std::size_t k = openTags.size(); k-- > 0;) {
                    if (openTags[k] != name) continue;
                    current = stack[k];
                    // Later tags opened inside stay open on top of the restored
                    // style only for their own property: simplest faithful
                    // behaviour is to pop down to this tag.
                    stack.resize(k);
                    openTags.resize(k);
                    handled = true;
                    break;
                }
                if (!handled && (name == "color" || name == "size" || name == "b" || name == "i" ||
                                 name == "line-height" || name == "mspace" || name == "link"))
                    handled = true;  // a stray closing tag is dropped
            } else {
                const std::size_t eq = tag.find('=');
                const std::string name = tag.substr(0, tag.find_first_of("= "));
                const std::string value = eq == std::string::npos ? "" : tag.substr(eq + 1);
                // Changes go into a copy that becomes current only when the tag is accepted, so a
                // refused value leaves the style alone.
                TextStyle next = current;
                if (name == "alpha") {
                    if (auto a = ParseAlpha(value)) {
                        // An alpha tag is not put on the stack, so closing an outer tag does not
                        // bring back the earlier alpha.
                        alpha = *a;
                        i = close;
                        continue;
                    }
                } else if (name == "b" && tag == "b") {
                    next.bold = true;
                    handled = true;
                } else if (name == "i" && tag == "i") {
                    next.italic = true;
                    handled = true;
                } else if (name == "color") {
                    if (auto c = ParseColor(value)) {
                        next.color = *c;
                        handled = true;
                    }
                } else if (name == "size") {
                    if (auto a = ParseAmount(value)) {
                        if (a->unit == Amount::Percent)
                            next.size = current.size * a->value / 100;
                        else if (a->unit == Amount::Em)
                            next.size = current.size * a->value;
                        else
                            next.size = a->relative ? current.size + a->value : a->value;
                        // A size of zero or less is refused: "<size=-30>" at size 24 would give
                        // -6, so that tag is shown as text.
                        handled = next.size > 0;
                    }
                } else if (name == "line-height") {
                    if (auto a = ParseAmount(value)) {
                        // A percentage is taken of 1.2 times the font size: 150% at size 20 gives
                        // 36 pixels.
                        next.lineHeight = a->unit == Amount::Percent ? current.size * 1.2f * a->value / 100
                                          : a->unit == Amount::Em    ? current.size * a->value
                                                                     : a->value;
                        handled = true;
                    }
                } else if (name == "mspace") {
                    if (auto a = ParseAmount(value)) {
                        next.monospace = a->unit == Amount::Em ? current.size * a->value : a->value;
                        handled = true;
                    }
                } else if (name == "link") {
                    out.links.emplace_back(Unquote(value));
                    next.link = static_cast<int>(out.links.size()) - 1;
                    handled = true;
                } else if (name == "sprite") {
                    std::string spriteName(Unquote(value));
                    const std::size_t at = tag.find("name=");
                    if (at != std::string::npos) {
                        std::string rest = tag.substr(at + 5);
                        // For a quoted name the search for the ending space starts at the closing
                        // quote, so name="gold coin" keeps its space.
                        const std::size_t sp = rest.find(' ', rest[0] == '"' ? rest.find('"', 1) : 0);
                        spriteName = std::string(Unquote(rest.substr(0, sp)));
                    }
                    if (!spriteName.empty()) {
                        out.spriteNames.push_back(spriteName);
                        emit(SpriteCodePoint);
                        i = close;
                        continue;
                    }
                }
                if (handled) {
                    stack.push_back(current);
                    openTags.push_back(name);
                    current = next;
                }
            }
        }
        if (!handled) {
            // The whole span is copied and not scanned again, so in "1 < 2 <b>x" the part "< 2
            // <b>" is literal and bold does not start.
            for (std::size_t k = i; k <= close; ++k) emit(cps[k]);
        }
        i = close;
    }
    return out;
}

}  // namespace Engine
