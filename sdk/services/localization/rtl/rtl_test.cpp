/*
 * Checks the right-to-left text helpers: splitting and rebuilding tagged strings, Arabic shaping,
 * the left-right swap of alignments and anchors, and the line calls that leave a text alone. Most
 * tests run a table of cases in a loop, with a trace or message that names the failing row.
 * Expected Arabic is written as escaped code points, so the exact presentation form and the
 * logical order are both visible. The line tests use a fake text element and read its public
 * fields directly.
 */
#include <gtest/gtest.h>

#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/rtl/arabic_tagged_string.h"
#include "sdk/services/localization/rtl/rich_text.h"
#include "sdk/services/localization/testing/line_text.h"

namespace Quillfern::Localization {
namespace {

// Parts hold UTF-32 while the tables hold UTF-8, so values are converted before they are compared.
std::string U8(const std::u32string& s) {
    return ArabicShaper::ToUtf8(s);
}

// Start and end are inclusive and count text only, so "bc" after "a" spans 1 to 2 whatever tags
// lie between. In the nested case just the inner pair is kept, and in "x<br>" the tag is not a
// closing one, so x gets no close tag.
TEST(ArabicTaggedString, SplitsTextPartsWithTheTagsAroundThem) {
    struct Part {
        const char* value;
        int start, end;
        const char* open;
        const char* close;
    };
    struct Case {
        const char* text;
        std::vector<Part> parts;
    } cases[] = {
        {"<b>x</b>", {{"x", 0, 0, "<b>", "</b>"}}},
        {"a<b>bc</b>d", {{"a", 0, 0, "", ""}, {"bc", 1, 2, "<b>", "</b>"}, {"d", 3, 3, "", ""}}},
        {"<b>x</b><i>y</i>", {{"x", 0, 0, "<b>", "</b>"}, {"y", 1, 1, "<i>", "</i>"}}},
        {"<b><i>x</i></b>", {{"x", 0, 0, "<i>", "</i>"}}},
        {"x<br>", {{"x", 0, 0, "", ""}}},
        {"a>b", {{"b", 0, 0, "a>", ""}}},  // a plain '>' ends a tag-like piece
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ArabicTaggedString tagged(c.text);
        // Stops the test on a wrong count, since the loop below indexes the parts by the expected
        // size.
        ASSERT_EQ(tagged.Parts().size(), c.parts.size());
        for (size_t i = 0; i < c.parts.size(); ++i) {
            const auto& p = tagged.Parts()[i];
            EXPECT_EQ(U8(p.Value), c.parts[i].value);
            EXPECT_EQ(p.StartIndex, c.parts[i].start);
            EXPECT_EQ(p.EndIndex, c.parts[i].end);
            EXPECT_EQ(U8(p.OpenTag), c.parts[i].open);
            EXPECT_EQ(U8(p.CloseTag), c.parts[i].close);
        }
    }
    // With a tag list only listed tags end a tag part.
    ArabicTaggedString listed("1>2<b>3</b>", {"b"});
    // The piece "1>" holds no listed tag, so the split goes on until the '<' and "1>2" stays
    // whole. The second part is "3".
    ASSERT_EQ(listed.Parts().size(), 2u);
    EXPECT_EQ(U8(listed.Parts()[0].Value), "1>2");
}

TEST(ArabicTaggedString, BothFormsKeepLogicalOrderAndSubstringsKeepTags) {
    // The text engine orders right-to-left runs: a form built with parts last to first would read backwards.
    ArabicTaggedString tagged("a<b>bc</b>d");
    // Nothing was applied yet, so this builds from the parts. Latin letters have no joining forms
    // and come back unchanged.
    EXPECT_EQ(tagged.ConstructLtr(), "a<b>bc</b>d");
    EXPECT_EQ(tagged.ConstructRtl(), "a<b>bc</b>d");
    // The cut falls inside the bold part, yet b still gets both of its tags.
    EXPECT_EQ(tagged.Substring(0, 2, true), "a<b>b</b>");
    // Starts inside "bc" and runs on into the next part.
    EXPECT_EQ(tagged.Substring(2, 2, false), "cd");
    EXPECT_EQ(tagged.ApplyAndSplitLtr(), "a<b>bc</b>d");
    // The parts were split again from the built text, and bc still starts at 1 because tags take
    // no index.
    EXPECT_EQ(tagged.Parts()[1].StartIndex, 1);
    // Arabic letters are shaped inside their part (each part on its own), tags stay around them.
    ArabicTaggedString arabic("\u0628<b>\u0644\u0627</b>");
    // The first letter takes its isolated form, as it does not join the lam across the tag. Lam
    // and alef share a part and merge into one ligature character.
    EXPECT_EQ(arabic.ConstructLtr(), "\uFE8F<b>\uFEFB</b>");
    EXPECT_EQ(arabic.ConstructRtl(), arabic.ConstructLtr());
}

// Four letters give three characters in the first case, because lam and alef become one ligature.
// Cases that differ only in the reverse flag expect the same text, which pins down that the flag
// has no effect. The vowel mark cases run the same input with the keep flag off and on.
TEST(ArabicShaper, JoiningFormsAndDigitsInLogicalOrder) {
    const std::string salam = "\u0633\u0644\u0627\u0645";  // سلام
    struct Case {
        const char* name;
        std::string text;
        bool keepTashkeel, hindu, reverse, keepTags;
        std::string shaped;
    } cases[] = {
        // seen initial, lam-alef ligature, meem isolated; the old visual-order flag changes nothing
        {"joining forms", salam, false, false, false, false, "\uFEB3\uFEFC\uFEE1"},
        {"joining forms, visual order asked", salam, false, false, true, false, "\uFEB3\uFEFC\uFEE1"},
        {"Arabic-Indic digits", "12", false, true, false, false, "\u0661\u0662"},
        {"digits after a word", "\u0628 12", false, false, true, false, "\uFE8F 12"},
        {"vowel mark dropped", "\u0628\u064E", false, false, false, false, "\uFE8F"},
        {"vowel mark kept", "\u0628\u064E", true, false, false, false, "\uFE8F\u064E"},
        {"tags pass through", "<b>\u0628</b>", false, false, false, true, "<b>\uFE8F</b>"},
        {"tags pass through, visual order asked", "<b>\u0628</b> \u0628", false, false, true, true,
         "<b>\uFE8F</b> \uFE8F"},
        // the text engine mirrors brackets in right-to-left runs; mirrored here too they would face outwards
        {"brackets not mirrored", "\u0628 (1)", false, false, false, false, "\uFE8F (1)"},
        {"brackets not mirrored, visual order asked", "(\u0628)", false, false, true, false, "(\uFE8F)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArabicShaper::Shape(c.text, c.keepTashkeel, c.hindu, c.reverse, c.keepTags), c.shaped);
    }
}

// The low byte holds the horizontal part, 1 for left and 4 for right, and the higher bits hold the
// row. TopLeft is 257, or 256 + 1, and becomes 256 + 4 = 260, TopRight. Values with another low
// byte, such as Center or Justified, come back as they are.
TEST(ArabicRichTextHelper, LeftAndRightSwapInEveryRow) {
    using A = TextAlignmentOptions;
    const std::pair<A, A> cases[] = {{A::TopLeft, A::TopRight},
                                     {A::CaplineRight, A::CaplineLeft},
                                     {A::Center, A::Center},
                                     {A::BaselineLeft, A::BaselineRight},
                                     {A::MidlineRight, A::MidlineLeft},
                                     {A::Justified, A::Justified},
                                     {A::BottomFlush, A::BottomFlush},
                                     {A::Left, A::Right}};
    // The number is printed on failure to show which input went wrong.
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ArabicRichTextHelper::InvertHorizontalTextAlignment(in), out) << static_cast<int>(in);
    EXPECT_EQ(ArabicTextHelper::InvertHorizontalTextAnchor(TextAnchor::UpperLeft), TextAnchor::UpperRight);
    EXPECT_EQ(ArabicTextHelper::InvertHorizontalTextAnchor(TextAnchor::LowerRight), TextAnchor::LowerLeft);
    // Centred anchors have no opposite side and fall through to the default branch.
    EXPECT_EQ(ArabicTextHelper::InvertHorizontalTextAnchor(TextAnchor::MiddleCenter), TextAnchor::MiddleCenter);
}

using FixedWidthText = Testing::LineText;

// Covers a text that would wrap, one that fits on a line and one with the flag off. All three must
// give the same result, as neither the width nor the flag is used.
TEST(RichTextExt, WrappedLinesStayInLogicalOrder) {
    // The text element wraps and orders the lines of a right-to-left text: the old line repair leaves them alone.
    struct Case {
        const char* name;
        int perLine;
        bool flag;
        const char* text;
    } cases[] = {
        {"three lines", 3, true, "aaabbbcc"},
        {"one line", 10, true, "aaabbbcc"},
        {"flag off", 3, false, "aaabbbcc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedWidthText text(c.perLine);
        text.Value = c.text;
        EXPECT_FALSE(RichTextExt::FixArabicLines(text, c.flag));
        EXPECT_EQ(text.Value, c.text);
        // Text passed as an argument must not end up in the component either.
        EXPECT_FALSE(RichTextExt::FixArabicLines(text, c.flag, "other"));
        EXPECT_EQ(text.Value, c.text);
        // Ellipsis is the element's starting mode, so this shows that the overflow mode was not
        // switched.
        EXPECT_EQ(text.Overflow, TextOverflowModes::Ellipsis);
    }
    FixedWidthText tagged(2);
    tagged.Value = "<b>ab</b>cd";
    ArabicTaggedString parts(tagged.Value);
    parts.ApplyAndSplitLtr();
    EXPECT_FALSE(RichTextExt::FixArabicLinesTagged(tagged, &parts));
    // A null tagged string is accepted, because the pointer is not read.
    EXPECT_FALSE(RichTextExt::FixArabicLinesTagged(tagged, nullptr));
    EXPECT_EQ(tagged.Value, "<b>ab</b>cd");
}

}  // namespace
}  // namespace Quillfern::Localization
