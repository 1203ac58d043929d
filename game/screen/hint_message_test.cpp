// The older caption over a felt backdrop, on the test clock: it rises into
// place while fading in, hides itself after its pause when asked to, and a
// hide during the rise takes over from where the text is.

#include "game/screen/hint_message.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"

namespace Harrowdeck::GameScreen {
namespace {

// Builds the caption by hand: a holder with the HintMessage on it and a child text that it moves
// and fades. SetUp can run more than once in a test, so it replaces everything together, and the
// raw pointers are good only until the next reset.
class HintMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = std::make_unique<Engine::UI::Testing::UiFixture>(375, 667);
        auto felt = Engine::UI::Testing::UiFixture::MakeTarget<Engine::UI::Image>("Felt", *screen->canvasObject, {0, 0},
                                                                                  {375, 667});
        felt->GetComponent<Engine::UI::Image>()->SetColor({0.09f, 0.27f, 0.18f, 1});
        holder = Engine::UI::RectTransform::Create("HintHolder", &screen->canvasObject->GetTransform());
        auto& h = static_cast<Engine::UI::RectTransform&>(holder->GetTransform());
        h.SetAnchors({0, 0}, {1, 0});
        h.SetOffsetMin({0, 0});
        h.SetOffsetMax({0, 200});
        caption = holder->AddComponent<HintMessage>().get();
        auto textObject = Engine::UI::RectTransform::Create("Text", &holder->GetTransform());
        rect = static_cast<Engine::UI::RectTransform*>(&textObject->GetTransform());
        rect->SetAnchors({0, 0}, {1, 0});
        // Inside the 200 high holder the text runs from 100 to 130 above the bottom, with 20 left
        // free on either side.
        rect->SetOffsetMin({20, 100});
        rect->SetOffsetMax({-20, 130});
        text = textObject->AddComponent<Engine::UI::Text>().get();
        auto settings = text->Settings();
        settings.fontSize = 18;
        settings.horizontal = Engine::HorizontalAlignment::Center;
        settings.vertical = Engine::VerticalAlignment::Middle;
        text->SetSettings(settings);
        text->SetColor({1, 1, 1, 1});
        caption->_text = text;
        caption->IsTablet = true;  // its place as the template gives it
        // The first frame runs once the caption has its text and the text is opaque, so an alpha
        // of 0 afterwards is the caption's own doing.
        screen->pump.Step();
        start = rect->AnchoredPosition();
    }

    std::unique_ptr<Engine::UI::Testing::UiFixture> screen;
    std::shared_ptr<Engine::GameObject> holder;
    HintMessage* caption = nullptr;
    Engine::UI::RectTransform* rect = nullptr;
    Engine::UI::Text* text = nullptr;
    Engine::Vector2 start{0, 0};
};

TEST_F(HintMessageTest, ItRisesIntoPlaceFadingInAndHidesItselfAfterItsPause) {
    const auto& t = caption->_hintAnimationSettings;
    EXPECT_FLOAT_EQ(text->GetColor().a, 0) << "transparent from the first frame";
    caption->IsAutoHide = true;
    caption->SetMessage("Move 1 of 3");
    caption->Show(false);
    EXPECT_EQ(caption->State(), HintMessage::States::Showing);
    screen->pump.StepFor(t.ShowMessageDurationKlondike / 2);
    EXPECT_LT(rect->AnchoredPosition().y, start.y) << "still rising";
    EXPECT_GT(text->GetColor().a, 0);
    // Just 0.05 s past the rise the state is already Hiding while alpha and place are still those
    // of the shown text: the pause counts as part of Hiding.
    screen->pump.StepFor(t.ShowMessageDurationKlondike / 2 + 0.05f);
    EXPECT_EQ(caption->State(), HintMessage::States::Hiding) << "shown, then hiding after its pause";
    EXPECT_NEAR(text->GetColor().a, caption->_visibleTextAlpha, 0.01f);
    EXPECT_NEAR(rect->AnchoredPosition().y, start.y, 0.5f);
    std::string error;
    auto shot = Engine::UI::Testing::CaptureCanvases(375, 667);
    ASSERT_TRUE(shot);
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "HintMessage-phone-portrait", error)) << error;
    screen->pump.StepFor(t.AutoHideDelayKlondike + t.HideMessageDurationKlondike + 0.1f);
    EXPECT_EQ(caption->State(), HintMessage::States::None);
    EXPECT_FALSE(rect->GetGameObject().ActiveSelf());
    EXPECT_EQ(caption->Message(), "Move 1 of 3");
}

TEST_F(HintMessageTest, AHideDuringTheRiseTakesOverAndAHiddenCaptionIgnoresIt) {
    // Nothing has been shown yet, so this Hide must leave the state at None.
    caption->Hide();
    EXPECT_EQ(caption->State(), HintMessage::States::None);
    caption->Show(false);
    screen->pump.StepFor(caption->_hintAnimationSettings.ShowMessageDurationKlondike / 2);
    const float y = rect->AnchoredPosition().y;
    caption->Hide();
    EXPECT_EQ(caption->State(), HintMessage::States::Hiding);
    // The hide starts from the half-risen place and goes on upwards, so even after 0.1 s the text
    // has to be above y.
    screen->pump.StepFor(0.1f);
    EXPECT_GT(rect->AnchoredPosition().y, y) << "rising away from where it was";
    screen->pump.StepFor(caption->_hintAnimationSettings.HideMessageDurationKlondike);
    EXPECT_EQ(caption->State(), HintMessage::States::None);
    EXPECT_FALSE(rect->GetGameObject().ActiveSelf());
}

// With the new loop on or in a high-score game the text keeps 40 (phones) or 50 (tablets) from its
// holder's bottom and top once shown; otherwise it keeps the template's place.
TEST_F(HintMessageTest, TheNewLoopAndHighScoreGamesGiveTheTextTheirInsets) {
    struct Case {
        bool tablet, highScore, newLoop;
        float bottom, top;
    };
    // In a holder 200 high the insets leave a text 120, 100 and 30 high. The last case is a tablet
    // with neither flag set, which shows that being a tablet does not move the text by itself.
    for (const Case& c :
         {Case{false, false, true, 40, 40}, Case{true, true, false, 50, 50}, Case{true, false, false, 100, 70}}) {
        SCOPED_TRACE(::testing::Message() << c.tablet << c.highScore << c.newLoop);
        // A fresh caption each time: its place is worked out once.
        holder.reset();
        // SetUp assigns a new fixture, which would be built while the old one still lived;
        // resetting first keeps one alive at a time. caption, rect and text must not be used until
        // SetUp has set them again.
        screen.reset();
        SetUp();
        // The text stretched over its holder, 100 from its bottom and 70 from its top.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({20, 100});
        rect->SetOffsetMax({-20, -70});
        // The flags are set after SetUp has stepped a frame and still decide the insets, so they
        // have to be in place before Show, not before the first frame.
        caption->IsTablet = c.tablet;
        caption->HighScore = c.highScore;
        caption->NewLoopOn = c.newLoop;
        EXPECT_EQ(static_cast<const Core::IAbNewloopOn&>(*caption).AbNewloopOn(), c.newLoop);
        caption->Show(false);
        screen->pump.StepFor(caption->_hintAnimationSettings.ShowMessageDurationKlondike + 0.1f);
        EXPECT_FLOAT_EQ(rect->OffsetMin().y, c.bottom);
        // An inset from the top is a negative OffsetMax, so -70 is compared as 70.
        EXPECT_FLOAT_EQ(-rect->OffsetMax().y, c.top);
    }
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
