// The row cell of the recycling list: pooled elements reused after a
// recycle, the missing ones made, every element and the row sized by the
// item side, the layout group spaced, and a record of another kind
// recycling the row.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_scroll_row.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;

class Label : public DailyChallengeAbstractScrollRowElement {
public:
    void SetData(const std::any& data) override { Text = std::any_cast<std::string>(data); }
    void Init() override { ++Inits; }
    std::string Text;
    int Inits = 0;
};

class Row : public DailyChallengeAbstractRowData {
public:
    explicit Row(std::vector<std::string> items) {
        // Stored as std::string, the exact type Label's any_cast asks for; another type would make
        // it throw std::bad_any_cast.
        for (auto& item : items) Data.emplace_back(std::move(item));
    }
    [[nodiscard]] float GetCellSize() const override { return 40; }
    [[nodiscard]] int GetTemplateId() const override { return 2; }
};

// Derives from ICellData directly, so the row's dynamic_cast to a row record yields null.
class Other : public ICellData {
public:
    [[nodiscard]] float GetCellSize() const override { return 40; }
    [[nodiscard]] int GetTemplateId() const override { return 3; }
};

class DailyChallengeScrollRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = T::Child(*ui.canvasObject, "Row", {0, 1}, {1, 1}, {0, 40});
        // The name has to be "Cells", which is what the row looks up when it binds; the layout
        // group must sit on this child to receive the spacing.
        auto cells = T::Stretched(*object, "Cells");
        cells->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        row = object->AddComponent<DailyChallengeScrollRow>();
        // On this 375 by 667 canvas the test expects the first value, 32, to be chosen.
        row->_itemSize = SerializedFloat(32, 44, 48);
        row->_layoutGroupSettings._phoneValue.spacing = 6;
        // The count separates reuse from creation, which the shown texts alone cannot do.
        row->ElementFactory = [this](Engine::GameObject& parent) {
            ++made;
            return T::Child(parent, "Element", {0, 0}, {0, 0}, {0, 0})->AddComponent<Label>();
        };
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // Follows the order of the pool, so a comparison checks which element took which object as
        // well as the texts.
        for (const auto& element : row->Elements()) {
            if (element->GetGameObject().ActiveSelf()) shown.push_back(static_cast<Label&>(*element).Text);
        }
        return shown;
    }

    // Declared before the row's pointers, so it is destroyed after them.
    Engine::UI::Testing::UiFixture ui{375, 667};
    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<DailyChallengeScrollRow> row;
    int made = 0;
};

// Two objects make two elements; after a recycle, three objects reuse both and make a third, for a
// total of 3.
TEST_F(DailyChallengeScrollRowTest, ARecycledRowReusesItsElementsInPoolOrderAndMakesOnlyTheMissingOnes) {
    Row first({"a", "b"});
    row->SetData(first);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(made, 2);
    for (const auto& element : row->Elements()) {
        EXPECT_EQ(static_cast<Label&>(*element).Inits, 1);
        auto* layout = element->LayoutElement();
        EXPECT_FLOAT_EQ(layout->MinWidth(), 32);
        EXPECT_FLOAT_EQ(layout->PreferredHeight(), 32);
    }
    EXPECT_FLOAT_EQ(object->GetComponent<Engine::UI::LayoutElement>()->PreferredHeight(), 32);
    EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::HorizontalLayoutGroup>(*row, "Cells")->spacing, 6);

    // Needed before the next SetData: the row fills inactive elements, and with "a" and "b" still
    // active it would make three more.
    row->WillRecycle();
    EXPECT_TRUE(Shown().empty()) << "a recycled row hides every element";
    Row second({"x", "y", "z"});
    row->SetData(second);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(made, 3) << "two reused, one made";

    Other other;
    // The row was not recycled by hand here, so the hiding has to come from SetData itself.
    row->SetData(other);
    EXPECT_TRUE(Shown().empty()) << "a record of another kind recycles the row";
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
