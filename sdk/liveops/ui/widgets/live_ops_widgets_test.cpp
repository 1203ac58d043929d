/*
 * Tests the live-ops widgets on a UI fixture. Each test builds its widget from small templates
 * made in code, fills the public fields by hand, drives the widget through its methods, mouse
 * input or stepped frames, and checks the resulting texts, colours, angles and positions. Tests
 * that depend on the language use the LanguageTest fixture, which owns the localization controller
 * that the widgets look up for themselves, so a language is chosen before the widget needs it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/ui/themes/testing/live_ops_test_theme.h"
#include "sdk/liveops/ui/widgets/live_ops_award_view.h"
#include "sdk/liveops/ui/widgets/live_ops_detectable_component.h"
#include "sdk/liveops/ui/widgets/live_ops_localized_text.h"
#include "sdk/liveops/ui/widgets/live_ops_multi_text_button.h"
#include "sdk/liveops/ui/widgets/live_ops_pages_viewer_base.h"
#include "sdk/liveops/ui/widgets/live_ops_paginator.h"
#include "sdk/liveops/ui/widgets/live_ops_radial_progress_bar.h"
#include "sdk/liveops/ui/widgets/live_ops_slider_page.h"
#include "sdk/liveops/ui/widgets/live_ops_tutorial_postcard_step1.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/test_languages.h"

namespace LiveOps {
namespace {

namespace Templates = Quillfern::UI::Templates;
using Engine::Vector2;
using Fixture = Engine::UI::Testing::UiFixture;

// One ring serves all the cases, with Setup called anew for each, so the test also shows that a
// changed direction or origin replaces the former start angle.
TEST(LiveOpsRadialProgressTest, ANearlyFullRingStaysOpenAndTheDotFollowsTheFill) {
    Fixture ui;
    auto root = Fixture::MakeRect("Ring", *ui.canvasObject, {0, 0}, {80, 80});
    auto ring = root->AddComponent<LiveOpsRadialProgressBar>();
    auto bar = Templates::Stretched(*root, "Bar")->AddComponent<Engine::UI::Image>();
    bar->SetType(Engine::UI::Image::Type::Filled);
    ring->_loadingBar = bar.get();
    ring->_dotStatic = Templates::Stretched(*root, "Start")->AddComponent<Engine::UI::Image>().get();
    ring->_dotDynamic = Templates::Stretched(*root, "End")->AddComponent<Engine::UI::Image>().get();
    struct Case {
        bool clockwise;
        int origin;
        // `shown` is the expected fill amount; `start` and `dot` are the z angles of the fixed and
        // the moving dot, in degrees and not wrapped into 0 to 360.
        float value, shown, start, dot;
    };
    // The start is origin x 90 + 180, so origin 1 gives 270 and origin 3 gives 450. A clockwise
    // fill is subtracted and an anticlockwise one added: 270 + 0.25 x 360 = 360. The value 0.99995
    // lies within 0.0001 of 1 and is therefore not held at 0.975.
    const std::vector<Case> cases = {
        {true, 0, 0.5f, 0.5f, 180, 0},             // bottom, half way: 180 - 180
        {true, 0, 0.98f, 0.975f, 180, 180 - 351},  // held open
        {true, 0, 1.0f, 1.0f, 180, -180},          // complete
        {true, 0, 0.99995f, 0.99995f, 180, 180 - 0.99995f * 360},
        {false, 1, 0.25f, 0.25f, 270, 360},  // right, anticlockwise
        {false, 3, 0, 0, 450, 450},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clockwise << " " << c.origin << " " << c.value);
        bar->fillClockwise = c.clockwise;
        bar->fillOrigin = c.origin;
        ring->Setup();
        EXPECT_FLOAT_EQ(ring->StartAngle(), c.start);
        EXPECT_FLOAT_EQ(ring->_dotStatic->GetTransform().LocalEulerAngles().z, c.start);
        ring->SetProgress(c.value);
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.shown);
        EXPECT_NEAR(ring->_dotDynamic->GetTransform().LocalEulerAngles().z, c.dot, 1e-3);
    }
    ring->SetColor({1, 0, 0, 1}, true);
    EXPECT_EQ(ring->_dotStatic->GetColor(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(bar->GetColor(), (Engine::Color{1, 0, 0, 1}));
}

// A paginator with one active and one inactive dot in a row, and a button over it.
std::shared_ptr<LiveOpsPaginator> MakePaginator(Fixture& ui) {
    auto root = Fixture::MakeRect("Paginator", *ui.canvasObject, {0, 0}, {120, 20});
    auto row = Templates::Stretched(*root, "Dots");
    // There is a single inactive dot to begin with, so a count above two makes the paginator clone
    // it.
    Templates::Paint(*Templates::Centered(*row, "ActiveDot", {8, 8}, {0, 0}), {1, 1, 1, 1});
    Templates::Paint(*Templates::Centered(*row, "Dot", {8, 8}, {10, 0}), {1, 1, 1, 0.45f});
    auto button = Templates::Stretched(*root, "PaginatorButton");
    // Zero alpha keeps the dots under the button visible.
    Templates::Paint(*button, {0, 0, 0, 0});
    button->AddComponent<Engine::UI::Button>();
    // The paginator is added last, when the parts it finds by name are already in the tree.
    return root->AddComponent<LiveOpsPaginator>();
}

TEST(LiveOpsPaginatorTest, DotsAreClonedAndHiddenByCountAndTapsWalkBackAndForth) {
    Fixture ui;
    auto paginator = MakePaginator(ui);
    struct Case {
        int count, visible;
        bool rowShown;
    };
    // The order matters, as one paginator runs all the cases: five pages need more dots than
    // three, two pages must hide the surplus left from five, and a single page hides the whole row
    // and so counts no visible dot.
    for (const auto& c : {Case{3, 3, true}, Case{5, 5, true}, Case{2, 2, true}, Case{1, 0, false}}) {
        SCOPED_TRACE(c.count);
        paginator->Configure(c.count);
        EXPECT_EQ(paginator->VisibleDots(), c.visible);
        EXPECT_EQ(Engine::FindPartObject(*paginator, "Dots")->ActiveSelf(), c.rowShown);
    }

    // The last case left the paginator set for one page with its row hidden, so it is set up again
    // for the taps.
    paginator->Configure(3);
    std::vector<bool> directions;
    auto token = paginator->OnPaginatorClick.Subscribe([&](bool forward) { directions.push_back(forward); });
    // Corners 0 and 2 are diagonal to each other, so their mean is the button's centre.
    const auto corners = Templates::Rect(*Engine::FindPartObject(*paginator, "PaginatorButton")).GetWorldCorners();
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    ui.Step();
    int page = 0;
    for (int tap = 0; tap < 5; ++tap) {
        // The test plays the owner here: a tap only reports a direction, and the page is moved
        // below and handed back through Select. The taps happen on pages 0, 1, 2, 1 and 0, so the
        // direction turns at page 2 and again at page 0.
        paginator->Select(page);
        ui.MouseDown(centre);
        ui.MouseUp(centre);
        // An assertion that ends the test, because back() must not be called on an empty list. It
        // also shows that each tap raises the event exactly once.
        ASSERT_EQ(directions.size(), static_cast<std::size_t>(tap + 1));
        page += directions.back() ? 1 : -1;
    }
    EXPECT_EQ(directions, (std::vector<bool>{true, true, false, false, true}));
}

// Holds one localization controller at a time, in the language last passed to Use.
class LanguageTest : public ::testing::Test {
protected:
    void Use(const char* code) {
        // Assigning the new controller straight away would create it while the old one still
        // lived, and the old one would then unregister after the new one had registered.
        _language.reset();  // the old controller unregisters itself as it goes
        _language = Quillfern::UI::Testing::MakeLanguage(code);
    }
    // Runs after the test body has returned, so the controller outlives the widgets and the UI
    // fixture that are local to the body.
    void TearDown() override { _language.reset(); }

private:
    std::unique_ptr<Quillfern::Localization::LocalizationController> _language;
};

// Takes both kinds of button through their states in English, then switches to Arabic to see the
// shaping.
TEST_F(LanguageTest, MultiTextButtonsShowTheirStatesTextOnceAndShapeArabic) {
    Use("en");
    Fixture ui;
    auto object = Fixture::MakeRect("Button", *ui.canvasObject, {0, 0}, {100, 30});
    auto text = Templates::Label(*object, "", 16, {0, 0, 0, 1});
    auto two = object->AddComponent<LiveOpsMultiTextButtonTwoStates>();
    two->_text = text;
    two->_keyNext = "popup_ok";
    two->_keyDone = "popup_title";
    using S2 = LiveOpsMultiTextButtonTwoStates::States;
    two->SetState(S2::Next);
    EXPECT_EQ(text->GetText(), "OK");
    // A marker text that only a new write can replace: it survives the repeated state, and
    // ManualUpdate then overwrites it although the state is the same.
    text->SetText("changed");
    two->SetState(S2::Next);
    EXPECT_EQ(text->GetText(), "changed") << "the same state sets no text";
    two->ManualUpdate();
    EXPECT_EQ(text->GetText(), "OK");
    two->SetState(S2::Done);
    EXPECT_EQ(text->GetText(), "Oops");
    two->SetState(S2::None);
    EXPECT_EQ(text->GetText(), "Oops") << "None keeps the text";

    auto three = object->AddComponent<LiveOpsMultiTextButtonThreeStates>();
    // Both buttons write to the same label, which shows whatever was written last.
    three->_text = text;
    three->_keyGoNext = "popup_ok";
    three->_keyCurrent = "popup_cancel";
    three->_keyGoBack = "popup_title";
    using S3 = LiveOpsMultiTextButtonThreeStates::States;
    // None comes last on purpose: its expected "Oops" is the text that GoBack left behind.
    for (const auto& [state, expected] : std::vector<std::pair<S3, std::string>>{
             {S3::GoNext, "OK"}, {S3::Current, "Cancel"}, {S3::GoBack, "Oops"}, {S3::None, "Oops"}}) {
        three->SetState(state);
        EXPECT_EQ(text->GetText(), expected);
    }

    // The two-state button is still in None, so the update writes nothing. The new language
    // reaches the label only with the next state that has a key.
    Use("ar");
    two->ManualUpdate();
    EXPECT_EQ(text->GetText(), "Oops") << "None shows nothing";
    two->SetState(S2::Done);
    EXPECT_EQ(text->GetText(), Localization::LiveOpsLocalization::FixArabic("خطأ 404")) << "shaped for right to left";
    // Without this check the one above would also pass if FixArabic returned its input unchanged.
    EXPECT_NE(text->GetText(), "خطأ 404");
}

// Protects the order inside ShowAndGetHeight, where the text is filled before it is measured. The
// three-line placeholder becomes the single line "OK", so a height taken too early would be
// visibly larger.
TEST_F(LanguageTest, APageWhoseDescriptionIsALiveOpsLocalizedTextIsMeasuredWithTheFilledWords) {
    Use("en");
    Fixture ui;
    auto object = Fixture::MakeRect("Page", *ui.canvasObject, {0, 0}, {200, 200});
    auto page = object->AddComponent<LiveOpsSliderPage>();
    auto description = Templates::Stretched(*object, "Description");
    page->_description = Templates::Label(*description, "A package's\nplaceholder\nwords", 16, {});
    // Has to be read before ShowAndGetHeight replaces the placeholder words.
    const float placeholder = page->_description->PreferredHeight();
    // The component sits on the label's own object, which is where the page looks when
    // `_localized` is unset, as it is here.
    description->AddComponent<LiveOpsLocalizedText>()->_key = "popup_ok";
    page->_additionalHeight = 50;
    const float height = page->ShowAndGetHeight();
    EXPECT_EQ(page->_description->GetText(), "OK");
    EXPECT_FLOAT_EQ(height, page->_description->PreferredHeight() + 50);
    EXPECT_LT(height, placeholder + 50) << "measured with the template's words";
}

// A page whose description is a label and whose extra height is set.
class TestPage : public LiveOpsSliderPage {
public:
    int index = -1;
};

// Gives the slider a separate template for each page, so `templates` needs an entry for every
// index the slider asks for.
class TestViewer : public LiveOpsPagesViewerBase<TestPage> {
public:
    std::vector<std::shared_ptr<TestPage>> templates;

protected:
    const TestPage* GetPageTemplate(int index) override { return templates[static_cast<std::size_t>(index)].get(); }
};

TEST(LiveOpsPagesViewerTest, PagesSitSideBySideAndTheTallestSetsTheHeight) {
    Fixture ui;
    auto root = Fixture::MakeRect("Viewer", *ui.canvasObject, {0, 0}, {300, 200});
    auto row = Templates::Stretched(*root, "Row");
    auto viewer = root->AddComponent<TestViewer>();
    viewer->SetSlidesParent(&Templates::Rect(*row));
    // Holds the template objects until the test ends; the viewer's list refers only to their page
    // components.
    std::vector<std::shared_ptr<Engine::GameObject>> keep;
    for (const char* description : {"One line", "Two\nlines", "One again"}) {
        auto object = Templates::TemplateRoot("Page");
        auto page = object->AddComponent<TestPage>();
        page->_description = Templates::Label(*Templates::Stretched(*object, "Description"), description, 16, {});
        page->_additionalHeight = 100;
        viewer->templates.push_back(page);
        keep.push_back(object);
    }
    // Every page adds the same 100, so the one with two lines of text is the tallest.
    const float tallest = viewer->templates[1]->_description->PreferredHeight() + 100;
    // Three pages of 250 make the row's 750, and the default `_offset` of 32 makes its -32.
    viewer->PrepareViewer(3, 250);
    EXPECT_EQ(Templates::Rect(*row).SizeDelta(), (Vector2{750, -32}));
    viewer->CreatePages();
    ASSERT_EQ(viewer->ActivePages().size(), 3u);
    EXPECT_FLOAT_EQ(viewer->Height(), tallest);
    // With the pivot on its left edge, page i starts at i x 250, that is at 0, 250 and 500.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* rect = viewer->ActivePages()[static_cast<std::size_t>(i)]->Rt();
        EXPECT_EQ(rect->GetTransform().Parent(), &row->GetTransform());
        EXPECT_EQ(rect->AnchoredPosition(), (Vector2{250.0f * static_cast<float>(i), 0}));
        EXPECT_EQ(rect->SizeDelta(), (Vector2{250, 0}));
        EXPECT_EQ(rect->Pivot(), (Vector2{0, 0.5f}));
    }
    // Taken before the clearing, because the list is empty afterwards and the page could no longer
    // be reached through it.
    auto first = viewer->ActivePages()[0];
    viewer->ClearPages();
    ui.Step();
    EXPECT_TRUE(viewer->ActivePages().empty());
    EXPECT_TRUE(first->IsDestroyed());
}

// Two objects share an id. The one made first answers until it is destroyed, and then the second
// takes its place.
TEST(LiveOpsDetectableTest, TheFirstLiveInstanceWithTheIdAnswers) {
    using Scripts::Runtime::UI::LiveOpsDetectableComponent;
    Fixture ui;
    auto make = [&](const std::string& name, const std::string& id) {
        auto object = Fixture::MakeRect(name, *ui.canvasObject, {0, 0}, {10, 10});
        object->AddComponent<Engine::UI::Button>();
        object->AddComponent<LiveOpsDetectableComponent>()->_id = id;
        return object;
    };
    // The id is set from the constant but looked up by its literal text, so the test also fixes
    // the constant's value.
    auto first = make("First", LiveOpsDetectableComponent::PlayButton);
    auto second = make("Second", LiveOpsDetectableComponent::PlayButton);
    auto other = make("Other", "info_button");
    auto found = LiveOpsDetectableComponent::GetComponent<Engine::UI::Button>("play_button");
    ASSERT_TRUE(found);
    EXPECT_EQ(&found->GetGameObject(), first.get());
    // An unknown id finds nothing, and neither does a known id when its object lacks the requested
    // component: "Other" has a button but no image.
    EXPECT_FALSE(LiveOpsDetectableComponent::GetComponent<Engine::UI::Button>("nothing"));
    EXPECT_FALSE(LiveOpsDetectableComponent::GetComponent<Engine::UI::Image>("info_button"));
    Engine::Destroy(*first);
    ui.Step();
    found = LiveOpsDetectableComponent::GetComponent<Engine::UI::Button>("play_button");
    ASSERT_TRUE(found);
    EXPECT_EQ(&found->GetGameObject(), second.get());
}

// Keeps the view and its root object together, so that a test holds both while it uses the view.
struct AwardViewParts {
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<LiveOpsAwardView> view;
};

// Wires the parts of an award view by hand. The mask and the offline icon start inactive, so that
// finding one of them active later must be the view's doing.
AwardViewParts MakeAwardView(Fixture& ui) {
    AwardViewParts parts;
    parts.root = Fixture::MakeRect("Award", *ui.canvasObject, {0, 0}, {100, 100});
    parts.view = parts.root->AddComponent<LiveOpsAwardView>();
    parts.view->_awardImage = Templates::Paint(*Templates::Stretched(*parts.root, "Image"), {1, 1, 1, 1});
    auto mask = Templates::Stretched(*parts.root, "Mask");
    mask->SetActive(false);
    parts.view->_skeletonMask = mask.get();
    parts.view->_skeletonImage = Templates::Paint(*Templates::Centered(*mask, "Shimmer", {30, 10}, {0, 0}), {});
    auto wifi = Templates::Centered(*parts.root, "NoWifi", {20, 20}, {0, 0});
    wifi->SetActive(false);
    parts.view->_noWifiIcon = Templates::Paint(*wifi, {});
    // This is the name of a theme colour, so the test using the view has to define it in its
    // theme.
    parts.view->_stubColor = "lo_award_placeholder";
    return parts;
}

TEST(LiveOpsAwardViewTest, WithoutTheAwardsModuleTheViewShimmersThenShowsTheOfflineIcon) {
    // Declared before the fixture and the view, so the theme is there when they are made and is
    // destroyed after them.
    Testing::LiveOpsTestTheme theme;
    theme.Light().Colors["lo_award_placeholder"] = {0.5f, 0.5f, 0.5f, 1};
    Fixture ui;
    auto parts = MakeAwardView(ui);
    auto& view = *parts.view;

    view._setAward = false;
    view.Show(12);
    EXPECT_FALSE(view.IsActive()) << "a view that shows no awards ignores Show";

    view._setAward = true;
    // The placeholder is already showing when Show returns, so the checks follow without a frame
    // being stepped.
    view.Show(12);
    EXPECT_TRUE(view.IsActive());
    EXPECT_TRUE(view.IsShowPlaceholder());
    EXPECT_FALSE(view.IsShowSkeleton()) << "the shimmer stops when the placeholder shows";
    EXPECT_TRUE(view._noWifiIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view._skeletonMask->ActiveSelf());
    EXPECT_EQ(view._awardImage->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1})) << "the placeholder's theme colour";

    view.Hide();
    EXPECT_FALSE(view.IsActive());
    EXPECT_FALSE(view.IsShowPlaceholder());
    EXPECT_FALSE(view._noWifiIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(view._awardImage->ImageType(), Engine::UI::Image::Type::Simple) << "no award was shown";
}

}  // namespace
}  // namespace LiveOps

namespace LiveOps {
namespace {

// Covers the language and the flag separately: neither English with the flag nor Arabic without it
// mirrors the hand.
TEST_F(LanguageTest, ThePostcardHandLoopsThroughItsPointsAndIsMirroredInArabicOnlyWhenAsked) {
    struct Case {
        const char* language;
        bool fix;
        float scaleX;
    };
    for (const auto& c : {Case{"en", true, 1}, Case{"ar", false, 1}, Case{"ar", true, -1}}) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.fix);
        // Must precede the activation below, since OnEnable asks for the language once, while it
        // builds the sequence.
        Use(c.language);
        Fixture ui;
        auto root = Fixture::MakeRect("Step", *ui.canvasObject, {0, 0}, {300, 300});
        // The root stays inactive while the fields are filled, because OnEnable copies the points
        // and durations into the tweens. Activating it at the end starts the loop with the final
        // values.
        root->SetActive(false);
        auto step = root->AddComponent<LiveOpsTutorialPostcardStep1>();
        step->_hand = Templates::Paint(*Templates::Centered(*root, "Hand", {40, 40}, {0, 0}), {1, 1, 1, 1});
        step->_cell = Templates::Paint(*Templates::Centered(*root, "Cell", {40, 40}, {50, 50}), {1, 1, 1, 1});
        step->_handPos0 = {-100, -100};
        step->_handPos1 = {-50, 0};
        step->_handPos2 = {0, 50};
        step->_handPos3 = {50, 50};
        step->_fixHandOnArabic = c.fix;
        root->SetActive(true);
        // The default durations add up to 0.4 + 3 x 0.5 + 2 x 0.3 + 0.3 = 2.8 s.
        EXPECT_FLOAT_EQ(step->LoopSeconds(), 2.8f);
        auto& hand = Templates::Rect(step->_hand->GetGameObject());
        // No frame has been stepped yet, so these checks see the starting pose that OnEnable sets
        // directly.
        EXPECT_EQ(hand.AnchoredPosition(), (Vector2{-100, -100}));
        EXPECT_EQ(step->_hand->GetColor().a, 0);
        EXPECT_FLOAT_EQ(hand.LocalScale().x, c.scaleX);
        // The hand reaches the last point at 1.9 s and taps until 2.5 s; the
        // cell fades in from 2.1 s to 2.2 s.
        for (int frame = 0; frame < 136; ++frame) ui.Step();
        EXPECT_NEAR(hand.AnchoredPosition().x, 50, 1e-3);
        EXPECT_GT(step->_cell->GetColor().a, 0.5f);
        // Compared without its sign, because a mirrored hand has a negative x scale. The next
        // check makes sure that the sign is kept during the tap.
        EXPECT_LT(std::fabs(hand.LocalScale().x), 1.0f) << "tapping";
        EXPECT_EQ(hand.LocalScale().x < 0, c.scaleX < 0);
        for (int frame = 0; frame < 60; ++frame) ui.Step();
        EXPECT_TRUE(step->IsPlaying()) << "it loops";
        // An endless sequence never finishes by itself; deactivating the root reaches OnDisable,
        // which kills it.
        root->SetActive(false);
        EXPECT_FALSE(step->IsPlaying()) << "killed when inactive";
    }
}

}  // namespace
}  // namespace LiveOps
