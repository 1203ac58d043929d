#include "game/app/scenes/service_fields.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Harrowdeck::App {
namespace {

struct ClockService {
    int Now = 7;
};

struct Sub {
    Required<ClockService> Time;
    Optional<int(int)> Scale{"only tests scale"};

    auto Fields() const { return std::tie(Time, Scale); }
    static constexpr const char* FieldNames = "Time, Scale";
};

struct Bundle {
    Required<ClockService> Clock;
    Required<void()> Tick;
    Optional<const ClockService> Spare{"a second clock only some apps keep"};
    Sub Parts;

    auto Fields() const { return std::tie(Clock, Tick, Spare, Parts); }
    static constexpr const char* FieldNames = "Clock, Tick, Spare, Parts";
};

// A bundle that forgets a field in its list.
struct Forgetful {
    Required<ClockService> Listed;
    Required<ClockService> Forgotten;

    auto Fields() const { return std::tie(Listed); }
};

static_assert(CoversAllFields<Bundle>());
static_assert(CoversAllFields<Sub>());
static_assert(!CoversAllFields<Forgetful>());
static_assert(ServiceBundle<Sub> && !ServiceBundle<ClockService>);

struct Seen {
    std::string Name;
    bool Required;
    bool Joined;
};

std::vector<Seen> Walk(const Bundle& bundle) {
    std::vector<Seen> seen;
    ForEachLeafField(bundle, "Bundle", [&](std::string_view name, const auto& field) {
        seen.push_back({std::string(name), std::remove_cvref_t<decltype(field)>::IsRequired, field.Joined()});
    });
    return seen;
}

// The walk names every field in its bundle's order, sub-bundles by path, and
// tells required from optional and joined from empty.
TEST(ServiceFieldsTest, TheWalkNamesEveryFieldAndSeesWhichAreJoined) {
    Bundle bundle;
    auto clock = std::make_shared<ClockService>();
    bundle.Clock = clock;
    bundle.Parts.Scale = [](int x) { return 2 * x; };

    const auto seen = Walk(bundle);
    const std::vector<std::tuple<std::string, bool, bool>> expected = {
        {"Bundle.Clock", true, true},       {"Bundle.Tick", true, false},        {"Bundle.Spare", false, false},
        {"Bundle.Parts.Time", true, false}, {"Bundle.Parts.Scale", false, true},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(std::get<0>(expected[i]));
        EXPECT_EQ(seen[i].Name, std::get<0>(expected[i]));
        EXPECT_EQ(seen[i].Required, std::get<1>(expected[i]));
        EXPECT_EQ(seen[i].Joined, std::get<2>(expected[i]));
    }
}

// A field holds its service weakly: once the app lets it go the field is
// empty again and the walk sees it missing.
TEST(ServiceFieldsTest, AServiceGoneWithItsAppLeavesTheFieldEmpty) {
    Bundle bundle;
    auto clock = std::make_shared<ClockService>();
    bundle.Clock = clock;
    ASSERT_TRUE(bundle.Clock);
    EXPECT_EQ(bundle.Clock->Now, 7);
    EXPECT_EQ(bundle.Clock.Get(), clock);

    clock.reset();
    EXPECT_FALSE(bundle.Clock);
    EXPECT_EQ(bundle.Clock.Get(), nullptr);
    EXPECT_FALSE(Walk(bundle).front().Joined);
}

// An empty hook does nothing and answers the default value; a joined one is called.
TEST(ServiceFieldsTest, AnEmptyHookAnswersTheDefaultAndAJoinedOneIsCalled) {
    Bundle bundle;
    EXPECT_EQ(bundle.Parts.Scale(4), 0);
    bundle.Tick();

    int ticks = 0;
    bundle.Tick = [&ticks] { ++ticks; };
    bundle.Parts.Scale = [](int x) { return 3 * x; };
    bundle.Tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(bundle.Parts.Scale(4), 12);
}

// Copying a bundle copies what its fields hold and keeps each optional field's reason.
TEST(ServiceFieldsTest, CopyingABundleKeepsItsServicesAndReasons) {
    auto clock = std::make_shared<ClockService>();
    Bundle from;
    from.Clock = clock;
    from.Spare = clock;

    Bundle to;
    to = from;
    EXPECT_EQ(to.Clock.Get(), clock);
    EXPECT_EQ(to.Spare.Get(), clock);
    EXPECT_EQ(to.Spare.Reason(), "a second clock only some apps keep");

    to = Bundle{};
    EXPECT_FALSE(to.Clock);
    EXPECT_EQ(to.Spare.Reason(), "a second clock only some apps keep");
}

}  // namespace
}  // namespace Harrowdeck::App
