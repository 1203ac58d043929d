#include <gtest/gtest.h>

#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/rtl/arabic_tagged_string.h"
#include "sdk/services/localization/rtl/rich_text.h"
#include "sdk/services/localization/testing/line_text.h"

namespace Quillfern::Localization {
namespace {

std::string U8(const std::u32string& s) {
    return ArabicShaper::ToUtf8(s);
}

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
    ASSERT_EQ(listed.Parts().size(), 2u);
    EXPECT_EQ(U8(listed.Parts()[0].Value), "1>2");
}

TEST(ArabicTaggedString, VisualFormReversesPartsAndLettersAndSubstringsKeepTags) {
    ArabicTaggedString tagged("a<b>bc</b>d");
    EXPECT_EQ(tagged.ConstructLtr(), "d<b>bc</b>a");  // parts last to first; Latin letters keep their order
    EXPECT_EQ(tagged.ConstructRtl(), "a<b>bc</b>d");
    EXPECT_EQ(tagged.Substring(0, 2, true), "a<b>b</b>");
    EXPECT_EQ(tagged.Substring(2, 2, false), "cd");
    EXPECT_EQ(tagged.ApplyAndSplitLtr(), "d<b>bc</b>a");
    EXPECT_EQ(tagged.Parts()[1].StartIndex, 1);
    // Arabic letters are shaped and reversed inside their part.
    ArabicTaggedString arabic("\u0628<b>\u0644\u0627</b>");
    EXPECT_EQ(arabic.ConstructLtr(), "<b>\uFEFB</b>\uFE8F");
}

TEST(ArabicShaper, JoiningFormsDigitsAndVisualOrder) {
    const std::string salam = "\u0633\u0644\u0627\u0645";  // سلام
    const auto logical = ArabicShaper::ToUtf32(ArabicShaper::Shape(salam, false, false, false, false));
    ASSERT_EQ(logical.size(), 3u);   // lam-alef becomes one ligature
    EXPECT_EQ(logical[0], 0xFEB3u);  // seen, initial form
    const auto visual = ArabicShaper::ToUtf32(ArabicShaper::Shape(salam, false, false, true, false));
    EXPECT_EQ(visual.front(), 0xFEE1u);  // meem, final form, now leftmost
    EXPECT_EQ(visual.back(), 0xFEB3u);
    EXPECT_EQ(ArabicShaper::Shape("12", false, true, false, false), "\u0661\u0662");
    EXPECT_EQ(ArabicShaper::Shape("12", false, false, true, false), "12");                 // numbers keep their order
    EXPECT_EQ(ArabicShaper::Shape("\u0628\u064E", false, false, false, false), "\uFE8F");  // vowel mark dropped
    EXPECT_EQ(ArabicShaper::Shape("<b>\u0628</b>", false, false, false, true), "<b>\uFE8F</b>");
}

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
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ArabicRichTextHelper::InvertHorizontalTextAlignment(in), out) << static_cast<int>(in);
    EXPECT_EQ(ArabicTextHelper::InvertHorizontalTextAnchor(TextAnchor::UpperLeft), TextAnchor::UpperRight);
    EXPECT_EQ(ArabicTextHelper::InvertHorizontalTextAnchor(TextAnchor::LowerRight), TextAnchor::LowerLeft);
    EXPECT_EQ(ArabicTextHelper::InvertHorizontalTextAnchor(TextAnchor::MiddleCenter), TextAnchor::MiddleCenter);
}

using FixedWidthText = Testing::LineText;

TEST(RichTextExt, WrappedLinesComeLastToFirst) {
    struct Case {
        const char* name;
        int perLine;
        bool flag;
        float preferred;
        const char* text;
        bool changed;
        const char* result;
    } cases[] = {
        {"three lines", 3, true, 30, "aaabbbcc", true, "cc\nbbb\naaa"},
        {"one line", 10, true, 30, "aaabbbcc", false, "aaabbbcc"},
        {"flag off", 3, false, 30, "aaabbbcc", false, "aaabbbcc"},
        {"first line as high as the whole text", 3, true, 10, "aaabbbcc", false, "aaabbbcc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedWidthText text(c.perLine);
        text.Value = c.text;
        text.Preferred = c.preferred;
        EXPECT_EQ(RichTextExt::FixArabicLines(text, c.flag), c.changed);
        EXPECT_EQ(text.Value, c.result);
        EXPECT_EQ(text.Overflow, TextOverflowModes::Ellipsis);  // restored
    }
    FixedWidthText tagged(2);
    tagged.Value = "<b>ab</b>cd";
    ArabicTaggedString parts(tagged.Value);
    parts.ApplyAndSplitLtr();  // visual "cd<b>ab</b>", lines "cd" and "ab"
    EXPECT_TRUE(RichTextExt::FixArabicLinesTagged(tagged, &parts));
    EXPECT_EQ(tagged.Value, "<b>ab</b>\ncd");  // every line carries its own tags
}

}  // namespace
}  // namespace Quillfern::Localization
