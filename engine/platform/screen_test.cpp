/*
 * Checks the table of device profiles against its own rules, then drives Screen through turns and
 * resizes. The portrait and landscape phone profiles serve as the expected result of turning one
 * into the other, so a change to the size or safe area of one must be matched in the other.
 */
#include "engine/platform/screen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    // Screen's state is process-wide, so the default profile is put back for whichever test runs
    // next.
    void TearDown() override { Screen::SetProfile(DeviceProfiles().front()); }
};

// Each profile must classify as its kind by shape and size: tablets at most
// 1.5 long/short or 7.8 inches or more, phones below both.
TEST_F(ScreenTest, ProfilesAreSelfConsistent) {
    ASSERT_EQ(DeviceProfiles().front().name, "phone-portrait");
    for (const auto& p : DeviceProfiles()) {
        SCOPED_TRACE(p.name);
        // Compares addresses: the lookup must return the table's own entry, not a copy.
        EXPECT_EQ(FindDeviceProfile(p.name), &p);
        const double aspect = static_cast<double>(std::max(p.width, p.height)) / std::min(p.width, p.height);
        const double inches = std::hypot(p.width, p.height) / p.dpi;
        EXPECT_EQ(aspect <= 1.5 || inches >= 7.8, p.kind == DeviceKind::Tablet);
        EXPECT_EQ(p.height >= p.width, p.orientation == ScreenOrientation::Portrait);
        EXPECT_GE(p.safeArea.x, 0);
        EXPECT_LE(p.safeArea.XMax(), static_cast<float>(p.width));
        EXPECT_LE(p.safeArea.YMax(), static_cast<float>(p.height));
    }
    // The lookup is case-sensitive and gives null for an unknown name.
    EXPECT_EQ(FindDeviceProfile("Phone-Portrait"), nullptr);
}

TEST_F(ScreenTest, TurningThePhoneMatchesTheLandscapeProfile) {
    Screen::SetProfile(*FindDeviceProfile("phone-portrait"));
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    const DeviceProfile& landscape = *FindDeviceProfile("phone-landscape");
    EXPECT_EQ(Screen::Width(), landscape.width);
    EXPECT_EQ(Screen::Height(), landscape.height);
    EXPECT_EQ(Screen::SafeArea(), landscape.safeArea);
    // Both landscape values want the same shape, so neither size nor insets turn again.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::Width(), landscape.width) << "already landscape";
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::SafeArea(), FindDeviceProfile("phone-portrait")->safeArea);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::AutoRotation);
    // AutoRotation is stored as the orientation but leaves the portrait size of the step before.
    EXPECT_EQ(Screen::Height(), 1170);
}

TEST_F(ScreenTest, ResizingKeepsTheInsets) {
    Screen::SetProfile(*FindDeviceProfile("phone-portrait"));
    Screen::SetSize(600, 1300);
    // The profile's insets are 17 below and 44 above, which leaves 1239 of the 1300.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 17, 600, 1300 - 17 - 44}));
    Screen::SetSize(10, 20);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 17, 10, 0})) << "clamped, never negative";
    EXPECT_FALSE(Screen::IsTablet());
    Screen::SetProfile(*FindDeviceProfile("tablet-landscape"));
    EXPECT_TRUE(Screen::IsTablet());
    EXPECT_EQ(Screen::DeviceModel(), "Harrowdeck Desktop Tablet");
}

}  // namespace
}  // namespace Engine
