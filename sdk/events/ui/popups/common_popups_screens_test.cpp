#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/events/ui/popups/testing/popup_screen.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Events::Core {
namespace {

using CommonPopupsScreensTest = Testing::PopupScreenTest;

int Closes(const std::vector<std::string>& log) {
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.rfind("closed", 0) == 0; }));
}

// Each popup on a phone held upright and a tablet on its side, in English and Arabic.
TEST_F(CommonPopupsScreensTest, EachPopupOnPhoneAndTablet) {
    for (const std::string language : {"en", "ar"}) {
        Language(language);
        for (const std::string profile : {"phone-portrait", "tablet-landscape"}) {
            SCOPED_TRACE(language + " " + profile);
            OpenScreen(profile.c_str());
            const std::string suffix = "_" + profile + (language == "en" ? "" : "_ar");
            ASSERT_TRUE(OpenCommonFinish(*ui, Finish(), true));
            Settle();
            EXPECT_TRUE(screen->Shot("events_finish_popup" + suffix));
            screen->BackKey();
            Settle();
            ASSERT_TRUE(OpenCommonPromo(*ui, Promo(), true));
            Settle();
            EXPECT_TRUE(screen->Shot("events_promo_popup" + suffix));
            screen->BackKey();
            Settle();
            ASSERT_TRUE(OpenCommonPromoWithGradient(*ui, Gradient(), true));
            Settle();
            EXPECT_TRUE(screen->Shot("events_promo_gradient_popup" + suffix));
            screen->BackKey();
            Settle();
            EXPECT_EQ(TopId(), "");
        }
    }
}

// A popup opened with animation off shows at once and the next one animates again; a popup covered by
// another gets its after-hide without a real close and reports its close only when it really goes.
TEST_F(CommonPopupsScreensTest, AnimationIsSwitchedOffForOneOpeningAndACoverIsNoClose) {
    OpenScreen("phone-portrait");
    ASSERT_TRUE(OpenCommonFinish(*ui, Finish(), false));
    screen->Frames(1);
    auto* finish = Popup<CommonFinishPopupVc>();
    ASSERT_NE(finish, nullptr);
    auto* popupBody = UI::FindPart<Engine::UI::CanvasGroup>(*finish, "Popup");
    EXPECT_FLOAT_EQ(popupBody->alpha, 1) << "no show animation";
    EXPECT_FALSE(finish->GetComponent<CommonEventCorePopupVcAnimation>()->IsPlaying());
    EXPECT_TRUE(ui->IsAnimatedOpen()) << "the flag was re-armed by the popup";

    ASSERT_TRUE(OpenCommonPromo(*ui, Promo(), true));
    screen->Frames(2);
    auto* promo = Popup<CommonPromoPopupVc>();
    ASSERT_NE(promo, nullptr);
    EXPECT_TRUE(promo->GetComponent<CommonEventCorePopupVcAnimation>()->IsPlaying());
    Settle();
    EXPECT_EQ(TopId(), "events_promo_common");
    EXPECT_EQ(Closes(log), 0) << "the covered finish popup is not closed";

    screen->BackKey();
    Settle();
    EXPECT_EQ(Closes(log), 1);
    EXPECT_EQ(TopId(), "events_finish_common");
    ASSERT_TRUE(screen->ClickOn(*Popup<CommonFinishPopupVc>(), "Button"));
    Settle();
    EXPECT_EQ(Closes(log), 2);
    EXPECT_EQ(TopId(), "");
}

// The hide ends with the backdrop, the body's alpha and its scale back at their values before it, so the
// next show starts from the template's look; the show ends at the backdrop's template alpha.
TEST(CommonEventCorePopupVcAnimationTest, ShowEndsAtTheTemplateLookAndHideRestoresIt) {
    Engine::UI::Testing::UiFixture fixture(400, 600);
    auto window = UI::Templates::Stretched(*fixture.canvasObject, "Window");
    auto back = UI::Templates::Stretched(*window, "Back");
    auto* backImage = UI::Templates::Paint(*back, {0, 0, 0, 0.65f});
    auto body = UI::Templates::Centered(*window, "Popup", {300, 300});
    auto group = body->AddComponent<Engine::UI::CanvasGroup>();
    auto animation = window->AddComponent<CommonEventCorePopupVcAnimation>();

    std::vector<std::string> log;
    animation->PlayShow([&] { log.push_back("show"); }, [&] { log.push_back("shown"); });
    EXPECT_EQ(log, (std::vector<std::string>{"show"}));
    EXPECT_FLOAT_EQ(backImage->GetColor().a, 0);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 0.785f);
    for (int i = 0; i < 30; ++i) fixture.Step();
    EXPECT_EQ(log.back(), "shown");
    EXPECT_FLOAT_EQ(backImage->GetColor().a, 0.65f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 1);

    animation->PlayHide([&] { log.push_back("hide"); }, [&] { log.push_back("hidden"); });
    for (int i = 0; i < 6; ++i) fixture.Step();
    EXPECT_LT(group->alpha, 1) << "mid-way";
    for (int i = 0; i < 10; ++i) fixture.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"show", "shown", "hide", "hidden"}));
    EXPECT_FLOAT_EQ(backImage->GetColor().a, 0.65f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(animation->IsPlaying());
}

}  // namespace
}  // namespace Quillfern::Events::Core
