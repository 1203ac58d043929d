/*
 * Runs the client against a fake levels adapter: queries before and after Initialize, then variant
 * changes raised by the adapter and counted by a subscriber of the client.
 */
#include "sdk/events/core/client/sub_controller_client.h"

#include <gtest/gtest.h>

namespace Quillfern::Events::Core {
namespace {

// The game's levels adapter with answers that tell the event types apart.
struct Levels final : IEventsAdapterLevels {
    std::uint32_t CompletedLevelsCount() const override { return 0; }
    Quillfern::Core::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return Count; }
    Quillfern::Core::Event<>& ActiveVariantsChanged() override { return Variants; }
    int GetSegment() const override { return 4; }
    // The answer depends on the type id, so a lost or mixed-up id shows: 101 gives 1010.
    int GetSegmentationParameter(std::uint32_t type) const override { return static_cast<int>(type) * 10; }
    std::uint32_t GetActiveVariant(std::uint32_t type) const override { return type + 1; }
    void RequestLevelStart(const EventPlayRequest&) override {}

    Quillfern::Core::Event<std::uint32_t> Count;
    Quillfern::Core::Event<> Variants;
};

TEST(SubControllerClientTest, AnswersComeFromTheLevelsAdapterAndVariantChangesArePassedOn) {
    // Declared before the client and so destroyed after it, as Initialize requires of its adapter.
    Levels levels;
    SubControllerClient client;
    EXPECT_EQ(client.GetSegment(), 0) << "before Initialize";
    EXPECT_EQ(client.GetActiveVariant(106), 0u);

    client.Initialize(levels);
    int changes = 0;
    auto subscription = client.ActiveVariantChanged().Subscribe([&changes] { ++changes; });
    EXPECT_EQ(client.GetSegment(), 4);
    EXPECT_EQ(client.GetSegmentationParameter(101), 1010);
    EXPECT_EQ(client.GetActiveVariant(106), 107u);

    levels.Variants.Raise();
    levels.Variants.Raise();
    // Two raises give exactly two notices: changes are neither merged nor repeated.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace Quillfern::Events::Core
