/*
 * Runs IsValid over a table of configurations, each made by changing one usable configuration, and
 * compares the verdict and the exact reports. The table holds no expected verdict: a case without
 * expected reports must be valid, every other one invalid. The fixture's TakeReports supplies the
 * reports that Report's strings are compared with.
 */
#include "sdk/events/types/preparation/event/master_config_event_ext.h"

#include <gtest/gtest.h>

#include "sdk/events/types/preparation/event/testing/preparation_packages_fixture.h"

namespace Quillfern::Event::Preparation {
namespace {

using Events::Core::MasterConfigEvent;
using Events::Core::MasterConfigEventPackage;

// Joins the JSON by hand without escaping, so the arguments must hold no quotes or backslashes.
// Whole strings are compared, so the key order matters too.
std::string Report(const char* source, const char* reason, const char* object, const std::string& message) {
    return std::string(R"({"module":"holiday","version":"2.6.3","source":")") + source + R"(","reason":")" + reason +
           R"(","object":")" + object + R"(","message":")" + message + R"("})";
}

MasterConfigEvent Usable() {
    MasterConfigEvent config;
    config.Meta.emplace();
    config.Meta->EventId = 7;
    config.SpecificConfigData.emplace();
    config.SpecificConfigData->push_back(1);
    config.Packages.emplace();
    // Types 1, 2 and 4 are banner, resources and levels, in that order. The cases below rely on
    // the positions: erasing index 1 takes out resources, and erasing the first two leaves only
    // levels.
    for (std::uint32_t type : {1u, 2u, 4u})
        config.Packages->push_back(MasterConfigEventPackage{type, type, 1, 1, "u", 0});
    config.Awards.emplace();
    config.Awards->push_back({31, 1});
    return config;
}

using MasterConfigEventExtTest = Testing::PreparationPackagesFixture;

TEST_F(MasterConfigEventExtTest, EachUnusableConfigurationIsReportedOnceAndDropped) {
    struct Case {
        const char* name;
        std::function<void(MasterConfigEvent&)> change;
        std::vector<std::string> reports;
    };
    const std::vector<Case> cases{
        {"usable", [](MasterConfigEvent&) {}, {}},
        {"no specific data",
         [](MasterConfigEvent& c) { c.SpecificConfigData->clear(); },
         {Report("config", "no_data", "MasterConfigEvent", "Specific config data is null or empty. EventId: 7")}},
        {"empty packages and no awards",
         [](MasterConfigEvent& c) {
             // Both lists are unusable here, yet one report is expected: IsValid does not look at
             // the awards once the packages have failed.
             c.Packages->clear();
             c.Awards.reset();
         },
         {Report("config", "invalid_value", "MasterConfigEvent", "Packages are empty. EventId: 7")}},
        {"no awards",
         [](MasterConfigEvent& c) { c.Awards.reset(); },
         {Report("config", "no_data", "MasterConfigEvent", "Awards are null. EventId: 7")}},
        {"no resources package",
         [](MasterConfigEvent& c) { c.Packages->erase(c.Packages->begin() + 1); },
         {Report("package_Resources", "no_data", "MasterConfigEventPackage",
                 "event_id:7 package:Resources - package is null")}},
        {"only a levels package",
         [](MasterConfigEvent& c) { c.Packages->erase(c.Packages->begin(), c.Packages->begin() + 2); },
         {Report("package_Banner", "no_data", "MasterConfigEventPackage",
                 "event_id:7 package:Banner - package is null"),
          Report("package_Resources", "no_data", "MasterConfigEventPackage",
                 "event_id:7 package:Resources - package is null")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so one case's change does not reach the next.
        auto config = Usable();
        c.change(config);
        EXPECT_EQ(MasterConfigEventExt::IsValid(&config), c.reports.empty());
        // Comparing the whole vector also catches an extra report and a wrong order, such as
        // resources before banner.
        EXPECT_EQ(TakeReports(), c.reports);
    }
    EXPECT_FALSE(MasterConfigEventExt::IsValid(nullptr));
    EXPECT_TRUE(TakeReports().empty());
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
