/*
 * Checks how the tournaments' label component mirrors a label for Arabic and puts it back for
 * another language. The fixture builds a localization controller on two small in-memory language
 * files, and Make builds a label with uneven scale, pivot and position, so that a wrong restore
 * shows in the numbers. The tests switch the language and compare the label with the layout it had
 * when the component first saw it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/testing/line_text.h"
#include "sdk/services/localization/testing/test_files.h"
#include "sdk/tournaments/ui/localization/tournaments_simple_localized_rich_text_font.h"

namespace Quillfern::Tournaments {
namespace {

namespace L = Quillfern::Localization;
using L::TextAlignmentOptions;

class FontComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto files =
            L::Testing::FileSet({L::Testing::BinaryFile("en", {L::Testing::Lang("en")}, {{"k", "v"}}, true),
                                 L::Testing::BinaryFile("ar", {L::Testing::Lang("ar")}, {{"k", "v"}}, false, true)});
        auto fonts = std::make_shared<L::RichTextFontsControllerSettings>();
        auto meta = std::make_shared<L::RichTextFontFileMeta>();
        meta->Languages = {"en", "ar"};
        fonts->_fonts.push_back(meta);
        auto provider = std::make_shared<L::LocalizationTextFileProvider>(
            nullptr, files, nullptr, std::make_shared<L::LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        Controller = std::make_unique<L::LocalizationController>(provider);
        Controller->Initialize();
    }
    struct Label {
        std::shared_ptr<Engine::GameObject> Object;
        std::shared_ptr<L::Testing::LineText> Text;
        std::shared_ptr<TournamentsSimpleLocalizedRichTextFont> Font;
    };
    // The two flags go straight to the component; the rest of the label is the same in each test
    // that uses this.
    Label Make(bool scaleInverse, bool inversePosition) {
        Label label;
        label.Object = Engine::GameObject::Create("label");
        label.Object->GetTransform().SetLocalScale({2, 3, 1});
        label.Text = label.Object->AddComponent<L::Testing::LineText>(1000);
        label.Text->Align = TextAlignmentOptions::TopLeft;
        label.Text->SetPivot({0.2f, 0.7f});
        label.Text->SetAnchoredPosition({15, -4});
        label.Text->Value = "name";
        label.Font = label.Object->AddComponent<TournamentsSimpleLocalizedRichTextFont>();
        label.Font->NeedArabicScaleInverse = scaleInverse;
        label.Font->NeedInversePosition = inversePosition;
        // One frame lets the component start with both flags and the whole layout already set.
        Pump.Step();
        return label;
    }
    static void ExpectFirstSeenLayout(const Label& label) {
        EXPECT_EQ(label.Text->Align, TextAlignmentOptions::TopLeft);
        EXPECT_FLOAT_EQ(label.Object->GetTransform().LocalScale().x, 2);
        EXPECT_FLOAT_EQ(label.Object->GetTransform().LocalScale().y, 3);
        // The pivot and position are compared exactly, not nearly. Mirroring twice could miss
        // this, as 1 - (1 - 0.2f) need not give 0.2f again, so the component has to write back the
        // values it stored.
        EXPECT_EQ(label.Text->Pivot(), (L::ILayoutRect::Vec2{0.2f, 0.7f}));
        EXPECT_EQ(label.Text->AnchoredPosition(), (L::ILayoutRect::Vec2{15, -4}));
    }

    std::unique_ptr<L::LocalizationController> Controller;
    Engine::FramePump Pump;
};

TEST_F(FontComponentTest, ArabicMirrorsTheLabelAndAnotherLanguageRestoresItExactly) {
    for (const bool inversePosition : {false, true}) {
        SCOPED_TRACE(inversePosition);
        // The label has to be made in English: a component that starts in Arabic would mirror at
        // once, and the check of the unchanged layout would fail.
        Controller->SetLanguage("en");
        auto label = Make(true, inversePosition);
        ExpectFirstSeenLayout(label);
        Controller->SetLanguage("ar");
        EXPECT_EQ(label.Text->Align, TextAlignmentOptions::TopRight);
        // Mirroring works on x alone: scale 2 becomes -2 and pivot 0.2 becomes 1 - 0.2 = 0.8,
        // while the y values stay. The position turns from 15 to -15 only when the position flag
        // is set.
        EXPECT_FLOAT_EQ(label.Object->GetTransform().LocalScale().x, -2);
        EXPECT_NEAR(label.Text->Pivot().x, 0.8f, 1e-6);
        EXPECT_FLOAT_EQ(label.Text->Pivot().y, 0.7f);
        EXPECT_FLOAT_EQ(label.Text->AnchoredPosition().x, inversePosition ? -15.0f : 15.0f);
        EXPECT_EQ(label.Text->Value, "name") << "the text is the caller's";
        EXPECT_FALSE(label.Text->RightToLeft);
        Controller->SetLanguage("ar");  // twice Arabic mirrors from the first-seen layout, not again
        EXPECT_FLOAT_EQ(label.Object->GetTransform().LocalScale().x, -2);
        Controller->SetLanguage("en");
        ExpectFirstSeenLayout(label);
    }
}

// The scale flag governs the whole mirroring: with it off, the position flag has no effect and x
// stays 15 in Arabic too.
TEST_F(FontComponentTest, WithoutScaleInverseTheLabelIsNeverTouched) {
    auto label = Make(false, true);
    Controller->SetLanguage("ar");
    ExpectFirstSeenLayout(label);
    Controller->SetLanguage("en");
    ExpectFirstSeenLayout(label);
}

TEST_F(FontComponentTest, InitAppliesTheLanguageWithoutFollowingIt) {
    Controller->SetLanguage("ar");
    auto object = Engine::GameObject::Create("label");
    auto text = object->AddComponent<L::Testing::LineText>(1000);
    text->Align = TextAlignmentOptions::Left;
    // Switched off before the component is added, so that it cannot start by itself and Init is
    // what applies the language.
    object->SetActive(false);
    auto font = object->AddComponent<TournamentsSimpleLocalizedRichTextFont>();
    font->NeedArabicScaleInverse = true;
    font->Init();
    EXPECT_EQ(text->Align, TextAlignmentOptions::Right);
    Controller->SetLanguage("en");
    EXPECT_EQ(text->Align, TextAlignmentOptions::Right) << "not following the language";
    // The label still shows the mirrored alignment here. Getting Left back shows that the
    // activation works from the layout Init first saw, not from the one it finds now.
    object->SetActive(true);
    Pump.Step();
    EXPECT_EQ(text->Align, TextAlignmentOptions::Left)
        << "the first activation applies and keeps the first-seen layout";
    // From the activation on, the component follows the language without another Init.
    Controller->SetLanguage("ar");
    EXPECT_EQ(text->Align, TextAlignmentOptions::Right);
}

}  // namespace
}  // namespace Quillfern::Tournaments
