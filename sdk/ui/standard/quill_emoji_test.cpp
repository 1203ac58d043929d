#include "sdk/ui/standard/quill_emoji.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/template_builder.h"

namespace Quillfern::UI {
namespace {

using namespace Testing;

struct EmojiScreen : Engine::UI::Testing::UiFixture {
    std::shared_ptr<UiElementsEmojisScriptableSettings> settings =
        std::make_shared<UiElementsEmojisScriptableSettings>();
    QuillEmojiElementBase* card = nullptr;
    std::shared_ptr<Engine::GameObject> reference;

    EmojiScreen() : UiFixture(375, 667) {
        auto base = TemplateRoot("EmojiCard");
        Rect(*base).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        Rect(*base).SetSizeDelta({160, 108});
        base->AddComponent<Engine::UI::CanvasGroup>();
        auto root = Stretched(*base, "Root");
        Centered(*root, "EmojiParent", {64, 64}, {0, 14});
        auto pill = Centered(*root, "TextParent", {80, 24}, {0, -36});
        Paint(*pill, {0.1f, 0.1f, 0.1f, 0.8f});
        Label(*Stretched(*pill, "Text"), "", 14, {1, 1, 1, 1});
        auto sub = Centered(*root, "SubTextParent", {80, 20}, {0, -60});
        Label(*Stretched(*sub, "SubText"), "", 12, {1, 1, 1, 1});
        base->AddComponent<QuillEmojiElementBase>();
        settings->BaseEmojiTemplate = base;
        auto face1 = TemplateRoot("Face1");
        for (const char* part : {"LeftBrow", "RightBrow", "LeftEye", "RightEye"}) Centered(*face1, part, {8, 8});
        face1->AddComponent<QuillEmojiFace1>();
        auto face7 = TemplateRoot("Face7");
        Centered(*face7, "LeftStar", {16, 16}, {-16, 0});
        Centered(*face7, "RightStar", {16, 16}, {16, 0});
        face7->AddComponent<QuillEmojiFace7>();
        settings->EmojiTemplates = {face1, face7};
        card = Spawn(*base, &canvasObject->GetTransform())->GetComponent<QuillEmojiElementBase>().get();
        reference = MakeRect("Reference", *canvasObject, {0, 200}, {54, 54});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
};

TEST(QuillEmojiTest, TheFaceFollowsTheIdAndTheTextsTheirPills) {
    EmojiScreen screen;
    screen.card->Initialize({7, "Great!", "", nullptr, false, false}, screen.settings);
    auto* face = screen.card->EmojiInstance();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->EmojiId, 7);
    screen.card->Initialize({7, "Again", "", nullptr, false, false}, screen.settings);
    EXPECT_EQ(screen.card->EmojiInstance(), face);
    screen.card->Initialize({1, "Hm", "", nullptr, false, false}, screen.settings);
    ASSERT_NE(screen.card->EmojiInstance(), nullptr);
    EXPECT_EQ(screen.card->EmojiInstance()->EmojiId, 1);
    screen.card->Initialize({42, "None", "", nullptr, false, false}, screen.settings);
    EXPECT_EQ(screen.card->EmojiInstance(), nullptr);
    EXPECT_EQ(FindPart<Engine::UI::Text>(*screen.card, "Text")->GetText(), "None");
    // No sub-title: its pill hides and fitting uses the short height.
    const auto* reference = &Engine::UI::Testing::UiFixture::RectOf(*screen.reference);
    screen.card->Initialize({7, "Fit", "", const_cast<Engine::UI::RectTransform*>(reference), false, true},
                            screen.settings);
    EXPECT_FALSE(FindObject(*screen.card, "SubTextParent")->ActiveSelf());
    EXPECT_FLOAT_EQ(screen.card->GetTransform().LocalScale().x, 54.0f / 108);
    screen.card->Initialize({7, "Fit", "Two lines", const_cast<Engine::UI::RectTransform*>(reference), false, true},
                            screen.settings);
    EXPECT_TRUE(FindObject(*screen.card, "SubTextParent")->ActiveSelf());
    EXPECT_FLOAT_EQ(screen.card->GetTransform().LocalScale().x, 54.0f / 150);
}

TEST(QuillEmojiTest, PlayingShowsTheCardRunsTheFaceAndPlaysAgainFromItsRestPose) {
    EmojiScreen screen;
    screen.card->Initialize({7, "Stars", "", nullptr, false, false}, screen.settings);
    int completions = 0;
    screen.card->PlayAnimation([&] { ++completions; });
    auto* star = FindRect(*screen.card->EmojiInstance(), "LeftStar");
    screen.Frames(45);  // 0.3 s show and half of the face
    EXPECT_GT(star->LocalEulerAngles().z, 0);
    // Played again midway: the face starts over from its saved pose.
    screen.card->PlayAnimation([&] { ++completions; });
    EXPECT_FLOAT_EQ(star->LocalEulerAngles().z, 0);
    screen.Frames(150);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(screen.card->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Quillfern::UI
