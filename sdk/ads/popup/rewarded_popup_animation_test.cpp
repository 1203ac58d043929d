#include "sdk/ads/popup/rewarded_popup_animation.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Ads {
namespace {

using Engine::UI::CanvasGroup;
using Engine::UI::Testing::UiFixture;

struct RewardedAnimation : Native::Testing::NativeSdkFixture {
    UiFixture screen{400, 300};
    std::shared_ptr<Engine::GameObject> popup = UiFixture::MakeRect("Popup", *screen.canvasObject, {0, 0}, {400, 300});
    std::shared_ptr<Engine::GameObject> back = UiFixture::MakeRect("Back", *popup, {0, 0}, {400, 300});
    std::shared_ptr<Engine::GameObject> body = UiFixture::MakeRect("Body", *popup, {0, 0}, {200, 80});
    std::shared_ptr<CanvasGroup> backGroup = back->AddComponent<CanvasGroup>();
    std::shared_ptr<CanvasGroup> bodyGroup = body->AddComponent<CanvasGroup>();
    std::shared_ptr<RewardedPopupAnimation> animation = popup->AddComponent<RewardedPopupAnimation>();
    Engine::UI::RectTransform& sheet = UiFixture::RectOf(*body);

    RewardedAnimation() {
        animation->_background = backGroup.get();
        animation->_content = bodyGroup.get();
        animation->_contentRt = &sheet;
        animation->_fullRt = &UiFixture::RectOf(*popup);
        Engine::Time::SetTimeScale(0);  // unscaled: a paused game still sees it
    }
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();  // the safe area comes from the device
    }
    ~RewardedAnimation() override { Engine::Time::SetTimeScale(1); }
    void Run(float seconds) { screen.pump.StepFor(seconds); }
};

// The show logic sizes the sheet, so it starts half its new height below
// the bottom edge; it rests just above the safe area and sinks back on a
// hide, which leaves it there. A centred show afterwards puts it back in the
// middle.
TEST_F(RewardedAnimation, ABottomSheetRisesFromBelowTheEdgeAndSinksBack) {
    const float rest = Core::ScreenUtils::ScaledSafeArea(animation->_fullRt->GetRect()).y + 4;
    body->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    animation->SetIsBottom(true);
    int shown = 0, completed = 0;
    animation->PlayShow(
        [&] {
            ++shown;
            sheet.SetSizeDelta({200, 120});
        },
        [&] { ++completed; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sheet.Pivot().y, 0);
    EXPECT_EQ(sheet.AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(sheet.AnchoredPosition().y, -60);
    EXPECT_EQ(body->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(backGroup->alpha, 0);
    Run(0.3f);
    EXPECT_EQ(completed, 0);
    Run(0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(sheet.AnchoredPosition().y, rest, 1e-3);
    EXPECT_NEAR(backGroup->alpha, 1, 1e-4);
    EXPECT_NEAR(bodyGroup->alpha, 1, 1e-4);

    int hidden = 0;
    animation->PlayHide([&] { ++hidden; }, [&] { ++completed; });
    Run(0.35f);
    EXPECT_EQ(hidden, 0);
    Run(0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(completed, 2);
    EXPECT_NEAR(sheet.AnchoredPosition().y, -60, 1e-3);
    EXPECT_EQ(bodyGroup->alpha, 0);

    animation->SetIsBottom(false);
    animation->PlayShow(nullptr, nullptr);
    EXPECT_EQ(sheet.Pivot().y, 0.5f);
    EXPECT_EQ(sheet.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 0.785f);
}

}  // namespace
}  // namespace Quillfern::Ads
