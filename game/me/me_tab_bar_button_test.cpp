/*
 * Drives the button with a fake support desk whose count event the test raises by hand, through
 * one cycle of active, inactive and active again.
 */
#include "game/me/me_tab_bar_button.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "game/me/testing/support_desk.h"

namespace Harrowdeck::Ui {
namespace {

TEST(MeTabBarButtonTest, FollowsTheUnreadCountOnlyWhileActiveAndLeavesItsCounterAsAuthored) {
    auto desk = std::make_shared<Testing::SupportDesk>();
    Engine::UI::Testing::UiFixture screen(200, 100);
    auto object = Engine::UI::Testing::UiFixture::MakeRect("Me", *screen.canvasObject, {0, 0}, {80, 50});
    auto counter = Engine::UI::Testing::UiFixture::MakeRect("MessageCounter", *object, {20, 10}, {18, 18});
    // The part starts hidden, so the lookup in OnEnable must also find inactive objects.
    counter->SetActive(false);
    auto button = object->AddComponent<MeTabBarButton>();
    // The button is already active here, so Follow has to subscribe at once instead of waiting for
    // the next activation.
    button->Follow(desk);
    EXPECT_EQ(button->MessageCounter(), counter.get());
    desk->update.Raise(3);
    EXPECT_EQ(button->ZendeskMessagesCount(), 3);
    button->ShowMessageCounter();
    EXPECT_FALSE(counter->ActiveSelf()) << "the counter keeps its authored state";
    object->SetActive(false);
    desk->update.Raise(7);
    EXPECT_EQ(button->ZendeskMessagesCount(), 3) << "not followed while inactive";
    object->SetActive(true);
    desk->update.Raise(5);
    EXPECT_EQ(button->ZendeskMessagesCount(), 5);
}

}  // namespace
}  // namespace Harrowdeck::Ui
