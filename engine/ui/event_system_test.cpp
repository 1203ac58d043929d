#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

std::vector<std::string> eventLog;

class Recorder : public EmptyGraphic,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnBeginDrag(PointerEventData&) override { Log("begindrag"); }
    void OnDrag(PointerEventData&) override { Log("drag"); }
    void OnEndDrag(PointerEventData&) override { Log("enddrag"); }
    void OnDrop(PointerEventData&) override { Log("drop"); }

private:
    void Log(const char* what) { eventLog.push_back(Name() + "." + what); }
};

// Only presses and clicks (no drag handler), on a graphic or on a plain
// behaviour (for objects hit through physics).
template <typename Base>
class ClickRecorderOn : public Base, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { eventLog.push_back(this->Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { eventLog.push_back(this->Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { eventLog.push_back(this->Name() + ".click"); }
};
using ClickRecorder = ClickRecorderOn<EmptyGraphic>;

class EventSystemTest : public ::testing::Test, protected UiFixture {
protected:
    void SetUp() override { eventLog.clear(); }
    // Screen point of a canvas-centred point (the canvas is 400 x 300 at scale 1).
    static Vector2 At(float x, float y) { return {200 + x, 150 + y}; }
    bool Logged(const std::string& entry) const {
        return std::find(eventLog.begin(), eventLog.end(), entry) != eventLog.end();
    }
};

TEST_F(EventSystemTest, TopmostTargetGetsTheClick) {
    UiFixture::MakeTarget<ClickRecorder>("back", *canvasObject, {0, 0}, {100, 100});
    UiFixture::MakeTarget<ClickRecorder>("front", *canvasObject, {20, 0}, {100, 100});  // later sibling: drawn on top
    Step();
    Click(At(10, 0));
    EXPECT_EQ(eventLog, (std::vector<std::string>{"front.down", "front.up", "front.click"}));

    // A canvas with a higher sorting order wins over draw order.
    eventLog.clear();
    auto top = MakeCanvas("Popup", 5);
    UiFixture::MakeTarget<ClickRecorder>("popup", *top, {-30, 0}, {60, 60});
    Step();
    Click(At(-20, 0));
    EXPECT_EQ(eventLog, (std::vector<std::string>{"popup.down", "popup.up", "popup.click"}));

    // Outside the popup the old order holds.
    eventLog.clear();
    Click(At(60, 0));
    EXPECT_EQ(eventLog, (std::vector<std::string>{"front.down", "front.up", "front.click"}));
}

TEST_F(EventSystemTest, CanvasGroupsBlockAndPassRayCasts) {
    auto buttonObject = UiFixture::MakeTarget<Image>("button", *canvasObject, {0, 0}, {100, 40});
    auto button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    auto locker = UiFixture::MakeRect("locker", *canvasObject, {0, 0}, {400, 300});
    locker->AddComponent<EmptyGraphic>();
    auto group = locker->AddComponent<CanvasGroup>();
    Step();
    Click(At(0, 0));
    EXPECT_EQ(clicks, 0) << "the full-screen blocker took the click";
    group->blocksRaycasts = false;
    Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
    // A non-interactable group above the button: it is hit but does not click.
    auto own = buttonObject->AddComponent<CanvasGroup>();
    own->interactable = false;
    Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
    // A disabled ray caster takes the whole canvas out of input.
    own->interactable = true;
    canvasObject->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressPastTheThresholdBecomesADrag) {
    // A drag handler (a list) behind a click target (a row).
    auto list = UiFixture::MakeTarget<Recorder>("list", *canvasObject, {0, 0}, {300, 200});
    UiFixture::MakeTarget<ClickRecorder>("row", *list, {0, 0}, {300, 40});
    Step();
    ASSERT_EQ(events->pixelDragThreshold, 10);  // 160 DPI

    MouseDown(At(0, 0));
    MouseMove(At(0, 6));  // below the threshold: still a press
    MouseUp(At(0, 6));
    EXPECT_TRUE(Logged("row.click"));
    EXPECT_FALSE(Logged("list.begindrag"));

    eventLog.clear();
    MouseDown(At(0, 0));
    MouseMove(At(0, 12));
    MouseMove(At(0, 30));
    MouseUp(At(0, 30));
    EXPECT_EQ(eventLog, (std::vector<std::string>{"row.down", "list.begindrag", "row.up", "list.drag", "list.drag",
                                                  "list.drop", "list.enddrag"}));
}

TEST_F(EventSystemTest, EnterAndExitSkipCommonParents) {
    auto outer = UiFixture::MakeTarget<Recorder>("outer", *canvasObject, {0, 0}, {200, 200});
    UiFixture::MakeTarget<Recorder>("a", *outer, {-50, 0}, {40, 40});
    UiFixture::MakeTarget<Recorder>("b", *outer, {50, 0}, {40, 40});
    Step();
    MouseMove(At(-50, 0));
    EXPECT_EQ(eventLog, (std::vector<std::string>{"outer.enter", "a.enter"}));
    eventLog.clear();
    MouseMove(At(50, 0));
    EXPECT_EQ(eventLog, (std::vector<std::string>{"a.exit", "b.enter"}));
    eventLog.clear();
    MouseMove(At(190, 140));
    EXPECT_EQ(eventLog, (std::vector<std::string>{"b.exit", "outer.exit"}));
}

// Counts the casts it is asked for; hits nothing.
class CountingRaycaster : public BaseRaycaster {
public:
    int casts = 0;
    void Raycast(const PointerEventData&, std::vector<RaycastResult>&) override { ++casts; }
};

// A still pointer keeps its last cast while nothing may have changed under it;
// a move, a press, a release, a change of the tree or a tenth of a second casts again.
TEST_F(EventSystemTest, AStillPointerIsCastAgainOnlyWhenSomethingMayHaveChangedUnderIt) {
    auto counter = GameObject::Create("counter")->AddComponent<CountingRaycaster>();
    const double half = EventSystem::StillPointerRecastSeconds / 2;
    MouseMove(At(0, 0));
    struct Case {
        const char* name;
        std::function<void()> step;
        int casts;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"a still frame", [&] { Step(); }, 0},
             {"a move", [&] { MouseMove(At(5, 0)); }, 1},
             {"a move back", [&] { MouseMove(At(0, 0)); }, 1},
             {"a press where it stands", [&] { MouseDown(At(0, 0)); }, 1},
             {"a release where it stands", [&] { MouseUp(At(0, 0)); }, 1},
             {"an object made",
              [&] {
                  GameObject::Create("made");
                  Step();
              },
              1},
             {"half the wait", [&] { pump.Step(half); }, 0},
             {"the other half", [&] { pump.Step(half); }, 1},
         }) {
        SCOPED_TRACE(c.name);
        const int before = counter->casts;
        c.step();
        EXPECT_EQ(counter->casts - before, c.casts);
    }

    // What slides under the still mouse is entered once the wait is over.
    auto target = UiFixture::MakeTarget<Recorder>("slider", *canvasObject, {100, 0}, {40, 40});
    Step();
    eventLog.clear();
    UiFixture::RectOf(*target).SetAnchoredPosition({0, 0});
    Step();
    EXPECT_TRUE(eventLog.empty());
    pump.Step(EventSystem::StillPointerRecastSeconds);
    EXPECT_EQ(eventLog, (std::vector<std::string>{"slider.enter"}));
}

TEST_F(EventSystemTest, TouchesAreSeparatePointers) {
    UiFixture::MakeTarget<ClickRecorder>("left", *canvasObject, {-100, 0}, {80, 80});
    UiFixture::MakeTarget<ClickRecorder>("right", *canvasObject, {100, 0}, {80, 80});
    Step();
    using K = Input::InputEvent::Kind;
    Inject(K::TouchDown, At(-100, 0), 0);
    Inject(K::TouchDown, At(100, 0), 1);
    Step();
    Inject(K::TouchUp, At(100, 0), 1);
    Step();
    Inject(K::TouchUp, At(-100, 0), 0);
    Step();
    EXPECT_EQ(eventLog, (std::vector<std::string>{"left.down", "right.down", "right.up", "right.click", "left.up",
                                                  "left.click"}));
    eventLog.clear();
    events->multiTouchEnabled = false;
    Inject(K::TouchDown, At(-100, 0), 0);
    Inject(K::TouchDown, At(100, 0), 1);
    Step();
    EXPECT_EQ(eventLog, (std::vector<std::string>{"left.down"}));
}

// A real click or tap may bring its press and release within one frame (and
// a quick double click both of its clicks): each is still one click, on a
// button as on a switch made of a button.
TEST_F(EventSystemTest, PressAndReleaseInOneFrameStillClick) {
    auto buttonObject = UiFixture::MakeTarget<Image>("button", *canvasObject, {0, 0}, {60, 30});
    UiFixture::MakeTarget<Image>("thumb", *buttonObject, {-10, 0}, {20, 20});  // a child graphic is hit first
    auto button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Step();
    using K = Input::InputEvent::Kind;
    struct Case {
        const char* name;
        K down, up;
        int presses;  // press-release pairs queued before one frame
    };
    for (const Case c :
         {Case{"mouse click", K::MouseDown, K::MouseUp, 1}, Case{"tap", K::TouchDown, K::TouchUp, 1},
          Case{"double click", K::MouseDown, K::MouseUp, 2}, Case{"double tap", K::TouchDown, K::TouchUp, 2}}) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        for (int i = 0; i < c.presses; ++i) {
            Inject(c.down, At(-10, 0));
            Inject(c.up, At(-10, 0));
        }
        for (int frame = 0; frame < 2 * c.presses + 1; ++frame) Step();
        EXPECT_EQ(clicks, c.presses);
        EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected) << "left pressed";
    }
}

TEST_F(EventSystemTest, BackKeyAndCloseRequestRaiseBackOncePerFrame) {
    int backs = 0;
    events->BackPressed.Add([&] { ++backs; });
    Input::InputEvent esc;
    esc.kind = Input::InputEvent::Kind::KeyDown;
    esc.key = Input::KeyCode::Escape;
    Input::Current().Inject(esc);
    Step();
    Step();
    EXPECT_EQ(backs, 1);
    Inject(Input::InputEvent::Kind::CloseRequested, {});
    Step();
    EXPECT_EQ(backs, 2);
}

TEST_F(EventSystemTest, TablePhysicsHitsSitBelowOverlayCanvases) {
    // A camera showing 10 world units high on the 400 x 300 screen: 30 px a unit.
    auto cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>()->SetOrthographicSize(5);
    auto table = GameObject::Create("Table");
    table->AddComponent<Physics2DRaycaster>();
    auto makeCard = [](const std::string& name, Vector3 at, int order) {
        auto card = GameObject::Create(name);
        card->GetTransform().SetPosition(at);
        card->AddComponent<BoxCollider2D>()->SetSize({2, 3});
        card->AddComponent<SpriteRenderer>()->SetSortingOrder(order);
        card->AddComponent<ClickRecorderOn<Behaviour>>();
        return card;
    };
    auto low = makeCard("low", {0, 0, 0}, 1);
    auto high = makeCard("high", {1, 0, 0}, 5);  // overlaps, drawn above
    Step();
    Click(At(15, 0));  // world x 0.5: both cards
    EXPECT_EQ(eventLog, (std::vector<std::string>{"high.down", "high.up", "high.click"}));
    eventLog.clear();
    Click(At(-15, 0));  // world x -0.5: the low card only
    EXPECT_EQ(eventLog, (std::vector<std::string>{"low.down", "low.up", "low.click"}));
    // A UI button over the table takes the press first.
    eventLog.clear();
    UiFixture::MakeTarget<ClickRecorder>("hud", *canvasObject, {15, 0}, {20, 20});
    Step();
    Click(At(15, 0));
    EXPECT_EQ(eventLog, (std::vector<std::string>{"hud.down", "hud.up", "hud.click"}));
}

TEST_F(EventSystemTest, DragThresholdFollowsTheDpi) {
    EXPECT_EQ(DragThresholdForDpi(160), 10);
    EXPECT_EQ(DragThresholdForDpi(480), 30);
    EXPECT_EQ(DragThresholdForDpi(0), 10);
    EXPECT_EQ(DragThresholdForDpi(8), 1);
}

TEST_F(EventSystemTest, ToggleGroupKeepsOneOn) {
    auto group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<std::shared_ptr<Toggle>> toggles;
    for (int i = 0; i < 3; ++i) {
        auto o = UiFixture::MakeTarget("t" + std::to_string(i), *canvasObject,
                                       {-100.0f + 100.0f * static_cast<float>(i), 0}, {80, 40});
        auto t = o->AddComponent<Toggle>();
        t->SetGroup(group);
        toggles.push_back(t);
    }
    Step();
    Click(At(-100, 0));
    EXPECT_TRUE(toggles[0]->IsOn());
    Click(At(0, 0));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    Click(At(0, 0));  // the last one on cannot switch off
    EXPECT_TRUE(toggles[1]->IsOn());
    group->allowSwitchOff = true;
    Click(At(0, 0));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(EventSystemTest, SliderFollowsThePointerFromThePress) {
    auto o = UiFixture::MakeTarget("slider", *canvasObject, {0, 0}, {200, 20});
    auto slider = o->AddComponent<Slider>();
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    Step();
    MouseDown(At(-50, 0));  // a quarter along
    MouseMove(At(40, 0));   // no threshold for sliders: drags at once
    MouseMove(At(500, 0));  // clamped
    MouseUp(At(500, 0));
    EXPECT_EQ(values, (std::vector<float>{3, 7, 10}));
}

}  // namespace
}  // namespace Engine::UI
