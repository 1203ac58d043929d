// The Me tab's badge in the running app: awards the player has not looked at
// yet put the red dot on the tab of the new loop's main menu, drawn there.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/awards/testing/awards_room_app.h"
#include "game/menus/tabbar/me_tab_badge.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

using Testing::AwardsRoomApp;
using Testing::HarrowdeckAwardsManager;

class MeTabBadgeApp : public AwardsRoomApp, public ::testing::WithParamInterface<const char*> {
protected:
    // The Me tab's badge dot on the main menu, or null.
    static Engine::GameObject* Badge() {
        if (!MainMenu()) return nullptr;
        for (const auto& tab : MainMenu()->GetGameObject().GetComponentsInChildren<Menus::MenuTabBarButton>()) {
            if (tab->Type != Quillfern::UI::TabBarButtonType::Me || !tab->GetGameObject().ActiveInHierarchy()) continue;
            return Engine::FindPartObject(*tab, "Badge");
        }
        return nullptr;
    }
    // The badge's red where it is drawn.
    static bool BadgeRed(Engine::Color32 c) { return c.r > 180 && c.g < 110 && c.b < 110; }
};

TEST_P(MeTabBadgeApp, UnwatchedAwardsShowTheBadgeOnTheMeTab) {
    UseNewLoopScreen(GetParam());
    ASSERT_NO_FATAL_FAILURE(StartWithTheCupAndTheMedal());
    pump.StepFor(0.6);
    const auto manager = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckAwardsManager>();
    ASSERT_GT(manager->Manager().GetTotalUnwatched(), 0) << "the claimed awards are not unwatched";

    auto* badge = Badge();
    ASSERT_NE(badge, nullptr) << "the main menu's Me tab has no badge";
    ASSERT_TRUE(badge->ActiveInHierarchy()) << "unwatched awards put no badge on the Me tab";
    Shoot(std::string("MeTabBadge-") + GetParam());
    auto& rect = static_cast<Engine::UI::RectTransform&>(badge->GetTransform());
    const auto drawn = PixelIn(rect, 0.5f, 0.5f);
    EXPECT_TRUE(BadgeRed(drawn)) << "the badge is not drawn: " << int(drawn.r) << "," << int(drawn.g) << ","
                                 << int(drawn.b);
}

INSTANTIATE_TEST_SUITE_P(Devices, MeTabBadgeApp, ::testing::Values("phone-portrait", "tablet-landscape"),
                         Testing::DeviceTestName);

}  // namespace
}  // namespace Harrowdeck::App
