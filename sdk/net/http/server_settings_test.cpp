/*
 * Checks parsing and lookup of server links through the static facade, mixing one link read from
 * JSON with one of a derived type added in code.
 */
#include "sdk/net/http/server_settings.h"

#include <gtest/gtest.h>

namespace Quillfern::Backend {
namespace {

class TournamentLink final : public ConfiguredServerLink {
public:
    TournamentLink() : ConfiguredServerLink("Tournaments", "http://127.0.0.1:1/t/", 10, {1, 2}) {}
};

TEST(ServerSettingsTest, LookupsByExactModuleName) {
    // The settings outlive a single test, so they are cleared at the start and again after use.
    ServerSettings::Init(nullptr);
    EXPECT_EQ(ServerSettings::GetLink("Tournaments"), std::nullopt);
    EXPECT_EQ(ServerSettings::GetTimeout("Tournaments"), -1);

    auto parsed = ServerSettingsScrObj::FromJson(
        R"({"links":[{"module":"LiveOps","link":"http://127.0.0.1:1/ops/","timeout":7,"delays":[3,4]}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    // Links returns a const reference, so the list is copied before the typed link is added.
    std::vector<std::shared_ptr<BaseServerLink>> links = parsed.Value().Links();
    links.push_back(std::make_shared<TournamentLink>());
    ServerSettings::Init(std::make_shared<ServerSettingsScrObj>(links));
    EXPECT_EQ(ServerSettings::GetLink("LiveOps"), "http://127.0.0.1:1/ops/");
    EXPECT_EQ(ServerSettings::GetTimeout("LiveOps"), 7);
    EXPECT_EQ(ServerSettings::GetRequestDelays("LiveOps"), (std::vector<int>{3, 4}));
    EXPECT_EQ(ServerSettings::GetLink("liveops"), std::nullopt);
    EXPECT_NE(ServerSettings::GetLinkObject<TournamentLink>("Tournaments"), nullptr);
    // The link exists but has another type, which throws instead of returning null.
    EXPECT_THROW((void)ServerSettings::GetLinkObject<TournamentLink>("LiveOps"), std::bad_cast);
    ServerSettings::Init(nullptr);

    // In turn: no JSON at all, a wrong root type, a "links" that is no array, and a module that is
    // no string.
    for (const char* bad : {"", "[]", R"({"links":{}})", R"({"links":[{"module":1,"link":"x"}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ServerSettingsScrObj::FromJson(bad).Ok());
    }
}

}  // namespace
}  // namespace Quillfern::Backend
