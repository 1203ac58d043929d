// Listeners of a QuillButton come off by the same action (and value) that put
// them on; UnsubscribeAll clears the template's own listeners too.

#include "game/menus/tabbar/quill_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Harrowdeck::Menus {
namespace {

// The button has a listener of its own, added straight to onClick as a template would, so
// QuillButton holds no record of it.
struct ButtonScreen : Engine::UI::Testing::UiFixture {
    std::shared_ptr<Engine::GameObject> object;
    QuillButton* button = nullptr;
    std::vector<std::string> log;

    ButtonScreen() : UiFixture(200, 200) {
        object = MakeTarget("Button", *canvasObject, {0, 0}, {100, 100});
        object->AddComponent<Engine::UI::Button>()->onClick.Add([this] { log.push_back("template"); });
        button = object->AddComponent<QuillButton>().get();
        Step();
    }
    // Starts from an empty log, so the result is what this one click ran, in order.
    std::vector<std::string> Tap() {
        log.clear();
        Click({100, 100});
        return log;
    }
};

using Log = std::vector<std::string>;

TEST(QuillButton, ListenersComeOffByTheirActionAndValue) {
    ButtonScreen screen;
    auto& log = screen.log;
    auto tab = QuillButton::MakeAction<int>([&log](int n) { log.push_back("tab " + std::to_string(n)); });
    auto other = QuillButton::MakeAction<int>([&log](int n) { log.push_back("other " + std::to_string(n)); });
    auto plain = QuillButton::MakeAction([&log] { log.push_back("plain"); });
    // One action with two values, another action sharing a value, and one with none: taking off
    // tab with 1 must match both action and value to spare the other three.
    screen.button->Subscribe(tab, 1);
    screen.button->Subscribe(tab, 2);
    screen.button->Subscribe(other, 1);
    screen.button->Subscribe(plain);
    EXPECT_EQ(screen.Tap(), (Log{"template", "tab 1", "tab 2", "other 1", "plain"}));

    screen.button->Unsubscribe(tab, 1);
    EXPECT_EQ(screen.Tap(), (Log{"template", "tab 2", "other 1", "plain"}))
        << "only the listener of that action with that value comes off";
    // A same-looking action made apart is another action.
    auto lookalike = QuillButton::MakeAction<int>([&log](int n) { log.push_back("tab " + std::to_string(n)); });
    // Same value type and same value 2, but held in another object, so no record matches and "tab
    // 2" stays.
    screen.button->Unsubscribe(lookalike, 2);
    screen.button->Unsubscribe(plain);
    EXPECT_EQ(screen.Tap(), (Log{"template", "tab 2", "other 1"}));

    screen.button->UnsubscribeAll();
    EXPECT_EQ(screen.Tap(), Log{});
    // Clearing leaves the wrapper usable: a new listener goes on, and it runs alone since the
    // template's is gone.
    screen.button->Subscribe(plain);
    EXPECT_EQ(screen.Tap(), Log{"plain"});
    screen.button->SetInteractable(false);
    EXPECT_EQ(screen.Tap(), Log{});
}

TEST(QuillButton, ACopyWrapsItsOwnButton) {
    ButtonScreen screen;
    auto& log = screen.log;
    // The test keeps no hold on this action; the listener's own copy keeps it alive until the last
    // tap.
    screen.button->Subscribe(QuillButton::MakeAction([&log] { log.push_back("original"); }));
    auto copy = Engine::Instantiate(*screen.object, &screen.canvasObject->GetTransform());
    // Only one of the two objects is active at each tap, so the log tells which one was clicked.
    screen.object->SetActive(false);
    screen.Step();
    auto* copied = copy->GetComponent<QuillButton>().get();
    // The copy constructor leaves the cached pointer null, so the copy looks up its own button.
    EXPECT_EQ(copied->Button(), copy->GetComponent<Engine::UI::Button>().get());
    copied->UnsubscribeAll();
    EXPECT_EQ(screen.Tap(), Log{}) << "the copy's own listeners were cleared";
    copy->SetActive(false);
    screen.object->SetActive(true);
    screen.Step();
    EXPECT_EQ(screen.Tap(), (Log{"template", "original"})) << "the original keeps its listeners";
}

}  // namespace
}  // namespace Harrowdeck::Menus
