/*
 * Checks how ValidateMessage shortens and masks a message, with a stub remote config whose fields
 * each test changes between calls. The first test follows the length switch before and after the
 * config loads, then the order of path replacement and cut. The second sets HOME around the
 * construction of a reporter and checks which paths are masked.
 */
#include "sdk/persistence/storage/analytic_events.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "sdk/native/config/i_config_controller.h"
#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::LocalData {
namespace {

// A remote config holding only "lds_limit_logs", loaded or not.
class LimitLogsConfig : public Native::IConfigController {
public:
    bool Loaded = false;
    int LimitLogs = 1;

    bool IsInitialized() const override { return true; }
    Core::InitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    Native::ConfigUpdatedEvent& ConfigUpdated() override { return _updated; }
    bool IsConfigLoaded() const override { return Loaded; }
    std::optional<std::string> GetParamDictionaryJson() const override { return std::nullopt; }
    // Answers whether or not Loaded is set, so in the first check below the 0 is already there to
    // be read and IsConfigLoaded alone explains the cut to 128.
    std::optional<nlohmann::json> FindMember(const std::string& key) const override {
        if (key == AnalyticEvents::LimitLogsParamName) return nlohmann::json(LimitLogs);
        return std::nullopt;
    }
    void ReportConversionFailure(const std::string&, const std::string&) const override {}

private:
    Core::InitializedEvent _initialized;
    Native::ConfigUpdatedEvent _updated;
};

class AnalyticEventsTest : public Testing::StorageFixture {};

TEST_F(AnalyticEventsTest, TheLengthLimitFollowsTheRemoteSwitchOnceTheConfigHasLoaded) {
    auto config = std::make_shared<LimitLogsConfig>();
    config->LimitLogs = 0;
    // The getter shares ownership of the config, so the test can change Loaded and LimitLogs under
    // a live reporter.
    LocalStorageServices services{nullptr, [config] { return config; }, Data.string()};
    AnalyticEvents analytic(services);
    const std::string long500(500, 'x');
    EXPECT_EQ(analytic.ValidateMessage(long500).size(), 128u);  // not loaded yet: cut
    config->Loaded = true;
    EXPECT_EQ(analytic.ValidateMessage(long500).size(), 500u);
    config->LimitLogs = 1;  // the first loaded answer is kept
    EXPECT_EQ(analytic.ValidateMessage(long500).size(), 500u);

    auto limiting = std::make_shared<LimitLogsConfig>();
    limiting->Loaded = true;
    AnalyticEvents limited({nullptr, [limiting] { return limiting; }, Data.string()});
    EXPECT_EQ(limited.ValidateMessage(std::string(128, 'x')).size(), 128u);
    EXPECT_EQ(limited.ValidateMessage(std::string(129, 'x')).size(), 128u);
    // The path is replaced before the cut.
    const std::string withPath = Data.string() + std::string(120, 'y');
    // "_persistentDataPath" has 19 characters, which leaves 109 of the 120 "y" within 128. Cutting
    // first would leave a different number of them.
    EXPECT_EQ(limited.ValidateMessage(withPath), "_persistentDataPath" + std::string(109, 'y'));
}

TEST_F(AnalyticEventsTest, TheHomeFolderNeverLeavesTheDevice) {
    const char* saved = std::getenv("HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string previous = saved ? saved : "";
    ::setenv("HOME", "/home/al", 1);
    // HOME is put back before the message is checked, so the test passes only if the reporter took
    // the value while being constructed. "/home/alice/y" must stay: it shares the letters
    // "/home/al" but lies outside that folder.
    AnalyticEvents analytic({nullptr, nullptr, Data.string()});
    if (saved) {
        ::setenv("HOME", previous.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
    EXPECT_EQ(analytic.ValidateMessage("cannot read /home/al/game/x, /home/alice/y, " + Data.string() + "/z"),
              "cannot read ~/game/x, /home/alice/y, _persistentDataPath/z");
}

}  // namespace
}  // namespace Quillfern::LocalData
