#pragma once
// Test fixture: the stand-in SDK (for the analytics lines), the app's data
// folder in a fresh temporary folder and a test clock the test moves.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/q_time.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::DailyChallenge::Testing {

class DailyChallengeFolderTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        Core::ApplicationUtils::ResetCachedDirectories();
        Core::QTime::SetClock([this] { return Now; });
    }
    void TearDown() override {
        Core::QTime::SetClock({});
        NativeSdkFixture::TearDown();
    }
    // The module folder and the packs folder.
    std::filesystem::path ModuleFolder() const {
        return std::filesystem::path(Core::ApplicationUtils::OpsSaveDirectory()) / "com.quillfern.dailychallenge";
    }
    std::filesystem::path PacksFolder() const {
        return std::filesystem::path(Core::ApplicationUtils::OpsResources()) / "com.quillfern.dailychallenge";
    }
    // Analytics lines (event, JSON) written since the last call.
    std::vector<std::pair<std::string, std::string>> Take() {
        Sdk->WaitIdle();
        auto all = Events();
        std::vector<std::pair<std::string, std::string>> fresh(all.begin() + static_cast<std::ptrdiff_t>(_seen),
                                                               all.end());
        _seen = all.size();
        return fresh;
    }

    Engine::DateTime Now{2024, 3, 15, 10, 30};

private:
    std::size_t _seen = 0;
};

}  // namespace Quillfern::DailyChallenge::Testing
