/*
 * Runs the fitters and the localized number on real labels and compares the results with widths
 * the label itself measures, so no font metrics are written into the tests. Fitter widths change
 * in Update, so these tests step a frame after each new text before they look. The localized
 * number writes its text at once and needs no step.
 */
#include "game/table/widgets/monospace_size_text_fitter.h"

#include <gtest/gtest.h>

#include "engine/ui/layout_element.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "game/table/widgets/localized_rich_text_number.h"
#include "game/table/widgets/numbers_formatter.h"
#include "game/table/widgets/testing/languages.h"

namespace Harrowdeck::Widgets {
namespace {

using Engine::UI::LayoutElement;
using Engine::UI::Text;
using Engine::UI::Testing::UiFixture;

// A counter label with a layout element, started by one frame.
struct FitterTest : ::testing::Test, UiFixture {
    Testing::Languages languages;
    // The order of these members matters: the text and the layout element are taken from the
    // label, so it has to be made first.
    std::shared_ptr<Engine::GameObject> label = MakeTarget<Text>("Counter", *canvasObject, {0, 0}, {10, 40});
    std::shared_ptr<Text> text = label->GetComponent<Text>();
    std::shared_ptr<LayoutElement> element = label->AddComponent<LayoutElement>();

    float Width() const { return RectOf(*label).Size().x; }
    float Digit() const { return text->PreferredWidthOf("0"); }
    // The tag must be the one NumbersFormatter writes, because the fitter measures its monospaced
    // digit with that.
    float MonoDigit() const { return text->PreferredWidthOf("<mspace=0.65em>0</mspace>"); }
    float Comma() const { return text->PreferredWidthOf(","); }
};

TEST_F(FitterTest, PlainFitterGrowsByOneDigitWidthTheFrameAfterTheTextGainsACharacter) {
    text->SetText("99");
    label->AddComponent<MonospaceSizeTextFitter>();
    Step();
    ASSERT_GT(Digit(), 0);
    EXPECT_FLOAT_EQ(Width(), 2 * Digit());
    EXPECT_FLOAT_EQ(element->PreferredWidth(), 2 * Digit());
    // Only the horizontal axis is fitted, so the height of 40 from the fixture stays.
    EXPECT_FLOAT_EQ(RectOf(*label).Size().y, 40);

    text->SetText("100");
    // Still the old width, as no Update has run since the text changed.
    EXPECT_FLOAT_EQ(Width(), 2 * Digit());
    Step();
    EXPECT_FLOAT_EQ(Width(), 3 * Digit());
}

// The plain count equals characters plus separators: "1 234.5" is 7 against 5 and 2. An unclosed
// tag ends the walk, so of "9<unclosed 99" only the 9 counts.
TEST_F(FitterTest, BothFittersCountOnlyCharactersOutsideTags) {
    struct Case {
        const char* text;
        int plain;
        int chars;
        int separators;
    } cases[] = {
        {"<b>12</b>", 2, 2, 0}, {"<mspace=0.65em>1</mspace>,<mspace=0.65em>234</mspace>", 5, 4, 1},
        {"1 234.5", 7, 5, 2},   {"9<unclosed 99", 1, 1, 0},
        {"", 0, 0, 0},
    };
    auto plain = label->AddComponent<MonospaceSizeTextFitter>();
    // The second fitter gets a label of its own, since two on one label would both set its width.
    auto other = MakeTarget<Text>("Score", *canvasObject, {0, 60}, {10, 40});
    auto withSeparators = other->AddComponent<MonospaceSizeTextFitterWithSeparators>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetText(c.text);
        other->GetComponent<Text>()->SetText(c.text);
        Step();
        EXPECT_EQ(plain->CharCount(), c.plain);
        EXPECT_EQ(withSeparators->CharsCount(), c.chars);
        EXPECT_EQ(withSeparators->SeparatorsCount(), c.separators);
    }
}

TEST_F(FitterTest, SeparatorFitterWeighsSeparatorsAndRelaysOutOnlyWhenCountsChange) {
    auto fitter = label->AddComponent<MonospaceSizeTextFitterWithSeparators>();
    text->SetText(NumbersFormatter::ConvertToMonoSpace("1,234"));
    Step();
    // It also has to be over before a width is set by hand below, because each measurement marks
    // the fitter dirty and the next Update would overwrite that width.
    Step();  // the second measurement
    // Digits inside the monospace tag are measured with it: the fitted width
    // is the width the label draws.
    const float expected = 4 * MonoDigit() + Comma();
    // If both kinds of digit were equally wide, the checks below could not tell which one the
    // fitter used.
    ASSERT_NE(MonoDigit(), Digit());
    EXPECT_FLOAT_EQ(Width(), expected);
    EXPECT_FLOAT_EQ(fitter->GetPreferredWidth(), expected);
    EXPECT_NEAR(text->PreferredWidth(), expected, 0.5f);

    // Same counts: the width is not set again (a width set by hand survives).
    RectOf(*label).SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, 7);
    text->SetText(NumbersFormatter::ConvertToMonoSpace("5,678"));
    Step();
    EXPECT_FLOAT_EQ(Width(), 7);

    // Five digits instead of four make the fitter apply again. They stand outside a tag, so they
    // weigh plain digit widths, and the space weighs 0.65 of a comma.
    text->SetText("12 345");
    Step();
    EXPECT_FLOAT_EQ(Width(), 5 * Digit() + 0.65f * Comma());
    text->SetText("<mspace=0.65em>123</mspace> <mspace=0.65em>456</mspace>");
    Step();
    EXPECT_FLOAT_EQ(Width(), 6 * MonoDigit() + 0.65f * Comma());
}

// The width for 111111 is the reference for other six-digit scores, whose digits would differ in
// width in a proportional font. A seventh digit must then widen the label, which shows that the
// fitter is still following the text.
TEST_F(FitterTest, ScoreWidthDoesNotJitterWhileDigitsChangeInAnyLanguage) {
    auto fitter = label->AddComponent<MonospaceSizeTextFitterWithSeparators>();
    for (const char* language : {"en", "ru", "de", "es", "ja"}) {
        SCOPED_TRACE(language);
        languages.controller->SetLanguage(language);
        Step();
        text->SetText(NumbersFormatter::GetFormattedScoreMono(111111));
        Step();
        const float width = Width();
        for (int score : {888888, 100000, 999999, 471118}) {
            SCOPED_TRACE(score);
            text->SetText(NumbersFormatter::GetFormattedScoreMono(score));
            Step();
            EXPECT_FLOAT_EQ(Width(), width);
        }
        text->SetText(NumbersFormatter::GetFormattedScoreMono(1000000));
        Step();
        EXPECT_GT(Width(), width);
        EXPECT_FLOAT_EQ(fitter->GetPreferredWidth(), Width());
    }
}

TEST_F(FitterTest, FittersMeasureAgainWhenTheLanguageChangesOrTheFontSizeChangesBeforeTheSecondFrame) {
    text->SetText("42");
    // The fitter measures here at the old font size. The new size is set before any frame has run,
    // so the repeated measurement picks it up.
    label->AddComponent<MonospaceSizeTextFitter>();
    // The font size settles in the first frame, as a late font would.
    auto settings = text->Settings();
    settings.fontSize = 48;
    text->SetSettings(settings);
    Step();
    Step();
    EXPECT_FLOAT_EQ(Width(), 2 * Digit());
    settings.fontSize = 20;
    text->SetSettings(settings);
    // No measurement is pending any more, so the label keeps the width for size 48 although it now
    // draws at 20.
    Step();
    EXPECT_GT(Width(), 2 * Digit());  // nothing re-measures a size change by itself
    // The language callback measures at size 20 and sets the dirty mark, so the next Update
    // applies the width even though the count is still 2.
    languages.controller->SetLanguage("ru");
    Step();
    EXPECT_FLOAT_EQ(Width(), 2 * Digit());
}

// The same value is grouped with commas, no-break spaces or points depending on the language. Each
// change shows at once because the language event calls Show directly.
TEST_F(FitterTest, LocalizedNumberUsesTheCultureFormatAndFollowsTheLanguage) {
    auto number = label->AddComponent<Quillfern::Localization::LocalizedRichTextNumber>();
    number->Set(1234567);
    EXPECT_EQ(text->GetText(), "1,234,567");
    languages.controller->SetLanguage("ru");
    EXPECT_EQ(text->GetText(), "1\u00a0234\u00a0567");
    languages.controller->SetLanguage("pt");
    EXPECT_EQ(text->GetText(), "1.234.567");  // not the widgets' five-digit rule
    // Deactivated labels do not follow; they show the value again when activated.
    label->SetActive(false);
    languages.controller->SetLanguage("en");
    EXPECT_EQ(text->GetText(), "1.234.567");
    // Enabling subscribes again and calls Show, which formats the kept value in the language set
    // meanwhile.
    label->SetActive(true);
    EXPECT_EQ(text->GetText(), "1,234,567");
}

}  // namespace
}  // namespace Harrowdeck::Widgets
