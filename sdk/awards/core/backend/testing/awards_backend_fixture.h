#pragma once
// Test fixture of the awards module's network side: the stand-in native SDK,
// the real app and A/B controllers, a localization controller with three
// languages, the data manager on a temporary folder and the preference store,
// the shared request queue on frame time, and the stand-in server's awards
// and user-profile services, all wired into one AwardsBackendController.

#include <functional>
#include <memory>
#include <string>

#include "devserver/lib/awards_service.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/preference_store.h"
#include "sdk/awards/core/backend/awards_backend_controller.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/net/queue/testing/queue_test_support.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/localization/testing/test_files.h"

namespace Quillfern::Awards::Testing {

class AwardsBackendFixture : public Native::Testing::NativeSdkFixture {
protected:
    static constexpr const char* AppVersion = "1.2.3";

    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        ::Engine::NetworkReachability::SetOverride(::Engine::Reachability::ReachableViaLocalAreaNetwork);
        Settings.AbGroups = {{"ab_deals", "ab_deals_off"}, {"ab_newloop", "ab_newloop_on"}};
        Settings.Qaid = "qaid-1";
        Settings.Quid = "quid-1";
        Install();
        AppController = Native::QuillAppController::Create();
        AppController->Initialize();
        AbController = Native::QuillAbController::Create();
        AbController->Initialize();
        Sdk->WaitIdle();

        ::Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        Core::ApplicationUtils::ResetCachedDirectories();
        ::Engine::PreferenceStore::UseFile((Folder / "prefs.json").string());
        ::Engine::PreferenceStore().DeleteAll();
        Data = std::make_unique<AwardsDataManager>(Store, Json);
        Data->Initialize();

        Languages = MakeLocalization();
        ASSERT_TRUE(Server.Start());
        Queue.Initialize(&App, &Config, &QueueAnalytics);
        Backend = std::make_unique<AwardsSystem::AwardsBackendController>(
            Queue, *Languages, *Data, *AppController, *AbController,
            AwardsServicesSettings{Service.AwardsHost(), Service.ProfileHost()}, AppVersion);
    }
    void TearDown() override {
        Backend.reset();
        ::Engine::NetworkReachability::SetOverride(std::nullopt);
        NativeSdkFixture::TearDown();
        AbController.reset();
        AppController.reset();
        Native::WrapperContext::Reset();
    }

    // English (the default), German and Brazilian Portuguese.
    static std::unique_ptr<Localization::LocalizationController> MakeLocalization() {
        using namespace Localization;
        using Localization::Testing::BinaryFile;
        using Localization::Testing::Lang;
        class FixedDetector : public ILanguageDetector {
        public:
            std::vector<std::string> GetLocalizationCodes() override { return {}; }
            std::vector<LocalizationLanguage> GetLanguages() override { return {Lang("en")}; }
        };
        auto fonts = std::make_shared<RichTextFontsControllerSettings>();
        auto meta = std::make_shared<RichTextFontFileMeta>();
        meta->Languages = {"en", "de", "ptbr"};
        fonts->_fonts.push_back(meta);
        auto files = Localization::Testing::FileSet({BinaryFile("en", {Lang("en")}, {{"title", "Awards"}}, true),
                                                     BinaryFile("de", {Lang("de")}, {{"title", "Preise"}}),
                                                     BinaryFile("ptbr", {Lang("pt", "br")}, {{"title", "Prêmios"}})});
        auto provider = std::make_shared<LocalizationTextFileProvider>(
            std::make_shared<FixedDetector>(), files, std::make_shared<CultureInfoConfig>(),
            std::make_shared<LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        return std::make_unique<LocalizationController>(provider);
    }

    // One frame of test time. Time passes only while the client waits for an
    // answer the server holds on purpose, never while an answer is on its way.
    void Frame(float delta = 0.02f) {
        Network::Testing::WaitForUnheldTransfers(Client, [this] { return Server.HeldRequests(); });
        Queue.Helper().Tick(delta);
    }
    bool PumpUntil(const std::function<bool()>& done, float delta = 0.02f) {
        return Network::Testing::PumpFramesUntil([&] { Frame(delta); }, done);
    }
    // Requests the server received on that path with that method.
    int Count(const std::string& method, const std::string& path) const {
        int count = 0;
        for (const auto& r : Server.Requests()) count += r.Method == method && r.Path == path ? 1 : 0;
        return count;
    }

    Harrowdeck::DevServer::Server Server;
    Harrowdeck::DevServer::AwardsService Service{Server};
    Network::Testing::FakeAppController App;  // the queue's view: qaid-1, quid-1, 1.2.3
    Network::Testing::FakeConfig Config;
    Network::Testing::RecordingAnalytics QueueAnalytics;
    ::Engine::HttpClient Client;
    Network::QNetwork Queue{Client, 7};
    std::shared_ptr<Native::QuillAppController> AppController;
    std::shared_ptr<Native::QuillAbController> AbController;
    Json::StandardJsonProvider Json;
    DataManagement::PrefsDataProvider Store{std::make_shared<Json::StandardJsonProvider>()};
    std::unique_ptr<AwardsDataManager> Data;
    std::unique_ptr<Localization::LocalizationController> Languages;
    std::unique_ptr<AwardsSystem::AwardsBackendController> Backend;
};

}  // namespace Quillfern::Awards::Testing
