#include "engine/ui/touch_block.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

// A canvas with its own group, a windows root under it and three buttons in windows: one plain, one in a
// window whose group ignores its parents, one on a group marked to keep taking touches.
struct TouchBlockTest : ::testing::Test, UiFixture {
    struct Target {
        std::shared_ptr<GameObject> object;
        int clicks = 0;
    };

    TouchBlockTest() {
        canvasObject->AddComponent<CanvasGroup>();
        windows = UiFixture::MakeRect("Windows", *canvasObject, {0, 0}, {400, 300});
        plain = Add("plain", {-120, 0});
        isolated = Add("isolated", {0, 0});
        isolated.object->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
        marked = Add("marked", {120, 0});
        marked.object->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
        marked.object->AddComponent<IgnoreInputLocker>();
        Step();
    }
    Target Add(const std::string& name, Vector2 at) {
        Target t;
        t.object = UiFixture::MakeTarget<Image>(name, *windows, at, {80, 40});
        return t;
    }
    void Hook(Target& t) {
        t.object->AddComponent<Button>()->onClick.Add([&t] { ++t.clicks; });
    }
    void ClickAll() {
        for (float x : {-120.f, 0.f, 120.f}) Click({200 + x, 150});
    }

    std::shared_ptr<GameObject> windows;
    Target plain, isolated, marked;
};

// A lock refuses touches on every window, a group that ignores its parents and the root canvas's own group
// included, except a group marked to keep them; the unlock gives back only what the lock took, so a panel that
// was hidden from touches before stays so, and so does one hidden while the lock held.
TEST_F(TouchBlockTest, LockedWindowsRefuseTouchesExceptMarkedGroupsAndUnlockingRestoresOnlyWhatItTook) {
    Hook(plain);
    Hook(isolated);
    Hook(marked);
    auto hiddenPanel = UiFixture::MakeTarget<Image>("hiddenPanel", *windows, {-120, 0}, {80, 40});
    hiddenPanel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    const auto refused = RefuseTouches(*windows);
    EXPECT_FALSE(canvasObject->GetComponent<CanvasGroup>()->blocksRaycasts) << "the root canvas's group";
    ClickAll();
    EXPECT_EQ(plain.clicks, 0);
    EXPECT_EQ(isolated.clicks, 0) << "a group that ignores its parents is locked itself";
    EXPECT_EQ(marked.clicks, 1);

    // Hidden (faded out, made inert) while locked, as a closing window is.
    auto closing = isolated.object->GetComponent<CanvasGroup>();
    closing->alpha = 0;
    closing->interactable = false;
    // Faded in while locked, as an opening window is.
    auto opening = plain.object->AddComponent<CanvasGroup>();
    opening->alpha = 0;
    auto more = RefuseTouches(*plain.object);
    opening->alpha = 1;
    RestoreTouches(more);
    EXPECT_TRUE(opening->blocksRaycasts) << "a window that faded in under the lock";
    RestoreTouches(refused);
    EXPECT_FALSE(closing->blocksRaycasts) << "a window hidden under the lock took touches again";
    closing->alpha = 1;
    closing->interactable = true;
    closing->blocksRaycasts = true;
    ClickAll();
    EXPECT_EQ(plain.clicks, 1) << "the hidden panel over the button took the touch";
    EXPECT_EQ(isolated.clicks, 1);
    EXPECT_EQ(marked.clicks, 2);
    EXPECT_FALSE(hiddenPanel->GetComponent<CanvasGroup>()->blocksRaycasts);
}

}  // namespace
}  // namespace Engine::UI
