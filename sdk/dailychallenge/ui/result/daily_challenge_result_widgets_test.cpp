// The result screens' widget column with test widgets of both kits: the
// order by priority and the spacers by position, the entrance timing, the
// widgets' own animations in turn (with the scroll to a widget that needs
// focus), the layout switch when every widget hides, termination requests,
// the tablet width and the analytics names.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/dailychallenge/ui/result/testing/result_screen_fixture.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/window_parts.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;
using Testing::ResultScreenTest;
using Ui::Widgets::QuillWidgetId;

// What the test widgets did, in order ("<name> <call>").
std::vector<std::string>& Calls() {
    // One list is shared by all the tests of the run, as the screen makes the clones itself and a
    // test cannot hand them a log of their own. SetUp empties it.
    static std::vector<std::string> calls;
    return calls;
}

// A card of the event-widget kit: it shows and hides its object, ends itself
// on a termination request for its own id, and records its calls.
class TestWidget : public Ui::Widgets::AbstractWidgetController {
public:
    TestWidget() = default;
    // The screen clones its templates, and the copy carries over the animation flags that
    // MakeWidget set on the template.
    TestWidget(const TestWidget& other) = default;

    // The answer of GetWidgetStateOnShow; being copied with the widget, it can be set on the
    // template.
    bool StateOnShow = true;

    Engine::UI::CanvasGroup* Group() override { return GetComponent<Engine::UI::CanvasGroup>().get(); }
    Engine::UI::RectTransform* ContentParent() override {
        // MakeWidget adds a part of this name, so the two have to stay in step.
        return Engine::FindPart<Engine::UI::RectTransform>(*this, "Body");
    }
    void Subscribe() override { Log("subscribe"); }
    void Unsubscribe() override { Log("unsubscribe"); }
    void Show() override {
        // The state changes before the event here and in Hide, so a listener that looks at which
        // widgets are active already sees the new state.
        GetGameObject().SetActive(true);
        _onShow.Raise();
    }
    void Hide() override {
        GetGameObject().SetActive(false);
        _onHide.Raise();
    }
    void Initialize(const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData>& data) override {
        _data = data;
        Log("initialize");
    }
    void OnOrientationChanged() override {}
    void OnWidgetTerminationRequest(const QuillWidgetId& id) override {
        // Ids are compared because a request is meant for one widget. A widget without data has no
        // id and ignores it.
        if (_data && _data->Id == id) Hide();
    }
    void LaunchAnimation(std::function<void()> onComplete) override {
        Log("animate");
        // The animation ends at once, inside the call, so the delays that the tests measure come
        // from the screen and not from the widgets.
        if (onComplete) onComplete();
    }
    [[nodiscard]] bool GetWidgetStateOnShow() const override { return StateOnShow; }
    void OnScreenShow() override { Log("screen show"); }
    void OnScreenHide() override { Log("screen hide"); }

private:
    // The name is that of the clone, hence entries such as "Second(Clone) animate".
    void Log(const std::string& call) { Calls().push_back(GetGameObject().Name() + " " + call); }
    std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData> _data;
};

// A card of the older kit.
class TestLegacyWidget : public UI::AbstractWidgetController {
public:
    TestLegacyWidget() = default;
    // Just the base part is copied; a clone starts with new, empty events and does not take over
    // listeners from its template.
    TestLegacyWidget(const TestLegacyWidget& other) : UI::AbstractWidgetController(other) {}

    Engine::UI::CanvasGroup* Group() override { return GetComponent<Engine::UI::CanvasGroup>().get(); }
    Engine::UI::RectTransform* ContentParent() override { return nullptr; }
    Core::Event<>& OnShow() override { return _show; }
    Core::Event<>& OnHide() override { return _hide; }
    void Subscribe() override {}
    void Unsubscribe() override {}
    // Unlike TestWidget, showing and hiding raise no events here.
    void Show() override { GetGameObject().SetActive(true); }
    void Hide() override { GetGameObject().SetActive(false); }
    // Init and Initialize are recorded separately so that a test can check their order.
    void Init() override { Calls().push_back(GetGameObject().Name() + " init"); }
    void Initialize(const std::any& /*data*/) override { Calls().push_back(GetGameObject().Name() + " initialize"); }

private:
    Core::Event<> _show, _hide;
};

// Filled by position in the tests, so the order of the fields matters. A case that writes {} for
// the type gets the enum's zero value, not the default given here; the cases that do so have no
// animation.
struct WidgetCase {
    const char* name;
    int priority;
    bool animation = false;
    Ui::Widgets::WidgetAnimationType type = Ui::Widgets::WidgetAnimationType::Isolated;
    bool focus = false;
    float height = 120;
};

class DailyChallengeResultWidgetsTest : public ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        // The call list outlives a test, so what an earlier one recorded is dropped here.
        Calls().clear();
    }

    // Builds a template with what the screen works on: a canvas group to fade, a layout element to
    // size, and a "Body" part as the content parent.
    std::shared_ptr<TestWidget> MakeWidget(const WidgetCase& widgetCase) {
        auto root = T::TemplateRoot(widgetCase.name);
        // The template is inactive before its components are added; the screen puts clones of it
        // on show, not the template.
        root->SetActive(false);
        T::Paint(*root, {1, 1, 1, 1});
        root->AddComponent<Engine::UI::CanvasGroup>();
        auto element = root->AddComponent<Engine::UI::LayoutElement>();
        element->SetPreferredHeight(widgetCase.height);
        // Asks for a share of the free width, which stretches the card on a phone. On tablets the
        // screen replaces it with a fixed width.
        element->SetFlexibleWidth(1);
        T::Stretched(*root, "Body");
        auto widget = root->AddComponent<TestWidget>();
        widget->SetHasAnimation(widgetCase.animation);
        widget->SetWidgetAnimationType(widgetCase.type);
        widget->SetIsNeedFocusForAnimation(widgetCase.focus);
        // The settings receive just the widget component, so this list keeps the template objects
        // themselves owned until the test ends.
        Templates.push_back(root);
        return widget;
    }
    std::shared_ptr<DailyChallengeGameResultScreenSettings> WithWidgets(const std::vector<WidgetCase>& cases) {
        auto settings = MakeSettings(1.0F);
        settings->WidgetAnimationComplete = [this] { Log.push_back("widgets done"); };
        std::uint32_t id = 1;
        for (const auto& widgetCase : cases) {
            auto data = std::make_shared<Ui::Widgets::QuillAbstractWidgetControllerData>();
            // The ids count from 1 in the order the cases are listed, whatever their priorities. A
            // test can therefore end the first listed widget with {1, 0, 0}.
            data->Id = {id++, 0, 0};
            data->AnalyticsData = std::make_shared<Ui::Widgets::QuillWidgetAnalyticsData>();
            settings->Widgets.emplace_back(widgetCase.priority, MakeWidget(widgetCase), data);
        }
        return settings;
    }
    // The names of the scroll content's children from the first widget on.
    static std::vector<std::string> ColumnFrom(const DailyChallengeGameResultScreen& window, std::size_t first) {
        // The order of the children is the order in the column. Hidden children are counted too,
        // since the loop does not ask whether they are active.
        auto& content = UI::FindRect(window, "Content")->GetTransform();
        std::vector<std::string> names;
        for (std::size_t i = first; i < content.ChildCount(); ++i) {
            names.push_back(content.GetChild(i).GetGameObject().Name());
        }
        return names;
    }
    // Must match the children that stand before the widgets in the content of the template; one
    // more there would shift the column checks.
    static constexpr std::size_t FirstWidgetChild = 3;  // header, preview, dynamic space

    std::vector<std::shared_ptr<Engine::GameObject>> Templates;
};

TEST_F(DailyChallengeResultWidgetsTest, TheColumnIsOrderedByPriorityWithSpacersByPosition) {
    OpenScreen("phone-portrait");
    // Listed against their priority on purpose: "Five" is made first but has to end up below
    // "One".
    auto& window = Open<DailyChallengeWinScreen>(WithWidgets({{"Five", 5}, {"One", 1}}), 120);
    ASSERT_EQ(window.WidgetsList().size(), 2U);
    EXPECT_EQ(window.WidgetsList()[0]->Priority, 1);
    EXPECT_EQ(ColumnFrom(window, FirstWidgetChild),
              (std::vector<std::string>{"One(Clone)", "EmptySpace(Clone)", "Five(Clone)", "EmptySpace(Clone)"}));
    // The spacer made first (after "Five") now follows "One".
    EXPECT_EQ(window.EmptySpaces()[0]->GetTransform().GetSiblingIndex(), FirstWidgetChild + 1);
    EXPECT_EQ(window.GetWidgetsForAnalytics(), (std::vector<std::string>{"One(Clone)", "Five(Clone)"}));
    auto* scroll = UI::FindPart<Engine::UI::ScrollRect>(window, "Scroll");
    EXPECT_TRUE(scroll->Enabled());
    // With widgets the content takes its height from its children, so both the fitter and the
    // scrolling have to be on.
    EXPECT_TRUE(UI::FindPart<Engine::UI::ContentSizeFitter>(window, "Content")->Enabled());
    EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::LayoutElement>(window, "PreviewFrame")->PreferredHeight(), 170)
        << "the preview takes its with-widgets height";
    Shot("DailyChallengeWinScreen-phone-portrait-widgets");
}

TEST_F(DailyChallengeResultWidgetsTest, WidgetsFadeInInTurnAndTheirOwnAnimationsFollow) {
    OpenScreen("phone-portrait");
    // The four cases differ in what the entrance does with them: plain, with its own animation and
    // focus, plain again, and with a shared animation that the screen must not start.
    auto settings = WithWidgets({{"First", 1},
                                 {"Second", 2, true, Ui::Widgets::WidgetAnimationType::Isolated, true},
                                 {"Third", 3},
                                 {"Shared", 4, true, Ui::Widgets::WidgetAnimationType::Shared}});
    auto& window = Open<DailyChallengeWinScreen>(settings, 1);
    // Reads the alpha afresh at each call, so the same lambda serves before and after time passes.
    auto group = [&](std::size_t k) { return window.WidgetsList()[k]->Group()->alpha; };
    EXPECT_TRUE(window.IsWidgetAnimationInProgress());
    // At 0.65 s the first two have begun to fade in while the third is still held back; 0.2 s
    // later it has begun as well.
    Seconds(0.65F);
    EXPECT_GT(group(0), 0);
    EXPECT_GT(group(1), 0);
    EXPECT_FLOAT_EQ(group(2), 0) << "the third waits 0.2 s after the animated second";
    Seconds(0.2F);
    EXPECT_GT(group(2), 0);
    // The calendar button waits for the entrance.
    window.NextLevel();
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
    Seconds(2);
    EXPECT_FALSE(window.IsWidgetAnimationInProgress());
    EXPECT_FLOAT_EQ(group(3), 1);
    const auto& calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Second(Clone) animate"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Shared(Clone) animate"), 0) << "shared animations are not ours";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "First(Clone) subscribe"), 1) << "subscribed after the animations";
    // No "calendar" follows "widgets done", which shows that the early NextLevel was dropped and
    // not put off.
    EXPECT_EQ(Log, (std::vector<std::string>{"widgets done"}));
    EXPECT_TRUE(window.IsSubscribed());
}

TEST_F(DailyChallengeResultWidgetsTest, AWidgetNeedingFocusAtTheBottomIsScrolledToTheMiddle) {
    OpenScreen("phone-portrait");
    // Two cards of 300 and one of 200 make the column taller than the phone's view, so there is
    // something to scroll.
    auto settings = WithWidgets({{"A", 1, false, {}, false, 300},
                                 {"B", 2, false, {}, false, 300},
                                 {"Focus", 3, true, Ui::Widgets::WidgetAnimationType::Isolated, true, 200}});
    auto& window = Open<DailyChallengeWinScreen>(settings, 1);
    auto* scroll = UI::FindPart<Engine::UI::ScrollRect>(window, "Scroll");
    // The normalized position runs from 1 at the top to 0 at the bottom.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 0.01) << "the column starts at the top";
    Seconds(3);
    auto* focus = dynamic_cast<Engine::UI::RectTransform*>(window.WidgetsList()[2]->Transform());
    ASSERT_NE(focus, nullptr);
    // As close to the middle as the range allows: here the bottom end.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 0.01);
    // Centring the last card would need a scroll past the end, so the computed position stops at
    // 0.
    EXPECT_NEAR(DailyChallengeGameResultScreen::GetVerticalNormalizedPositionOnElement(*scroll, *focus), 0, 0.01);
    // A widget in the middle of the range: its centre comes to the view's centre.
    auto* middle = dynamic_cast<Engine::UI::RectTransform*>(window.WidgetsList()[0]->Transform());
    const float at = DailyChallengeGameResultScreen::GetVerticalNormalizedPositionOnElement(*scroll, *middle);
    // Strictly inside the range, so that the next check tests the centring itself and not the
    // limit at either end.
    EXPECT_GT(at, 0.05F);
    EXPECT_LT(at, 0.95F);
    scroll->SetVerticalNormalizedPosition(at);
    auto& view = *UI::FindRect(window, "Viewport");
    // The bounds are converted into the viewport's own coordinates, so the two centres can be
    // compared directly, here to within half a unit.
    EXPECT_NEAR(DailyChallengeGameResultScreen::TransformBoundsTo(middle, view).Center().y, view.GetRect().Center().y,
                0.5);
}

TEST_F(DailyChallengeResultWidgetsTest, WhenEveryWidgetEndsTheSpacersHideAndTheLayoutHasNoWidgets) {
    OpenScreen("phone-portrait");
    Ui::Widgets::WidgetTerminationRequestDelegate terminate;
    auto settings = WithWidgets({{"A", 1}, {"B", 2}});
    // The screen hands out its termination delegate when it subscribes; the test keeps it to play
    // the part of the host.
    settings->InternalSubscribe = [&](Ui::Widgets::WidgetTerminationRequestDelegate request) { terminate = request; };
    auto& window = Open<DailyChallengeWinScreen>(settings, 120);
    ASSERT_TRUE(terminate);
    // Ends "A" alone: its spacer goes with it, while "B" keeps its own spacer and the scrolling
    // stays on.
    terminate({1, 0, 0});
    Screen->Frames(2);
    EXPECT_FALSE(window.EmptySpaces()[0]->ActiveSelf());
    EXPECT_TRUE(window.EmptySpaces()[1]->ActiveSelf());
    EXPECT_TRUE(UI::FindPart<Engine::UI::ScrollRect>(window, "Scroll")->Enabled());
    terminate({2, 0, 0});
    Screen->Frames(2);
    EXPECT_FALSE(window.EmptySpaces()[1]->ActiveSelf());
    // With the last widget gone the layout is the one without widgets: no scrolling, no fitting to
    // the children, and the preview back at 230 instead of 170.
    EXPECT_FALSE(UI::FindPart<Engine::UI::ScrollRect>(window, "Scroll")->Enabled());
    EXPECT_FALSE(UI::FindPart<Engine::UI::ContentSizeFitter>(window, "Content")->Enabled());
    EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::LayoutElement>(window, "PreviewFrame")->PreferredHeight(), 230);
    auto* content = UI::FindRect(window, "Content");
    // Both offsets at zero lay the content exactly over the area of its anchors, which matters now
    // that the fitter no longer sets its size.
    EXPECT_EQ(content->OffsetMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(content->OffsetMax(), (Engine::Vector2{0, 0}));
}

TEST_F(DailyChallengeResultWidgetsTest, DuringTheEntranceTheLoseScreenStaysButReportsTheCalendarPress) {
    OpenScreen("phone-portrait");
    auto settings = std::make_shared<DailyChallengeLoseScreenSettings>();
    // WithWidgets makes plain settings, so their base part is copied into lose settings. The
    // restart callbacks stay empty, and the cast in the lose screen's Open succeeds.
    static_cast<DailyChallengeGameResultScreenSettings&>(*settings) = *WithWidgets({{"A", 1}});
    Take();
    auto& window = Open<DailyChallengeLoseScreen>(settings, 1);
    ASSERT_TRUE(window.IsWidgetAnimationInProgress());
    window.NextLevel();
    // OnRestart returns at its animation check before reporting, whereas NextLevel sends its event
    // even though the screen stays. One "calendar" event is therefore left.
    window.OnRestart();
    Screen->Frames(1);
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
    const auto closes = TakeNamed("dc_lose_screen_close");
    ASSERT_EQ(closes.size(), 1U) << "the restart waits silently";
    EXPECT_NE(closes[0].find("\"action\":\"calendar\""), std::string::npos) << closes[0];
    // With widgets on the screen the type is "widget", where a screen without them reports
    // "default".
    EXPECT_NE(closes[0].find("\"type\":\"widget\""), std::string::npos) << closes[0];
    // Neither "calendar" nor "widgets done": the press led nowhere and the entrance is still
    // running.
    EXPECT_TRUE(Log.empty());
}

TEST_F(DailyChallengeResultWidgetsTest, TurningTheDeviceScrollsBackToTheTopAndEndsTheParticles) {
    OpenScreen("tablet-landscape");
    // Two cards of 400 overflow the tablet's view as well, so it can be scrolled before the turn.
    auto settings = WithWidgets({{"A", 1, false, {}, false, 400}, {"B", 2, false, {}, false, 400}});
    auto& window = Open<DailyChallengeWinScreen>(settings, 120);
    auto* scroll = UI::FindPart<Engine::UI::ScrollRect>(window, "Scroll");
    ASSERT_TRUE(scroll->vertical);
    // Moved to the bottom first, as otherwise the return to the top could not be seen.
    scroll->SetVerticalNormalizedPosition(0);
    ASSERT_NE(window.ParticleSystemInstance(), nullptr);
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-portrait"));
    Screen->Frames(1);
    // The turn switches the particles off but keeps the object, so the pointer is still there to
    // be asked.
    EXPECT_FALSE(window.ParticleSystemInstance()->ActiveSelf());
    // The scroll is checked two frames later, once the new layout has had time to settle.
    Screen->Frames(2);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 0.01);
}

TEST_F(DailyChallengeResultWidgetsTest, OnTabletsWidgetsTakeTheFixedWidthLessTheMargins) {
    OpenScreen("tablet-landscape");
    auto& window = Open<DailyChallengeWinScreen>(WithWidgets({{"A", 1}}), 2);
    auto element = window.WidgetsList()[0]->GetInstanceObject()->GetComponent<Engine::UI::LayoutElement>();
    // The fixed width of 375 less 16 on each side gives 343.
    EXPECT_FLOAT_EQ(element->PreferredWidth(), 375 - 16 - 16);
    // A value of -1 leaves the flexible width unset, replacing the template's 1, so the card does
    // not grow beyond its fixed width.
    EXPECT_FLOAT_EQ(element->FlexibleWidth(), -1);
    Seconds(2);
    // The first checks read what was asked for; this one reads the width the layout really gave
    // once the entrance was over.
    EXPECT_FLOAT_EQ(dynamic_cast<Engine::UI::RectTransform*>(window.WidgetsList()[0]->Transform())->GetRect().width,
                    343);
    Shot("DailyChallengeWinScreen-tablet-landscape-widgets");
}

TEST_F(DailyChallengeResultWidgetsTest, OlderWidgetsAreInitialisedAndSpacedButTheLast) {
    OpenScreen("phone-portrait");
    auto settings = MakeSettings(1.0F);
    for (const char* name : {"Old1", "Old2"}) {
        auto root = T::TemplateRoot(name);
        root->SetActive(false);
        root->AddComponent<Engine::UI::CanvasGroup>();
        auto element = root->AddComponent<Engine::UI::LayoutElement>();
        element->SetPreferredHeight(80);
        element->SetFlexibleWidth(1);
        // Both have the same priority and carry an empty any, which the widgets ignore.
        settings->WidgetsLegacy.emplace_back(1, root->AddComponent<TestLegacyWidget>(), std::any{});
        Templates.push_back(root);
    }
    auto& window = Open<DailyChallengeWinScreen>(settings, 2);
    // Old widgets get spacers between them and none after the last, while in the newer kit the
    // last one is followed by a spacer too.
    EXPECT_EQ(ColumnFrom(window, FirstWidgetChild).size(), 3U) << "two widgets and one spacer";
    // Each clone is finished, Init before Initialize, before the next one begins.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Old1(Clone) init", "Old1(Clone) initialize", "Old2(Clone) init",
                                                 "Old2(Clone) initialize"}));
    // They take no termination requests.
    window.WidgetTerminationRequest({1, 0, 0});
    EXPECT_EQ(window.WidgetsList().size(), 2U);
}

TEST_F(DailyChallengeResultWidgetsTest, BadInputIsRefusedWithAClearError) {
    OpenScreen("phone-portrait");
    auto settings = MakeSettings(1.0F);
    // An entry without a widget; UpdateWidgets is called directly, so the exception comes straight
    // to the test.
    settings->Widgets.emplace_back(1, nullptr, nullptr);
    auto* window = Screen->manager->GetController<DailyChallengeWinScreen>();
    ASSERT_NE(window, nullptr);
    EXPECT_THROW(window->UpdateWidgets(*settings), std::invalid_argument);
    auto* scroll = UI::FindPart<Engine::UI::ScrollRect>(*window, "Scroll");
    // An index of 3 is out of range, while 2 is still accepted and gives 0 whatever the distance.
    EXPECT_THROW((void)DailyChallengeGameResultScreen::NormalizeScrollDistance(*scroll, 3, 10), std::out_of_range);
    EXPECT_FLOAT_EQ(DailyChallengeGameResultScreen::NormalizeScrollDistance(*scroll, 2, 10), 0);
    // A missing transform gives an empty rectangle, not an error.
    EXPECT_EQ(DailyChallengeGameResultScreen::TransformBoundsTo(nullptr, window->GetTransform()), Engine::Rect{});
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
