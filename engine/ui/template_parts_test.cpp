/*
 * Tests that a component's raw pointers to parts of its template lead into the copy after
 * Instantiate, while pointers to objects outside keep their target. Two ways are covered:
 * RebindPart, called on the fields in Awake, and RelativePart, built from the original in the copy
 * constructor and resolved in Awake. Both tests fill a holder's fields, instantiate the template
 * below the canvas and compare addresses.
 */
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
    // Plain non-owning pointers: copying the component copies the addresses, which still lead into
    // the template until Awake rebinds them.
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
    // The template itself is inactive, so its copy is switched on explicitly before the fields are
    // checked.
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
    // ASSERT ends the test here on null, before the pointer is dereferenced below.
    ASSERT_NE(copied, nullptr);
    auto* copiedPanel = FindDescendant(copy->GetTransform(), "Panel");
    ASSERT_NE(copiedPanel, nullptr);
    // Compares addresses, since a check by name would also pass for the template's own panel.
    EXPECT_EQ(copied->panel, copiedPanel);
    EXPECT_EQ(copied->inner, copiedPanel->Find("Inner")->GetGameObject().GetComponent<Engine::UI::Image>().get());
    EXPECT_EQ(copied->outside, scene->GetComponent<Engine::UI::Image>().get());
    // The template keeps its own parts.
    EXPECT_EQ(holder->inner, inner->GetComponent<Engine::UI::Image>().get());
}

// Takes the paths of its part fields from the original it is copied from.
struct PathHolder : Engine::Behaviour {
    Engine::UI::Image* inner = nullptr;
    Engine::UI::RectTransform* self = nullptr;
    Engine::UI::Image* outside = nullptr;

    // Declaring the copy constructor below removes the implicit default one, which AddComponent
    // without arguments needs.
    PathHolder() = default;
    // The original is at hand only here, so the paths are taken now, relative to `other`; Awake
    // sees just the copy. A pointer field added later must be listed too, or copies would start
    // with its default value.
    PathHolder(const PathHolder& other)
        : Engine::Behaviour(other),
          inner(other.inner),
          self(other.self),
          outside(other.outside),
          _inner(other, other.inner),
          _self(other, other.self),
          _outside(other, other.outside) {}

protected:
    void Awake() override {
        _inner.Resolve(*this, inner);
        _self.Resolve(*this, self);
        _outside.Resolve(*this, outside);
    }

private:
    RelativePart _inner, _self, _outside;
};

// A template kept below a shelf object (not a root of its own): its copy's parts below the holder are the copy's,
// a part elsewhere stays.
TEST_F(Parts, PartsBelowTheComponentFollowTheCopyWhereverTheTemplateSits) {
    auto shelf = Engine::UI::RectTransform::Create("Shelf");
    // Only the shelf is switched off, not the window, so the copy below the canvas needs no
    // SetActive call.
    shelf->SetActive(false);
    auto window = MakeRect("Window", *shelf, {0, 0}, {100, 100});
    // Lies inside the copied window but beside the holder. The copy gets a Sibling of its own, yet
    // the field is expected to keep pointing to this one.
    auto sibling = MakeTarget<Engine::UI::Image>("Sibling", *window, {0, 0}, {10, 10});
    auto holderObject = MakeRect("Holder", *window, {0, 0}, {50, 50});
    // An extra level between the holder and Inner, so that the path has more than one step to
    // follow.
    auto box = MakeRect("Box", *holderObject, {0, 0}, {20, 20});
    auto inner = MakeTarget<Engine::UI::Image>("Inner", *box, {0, 0}, {10, 10});
    auto holder = holderObject->AddComponent<PathHolder>();
    holder->inner = inner->GetComponent<Engine::UI::Image>().get();
    holder->self = &RectOf(*holderObject);
    holder->outside = sibling->GetComponent<Engine::UI::Image>().get();

    auto copy = Engine::Instantiate(*window, &canvasObject->GetTransform());
    auto copied = copy->GetComponentInChildren<PathHolder>();
    ASSERT_NE(copied, nullptr);
    auto* copiedHolder = FindDescendant(copy->GetTransform(), "Holder");
    ASSERT_NE(copiedHolder, nullptr);
    EXPECT_EQ(copied->self, copiedHolder);
    EXPECT_EQ(copied->inner,
              copiedHolder->Find("Box")->Find("Inner")->GetGameObject().GetComponent<Engine::UI::Image>().get());
    EXPECT_EQ(copied->outside, sibling->GetComponent<Engine::UI::Image>().get()) << "not below the holder: kept";
    EXPECT_EQ(holder->inner, inner->GetComponent<Engine::UI::Image>().get()) << "the template keeps its own";
}

}  // namespace
}  // namespace Engine::UI
