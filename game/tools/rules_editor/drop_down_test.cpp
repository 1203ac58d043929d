/*
 * Drives a rank drop-down through its real toggles and button and compares the value, the lit
 * items, the label and the raised changes. The fixture builds a small object tree, wires the
 * template fields and only then activates it, so the widget initializes with its parts in place.
 * Tests switch a toggle with SetIsOn, which takes the same path as a click and so also exercises
 * the echoes from the other toggles.
 */
#include "game/tools/rules_editor/drop_down.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Tools {
namespace {

// A rank drop-down with its item template, value label, list and button.
struct RankDropDown : ::testing::Test {
    RankDropDown() {
        // Inactive while it is wired: Awake adds the button handler and creates the items only
        // from fields that are already set.
        root->SetActive(false);
        auto templateObject = Engine::UI::RectTransform::Create("Item", &root->GetTransform());
        templateObject->AddComponent<Engine::UI::Toggle>();
        Engine::UI::RectTransform::Create("Label", &templateObject->GetTransform())->AddComponent<Engine::UI::Text>();
        // The template itself stays hidden; CreateItems activates each copy it makes.
        templateObject->SetActive(false);
        widget = root->AddComponent<GuiCardRankDropDown>();
        widget->_itemTemplate = templateObject->GetComponent<Engine::UI::Toggle>().get();
        widget->_button = button->AddComponent<Engine::UI::Button>().get();
        widget->_valueText = label->AddComponent<Engine::UI::Text>().get();
        widget->_itemsParent = list.get();
        root->SetActive(true);
        // Added after activation, so `raised` holds only what the test itself causes.
        widget->ValueChanged.Add([this](std::int32_t v) { raised.push_back(v); });
    }
    [[nodiscard]] Engine::UI::Toggle& Item(std::int32_t value) const {
        for (const auto& item : widget->Items())
            if (item.Value == value) return *item.Toggle;
        throw std::out_of_range("no item");
    }
    [[nodiscard]] std::vector<std::int32_t> On() const {
        std::vector<std::int32_t> on;
        for (const auto& item : widget->Items())
            if (item.Toggle->IsOn()) on.push_back(item.Value);
        return on;
    }
    Engine::FramePump pump;
    // Declared before button, label and list, whose initializers use its transform; members are
    // initialized in declaration order.
    std::shared_ptr<Engine::GameObject> root = Engine::UI::RectTransform::Create("Ranks");
    std::shared_ptr<Engine::GameObject> button = Engine::UI::RectTransform::Create("Button", &root->GetTransform());
    std::shared_ptr<Engine::GameObject> label = Engine::UI::RectTransform::Create("Value", &root->GetTransform());
    std::shared_ptr<Engine::GameObject> list = Engine::UI::RectTransform::Create("List", &root->GetTransform());
    std::shared_ptr<GuiCardRankDropDown> widget;
    std::vector<std::int32_t> raised;
};

TEST_F(RankDropDown, OffersNoneAnyAndTheRanksInAListTheButtonShowsAndHides) {
    ASSERT_EQ(widget->Items().size(), 15u);
    // The list starts hidden, so its labels are found only when inactive objects are included.
    EXPECT_EQ(
        widget->Items()[0].Object->GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes)->GetText(),
        "None");
    EXPECT_EQ(
        widget->Items()[1].Object->GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes)->GetText(),
        "Any");
    EXPECT_EQ(
        widget->Items()[14].Object->GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes)->GetText(),
        "K");
    EXPECT_FALSE(list->ActiveSelf());
    widget->_button->onClick.Raise();
    EXPECT_TRUE(list->ActiveSelf());
    Item(1).SetIsOn(true);
    EXPECT_TRUE(list->ActiveSelf());  // choosing does not close the list
    widget->_button->onClick.Raise();
    EXPECT_FALSE(list->ActiveSelf());
}

TEST_F(RankDropDown, RanksAddUpAndNoneClearsThem) {
    Item(1).SetIsOn(true);
    Item(4096).SetIsOn(true);
    // The masks add up as 1 | 4096 = 4097.
    EXPECT_EQ(widget->Value(), 4097);
    EXPECT_EQ(On(), (std::vector<std::int32_t>{1, 4096}));
    EXPECT_EQ(widget->_valueText->GetText(), "A, K");
    Item(0).SetIsOn(true);
    EXPECT_EQ(widget->Value(), 0);
    EXPECT_EQ(On(), std::vector<std::int32_t>{0});
    EXPECT_EQ(widget->_valueText->GetText(), "None");
    // Clearing to None switches two rank toggles off, yet 0 is raised once: their echoes compute 0
    // again, which SetValue ignores.
    EXPECT_EQ(raised, (std::vector<std::int32_t>{1, 4097, 0}));
}

TEST_F(RankDropDown, AnyAndARankReplaceEachOtherThroughTheToggleEchoes) {
    Item(GuiCardRankDropDown::Any).SetIsOn(true);
    EXPECT_EQ(widget->Value(), 8192);
    EXPECT_EQ(On(), std::vector<std::int32_t>{8192});
    EXPECT_EQ(widget->_valueText->GetText(), "Any");
    raised.clear();
    // K is added to Any: 8192 | 4096 = 12288. While that is being shown, the Any toggle goes off,
    // and its echo sets 12288 & ~8192 = 4096 inside the first call.
    Item(4096).SetIsOn(true);
    EXPECT_EQ(widget->Value(), 4096);
    EXPECT_FALSE(Item(GuiCardRankDropDown::Any).IsOn());
    // The inner change finishes first, so 4096 is raised before 12288.
    EXPECT_EQ(raised, (std::vector<std::int32_t>{4096, 12288}));
    // The outer call writes the label last, from its own 12288.
    EXPECT_EQ(widget->_valueText->GetText(), "K, Everything");
}

}  // namespace
}  // namespace Harrowdeck::Tools
