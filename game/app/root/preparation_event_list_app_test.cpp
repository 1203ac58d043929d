// The live events the framework offers the game as playable, in the whole
// app over the stand-in server's preparation event: a playing event is
// offered only when its banner package gives a banner to show it by.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/adapters/events/harrowdeck_event_preparation_wrapper.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/app/root/testing/events_server_app.h"
#include "sdk/core/project_context.h"
#include "sdk/events/core/public_api/events_public_api_events.h"
#include "sdk/events/core/public_api/sub_controller_public_api.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;
namespace Prep = Quillfern::Event::Preparation;

// The fixture's event.
constexpr std::uint32_t EventId = 21;

// The banner package the stand-in serves for the event, and whether the event is then offered.
struct BannerPackageCase {
    const char* name;
    const char* file;  // a file of the fixture's folder
    bool offered;
};
void PrintTo(const BannerPackageCase& c, std::ostream* out) {
    *out << c.name;
}

class PreparationEventListApp : public Testing::EventsServerApp,
                                public ::testing::WithParamInterface<BannerPackageCase> {
protected:
    // The preparation fixture served with its banner package read from `bannerFile` (a file of the
    // fixture's folder); the app started to its menu with the event playing, its resources and levels
    // downloaded and its balance ready (a banner package the event cannot read loses its copy).
    void ServeAndStart(const std::string& bannerFile) {
        ASSERT_NO_FATAL_FAILURE(ServeEditedFixture("preparation", [&](nlohmann::json& fixture) {
            for (auto& package : fixture["events"][0]["packages"])
                if (package["type"] == 1) package["file"] = bannerFile;
        }));

        UseNewLoopScreen("phone-portrait");
        pump.Step(Frame);
        StartAtMenuPastTheTutorial();
        auto core = ProjectContext::GetInstance<Adapters::Events::HarrowdeckEventsCoreWrapper>();
        ASSERT_NE(core, nullptr);
        ASSERT_TRUE(RunUntilAnswered([&] { return core->IsInitialized(); })) << "the framework did not start";
        auto wrapper = ProjectContext::GetInstance<Adapters::Events::HarrowdeckEventPreparationWrapper>();
        ASSERT_NE(wrapper, nullptr);
        const auto type = wrapper->EventPreparationController();
        ASSERT_NE(type, nullptr) << "the preparation type is off";
        ASSERT_TRUE(RunUntilAnswered([&] {
            const auto* event = type->Processor.GetEvent(EventId);
            return event != nullptr && event->State() == Prep::PreparationEventState::Active &&
                   event->Packages().IdResourcesAndLevelsLoaded() && event->IsBalancePrepared();
        })) << "the served event did not start with its resources and levels";
        _core = core.get();
    }
    // The ids of the events the framework's public API offers as playable.
    [[nodiscard]] std::optional<std::vector<std::uint32_t>> Playable() const {
        auto* api = _core ? _core->PublicApi() : nullptr;
        if (!api || !api->Events()) return std::nullopt;
        const auto infos = api->Events()->GetEventsInfos();
        if (!infos) return std::nullopt;
        std::vector<std::uint32_t> ids;
        for (const auto& info : *infos) ids.push_back(info.EventId);
        return ids;
    }

private:
    Adapters::Events::HarrowdeckEventsCoreWrapper* _core = nullptr;
};

// Every other condition holds in both cases (the event plays, its packages are in, its balance is
// ready): only the banner decides.
TEST_P(PreparationEventListApp, APlayingEventIsOfferedOnlyWhenItsBannerPackageGivesABanner) {
    ASSERT_NO_FATAL_FAILURE(ServeAndStart(GetParam().file));
    const auto ids = Playable();
    ASSERT_TRUE(ids.has_value()) << "a live event lists no infos at all";
    EXPECT_EQ(*ids, GetParam().offered ? std::vector<std::uint32_t>{EventId} : std::vector<std::uint32_t>{});
}

// The event's resources bundle served as its banner package: a package that downloads and opens but
// holds no banner data.
INSTANTIATE_TEST_SUITE_P(BannerPackages, PreparationEventListApp,
                         ::testing::Values(BannerPackageCase{"WithABanner", "packages/banner.bin", true},
                                           BannerPackageCase{"WithoutBannerData", "packages/resources.bin", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Harrowdeck::App
