// What the game makes of each event type: the mode of its levels, the
// placement of a new level, and the menu's first screen after the game.

#include <gtest/gtest.h>

#include "game/adapters/events/harrowdeck_events_adapter_levels.h"
#include "game/adapters/events/harrowdeck_events_adapters.h"

namespace Harrowdeck::Adapters::Events {
namespace {

TEST(EventTypeGameTest, KnownTypesHaveTheirModePlacementAndScreenAndOthersPlayHighScore) {
    struct Case {
        std::uint32_t type;
        Core::GameMode mode;
        std::string placement;
        std::optional<int> screen;
    };
    const Case cases[] = {
        {101, Core::GameMode::PreparationEvent, "event_preparation", 7},
        {103, Core::GameMode::StoryBook, "storybook", 9},
        {106, Core::GameMode::Bramble, "bramble_run", 8},
        {102, Core::GameMode::HighScore, "event_none", std::nullopt},
        {104, Core::GameMode::HighScore, "event_none", std::nullopt},
        {105, Core::GameMode::HighScore, "event_none", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto game = EventTypeGameOf(c.type);
        EXPECT_EQ(game.Mode, c.mode);
        EXPECT_EQ(game.Placement, c.placement);
        EXPECT_EQ(game.MenuScreen, c.screen);
        // The screen placement exists only for the types with a screen of their own.
        EXPECT_EQ(EventTypePlacement(c.type).has_value(), c.screen.has_value());
    }
}

}  // namespace
}  // namespace Harrowdeck::Adapters::Events
