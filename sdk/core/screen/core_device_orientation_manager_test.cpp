/*
 * Runs the manager on a simulated portrait phone and follows two overlapping locks from the first
 * to the last. The screen profile and ScreenUtils are shared state, so the test sets them up first
 * and puts them back at the end.
 */
#include "sdk/core/screen/core_device_orientation_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Core {
namespace {

TEST(CoreDeviceOrientationManagerTest, LocksFreezeUntilTheLastLockerLeaves) {
    const Engine::DeviceProfile saved = Engine::Screen::Profile();
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
    ScreenUtils::Reset();
    {
        // The inner scope destroys the subscription, the object and the pump before the shared
        // state is reset.
        Engine::FramePump pump;
        auto object = Engine::GameObject::Create("orientation");
        auto manager = object->AddComponent<CoreDeviceOrientationManager>();
        manager->PhoneSettings = DeviceSettings{true, false, true, true};
        // The first step runs Start, which applies the phone settings assigned just before.
        pump.Step();
        EXPECT_TRUE(Engine::Screen::AutoRotation().landscapeLeft);
        EXPECT_FALSE(Engine::Screen::AutoRotation().portraitUpsideDown);

        std::vector<bool> locked;
        const auto onOrientationLocked =
            manager->OrientationLocked().Subscribe([&](bool value) { locked.push_back(value); });
        // Only the addresses of these two serve as lockers; their values play no part.
        int a = 0;
        int b = 0;
        manager->LockOrientation(&a);
        manager->LockOrientation(&b);
        manager->UnlockOrientation(&a);
        EXPECT_TRUE(manager->IsOrientationLocked());
        manager->UnlockOrientation(&b);
        EXPECT_FALSE(manager->IsOrientationLocked());
        // The second lock and the first unlock raise nothing: one true and one false cover all
        // four calls.
        EXPECT_EQ(locked, (std::vector<bool>{true, false}));
        EXPECT_EQ(manager->PhoneSettings.ToString(), R"({"p":True,"pud":False,"le":True,"lr":True})");
        EXPECT_TRUE(manager->PhoneSettings.IsAnyRotations());
        EXPECT_FALSE((DeviceSettings{true, false, false, false}).IsAnyRotations());
    }
    ScreenUtils::Reset();
    Engine::Screen::SetProfile(saved);
}

}  // namespace
}  // namespace Quillfern::Core
