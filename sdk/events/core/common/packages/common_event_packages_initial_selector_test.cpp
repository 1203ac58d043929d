/*
 * Pins the selection rule for one package type as a table of stored states, then checks immediate
 * deletion with two types together. The table runs with autoRemove false, so both output lists and
 * the removal list can be compared exactly. The second test gets no removal list and looks at the
 * device and the update area instead.
 */
#include "sdk/events/core/common/packages/common_event_packages_initial_selector.h"

#include <gtest/gtest.h>

#include "sdk/events/core/common/packages/testing/event_packages_fixture.h"

namespace Quillfern::Events::Core {
namespace {

using Type = EventPackageType;
using List = std::vector<MasterConfigEventPackage>;
using Selector = CommonEventPackagesInitialSelector;

class InitialSelectorTest : public Testing::EventPackagesFixture {
protected:
    // Version 11 is the configuration in every row of the table, which makes 10 the older and 12
    // the newer one.
    const MasterConfigEventPackage v10 = Package(Type::Levels, 4, 10);
    const MasterConfigEventPackage v11 = Package(Type::Levels, 4, 11);
    const MasterConfigEventPackage v12 = Package(Type::Levels, 4, 12);
    // Same type and version number as v11; the package id, 5 instead of 4, is what makes it
    // another package.
    const MasterConfigEventPackage otherId = Package(Type::Levels, 5, 11);
};

// Every row of the per-type choice: what is stored, what is on the device, and the event's new current and
// pending update with the removals (listed, as autoRemove false gives them).
TEST_F(InitialSelectorTest, EachStoredStateGivesItsCurrentUpdateAndRemovals) {
    struct Case {
        const char* name;
        std::optional<MasterConfigEventPackage> current, update;
        MasterConfigEventPackage config;
        // At most one version is on the device; any other version in the row counts as missing.
        std::optional<MasterConfigEventPackage> onDevice;
        MasterConfigEventPackage newCurrent;
        List newUpdates, removed;
    };
    // The last row, traced: update 12 is neither the configuration nor downloaded, so it is
    // removed; 11 is missing while 10 is on the device, so 10 stays current and 11 becomes the
    // update.
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, std::nullopt, v11, std::nullopt, v11, {}, {}},
        {"current is the config and on the device", v11, v12, v11, v11, v11, {}, {v12}},
        {"current is the config, missing, no update", v11, std::nullopt, v11, std::nullopt, v11, {}, {}},
        {"current is the config, missing, update of another package",
         v11,
         otherId,
         v11,
         std::nullopt,
         v11,
         {},
         {otherId}},
        {"current is the config, missing, its update on the device", v11, v10, v11, v10, v10, {v11}, {}},
        {"current is the config, missing, its update missing", v11, v10, v11, std::nullopt, v11, {}, {}},
        {"older current on the device, config not yet", v10, std::nullopt, v11, v10, v10, {v11}, {}},
        {"older current, config on the device", v10, std::nullopt, v11, v11, v11, {}, {v10}},
        {"older current missing", v10, std::nullopt, v11, std::nullopt, v11, {}, {v10}},
        {"current of another package id", otherId, std::nullopt, v11, otherId, v11, {}, {otherId}},
        {"older current, the update is the config", v10, v11, v11, v10, v10, {v11}, {}},
        {"older current, a newer update on the device takes over", v10, v12, v11, v12, v12, {v11}, {v10}},
        {"older current, an update of the package missing", v10, v12, v11, v10, v10, {v11}, {v12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a fresh fixture, paired with the TearDown at the end of the loop. The
        // test framework makes its own calls around the test too, so both must bear being called
        // twice in a row.
        SetUp();
        if (c.onDevice) OnDevice(*c.onDevice);
        List current, updates;
        if (c.current) current.push_back(*c.current);
        if (c.update) updates.push_back(*c.update);
        const List config{c.config};
        List newCurrent, newUpdates;
        std::optional<List> removed;
        Selector::SelectPackages(&current, &updates, &config, *Packages, newCurrent, newUpdates, removed, nullptr,
                                 false);
        EXPECT_EQ(newCurrent, List{c.newCurrent});
        EXPECT_EQ(newUpdates, c.newUpdates);
        // Must hold even for rows that remove nothing, and has to stop the test before the
        // dereference below.
        ASSERT_TRUE(removed.has_value());
        EXPECT_EQ(*removed, c.removed);
        TearDown();
    }
}

// With autoRemove the removals reach the device at once, a dropped update also from the update area; an
// ignored type keeps its stored current.
TEST_F(InitialSelectorTest, AutoRemoveDeletesAtOnceAndIgnoredTypesKeepTheirCurrent) {
    const auto banner = Package(Type::Banner, 1, 3), newBanner = Package(Type::Banner, 1, 4);
    OnDevice(v11);
    OnDevice(banner);
    WaitingUpdate(v12);
    // The current 11 is the configuration and is downloaded, so update 12 is dropped. Banner 4 is
    // configured, but the type is ignored and stored version 3 stays.
    const List current{v11, banner}, updates{v12}, config{v11, newBanner};
    List newCurrent, newUpdates;
    std::optional<List> removed;
    const std::set<Type> ignored{Type::Banner};
    Selector::SelectPackages(&current, &updates, &config, *Packages, newCurrent, newUpdates, removed, &ignored, true);
    EXPECT_FALSE(removed.has_value());
    EXPECT_EQ(newCurrent, (List{v11, banner}));
    EXPECT_TRUE(newUpdates.empty());
    EXPECT_FALSE(UpdateFileExists(v12)) << "the waiting update must not take over at the next start";
    // Versions 11 and 12 share a package id, so dropping the update must not take the current copy
    // with it.
    EXPECT_TRUE(Downloaded(v11));
    EXPECT_TRUE(Downloaded(banner));
}

}  // namespace
}  // namespace Quillfern::Events::Core
