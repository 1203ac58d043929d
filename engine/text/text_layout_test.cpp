/*
 * Checks text handling from tag parsing through layout to drawn pixels, using real fonts instead
 * of mocks. Most tests lay out a short string with TextLayout::Build and read back glyph
 * positions, lines and the chosen size; the drawing tests pass the layout to SubmitText, render
 * the list in software and look at pixels. The fixture loads one default font before its first
 * test, and its tests share it. Expected positions are mostly derived from measured widths, so few
 * numbers depend on the exact metrics of a font. The last test stands apart from the fixture and
 * checks the errors of font files that do not load.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/render/software_rasterizer.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_mesh.h"

namespace Engine {
namespace {

class TextFixture : public testing::Test {
protected:
    // Runs once for the whole suite, so the fonts are read a single time and every test of the
    // fixture sees the same Font object.
    static void SetUpTestSuite() {
        std::string error;
        font = Font::Default(error);
        ASSERT_TRUE(font) << error;
    }
    // Everything but the size keeps its default. The width is 0, so the text does not wrap and has
    // no box unless the test sets one.
    static TextSettings Size(float px) {
        TextSettings s;
        s.fontSize = px;
        return s;
    }
    using Texts = std::vector<std::pair<std::string, float>>;  // text, font size
    // Texts 0 to `upTo` one under another in a 400×600 list through `cache`, each drawn once
    // more with `again` below it when given, rendered onto a width × height target.
    static std::vector<std::uint8_t> DrawnTexts(const Texts& texts, std::size_t upTo, GlyphCache& cache,
                                                const std::optional<TextEffects>& again = {}, int width = 400,
                                                int height = 600) {
        // The list keeps its 400×600 space whatever the target's size, so a target of another size
        // makes the renderer scale the text.
        DrawList list;
        list.Clear(400, 600);
        // List space has y upwards, so the first text starts near the top edge at 590 and each
        // later one gets a smaller y.
        float top = 590;
        for (std::size_t i = 0; i <= upTo; ++i) {
            const TextLayout l = TextLayout::Build(*font, texts[i].first, Size(texts[i].second));
            SubmitText(list, l, {}, {4, top}, {}, cache);
            // The second copy starts at a half pixel in x and 0.6 of the font size lower, so it
            // overlaps the first and its glyphs sit differently on the pixel grid.
            if (again) SubmitText(list, l, {}, {7.5f, top - texts[i].second * 0.6f}, *again, cache);
            // The step grows with the font size: after an 18 px text drawn once the next top is
            // 590 - 23.4 = 566.6, and drawn twice it is 590 - 27 = 563. Texts added to a test must
            // still end above y 0 to be seen.
            top -= texts[i].second * (again ? 1.5f : 1.3f);
        }
        list.Sort();
        Texture target(width, height, "t");
        SoftwareRasterizer().Render(list, target, {0, 0, 0, 255});
        const auto p = target.Pixels();
        // The pixels are copied into the result because the target is destroyed on return.
        return {p.begin(), p.end()};
    }
    // Shared by all tests of the fixture, so a test that needs another set of families builds its
    // own Font, as the one-script test does, and leaves this one unchanged.
    static inline std::shared_ptr<Font> font;
};

// There is one character per family, so the table and the count of 7 change together when a family
// joins or leaves the chain.
TEST_F(TextFixture, LoadsEveryScriptOfTheFallbackChain) {
    EXPECT_EQ(font->FamilyCount(), 7u);
    struct Case {
        char32_t cp;
        const char* family;
    };
    // After the Latin A come Arabic beh, Hebrew alef, Devanagari ka, Thai ko kai, a Chinese
    // ideograph and the blank Braille pattern, each tied to the family that must supply it.
    const Case cases[] = {{U'A', "Noto Sans"},          {0x0628, "Noto Sans Arabic"},
                          {0x05D0, "Noto Sans Hebrew"}, {0x0915, "Noto Sans Devanagari"},
                          {0x0E01, "Noto Sans Thai"},   {0x4E2D, "WenQuanYi Micro Hei"},
                          {0x2800, "DejaVu Sans"}};
    for (const Case& c : cases) {
        // The cast is needed because streams have no usable output for char32_t; as an unsigned in
        // hex, a failure shows the code point, such as 5d0.
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<unsigned>(c.cp));
        const std::size_t family = font->FamilyFor(c.cp);
        EXPECT_EQ(font->FaceOf(family, false, false).face->FamilyName(), c.family);
    }
}

// A font applied for one script (an Arabic face alone) draws the Latin words, digits and suits of its
// text from the default chain, glyph by glyph, instead of missing-glyph boxes; its own letters stay its own.
TEST_F(TextFixture, AFontOfOneScriptTakesTheCharactersItLacksFromTheDefaultChain) {
    // This font holds a single family, so its index 0 is the Arabic one and Primary() is the face
    // that the text's own letters must come from.
    Font arabic;
    arabic.AddFamily(font->Family(font->FamilyFor(0x0628)));
    // The escapes are UTF-8 for the Arabic word مرحبا and, at the end, the spade U+2660. Between
    // them stand Latin letters, a hyphen and digits.
    const TextLayout l =
        TextLayout::Build(arabic, "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 Wi-Fi 42 \xE2\x99\xA0", Size(24));
    ASSERT_FALSE(l.Glyphs().empty());
    for (const PositionedGlyph& g : l.Glyphs()) {
        const char32_t c = l.PlainText()[g.charIndex];
        if (c == U' ') continue;
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<unsigned>(c));
        ASSERT_NE(g.face.face, nullptr);
        EXPECT_NE(g.glyph, 0u) << "drawn as a missing-glyph box";
        // U+0600 to U+06FF is the Arabic block. Only these characters and the Latin letters are
        // tied to a face; the digits, the hyphen and the spade just need a real glyph.
        if (c >= 0x0600 && c <= 0x06FF) {
            EXPECT_EQ(g.face.face, &arabic.Primary());
        }
        if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) {
            EXPECT_EQ(g.face.face->FamilyName(), "Noto Sans");
        }
    }
    // A character no font has still gets the applied font's box, and the default chain itself has no
    // further fallback.
    EXPECT_EQ(arabic.FamilyFor(0x10FFFD), 0u);
    // An index below FamilyCount is one of the font's own families.
    EXPECT_LT(font->FamilyFor(U'A'), font->FamilyCount());
}

TEST_F(TextFixture, MeasuresWidthsAndHeightsThatScaleWithSize) {
    struct Case {
        const char* text;
        float size;
    };
    // Latin, digits with punctuation, Arabic and Chinese are all measured, so the scaling is
    // checked for shaped and joined text too.
    const Case cases[] = {{"Hello", 20}, {"Hello", 40}, {"0", 30}, {"Score: 1,250", 24}, {"مرحبا", 24}, {"中文字", 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const float w = TextLayout::PreferredWidth(*font, c.text, Size(c.size));
        const float w2 = TextLayout::PreferredWidth(*font, c.text, Size(c.size * 2));
        EXPECT_GT(w, 0);
        // The tolerance is 2% of the smaller width: a text 50 px wide may measure 99 to 101 px at
        // twice the size.
        EXPECT_NEAR(w2, 2 * w, 0.02 * w) << "shaping positions scale linearly";
        const TextLayout l = TextLayout::Build(*font, c.text, Size(c.size));
        EXPECT_EQ(l.LineCount(), 1u);
        // At 24 px the height must lie within 2.4 px of 32.64. The Arabic and Chinese rows must
        // meet this too, although their glyphs come from other families.
        EXPECT_NEAR(l.Height(), c.size * 1.36f, c.size * 0.1f) << "Noto line height is about 1.36 em";
    }
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(*font, "", Size(20)), 0);
    // Same glyph run measured twice gives the same answer.
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(*font, "AV", Size(30)),
                    TextLayout::PreferredWidth(*font, "AV", Size(30)));
}

TEST_F(TextFixture, WrapsAtSpacesAndBreaksLongWords) {
    TextSettings s = Size(20);
    const float wordWidth = TextLayout::PreferredWidth(*font, "alpha", s);
    // The 2 px of slack let "alpha beta" fit despite rounding, while a third word is far too wide
    // for the line.
    s.width = TextLayout::PreferredWidth(*font, "alpha beta", s) + 2;
    const TextLayout l = TextLayout::Build(*font, "alpha beta alpha beta", s);
    ASSERT_EQ(l.LineCount(), 2u);
    EXPECT_EQ(l.Lines()[0].firstCharacterIndex, 0u);
    // The space at the wrap still counts as a character of the first line: "alpha beta " is 11
    // characters, so the second line starts at index 11.
    EXPECT_EQ(l.Lines()[1].firstCharacterIndex, 11u);  // the second "alpha"
    EXPECT_LE(l.Lines()[0].width, s.width);
    // The settings passed here have no width. PreferredHeight takes it as its own argument and
    // must give the height that the wrapped layout has.
    EXPECT_NEAR(TextLayout::PreferredHeight(*font, "alpha beta alpha beta", Size(20), s.width), l.Height(), 0.01);

    TextSettings narrow = Size(20);
    narrow.width = wordWidth / 2;
    // Half the word's width leaves no space to break at, so the line has to be cut inside the
    // word.
    EXPECT_GE(TextLayout::Build(*font, "alpha", narrow).LineCount(), 2u) << "a word longer than the line is split";
    // The empty paragraph between the two newlines counts as a line, which makes four lines and
    // not three.
    EXPECT_EQ(TextLayout::Build(*font, "one\ntwo\n\nfour", Size(20)).LineCount(), 4u);
}

TEST_F(TextFixture, AlignsLinesInTheBox) {
    struct Case {
        HorizontalAlignment h;
        float expectedLeft;  // as a fraction of the free space
    };
    for (const Case c : {Case{HorizontalAlignment::Left, 0}, Case{HorizontalAlignment::Center, 0.5f},
                         Case{HorizontalAlignment::Right, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.h));
        TextSettings s = Size(20);
        s.width = 300;
        s.horizontal = c.h;
        const TextLayout l = TextLayout::Build(*font, "Hi", s);
        const float free = 300 - l.Lines()[0].width;
        EXPECT_NEAR(l.Glyphs().front().x, free * c.expectedLeft, 0.5);
    }
    TextSettings s = Size(20);
    s.height = 100;
    s.vertical = VerticalAlignment::Bottom;
    const TextLayout l = TextLayout::Build(*font, "Hi", s);
    // The descender is negative, so subtracting it gives the bottom edge of the line: a baseline
    // at 94 with a descender of -6 ends at 100, the box height.
    EXPECT_NEAR(l.Lines()[0].baseline - l.Lines()[0].descender, 100, 0.01);
}

TEST_F(TextFixture, AutoSizePicksTheLargestSizeThatFits) {
    TextSettings s;
    s.autoSize = true;
    s.minSize = 10;
    s.maxSize = 60;
    s.width = 200;
    s.height = 40;
    // Without wrapping the text stays on one line, so only a smaller size can make it fit the 200
    // px width.
    s.wrap = false;
    const TextLayout l = TextLayout::Build(*font, "Daily Challenge", s);
    EXPECT_TRUE(l.Fits());
    EXPECT_GT(l.FontSize(), 10);
    EXPECT_LT(l.FontSize(), 60);
    // Auto-size tries whole sizes, so if the chosen one is the largest that fits, the same text
    // one pixel larger must leave the box.
    TextSettings bigger = s;
    bigger.autoSize = false;
    bigger.fontSize = l.FontSize() + 1;
    EXPECT_FALSE(TextLayout::Build(*font, "Daily Challenge", bigger).Fits());
}

// Auto-size prefers a smaller size to cutting a word: the box widths below are
// fractions of the longest word's width at the largest size.
TEST_F(TextFixture, AutoSizeShrinksALongWordInsteadOfCuttingIt) {
    // What auto-size must arrive at: the largest size, the smallest, or one strictly between them.
    enum class Picks { Max, Between, Min };
    struct Case {
        const char* name;
        const char* text;
        const char* longestWord;
        float boxOfWord;  // the box width over the longest word's width at the largest size
        float height;     // 0: no height limit
        bool rightToLeft;
        Picks picks;
        bool splits;
    };
    constexpr float Min = 10, Max = 24;
    // The row with a height of 70 has room for two lines at 24 px, about 65 px, so there it is the
    // long word and not the height that forces the smaller size. The Chinese row gets half its
    // text's width and keeps the largest size, because a break between its characters is no cut.
    const Case cases[] = {
        {"a short text keeps the largest size", "Play now", "Play", 3, 0, false, Picks::Max, false},
        {"words wrap at spaces at the largest size", "Die Sommerwiese wartet", "Sommerwiese", 1.05f, 0, false,
         Picks::Max, false},
        {"a long word shrinks", "Sommerwiesen", "Sommerwiesen", 0.8f, 0, false, Picks::Between, false},
        {"a long word shrinks though two lines fit", "Die Sommerwiesen", "Sommerwiesen", 0.8f, 70, false,
         Picks::Between, false},
        {"a word too long even at the smallest size is cut there", "Sommerwiesen", "Sommerwiesen", 0.3f, 0, false,
         Picks::Min, true},
        {"CJK text breaks between characters at the largest size", "\u4E2D\u6587\u5B57\u4E2D\u6587\u5B57",
         "\u4E2D\u6587\u5B57\u4E2D\u6587\u5B57", 0.5f, 0, false, Picks::Max, false},
        {"right-to-left words wrap at spaces at the largest size", "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645",
         "\u0645\u0631\u062D\u0628\u0627", 1.2f, 0, true, Picks::Max, false},
        {"a long right-to-left word shrinks", "\u0627\u0644\u0645\u0633\u062A\u0643\u0634\u0641\u0648\u0646",
         "\u0627\u0644\u0645\u0633\u062A\u0643\u0634\u0641\u0648\u0646", 0.8f, 0, true, Picks::Between, false},
        {"a right-to-left word too long even at the smallest size is cut there",
         "\u0627\u0644\u0645\u0633\u062A\u0643\u0634\u0641\u0648\u0646",
         "\u0627\u0644\u0645\u0633\u062A\u0643\u0634\u0641\u0648\u0646", 0.3f, 0, true, Picks::Min, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextSettings s;
        s.autoSize = true;
        s.minSize = Min;
        s.maxSize = Max;
        s.rightToLeft = c.rightToLeft;
        // Widths scale with the size, so the factor predicts the result. At 0.8 the word fits at
        // about 24 × 0.8 = 19.2, between the limits; at 0.3 it would need 7.2, below the minimum
        // of 10, so it is cut at 10; above 1 it fits at 24.
        s.width = TextLayout::PreferredWidth(*font, c.longestWord, Size(Max)) * c.boxOfWord;
        s.height = c.height;
        const TextLayout l = TextLayout::Build(*font, c.text, s);
        EXPECT_EQ(l.SplitsAWord(), c.splits);
        switch (c.picks) {
            case Picks::Max:
                EXPECT_FLOAT_EQ(l.FontSize(), Max);
                break;
            case Picks::Min:
                EXPECT_FLOAT_EQ(l.FontSize(), Min);
                // A word cut at the smallest size must continue on a further line.
                EXPECT_GE(l.LineCount(), 2u);
                break;
            case Picks::Between: {
                EXPECT_GT(l.FontSize(), Min);
                EXPECT_LT(l.FontSize(), Max);
                EXPECT_TRUE(l.Fits());
                // The next size up cuts the word (or leaves the box): this is the largest that does not.
                TextSettings next = s;
                next.autoSize = false;
                next.fontSize = l.FontSize() + 1;
                const TextLayout bigger = TextLayout::Build(*font, c.text, next);
                EXPECT_TRUE(bigger.SplitsAWord() || !bigger.Fits());
                break;
            }
        }
        // Rows that cut a word are left out, since they are the ones where even the smallest size
        // is too wide for the word.
        if (!c.splits) {
            EXPECT_TRUE(l.Fits());
            EXPECT_LE(l.Width(), s.width + 0.01f);
        }
    }
}

TEST_F(TextFixture, ArabicRunIsShapedAndLaidOutRightToLeft) {
    const TextLayout l = TextLayout::Build(*font, "سلام", Size(32));
    ASSERT_FALSE(l.Glyphs().empty());
    // Visual order: the first logical letter is rightmost.
    const auto& g = l.Glyphs();
    // Both pointers refer into the layout's glyph list and hold as long as the layout lives. Only
    // characters 0 and 3 are looked up, because the lam and alef between them may be drawn as one
    // ligature.
    const PositionedGlyph* first = nullptr;
    const PositionedGlyph* last = nullptr;
    for (const auto& x : g) {
        if (x.charIndex == 0) first = &x;
        if (x.charIndex == 3) last = &x;
    }
    ASSERT_TRUE(first && last);
    EXPECT_GT(first->x, last->x);
    // Joined forms differ from the isolated glyph of the same letter.
    const std::uint32_t isolatedSeen = font->FaceOf(font->FamilyFor(0x0633), false, false).face->GlyphOf(0x0633);
    // GlyphOf is asked for the letter alone, without its neighbours, so a shaped initial letter
    // must have another glyph number.
    EXPECT_NE(first->glyph, isolatedSeen) << "initial seen is a contextual form";
    // Mixed: Latin stays left-to-right inside a right-to-left paragraph.
    TextSettings rtl = Size(24);
    // This turns the paragraph right to left, but the Latin letters must still run left to right
    // within their own run.
    rtl.rightToLeft = true;
    const TextLayout mixed = TextLayout::Build(*font, "abc", rtl);
    EXPECT_LT(mixed.Glyphs()[0].x, mixed.Glyphs()[2].x);
}

// The digits, signs and separators of a line from left to right as drawn (letters and spaces left out).
std::u32string VisualNumberMarks(const TextLayout& layout) {
    // The pairs are ordered by x first, so the sort gives the order seen on screen whatever order
    // the layout stores its glyphs in.
    std::vector<std::pair<float, char32_t>> drawn;
    for (const auto& g : layout.Glyphs()) {
        const char32_t c = layout.PlainText()[g.charIndex];
        const bool digit = (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669);
        if (digit || c == U'-' || c == 0x2212 || c == U',' || c == U'.' || c == U':') drawn.emplace_back(g.x, c);
    }
    std::sort(drawn.begin(), drawn.end());
    std::u32string out;
    for (const auto& [x, c] : drawn) out += c;
    return out;
}

TEST_F(TextFixture, ANegativeNumberKeepsItsMinusBeforeItsDigitsInRightToLeftText) {
    struct Case {
        const char* text;
        bool rightToLeft;
        std::u32string drawn;
    };
    // In the rows that start with the Arabic word, the colon follows the word in reading order and
    // so is drawn to the right of the number: "-52:". In "10-20" the minus stands between two
    // numbers and must not change their order.
    const Case cases[] = {
        {"-52", true, U"-52"},
        {"النقاط: -52", false, U"-52:"},
        {"النقاط: <b>-1,250</b>", true, U"-1,250:"},
        {"(-52)", true, U"(-52)"},
        {"النقاط -٥٢", true, U"-٥٢"},
        {"-3.5 النقاط", true, U"-3.5"},
        // Left-to-right text and a minus that is not a sign are laid out as before.
        {"Score: -52", false, U":-52"},
        {"Score: -52", true, U":-52"},
        {"10-20", true, U"10-20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings s = Size(24);
        s.rightToLeft = c.rightToLeft;
        const TextLayout layout = TextLayout::Build(*font, c.text, s);
        std::u32string expected = c.drawn;
        // VisualNumberMarks leaves out parentheses, so they are removed from the expectation as
        // well: "(-52)" is compared as "-52".
        std::erase_if(expected, [](char32_t ch) { return ch == U'(' || ch == U')'; });
        EXPECT_EQ(VisualNumberMarks(layout), expected);
        // The text keeps its characters: one glyph source per plain character, none for the isolate marks.
        for (const auto& g : layout.Glyphs()) EXPECT_LT(g.charIndex, layout.PlainText().size());
        // U+2066 is the left-to-right isolate. Were such a mark left in the plain text, every
        // later character index would shift.
        EXPECT_EQ(layout.PlainText().find(char32_t{0x2066}), std::u32string::npos);
    }
}

// Arabic-Indic digit shapes change the shown digits only: a tag's value keeps its digits, the
// plain text keeps its length (carets and links index it), and Latin or language-left digits stay.
TEST_F(TextFixture, ArabicIndicDigitShapesChangeTheShownDigitsOnly) {
    struct Case {
        const char* text;
        DigitShapes digits;
        std::u32string plain;
    };
    // The 30 in the size tag must still be read as a number while the 7 it encloses changes.
    // Digits that are already Arabic-Indic stay as they are, next to a Latin 9 that becomes ٩.
    const Case cases[] = {
        {"12:05", DigitShapes::ArabicIndic, U"\u0661\u0662:\u0660\u0665"},
        {"<size=30>7</size> of <color=#102030>10</color>", DigitShapes::ArabicIndic, U"\u0667 of \u0661\u0660"},
        {"\u0627\u0644\u0645\u0631\u062D\u0644\u0629 3", DigitShapes::ArabicIndic,
         U"\u0627\u0644\u0645\u0631\u062D\u0644\u0629 \u0663"},
        {"\u0663\u0660 x9", DigitShapes::ArabicIndic, U"\u0663\u0660 x\u0669"},
        {"12:05", DigitShapes::Latin, U"12:05"},
        {"12:05", DigitShapes::Language, U"12:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings s = Size(24);
        s.digits = c.digits;
        const TextLayout layout = TextLayout::Build(*font, c.text, s);
        EXPECT_EQ(layout.PlainText(), c.plain);
        // One glyph per character, spaces included. This holds because no text here forms a
        // ligature; a row with lam followed by alef could draw fewer glyphs.
        EXPECT_EQ(layout.Glyphs().size(), c.plain.size());
        for (const auto& g : layout.Glyphs()) EXPECT_NE(g.glyph, 0u) << "a digit without a glyph";
    }
}

TEST_F(TextFixture, RichTextTagsChangeStyleAndAreNotDrawn) {
    TextStyle base;
    base.size = 20;
    const ParsedText p = ParseRichText(
        "a<color=#FF000080>b<size=40>c</size></color><b>d</b><i>e</i>"
        "<link=\"shop\">f</link><sprite name=\"coin\">g<unknown>h<mspace=0.5em>i",
        base);
    // The sprite takes one character, U+FFFC, so that styles and indices have a place for it. The
    // unknown tag stays in the text as written.
    EXPECT_EQ(p.text, U"abcdef\uFFFCg<unknown>hi");
    // Styles are looked up in two steps: styleOf gives, for a character, the index of its entry in
    // styles.
    auto style = [&](std::size_t i) { return p.styles[p.styleOf[i]]; };
    EXPECT_EQ(style(1).color, (Color32{255, 0, 0, 128}));
    EXPECT_FLOAT_EQ(style(2).size, 40);
    // The inner size tag changes the size only, so c keeps the red of the colour tag around it.
    EXPECT_EQ(style(2).color, (Color32{255, 0, 0, 128}));
    EXPECT_FLOAT_EQ(style(3).size, 20);
    EXPECT_TRUE(style(3).bold);
    EXPECT_TRUE(style(4).italic);
    EXPECT_EQ(p.links, (std::vector<std::string>{"shop"}));
    EXPECT_EQ(style(5).link, 0);
    EXPECT_EQ(p.spriteNames, (std::vector<std::string>{"coin"}));
    // The spacing is given in em and stored in pixels: 0.5 em at the base size of 20 is 10. The
    // tag is not closed, so it reaches to the last character.
    EXPECT_FLOAT_EQ(style(p.text.size() - 1).monospace, 10);
    EXPECT_EQ(ParseRichText("<b>x", base, false).text, U"<b>x") << "rich text off keeps tags";
    EXPECT_EQ(ParseRichText("a<b", base).text, U"a<b");
}

TEST_F(TextFixture, TheAlphaTagFadesWhatFollowsWithoutClosingTheColour) {
    TextStyle base;
    base.color = {10, 20, 30, 200};
    const ParsedText p = ParseRichText("a<alpha=#7F>b<color=#FF0000>c</color>d<alpha=#FF>e<alpha=#GG>f", base);
    EXPECT_EQ(p.text, U"abcde<alpha=#GG>f") << "a bad alpha value stays literal";
    auto color = [&](std::size_t i) { return p.styles[p.styleOf[i]].color; };
    struct Case {
        std::size_t at;
        Color32 color;
    };
    // The tag's alpha scales the colour's own; a colour tag inside keeps the fade.
    for (const Case& c : {Case{0, {10, 20, 30, 200}}, Case{1, {10, 20, 30, 100}}, Case{2, {255, 0, 0, 127}},
                          Case{3, {10, 20, 30, 100}}, Case{4, {10, 20, 30, 200}}}) {
        SCOPED_TRACE(c.at);
        // 7F is 127, so b gets 200 × 127 / 255, about 100, and the opaque red of c gets 127.
        // Closing the colour brings back the base colour but not its full alpha, so d has 100
        // again. FF sets a new fade instead of multiplying the old one, which returns e to 200.
        EXPECT_EQ(color(c.at), c.color);
    }
}

TEST_F(TextFixture, ArabicLettersJoinAcrossARichTextTag) {
    // Each tagged text draws the same glyphs as the plain text of the same styles.
    struct Case {
        const char* tagged;
        const char* first;   // the first letter's style over the whole word
        const char* second;  // the second letter's
    };
    // The size and bold rows need different glyph sizes or faces on the two sides of the tag, and
    // the letters must still join. In the last row the tag falls inside a lam and alef pair.
    const Case cases[] = {
        {"<color=#FF0000>ب</color>ب", "بب", "بب"},
        {"ب<color=#00FF00>ب</color>", "بب", "بب"},
        {"<size=40>ب</size>ب", "<size=40>بب</size>", "بب"},
        {"<b>ب</b>ب", "<b>بب</b>", "بب"},
        {"ل<alpha=#80>ا", "لا", "لا"},
    };
    auto glyphOf = [](const TextLayout& layout, std::size_t charIndex) {
        for (const auto& g : layout.Glyphs())
            if (g.charIndex == charIndex) return g.glyph;
        // Zero stands for no glyph at that index. If a ligature takes in the second letter, both
        // layouts give 0 for it and still compare equal.
        return std::uint32_t{0};
    };
    TextSettings s = Size(32);
    s.richText = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tagged);
        const TextLayout tagged = TextLayout::Build(*font, c.tagged, s);
        const TextLayout first = TextLayout::Build(*font, c.first, s);
        const TextLayout second = TextLayout::Build(*font, c.second, s);
        ASSERT_EQ(tagged.PlainText().size(), 2U);
        EXPECT_EQ(glyphOf(tagged, 0), glyphOf(first, 0));
        EXPECT_EQ(glyphOf(tagged, 1), glyphOf(second, 1));
        const std::uint32_t isolated =
            font->FaceOf(font->FamilyFor(tagged.PlainText()[0]), false, false).face->GlyphOf(tagged.PlainText()[0]);
        EXPECT_NE(glyphOf(tagged, 0), isolated) << "the first letter takes its joining form";
    }
}

TEST_F(TextFixture, MonospaceAndLinksInLayout) {
    const TextLayout l = TextLayout::Build(*font, "<mspace=0.7em>1118</mspace> <link=\"x\">go</link>", Size(20));
    // 0.7 em at 20 px is 14, the distance from one pen position to the next whatever the digit's
    // own width.
    EXPECT_NEAR(l.Glyphs()[1].x - l.Glyphs()[0].x, 14, 0.01);
    ASSERT_EQ(l.Links().size(), 1u);
    EXPECT_EQ(l.Links()[0].id, "x");
    EXPECT_GT(l.Links()[0].rect.width, 0);
}

TEST_F(TextFixture, DrawnTextInksInsideItsInkBox) {
    const TextLayout l = TextLayout::Build(*font, "Hg", Size(40));
    DrawList list;
    list.Clear(120, 80);
    DrawItem item;
    item.name = "label";
    EXPECT_EQ(SubmitText(list, l, item, {10, 70}), 1);
    Texture target(120, 80, "t");
    SoftwareRasterizer().Render(list, target, {0, 0, 0, 255});
    // Ink box in layout space, top-left at (10, 70) y up, so image rows from
    // the top are 80 - 70 + y.
    const Rect ink = l.InkBox();
    // The box starts inside out, so the first bright pixel sets all four sides. If nothing is
    // drawn x1 stays -1, which the assertion after the loop catches.
    int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            if (target.GetPixel(x, y).r > 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "something was drawn";
    EXPECT_NEAR(x0, 10 + ink.x, 2);
    // x1 is the index of the last bright column and its right edge is one further, hence the + 1.
    // The 2 px tolerance covers the soft edge pixels that the brightness threshold leaves out.
    EXPECT_NEAR(x1 + 1, 10 + ink.XMax(), 2);
    EXPECT_NEAR(y0, 10 + ink.y, 2);
    EXPECT_NEAR(y1 + 1, 10 + ink.YMax(), 2);
}

TEST_F(TextFixture, OutlineAndShadowDrawUnderTheGlyphs) {
    const TextLayout l = TextLayout::Build(*font, "I", Size(40));
    DrawList list;
    list.Clear(60, 60);
    TextEffects fx;
    fx.outlineWidth = 2;
    fx.outlineColor = {255, 0, 0, 255};
    SubmitText(list, l, {}, {10, 55}, fx);
    Texture target(60, 60, "t");
    SoftwareRasterizer().Render(list, target, {0, 0, 0, 255});
    bool red = false, white = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const Color32 p = target.GetPixel(x, y);
            // Red pixels come from the outline and white ones from the glyph itself. Finding both
            // shows that the outline is drawn and does not cover the letter.
            red |= p.r > 200 && p.g < 50;
            white |= p.r > 200 && p.g > 200;
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(white);
}

TEST_F(TextFixture, InlineSpritesBecomeTheirOwnItemsInTheLine) {
    auto coinTex = Texture::Create(4, 4, "coin");
    coinTex->Fill({255, 200, 0, 255});
    const auto coin = Sprite::FromTexture(coinTex, 100, "coin");
    // Both ways of writing the tag are used, name="coin" and =missing. The second name has no
    // sprite, but the layout still lists it, because names are looked up only when the text is
    // submitted.
    const TextLayout l = TextLayout::Build(*font, "x<sprite name=\"coin\">y<sprite=missing>", Size(20));
    ASSERT_EQ(l.SpriteNames(), (std::vector<std::string>{"coin", "missing"}));
    DrawList list;
    list.Clear(200, 50);
    DrawItem item;
    item.name = "label";
    const int added = SubmitText(list, l, item, {0, 50}, {}, GlyphCache::Shared(),
                                 [&](const std::string& name) { return name == "coin" ? coin : nullptr; });
    EXPECT_EQ(added, 2) << "the glyph run and the one sprite found";
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[1].name, "coin");
    const Rect r = list.Items()[1].bounds;
    // The size comes from the font, 20 px here, and not from the sprite's 4×4 texture.
    EXPECT_NEAR(r.width, 20, 0.01) << "an inline sprite is one em wide";
    EXPECT_GT(r.x, 0) << "after the x";
}

// The glyph atlas starts short and grows as glyphs come, keeping each where it
// was: text drawn through it is the same, pixel for pixel, as through an atlas
// that had its full size from the start, at every step of its growth (texts
// drawn one after another, the earlier ones drawn again).
TEST_F(TextFixture, AGrowingGlyphAtlasDrawsTextAsTheFullSizedOneDoes) {
    // Both caches are 1024 wide; the second argument is the starting height, so one has its full
    // height at once and the other begins at 8.
    GlyphCache full(1024, 1024), grown(1024, 8);
    const Texts texts = {{"Harrowdeck", 18},
                         {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 40},
                         {"abcdefghijklmnopqrstuvwxyz 0123456789", 64},
                         {"Harrowdeck", 72},
                         {"gjpqy ÅÉÎÕÜ", 96}};
    // Both caches live through the whole loop and each step draws texts 0 to i again, so glyphs
    // placed before the atlas grew are also read after it.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].first);
        const std::uint64_t generation = grown.Generation();
        const int height = grown.AtlasTexture()->Height();
        EXPECT_EQ(DrawnTexts(texts, i, grown), DrawnTexts(texts, i, full));
        // A new height has to come with a higher generation, so it is read before the drawing that
        // may make the atlas grow.
        if (grown.AtlasTexture()->Height() > height) EXPECT_GT(grown.Generation(), generation) << "users are told";
    }
    EXPECT_EQ(grown.AtlasTexture()->Width(), 1024);
    EXPECT_GT(grown.AtlasTexture()->Height(), 8);
    EXPECT_LT(grown.AtlasTexture()->Height(), 1024) << "only as tall as the glyphs need";
    EXPECT_EQ(full.AtlasTexture()->Height(), 1024);
}

// The atlas is white where it is translucent, so the rasteriser samples its straight pixels,
// premultiplying what it reads; one coloured translucent texel in a corner no glyph reaches
// makes it keep a premultiplied copy instead. Text drawn both ways is the same, pixel for
// pixel, as the atlas grows: upright, tinted and with a shadow, and scaled onto a smaller
// target (bilinear between texel rows).
TEST_F(TextFixture, TextDrawnFromTheAtlasItselfIsTheTextOfItsPremultipliedCopy) {
    GlyphCache cache(1024, 8);
    const Texts texts = {{"Harrowdeck", 18}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 40}, {"gjpqy ÅÉÎÕÜ 0123456789", 72}};
    TextEffects shadowed;
    shadowed.shadow = true;
    shadowed.tint = {250, 180, 40, 160};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].first);
        // The first target matches the list's 400×600 one to one. The second shrinks it to about
        // 0.73, so glyph pixels are blended from neighbouring texels.
        for (const auto& [width, height] : {std::pair{400, 600}, std::pair{290, 437}}) {
            // This drawing must come first: it puts the glyphs into the atlas, so the corner is
            // picked at the height the atlas then has, and the second drawing needs no new glyphs.
            const auto straight = DrawnTexts(texts, i, cache, shadowed, width, height);
            Texture& atlas = *cache.AtlasTexture();
            const int x = atlas.Width() - 1, y = atlas.Height() - 1;
            ASSERT_EQ(atlas.GetPixel(x, y).a, 0) << "a corner no glyph reaches";
            atlas.SetPixel(x, y, {200, 100, 50, 128});
            EXPECT_EQ(straight, DrawnTexts(texts, i, cache, shadowed, width, height)) << width << "×" << height;
            // The corner is made transparent again so that the next round starts from the unmarked
            // atlas; otherwise the check of its alpha would fail when the atlas has not grown.
            atlas.SetPixel(x, y, {0, 0, 0, 0});
        }
    }
    EXPECT_GT(cache.AtlasTexture()->Height(), 8) << "the atlas grew";
}

TEST(FontFileTest, BadFontFilesGiveAnErrorNamingTheFile) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("hd_font_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto bad = (dir / "bad.ttf").string();
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before Load opens it.
    std::ofstream(bad) << "not a font";
    std::string error;
    EXPECT_EQ(FontFace::Load(bad, error), nullptr);
    EXPECT_EQ(error, bad + ": not a readable font");
    EXPECT_EQ(FontFace::Load((dir / "none.ttf").string(), error), nullptr);
    EXPECT_EQ(error, (dir / "none.ttf").string() + ": cannot read the font file");
    // The directory holds only bad.ttf, so loading the default chain fails at NotoSans-Regular.ttf
    // and the error names that path.
    EXPECT_EQ(Font::LoadDefault(dir.string(), error), nullptr);
    EXPECT_EQ(error, (dir / "NotoSans-Regular.ttf").string() + ": cannot read the font file");
    // The checks above are EXPECTs, which let the test go on after a failure, so the directory is
    // removed then too.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Engine
