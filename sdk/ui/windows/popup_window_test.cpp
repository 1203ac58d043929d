/*
 * Checks that a popup's close button and back key work only while it is subscribed, and that its
 * sorting changes its own canvas. The fixture builds a popup template with a button and a canvas,
 * and key presses go through the engine's input, so the path from Escape to the popup's action is
 * covered too.
 */
#include "sdk/ui/windows/popup_window.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "sdk/ui/testing/window_fixture.h"
#include "sdk/ui/windows/back_button_listener.h"

namespace Quillfern::UI {
namespace {

using Testing::HeldAnimation;
using Testing::WindowA;

// A popup whose "Close" button and the back key close it; it counts the closes.
class ClosingPopup : public PopupWindow {
public:
    int closes = 0;
    [[nodiscard]] std::string ScreenId() const override { return "closing"; }
    [[nodiscard]] Engine::UI::Button* CloseButton() const {
        // The button is expected as the first child, which is where the fixture puts it.
        if (GetTransform().ChildCount() == 0) return nullptr;
        return GetTransform().GetChild(0).GetGameObject().GetComponent<Engine::UI::Button>().get();
    }
    void Sort(bool overrideSorting, int order) const { ApplySorting(overrideSorting, order); }

protected:
    void OnSubscribe() override {
        // The action only counts, so the popup stays on top and can be triggered repeatedly.
        OnClose(CloseButton(), [this] { ++closes; });
    }
};

struct PopupWindowTest : ::testing::Test, Testing::WindowScreen {
    PopupWindowTest() {
        auto popup = AddTemplate<ClosingPopup>("Closing", false);
        auto button = MakeRect("Close", popup->GetGameObject(), {0, 0}, {40, 40});
        button->AddComponent<Engine::UI::Button>();
        popup->GetGameObject().AddComponent<Engine::UI::Canvas>();
        manager->GetGameObject().AddComponent<DefaultBackButtonListener>();
        manager->Initialize({settings}, nullptr, nullptr);
    }
    void BackKey() {
        Engine::Input::InputEvent e;
        e.kind = Engine::Input::InputEvent::Kind::KeyDown;
        e.key = Engine::Input::KeyCode::Escape;
        Engine::Input::Current().Inject(e);
        // Step lets the injected key be processed; the Release after it finishes any animation
        // that a step back has started.
        Step();
        HeldAnimation::Release();
    }
};

// The button and the back key close the popup while it is on top; once a
// window covers it neither reaches it and the back key steps back as usual.
TEST_F(PopupWindowTest, TheCloseButtonAndTheBackKeyHoldOnlyWhileThePopupIsSubscribed) {
    manager->Open<ClosingPopup>();
    HeldAnimation::Release();
    auto* popup = manager->GetController<ClosingPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CloseButton(), nullptr);
    popup->CloseButton()->onClick.Raise();
    BackKey();
    // One count comes from the button and one from the back key.
    EXPECT_EQ(popup->closes, 2);
    EXPECT_EQ(manager->GetTop(), static_cast<IWindowController*>(popup));

    manager->Open<WindowA>();
    HeldAnimation::Release();
    popup->CloseButton()->onClick.Raise();
    // The popup gave up its back key action when it was covered, so Escape steps back and closes
    // WindowA while the count stays at 2.
    BackKey();
    EXPECT_EQ(popup->closes, 2);
    EXPECT_EQ(manager->GetTop(), static_cast<IWindowController*>(popup)) << "the back key closed the covering window";

    BackKey();
    EXPECT_EQ(popup->closes, 3) << "subscribed again, the popup has its back key back";
}

TEST_F(PopupWindowTest, SortingOverridesThePopupsOwnCanvasOrLeavesItsOrder) {
    manager->Open<ClosingPopup>();
    HeldAnimation::Release();
    auto* popup = manager->GetController<ClosingPopup>();
    auto canvas = popup->GetComponent<Engine::UI::Canvas>();
    popup->Sort(true, 7);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 7);
    popup->Sort(false, 9);
    EXPECT_FALSE(canvas->overrideSorting);
    // The 9 is ignored when the override is off, so the 7 from the first call remains.
    EXPECT_EQ(canvas->sortingOrder, 7);
}

}  // namespace
}  // namespace Quillfern::UI
