/*
 * Checks a button whose label follows its state, a slider that lays out pages from templates, and
 * tweens that move an object along a curve. The tests build small object trees by hand and step
 * the frame pump to let time pass and destruction take effect. Small subclasses supply what the
 * templates under test leave open: the button's state type, and the slider's page type with its
 * source of page templates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/core/common/themes/common_multi_translate_button_base.h"
#include "sdk/events/core/common/themes/common_slider_base.h"
#include "sdk/events/core/common/themes/curve_path_animation.h"

namespace Quillfern::Events::Core {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

enum class ClaimState { Idle = 0, Loading = 1, Claimed = 2, Failed = 3 };

class ClaimButton final : public CommonMultiTranslateButtonBase<ClaimState> {};

TEST(CommonMultiTranslateButtonTest, TheLabelFollowsMappedStatesOnly) {
    Engine::FramePump pump;
    auto object = GameObject::Create<RectTransform>("claim");
    auto button = object->AddComponent<Engine::UI::Button>();
    auto label = GameObject::Create<RectTransform>("label", &object->GetTransform())->AddComponent<Engine::UI::Text>();
    label->SetText("Claim");
    auto claim = object->AddComponent<ClaimButton>();
    // Failed is left out on purpose of the checks below: it is the state without a text.
    claim->Setup({{ClaimState::Idle, "Claim"}, {ClaimState::Loading, "..."}, {ClaimState::Claimed, "Done"}});
    EXPECT_EQ(claim->Button(), button.get()) << "found on the object's tree";

    // A text that no state maps to, so any rewrite of the label would show.
    label->SetText("custom");
    claim->Set(ClaimState::Idle);
    EXPECT_EQ(label->GetText(), "custom") << "the starting state changes nothing";
    claim->Set(ClaimState::Loading);
    EXPECT_EQ(label->GetText(), "...");
    claim->Set(ClaimState::Failed);
    // The state changes even when there is no text for it; the label simply keeps the one from
    // Loading.
    EXPECT_EQ(claim->State(), ClaimState::Failed);
    EXPECT_EQ(label->GetText(), "...") << "a state without text keeps the label";
    claim->Set(ClaimState::Claimed);
    EXPECT_EQ(label->GetText(), "Done");
}

TEST(CommonMultiTranslateButtonTest, ACopyOfATemplateChangesItsOwnLabel) {
    Engine::FramePump pump;
    auto original = GameObject::Create<RectTransform>("claim_template");
    auto label =
        GameObject::Create<RectTransform>("label", &original->GetTransform())->AddComponent<Engine::UI::Text>();
    label->SetText("Claim");
    auto claim = original->AddComponent<ClaimButton>();
    // The reference points at the template's own label. A copy that kept it would write "Done"
    // into the template.
    claim->SetReferences(nullptr, label.get());

    auto copy = Engine::Instantiate(*claim);
    copy->Setup({{ClaimState::Claimed, "Done"}});
    copy->Set(ClaimState::Claimed);
    // Both labels are read: the template's must be untouched and the one inside the copy's tree
    // must have changed.
    EXPECT_EQ(label->GetText(), "Claim") << "the template keeps its label";
    EXPECT_EQ(copy->GetGameObject().GetComponentInChildren<Engine::UI::Text>()->GetText(), "Done");
}

// A page whose height is fixed by its template.
class Page final : public Engine::Behaviour {
public:
    float TemplateHeight = 0;
    // Counts the calls, so that the test can see that each page was shown exactly once.
    int Shown = 0;
    float ShowAndGetHeight() {
        ++Shown;
        return TemplateHeight;
    }
};

class Slider final : public CommonSliderBase<Page> {
public:
    std::vector<std::shared_ptr<Page>> Templates;

protected:
    // Null for an index past the end of the list. A negative index is not checked for and must not
    // be passed.
    const Page* GetPageTemplate(int index) override {
        return index < static_cast<int>(Templates.size()) ? Templates[static_cast<std::size_t>(index)].get() : nullptr;
    }
};

TEST(CommonSliderTest, PagesSitSideBySideAndTheStripTakesTheTallest) {
    Engine::FramePump pump;
    auto root = GameObject::Create<RectTransform>("slider");
    auto strip = GameObject::Create<RectTransform>("slides", &root->GetTransform());
    auto templates = GameObject::Create<RectTransform>("templates");
    templates->SetActive(false);
    auto slider = root->AddComponent<Slider>();
    slider->SetSlidesParent(&static_cast<RectTransform&>(strip->GetTransform()));
    // The tallest page is the middle one, so a strip that took its height from the first or the
    // last page would fail.
    for (const float height : {100.0f, 240.0f, 180.0f}) {
        auto page = GameObject::Create<RectTransform>("page", &templates->GetTransform())->AddComponent<Page>();
        page->TemplateHeight = height;
        slider->Templates.push_back(page);
    }

    slider->PrepareViewer(3, 300);
    EXPECT_EQ(slider->PagesCount(), 3);
    // Preparing already makes a slot for each page; the pages themselves are checked after
    // CreatePages.
    EXPECT_EQ(slider->Pages().size(), 3u);
    // The strip is as wide as all pages together: 3 pages of 300 give 900.
    EXPECT_EQ(static_cast<RectTransform&>(strip->GetTransform()).SizeDelta(), (Vector2{900, 0}));
    slider->CreatePages();
    EXPECT_EQ(slider->Height(), 240);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& page = slider->Pages()[static_cast<std::size_t>(i)];
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Shown, 1);
        EXPECT_EQ(&page->GetTransform().Parent()->GetGameObject(), strip.get());
        auto& rect = static_cast<RectTransform&>(page->GetTransform());
        EXPECT_EQ(rect.AnchorMin(), (Vector2{0, 0}));
        // Both anchors lie on the left edge and span it from bottom to top. With a size delta of
        // 300 by 0, the page is 300 wide and as high as the strip.
        EXPECT_EQ(rect.AnchorMax(), (Vector2{0, 1}));
        EXPECT_EQ(rect.Pivot(), (Vector2{0, 0.5f}));
        // Left edges at 0, 300 and 600: the pivot sits on the left side, so a page's position is
        // where it begins.
        EXPECT_EQ(rect.AnchoredPosition(), (Vector2{300.0f * static_cast<float>(i), 0}));
        EXPECT_EQ(rect.SizeDelta(), (Vector2{300, 0}));
    }

    // Holds a reference to the page, so that it can still be asked about its destruction after the
    // slider has let go of it.
    const auto first = slider->Pages()[0];
    slider->ClearPages();
    EXPECT_TRUE(slider->Pages().empty());
    // The list of pages is empty at once, while the destroyed objects are checked after a frame
    // has passed.
    pump.Step();
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(strip->GetTransform().ChildCount(), 0u);
    slider->ClearPages();  // nothing left: no effect
}

TEST(CurvePathAnimationTest, ControlPointsFromTheFactors) {
    // Start and finish differ on every axis, z included, so swapped axes or a mixed-up z would
    // show in the results.
    const Vector3 s{0, 0, 5}, f{100, 200, 9};
    struct Case {
        const char* name;
        Vector2 factorStart, factorFinish;
        Vector3 control1, control2;
    } cases[] = {
        {"zero factors: the controls are S and F", {0, 0}, {0, 0}, {0, 0, 5}, {100, 200, 9}},
        {"one-factor form 0.5", {0, 0.5f}, {0.5f, 0}, {0, 100, 5}, {50, 200, 9}},
        {"full factors swap the corners", {1, 1}, {1, 1}, {100, 200, 5}, {0, 0, 9}},
    };
    // The first control goes from S towards F by the start factor on x and y, the second from F
    // back towards S by the finish factor; each keeps the z of its end. For factors (0, 0.5) and
    // (0.5, 0) that is y = 0.5 * 200 = 100 and x = 100 - 0.5 * 100 = 50.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto points = CurvePathAnimation::GetPoints(s, f, c.factorStart, c.factorFinish);
        // The finish comes first in the result, ahead of the two controls.
        EXPECT_EQ(points[0], f);
        EXPECT_EQ(points[1], c.control1);
        EXPECT_EQ(points[2], c.control2);
    }
}

TEST(CurvePathAnimationTest, TheObjectFliesAlongTheCurveToTheFinish) {
    Engine::FramePump pump;
    auto parent = GameObject::Create("parent");
    // Shifts the parent so that local and world positions differ by 10 on x; a tween that mixed
    // them up would end in the wrong place.
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    auto coin = GameObject::Create("coin", &parent->GetTransform());
    auto tween = CurvePathAnimation::GetLocalPathTween(coin->GetTransform(), {100, 100, 0}, 1.0f,
                                                       Engine::Anim::AnimationCurve::Linear(), 1.0f);
    pump.Step(0);
    pump.Step(0.5);
    // Factor 1: up first, then across: at half the length the coin is above
    // the straight line from start to finish.
    const Vector3 middle = coin->GetTransform().LocalPosition();
    EXPECT_GT(middle.y, middle.x);
    // Brings the total to 1.1 seconds, past the duration of 1, so the coin must rest exactly on
    // the finish.
    pump.StepFor(0.6);
    EXPECT_EQ(coin->GetTransform().LocalPosition(), (Vector3{100, 100, 0}));
    EXPECT_FALSE(tween.IsActive());

    // The world target equals the parent's position, so arriving there means a local position of
    // zero.
    auto world = CurvePathAnimation::GetPathTween(coin->GetTransform(), {10, 0, 0}, 0.5f,
                                                  Engine::Anim::AnimationCurve::Linear(), Vector2{0, 0}, Vector2{0, 0});
    pump.StepFor(0.7);
    EXPECT_EQ(coin->GetTransform().Position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(coin->GetTransform().LocalPosition(), (Vector3{0, 0, 0}));

    auto gone = CurvePathAnimation::GetPathTween(coin->GetTransform(), {50, 50, 0}, 1.0f,
                                                 Engine::Anim::AnimationCurve::Linear(), 0.5f);
    pump.Step(0.1);
    Engine::Destroy(*coin);
    // Just 0.4 of the 1 second has passed by now, so the tween cannot have ended by reaching its
    // finish.
    pump.StepFor(0.3);
    EXPECT_FALSE(gone.IsActive()) << "the flight ends with its object";
}

}  // namespace
}  // namespace Quillfern::Events::Core
