#include "sdk/services/localization/components/localized_components.h"

#include "sdk/services/localization/components/arabic_fixers.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/services/localization/testing/line_text.h"
#include "sdk/services/localization/testing/test_files.h"

namespace Quillfern::Localization {
namespace {

using Testing::BinaryFile;
using Testing::Lang;
using Testing::LineText;

// Builds everything anew for each test, so the language starts as English and no component is left
// over from another test.
class ComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fonts = std::make_shared<RichTextFontsControllerSettings>();
        auto latin = std::make_shared<RichTextFontFileMeta>();
        latin->Languages = {"en"};
        // The size 34 and line spacing 2 given here are what the first test expects on the text.
        // The second style exists in Latin alone and serves the style-change test.
        latin->FontFileReference = LazyFontFile(std::make_shared<RichTextFontFile>(
            "latin", std::vector{std::make_shared<RichTextFont>(
                                     ProjectFontStyle::BodyDefault,
                                     std::make_shared<FontAsset>(FontAsset{"latin", "", 0, ""}), 34, 2, 1),
                                 std::make_shared<RichTextFont>(
                                     ProjectFontStyle::Title1Bold,
                                     std::make_shared<FontAsset>(FontAsset{"latin_bold", "", 0, ""}), 56, 0, 0)}));
        auto arabic = std::make_shared<RichTextFontFileMeta>();
        arabic->Languages = {"ar"};
        arabic->FontFileReference = LazyFontFile(std::make_shared<RichTextFontFile>(
            "arabic", std::vector{std::make_shared<RichTextFont>(
                          ProjectFontStyle::BodyDefault, std::make_shared<FontAsset>(FontAsset{"arabic", "", 0, ""}),
                          36, 8, 0)}));
        fonts->_fonts = {latin, arabic};
        // The value of "long" is the same Latin text in both languages, so shaping leaves it as it
        // is and a break put in by a line fix would show.
        auto files = Testing::FileSet(
            {BinaryFile("en", {Lang("en")}, {{"title", "Score 12"}, {"long", "aaabbbcc"}, {"other", "Other"}}, true),
             BinaryFile("ar", {Lang("ar")}, {{"title", "\u0628 12"}, {"long", "aaabbbcc"}, {"other", "\u0633"}}, false,
                        true)});
        // Lets the Arabic texts use Hindu digits; the fields can still refuse them.
        files->UseHinduFlag = true;
        auto provider = std::make_shared<LocalizationTextFileProvider>(
            nullptr, files, nullptr, std::make_shared<LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        Controller = std::make_unique<LocalizationController>(provider);
        Controller->Initialize();
        // The font controller is given a pointer to the localization controller, so that one has
        // to exist first.
        Fonts = std::make_unique<RichTextFontsController>(Controller.get(), fonts, RichTextFontsControllerSetup{});
        Fonts->Initialize();
    }
    // An element with a text and a localized component, started by one frame.
    template <typename T>
    std::pair<std::shared_ptr<T>, std::shared_ptr<LineText>> Make(int perLine = 1000) {
        auto object = Engine::GameObject::Create("text");
        // Uneven scales show that x alone is negated and that its size is kept: 2 must become -2,
        // not -1.
        object->GetTransform().SetLocalScale({2, 3, 1});
        auto text = object->AddComponent<LineText>(perLine);
        auto component = object->AddComponent<T>();
        return {component, text};
    }

    // The scene goes first, before the controllers its components listen to.
    std::unique_ptr<LocalizationController> Controller;
    // Declared after Controller and therefore destroyed before it, since it was given a raw
    // pointer to it.
    std::unique_ptr<RichTextFontsController> Fonts;
    Engine::FramePump Pump;
};

// Follows one field from English to Arabic and back, and checks text, font and layout at each
// stop.
TEST_F(ComponentsTest, RichTextFieldShowsTheKeyWithTheLanguageFontAndMirrorsInArabic) {
    auto [field, text] = Make<LocalizedRichTextField>();
    // Set before the first frame, because Start reads the key for its first update.
    field->Key = "title";
    int changes = 0;
    const auto onChanged = field->Changed().Subscribe([&] { ++changes; });
    Pump.Step();
    EXPECT_EQ(text->Value, "Score 12");
    EXPECT_EQ(text->Font->Name, "latin");
    EXPECT_EQ(text->FontSize, 34);
    EXPECT_EQ(text->LineSpacing, 2);
    EXPECT_EQ(changes, 2);  // font, then text

    // No frame is run after this: both the font and the text change through the events.
    Controller->SetLanguage("ar");
    EXPECT_EQ(text->Font->Name, "arabic");
    EXPECT_EQ(text->Value, "\uFE8F \u0661\u0662");  // shaped, logical order (the text engine orders it), Hindu digits
    EXPECT_EQ(text->Align, TextAlignmentOptions::TopRight);
    EXPECT_FLOAT_EQ(field->GetTransform().LocalScale().x, -2);
    // The element's pivot x is 0.25, and 1 - 0.25 gives 0.75.
    EXPECT_FLOAT_EQ(text->PivotValue.x, 0.75f);
    EXPECT_FLOAT_EQ(text->Position.x, 10);  // position kept without NeedInversePosition

    // The original layout must come back exactly, which works because it was captured before the
    // first mirroring.
    Controller->SetLanguage("en");
    EXPECT_EQ(text->Value, "Score 12");
    EXPECT_EQ(text->Align, TextAlignmentOptions::TopLeft);
    EXPECT_FLOAT_EQ(field->GetTransform().LocalScale().x, 2);
    EXPECT_EQ(text->PivotValue, (ILayoutRect::Vec2{0.25f, 0.5f}));
    EXPECT_EQ(text->Position, (ILayoutRect::Vec2{10, 20}));
}

TEST_F(ComponentsTest, KeySetBeforeStartShowsAtStartAndFontStyleChangesOnlyOnADifferentStyle) {
    auto [field, text] = Make<LocalizedRichTextField>();
    field->Key = "title";
    // Replaces the key before the start; the text must stay empty until the frame runs.
    field->SetKeyProperty("other");
    EXPECT_EQ(text->Value, "");
    Pump.Step();
    EXPECT_EQ(text->Value, "Other");
    int changes = 0;
    const auto onChanged = field->Changed().Subscribe([&] { ++changes; });
    // This is the style the field already has, so the setter returns before it touches the font.
    field->SetProjectFontStyle(ProjectFontStyle::BodyDefault);
    EXPECT_EQ(changes, 0);
    field->SetProjectFontStyle(ProjectFontStyle::Title1Bold);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(text->Font->Name, "latin_bold");
    field->SetProjectFontStyle(ProjectFontStyle::Caption1Bold);  // no such font: the current one stays
    EXPECT_EQ(text->Font->Name, "latin_bold");
}

TEST_F(ComponentsTest, HinduDigitsOnlyWhenAllowed) {
    // Arabic is loaded before the field exists, so this covers a start directly in Arabic, with no
    // language change.
    Controller->SetLanguage("ar");
    auto [rich, richText] = Make<LocalizedRichTextField>();
    rich->Key = "title";
    rich->UseHinduIfPossible = false;
    Pump.Step();
    // The letter still gets its shaped form while the digits stay Latin: the two treatments are
    // independent.
    EXPECT_EQ(richText->Value, "\uFE8F 12");
}

// The screens draw digits the way the loaded language writes them: Arabic-Indic in Arabic with
// Hindu digits, Latin in English. A field that may not
// use Hindu digits keeps its digits Latin on the screen too.
TEST_F(ComponentsTest, TheScreensDigitsFollowTheLoadedLanguage) {
    using Engine::DigitShapes;
    EXPECT_EQ(Engine::UI::Text::LanguageDigits(), DigitShapes::Latin);
    Controller->SetLanguage("ar");
    EXPECT_EQ(Engine::UI::Text::LanguageDigits(), DigitShapes::ArabicIndic);

    // A real label with its adapter, since the digit shape is a setting of the screen text.
    auto object = Engine::UI::RectTransform::Create("Label", nullptr);
    auto label = object->AddComponent<Engine::UI::Text>();
    object->AddComponent<UiRichText>();
    auto field = object->AddComponent<LocalizedRichTextField>();
    field->Key = "title";
    field->UseHinduIfPossible = false;
    Pump.Step();
    EXPECT_EQ(label->Settings().digits, DigitShapes::Latin);
    field->UseHinduIfPossible = true;
    // Changing the flag alone does nothing; the digit setting is written again during a text
    // update.
    field->UpdateTextValue();
    EXPECT_EQ(label->Settings().digits, DigitShapes::Language);

    Controller->SetLanguage("en");
    EXPECT_EQ(Engine::UI::Text::LanguageDigits(), DigitShapes::Latin);
}

TEST_F(ComponentsTest, LineOrderFixLeavesAWrappedTextInLogicalOrderAtEveryWidth) {
    // The text element wraps and orders the lines of a right-to-left text itself: the field's delayed and dynamic
    // line fixes must not put breaks in or turn the lines around, whatever the width does.
    Controller->SetLanguage("ar");
    // With three characters to a line, "aaabbbcc" takes three lines: aaa, bbb and cc.
    auto [field, text] = Make<LocalizedRichTextField>(3);
    field->Key = "long";
    field->NeedFixLinesOrder = true;
    field->NeedFixLinesOrderDynamically = true;
    // A zero width at start makes the field put off its line fix until the first size event.
    text->WidthValue = 0;
    Pump.Step();
    EXPECT_EQ(text->Value, "aaabbbcc");
    // The first 50 runs the delayed fix, which doesn't store the width. The second 50 is compared
    // with 0 and runs the dynamic fix. 50.05 differs by too little and is skipped, while 50.25 and
    // 20 each run it again.
    for (const float width : {50.0f, 50.0f, 50.05f, 50.25f, 20.0f}) {
        SCOPED_TRACE(width);
        text->WidthValue = width;
        field->OnRectTransformDimensionsChange();
        EXPECT_EQ(text->Value, "aaabbbcc");
        EXPECT_EQ(text->Overflow, TextOverflowModes::Ellipsis);
    }
}

// This field differs from the first one in that it also switches the text element's direction.
TEST_F(ComponentsTest, V2UsesTheRenderersRightToLeftModeAndKeepsLogicalOrder) {
    auto [field, text] = Make<LocalizedRichTextFieldV2>();
    field->SetKey("other");
    Pump.Step();
    // Checked in English first, so that the later true must come from the language change.
    EXPECT_FALSE(text->RightToLeft);
    Controller->SetLanguage("ar");
    EXPECT_TRUE(text->RightToLeft);
    EXPECT_EQ(text->Value, "\uFEB1");  // shaped, not reversed
    EXPECT_FLOAT_EQ(field->GetTransform().LocalScale().x, -2);
}

TEST_F(ComponentsTest, FontComponentNeverTouchesTheText) {
    auto [field, text] = Make<LocalizedRichTextFont>();
    field->NeedArabicRtlSet = true;
    field->NeedArabicScaleInverse = true;
    // Stands for a string that other code has set; it must survive the start and both events
    // below.
    text->Value = "set by code";
    Pump.Step();
    Controller->SetLanguage("ar");
    // Raises the event on which the other components fetch their text again; this one has to
    // ignore it.
    Controller->UpdateTextComponents();
    EXPECT_EQ(text->Value, "set by code");
    EXPECT_TRUE(text->RightToLeft);
    EXPECT_EQ(text->Font->Name, "arabic");
    EXPECT_EQ(text->Align, TextAlignmentOptions::TopRight);
}

// Checks that a flip due while the element is inactive is put off, done once, and dropped if the
// language returns in time.
TEST_F(ComponentsTest, TransformFixerFlipsOnceWhenAnInactiveElementBecomesActive) {
    auto object = Engine::GameObject::Create("icon");
    auto fixer = object->AddComponent<TransformArabicFixer>();
    object->SetActive(false);
    Controller->SetLanguage("ar");
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1);  // inactive: only marked
    object->SetActive(true);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, -1);
    // The first activation cleared the mark, so going off and on again must not flip the scale
    // back.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, -1) << "once";
    object->SetActive(false);
    // English marks the inactive element, because it is still mirrored. Arabic then matches its
    // state again and clears the mark, so the activation below has nothing to flip.
    Controller->SetLanguage("en");
    Controller->SetLanguage("ar");  // back before it became active: nothing to do
    object->SetActive(true);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, -1);
    EXPECT_TRUE(fixer->AlreadyReverted());
}

TEST_F(ComponentsTest, RectAndTextFixersMirrorAndRestoreExactly) {
    auto object = Engine::GameObject::Create("panel");
    object->GetTransform().SetLocalScale({2, 1, 1});
    // Goes on before the fixer, which looks for the layout in Awake, and no frame is run before
    // the checks.
    auto text = object->AddComponent<LineText>();
    auto rect = object->AddComponent<LocalizedRectTransform>();
    rect->NeedInversePosition = true;
    Controller->SetLanguage("ar");
    // The language change has already applied the mirroring. Calling it again must still give -2
    // and -10, as both are worked out from the captured values.
    rect->Apply();
    EXPECT_FLOAT_EQ(text->PivotValue.x, 0.75f);
    EXPECT_FLOAT_EQ(text->Position.x, -10);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, -2);
    Controller->SetLanguage("en");
    EXPECT_EQ(text->PivotValue, (ILayoutRect::Vec2{0.25f, 0.5f}));
    EXPECT_EQ(text->Position, (ILayoutRect::Vec2{10, 20}));
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 2);

    auto label = Engine::GameObject::Create("label");
    auto labelText = label->AddComponent<LineText>();
    // Has to be set before the frame below, because the fixer captures the alignment in Start. A
    // middle alignment also shows that just the horizontal part is inverted.
    labelText->Align = TextAlignmentOptions::MidlineLeft;
    label->AddComponent<RichTextArabicFixer>();
    // This fixer captures its values and subscribes in Start, so unlike the rectangle fixer it
    // needs a frame before the language changes.
    Pump.Step();
    Controller->SetLanguage("ar");
    EXPECT_EQ(labelText->Align, TextAlignmentOptions::MidlineRight);
    Controller->SetLanguage("en");
    EXPECT_EQ(labelText->Align, TextAlignmentOptions::MidlineLeft);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 1);
}

TEST_F(ComponentsTest, ListenerReportsTheNewCode) {
    // The listener is a plain object here, not a component, so no frame is needed before it
    // reports.
    LocalizationListener listener;
    std::vector<std::string> codes;
    const auto onLocalizationChanged =
        listener.LocalizationChanged().Subscribe([&](const std::string& code) { codes.push_back(code); });
    Controller->SetLanguage("ar");
    // Compares the whole list, so a second report for the same change would fail too.
    EXPECT_EQ(codes, (std::vector<std::string>{"ar"}));
    EXPECT_TRUE(listener.IsArabic());
    EXPECT_EQ(listener.GetLanguageCode(), "ar");
    EXPECT_EQ(listener.GetDefaultLanguageCode(), "en");
}

}  // namespace
}  // namespace Quillfern::Localization
