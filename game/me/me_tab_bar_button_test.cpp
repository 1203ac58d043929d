#include "game/me/me_tab_bar_button.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "game/me/testing/support_desk.h"
#include "sdk/core/context_base.h"
#include "sdk/core/global_context.h"

namespace Harrowdeck::Ui {
namespace {

// The desk is found in the service container while the test runs.
struct DeskInContainer {
    std::shared_ptr<Testing::SupportDesk> desk = std::make_shared<Testing::SupportDesk>();
    std::shared_ptr<Quillfern::Core::ContextBase> context = std::make_shared<Quillfern::Core::ContextBase>();
    DeskInContainer() {
        context->Bind<Quillfern::Native::IQuillZendesk>(desk);
        Quillfern::Core::GlobalContext::Process().RegisterContext(context);
    }
    ~DeskInContainer() { Quillfern::Core::GlobalContext::Process().UnregisterContext(context); }
};

TEST(MeTabBarButtonTest, FollowsTheUnreadCountOnlyWhileActiveAndLeavesItsCounterAsAuthored) {
    DeskInContainer services;
    Engine::UI::Testing::UiFixture screen(200, 100);
    auto object = Engine::UI::Testing::UiFixture::MakeRect("Me", *screen.canvasObject, {0, 0}, {80, 50});
    auto counter = Engine::UI::Testing::UiFixture::MakeRect("MessageCounter", *object, {20, 10}, {18, 18});
    counter->SetActive(false);
    auto button = object->AddComponent<MeTabBarButton>();
    EXPECT_EQ(button->MessageCounter(), counter.get());
    services.desk->update.Raise(3);
    EXPECT_EQ(button->ZendeskMessagesCount(), 3);
    button->ShowMessageCounter();
    EXPECT_FALSE(counter->ActiveSelf()) << "the counter keeps its authored state";
    object->SetActive(false);
    services.desk->update.Raise(7);
    EXPECT_EQ(button->ZendeskMessagesCount(), 3) << "not followed while inactive";
    object->SetActive(true);
    services.desk->update.Raise(5);
    EXPECT_EQ(button->ZendeskMessagesCount(), 5);
}

}  // namespace
}  // namespace Harrowdeck::Ui
