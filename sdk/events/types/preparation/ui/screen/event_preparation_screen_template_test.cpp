// The event screen's window template: it loads, and a window made from it
// (a copy, as the window manager makes one when the screen opens) has a
// reward panel of its own whose entries come from its own entry template.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/screen_template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"
#include "sdk/events/types/preparation/ui/reward_panel/testing/levels_panel_fixture.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_registry.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_view.h"
#include "sdk/events/types/preparation/ui/screen/testing/preparation_screen_fixture.h"

namespace Quillfern::Event::Preparation {
namespace {

TEST(EventPreparationScreenTemplateTest, AWindowCopyHasAPanelOfItsOwn) {
    auto& registry = Engine::Assets::ComponentRegistry::Shared();
    RegisterPreparationScreenComponents(registry);
    Engine::UI::Testing::UiFixture ui(375, 667);
    const auto text =
        Testing::FileText(std::string(HD_SOURCE_DIR) + "/data/templates/events/preparation/PreparationScreen.json");
    Engine::Assets::TemplateStore store(".", registry);
    // The template waits on a shelf of its own, as a package's templates do.
    auto shelf = Engine::UI::RectTransform::Create("Shelf");
    auto made = store.InstantiateFromText("screen", text, Engine::DeviceKind::Phone, false, &shelf->GetTransform());
    ASSERT_TRUE(made.object) << made.error;
    made.object->SetActive(false);
    auto copy = Engine::Instantiate(*made.object, &ui.canvasObject->GetTransform());
    copy->SetActive(true);
    auto view = copy->GetComponent<EventPreparationScreenView>();
    ASSERT_TRUE(view);
    view->Init();
    auto* panel = view->LevelsPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->ScrollRect, nullptr);
    EXPECT_EQ(&panel->ScrollRect->GetGameObject(), &panel->GetGameObject()) << "the copy scrolls its own view";
    EXPECT_EQ(panel->ScrollRect->content.get(), panel->_contentTransform);
    ASSERT_NE(panel->_template, nullptr);
    EXPECT_EQ(&Engine::TopOf(panel->_template->GetTransform()), &Engine::TopOf(panel->GetTransform()));

    panel->Configure(7, Testing::LevelsPanelScreen::Data(6, 1), true, nullptr, true);
    ui.Step();
    auto* entry = panel->GetItem(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetTransform().Parent(), panel->_contentTransform) << "entries are made in the copy";
    auto original = made.object->GetComponentInChildren<EventPreparationLevelsPanel>(Engine::IncludeInactive::Yes);
    ASSERT_TRUE(original);
    EXPECT_EQ(original->CreatedItemsCount(), 0U) << "the template stays as it was";
    EXPECT_EQ(panel->CreatedItemsCount(), static_cast<std::size_t>(panel->CurrentRightIndex() + 1));
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
