// The tutorial's own pieces on their own: the module's plain popup animation
// (its timings on unscaled time, the hide logic after the background's fade,
// the screencast switch) and a page that gives its picture the room its text
// leaves.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_popup_default_animation.h"
#include "sdk/dailychallenge/ui/tutorial/daily_challenge_tutorial_popup_parts.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_visual_holders.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;

// Builds a small window for the animation to run on: a "Back" image and a "Popup" canvas group
// under one root, named as the animation looks them up. The backdrop starts opaque, so the zero
// read after PlayShow proves that the show reset it.
class PopupDefaultAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root = T::Stretched(*Ui.canvasObject, "Window");
        Back = T::Paint(*T::Stretched(*Root, "Back"), {0, 0, 0, 1});
        auto popup = T::Centered(*Root, "Popup", {200, 100});
        Content = popup->AddComponent<Engine::UI::CanvasGroup>().get();
        Animation = Root->AddComponent<PopupDefaultAnimation>();
        Ui.Step();
    }
    void TearDown() override {
        // Both values are global and would outlast the fixture, so one test's paused clock or
        // screencast switch would reach the next.
        Engine::Time::SetTimeScale(1);
        DailyChallengeScreencastSettings::IsScreencast = false;
    }
    // Counts 60 steps to the second, rounded to the nearest step: 0.25 s is 15 steps and 0.12 s is
    // 7.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5F); ++i) Ui.Step();
    }
    [[nodiscard]] float Scale() const { return Content->GetTransform().LocalScale().x; }

    Engine::UI::Testing::UiFixture Ui{375, 667};
    std::shared_ptr<Engine::GameObject> Root;
    // Raw pointers into the tree that Root holds.
    Engine::UI::Image* Back = nullptr;
    Engine::UI::CanvasGroup* Content = nullptr;
    std::shared_ptr<PopupDefaultAnimation> Animation;
};

TEST_F(PopupDefaultAnimationTest, ShowAndHideRunOnUnscaledTimeWithTheHideLogicAfterTheBackground) {
    // Paused game time changes nothing: the popup still animates.
    Engine::Time::SetTimeScale(0);
    std::string log;
    Animation->PlayShow([&] { log += "show "; }, [&] { log += "shown "; });
    EXPECT_EQ(log, "show ") << "the show logic runs first";
    EXPECT_FLOAT_EQ(Back->GetColor().a, 0);
    EXPECT_FLOAT_EQ(Content->alpha, 0);
    EXPECT_FLOAT_EQ(Scale(), 0.8F);
    Seconds(0.25F);
    EXPECT_NEAR(Content->alpha, 1, 1e-3) << "the content is opaque after 0.25 s";
    // The linear fade has covered 0.25 of its 0.3 s, so the backdrop is at about 0.5.
    EXPECT_LT(Back->GetColor().a, 0.6F);
    EXPECT_GT(Scale(), 1) << "the show curve overshoots";
    // Now 21 steps, 0.35 s: past the backdrop's 0.3 s but short of the scale's 0.4 s, hence no
    // "shown" yet.
    Seconds(0.1F);
    EXPECT_NEAR(Back->GetColor().a, 0.6F, 1e-3);
    EXPECT_EQ(log, "show ");
    Seconds(0.1F);
    EXPECT_EQ(log, "show shown ") << "done when the scale ends, at 0.4 s";
    EXPECT_NEAR(Scale(), 1, 1e-3);

    // Unlike the show, the hide runs its logic last: neither callback has fired while the backdrop
    // is still fading.
    Animation->PlayHide([&] { log += "hide "; }, [&] { log += "hidden"; });
    Seconds(0.2F);
    EXPECT_NEAR(Content->alpha, 0, 1e-3);
    EXPECT_NEAR(Scale(), 0.8F, 1e-3);
    EXPECT_EQ(log, "show shown ") << "the background is still fading";
    // 12 + 7 = 19 steps, about 0.317 s, just past the backdrop's 0.3 s.
    Seconds(0.12F);
    EXPECT_NEAR(Back->GetColor().a, 0, 1e-3);
    EXPECT_EQ(log, "show shown hide hidden");
}

TEST_F(PopupDefaultAnimationTest, TheScreencastSwitchShowsAndHidesAtOnce) {
    DailyChallengeScreencastSettings::IsScreencast = true;
    std::string log;
    Animation->PlayShow([&] { log += "show "; }, [&] { log += "shown "; });
    // No frame is stepped between or after the two calls, so all four callbacks must have run
    // inside them.
    Animation->PlayHide([&] { log += "hide "; }, [&] { log += "hidden"; });
    EXPECT_EQ(log, "show shown hide hidden");
}

TEST(DailyChallengeTutorialSliderPageTest, APageWithUpdateLogoSizeGivesItsPictureTheRoomTheTextLeaves) {
    Engine::UI::Testing::UiFixture ui{375, 667};
    for (bool update : {true, false}) {
        SCOPED_TRACE(update);
        auto object = T::Child(*ui.canvasObject, "Page", {0, 0}, {0, 1}, {300, 0});
        auto picture = T::Stretched(*object, "Picture");
        auto description = T::Child(*object, "Description", {0, 1}, {1, 1}, {0, 60});
        auto* text = T::Label(*description, "", 17, {1, 1, 1, 1});
        auto settings = text->Settings();
        settings.wrap = true;
        text->SetSettings(settings);
        auto page = object->AddComponent<DailyChallengeTutorialSliderPage>();
        // The page returns its text height plus this 40; taking the 40 off again gives the amount
        // by which the picture shrinks.
        page->_additionalHeight = 40;
        page->_updateLogoSize = update;
        page->SetText("A new deal every day of the month, and a cup for the whole month.", false);
        const float height = page->ShowAndGetHeight();
        const float textHeight = text->PreferredHeight();
        EXPECT_GT(textHeight, 17);
        EXPECT_FLOAT_EQ(height, textHeight + 40);
        // The picture is stretched, so its size delta is the difference from the page's height;
        // with the switch off it stays at the 0 it was built with.
        EXPECT_FLOAT_EQ(T::Rect(*picture).SizeDelta().y, update ? -textHeight : 0);
        EXPECT_FLOAT_EQ(T::Rect(*picture).SizeDelta().x, 0) << "the width is kept";
        // Removed at once, so the second pass starts on a canvas without the first pass's page.
        Engine::DestroyImmediate(*object);
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
