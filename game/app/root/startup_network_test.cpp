// The started app's network clients against the local stand-in server on a
// free port, and against an address where nothing listens.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/vexa_service.h"
#include "engine/platform/screen.h"
#include "game/app/root/root_network.h"
#include "game/app/root/testing/online_startup_fixture.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/net/vexa/resources_provider.h"

namespace Harrowdeck::App {
namespace {

using Scenes = HarrowdeckSceneManager;

class StartupNetworkTest : public Testing::OnlineStartupFixture {
protected:
    std::optional<DevServer::RecordedRequest> FindRequest(const std::string& path) const {
        for (const auto& request : server.Requests())
            if (request.Path == path) return request;
        return std::nullopt;
    }

    DevServer::Server server;
    DevServer::VexaService vexa{server};
};

TEST_F(StartupNetworkTest, TheStartedAppAsksTheServicesForTheContentListAndServesContentFromThem) {
    vexa.SetResource("rate_us_loc", {"hello", "v2", "res/rate_us_loc.bin", 3600, std::nullopt, std::nullopt});
    ASSERT_TRUE(server.Start());
    services = server.BaseUrl();
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto* root = ProjectContextHarrowdeck::Instance();
    ASSERT_NE(root->Network(), nullptr);
    EXPECT_EQ(root->Network()->ContentLink().GetLink(), server.BaseUrl() + "/api/v2/");

    // The content client asks for the CDN list as it is made, with the app's ids.
    ASSERT_TRUE(RunUntilAnswered([&] { return FindRequest("/api/v2/coord").has_value(); }));
    const auto coord = *FindRequest("/api/v2/coord");
    const auto app = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Native::QuillAppController>();
    ASSERT_NE(app, nullptr);
    ASSERT_FALSE(app->Qaid().empty());
    EXPECT_EQ(coord.Header("user-agent"), app->Qaid() + "/1.0.0");

    // The bound client fetches a resource through the list it got.
    auto content = Quillfern::Core::ProjectContext::GetInstance<Quillfern::VEXA::ResourcesProvider>();
    ASSERT_NE(content, nullptr);
    std::optional<std::string> bytes;
    bool failed = false;
    content->GetResourceAsBytesArray(
        "rate_us_loc", [&](const Quillfern::VEXA::Bytes& b) { bytes = std::string(b.begin(), b.end()); },
        [&] { failed = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return bytes.has_value() || failed; }));
    EXPECT_EQ(bytes, "hello");
    const auto asked = FindRequest("/api/v2/content");
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->Header("x-quill-qaid"), app->Qaid());
    EXPECT_EQ(asked->Header("x-quill-app-version"), "1.0.0");
    EXPECT_EQ(asked->Header("x-quill-platform"), "android");
    EXPECT_EQ(asked->Header("x-quill-screen-resolution"),
              std::to_string(Engine::Screen::Width()) + "x" + std::to_string(Engine::Screen::Height()));

    // The game goes on to its table meanwhile.
    EXPECT_TRUE(RunUntilScene(Scenes::GameScene));
}

TEST_F(StartupNetworkTest, WithNoServerReachableTheGameStillStartsAndReachesItsTable) {
    // A port of the stand-in that is no longer listening.
    ASSERT_TRUE(server.Start());
    services = server.BaseUrl();
    server.Stop();
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    // The same frames as with a server: one second of loading, the fade, the table.
    ASSERT_TRUE(RunUntilScene(Scenes::GameScene));
    ASSERT_NE(Session().Manager->Game(), nullptr);
    // The content list was asked for; it failed and waits for its retry in the background.
    auto content = Quillfern::Core::ProjectContext::GetInstance<Quillfern::VEXA::ResourcesProvider>();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(RunUntilAnswered([&] { return content->Coord().Cooldown() > 0; }));
    EXPECT_FALSE(content->Coord().HasCDNs());
}

TEST(ServicesAddressTest, TheOptionWinsOverTheSettingsWhichWinOverTheStandIn) {
    const auto settings = Quillfern::Backend::ServerSettingsScrObj::FromJson(
        R"({"links":[{"module":"Services","link":"https://example.test/","timeout":5}]})");
    ASSERT_TRUE(settings.Ok());
    struct Case {
        const char* name;
        std::optional<std::string> option;
        const Quillfern::Backend::ServerSettingsScrObj* settings;
        std::string expected;
    };
    const Quillfern::Backend::ServerSettingsScrObj empty;
    const Case cases[] = {
        {"option", "http://127.0.0.1:9001/", &*settings, "http://127.0.0.1:9001"},
        {"settings", std::nullopt, &*settings, "https://example.test"},
        {"empty option", std::string(), &*settings, "https://example.test"},
        {"settings without the link", std::nullopt, &empty, ServicesAddress::DefaultBaseUrl},
        {"nothing", std::nullopt, nullptr, ServicesAddress::DefaultBaseUrl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ServicesAddress::Choose(c.option, c.settings), c.expected);
    }
}

}  // namespace
}  // namespace Harrowdeck::App
