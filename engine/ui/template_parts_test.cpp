#include "engine/core/template_parts.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Engine::UI {
namespace {

using Engine::UI::Testing::UiFixture;

// Holds part fields set on its template and points them into its own copy.
struct Holder : Engine::Behaviour {
    Engine::UI::Image* inner = nullptr;
    Engine::UI::RectTransform* panel = nullptr;
    Engine::UI::Image* outside = nullptr;

protected:
    void Awake() override {
        RebindPart(*this, inner);
        RebindPart(*this, panel);
        RebindPart(*this, outside);
    }
};

struct Parts : ::testing::Test, UiFixture {};

TEST_F(Parts, ACopiedWindowsFieldsPointIntoTheCopyAndOutsideReferencesStay) {
    auto scene = MakeTarget<Engine::UI::Image>("SceneImage", *canvasObject, {0, 0}, {10, 10});
    auto tpl = Engine::UI::RectTransform::Create("Window");
    tpl->SetActive(false);
    auto panel = MakeRect("Panel", *tpl, {0, 0}, {100, 100});
    auto inner = MakeTarget<Engine::UI::Image>("Inner", *panel, {0, 0}, {50, 50});
    auto holderObject = MakeRect("Holder", *panel, {0, 0}, {10, 10});
    auto holder = holderObject->AddComponent<Holder>();
    holder->inner = inner->GetComponent<Engine::UI::Image>().get();
    holder->panel = &RectOf(*panel);
    holder->outside = scene->GetComponent<Engine::UI::Image>().get();

    auto copy = Engine::Instantiate(*tpl, &canvasObject->GetTransform());
    copy->SetActive(true);
    auto copied = copy->GetComponentInChildren<Holder>();
    ASSERT_NE(copied, nullptr);
    auto* copiedPanel = FindDescendant(copy->GetTransform(), "Panel");
    ASSERT_NE(copiedPanel, nullptr);
    EXPECT_EQ(copied->panel, copiedPanel);
    EXPECT_EQ(copied->inner, copiedPanel->Find("Inner")->GetGameObject().GetComponent<Engine::UI::Image>().get());
    EXPECT_EQ(copied->outside, scene->GetComponent<Engine::UI::Image>().get());
    // The template keeps its own parts.
    EXPECT_EQ(holder->inner, inner->GetComponent<Engine::UI::Image>().get());
}

}  // namespace
}  // namespace Engine::UI
