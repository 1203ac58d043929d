#include "sdk/native/app/quill_app_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/platform/app_paths.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/app/install_date_holder.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/storage/wrapper_save_helper.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

class QuillAppControllerTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        WrapperContext::Reset();
        Core::MainThreadDispatcher::Clear();
        WrapperSaveHelper::SetRootFolder(Folder / "save" / WrapperSaveHelper::FolderName);
        Settings.InstallDateMs = 0;
    }
    void TearDown() override {
        NativeSdkFixture::TearDown();
        Controller.reset();
        WrapperContext::Reset();
        Core::MainThreadDispatcher::Clear();
    }
    void Start() {
        Install();
        Controller = QuillAppController::Create();
        Controller->Initialize();
        Sdk->WaitIdle();
    }
    void Note(const std::string& what) {
        std::lock_guard lock(Mutex);
        Log.emplace_back(what, std::this_thread::get_id() == Sdk->NativeThreadId() ? "native" : "main");
    }
    std::vector<std::pair<std::string, std::string>> TakeLog() {
        std::lock_guard lock(Mutex);
        auto out = Log;
        Log.clear();
        return out;
    }
    std::size_t CallCount(const char* method) {
        return Sdk->Recorder().CallsTo("com.quillfern.consent2.engine.ConsentPlugin", method).size();
    }

    std::shared_ptr<QuillAppController> Controller;
    std::mutex Mutex;
    std::vector<std::pair<std::string, std::string>> Log;
};

TEST_F(QuillAppControllerTest, TheFirstConsentFinishesInitialisationBeforeItIsRaised) {
    Settings.Consent = true;
    Install();
    Controller = QuillAppController::Create();
    EXPECT_EQ(WrapperContext::GetInstance<IQuillAppController>(), Controller);
    EXPECT_EQ(QuillAppController::GetInstance<QuillAppController>(), Controller);
    const auto onConsentShown = Controller->ConsentShown().Subscribe([this] { Note("shown"); });
    const auto onInitialized =
        Controller->Initialized().Subscribe([this](Core::IQInitialize&) { Note("initialized"); });
    const auto onConsentAccepted = Controller->ConsentAccepted().Subscribe([this](bool accepted) {
        Note(std::string("consent ") + (accepted ? "true" : "false") +
             (Controller->IsInitialized() ? " after" : " before"));
    });
    Controller->Initialize();
    Sdk->WaitIdle();
    Sdk->SendMessage("QConsent", R"({"consent":false})");
    Sdk->WaitIdle();
    EXPECT_EQ(TakeLog(), (std::vector<std::pair<std::string, std::string>>{{"shown", "main"},
                                                                           {"initialized", "native"},
                                                                           {"consent true after", "native"},
                                                                           {"consent false after", "native"}}));
    std::vector<std::string> order;
    for (const auto& call : Sdk->Recorder().Calls()) {
        if (call.Method.find("Init") != std::string::npos || call.Method.find("Subscribe") != std::string::npos) {
            order.push_back(call.Method);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ConsentInit", "LifecycleInit", "SubscribeOnConsentChanges",
                                               "SubscribeOnDeleteUserData"}));
}

TEST_F(QuillAppControllerTest, ForegroundAndStartedAreRepostedToTheMainThread) {
    Start();
    const auto onAppStateChanged =
        Controller->AppStateChanged().Subscribe([this](QuillAppState s) { Note(std::string(EnumName(s))); });
    const auto onSessionStateChanged =
        Controller->SessionStateChanged().Subscribe([this](QuillSessionState s) { Note(std::string(EnumName(s))); });
    TakeLog();
    Core::MainThreadDispatcher::Clear();  // the start-up states queued before the listeners existed
    struct Case {
        const char* message;
        const char* data;
        std::vector<std::pair<std::string, std::string>> atOnce;  // before the main thread runs its queue
        std::vector<std::pair<std::string, std::string>> afterDrain;
    };
    const Case cases[] = {
        {"QLApplicationStateChanged", R"({"state":"foreground"})", {}, {{"foreground", "main"}}},
        {"QLApplicationStateChanged", R"({"state":"background"})", {{"background", "native"}}, {}},
        {"QLApplicationStateChanged", R"({"state":"1"})", {}, {{"foreground", "main"}}},
        {"QLApplicationStateChanged", R"({"state":"Foreground"})", {}, {}},
        {"QLSessionStateChanged", R"({"state":"started","id":3})", {}, {{"started", "main"}}},
        {"QLSessionStateChanged", R"({"state":"merged","id":3})", {}, {{"merged", "main"}}},
        {"QLSessionStateChanged", R"({"state":"may_stop","id":3})", {{"may_stop", "native"}}, {}},
        {"QLSessionStateChanged", R"({"state":"stopped"})", {{"stopped", "native"}}, {}},
        {"QLSessionStateChanged", R"({"state":"paused"})", {}, {}},
        {"WrapperApplicationStateChanged", R"({"state":"background"})", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.data);
        Sdk->SendMessage(c.message, c.data);
        Sdk->WaitIdle();
        EXPECT_EQ(TakeLog(), c.atOnce);
        Core::MainThreadDispatcher::DrainQueue();
        EXPECT_EQ(TakeLog(), c.afterDrain);
    }
}

TEST_F(QuillAppControllerTest, RemovalFinishesOnceAfterEveryListenerConfirmed) {
    Start();
    std::vector<std::function<void()>> confirmations;
    std::mutex mutex;
    std::vector<Core::Subscription> listeners;
    for (int i = 0; i < 3; ++i) {
        listeners.push_back(Controller->RemoveUserData().Subscribe([&](const std::function<void()>& confirm) {
            std::lock_guard lock(mutex);
            confirmations.push_back(confirm);
        }));
    }
    Sdk->SendMessage("QDeleteUserData", "");
    Sdk->WaitIdle();
    ASSERT_EQ(confirmations.size(), 3u);
    confirmations[0]();
    confirmations[0]();  // a second confirmation of one listener counts once
    confirmations[1]();
    EXPECT_EQ(CallCount("DeleteUserDataFinished"), 0u);
    std::thread other(confirmations[2]);  // confirmations may come from any thread
    other.join();
    EXPECT_EQ(CallCount("DeleteUserDataFinished"), 1u);
    confirmations[2]();
    EXPECT_EQ(CallCount("DeleteUserDataFinished"), 1u);
}

TEST_F(QuillAppControllerTest, RemovalWithoutListenersFinishesAtOnce) {
    Start();
    const auto onContactSupport = Controller->ContactSupport().Subscribe([this] { Note("support"); });
    Sdk->SendMessage("QDeleteUserData", "");
    Sdk->SendMessage("QContactSupport", "ignored");
    Sdk->WaitIdle();
    EXPECT_EQ(CallCount("DeleteUserDataFinished"), 1u);
    EXPECT_EQ(TakeLog(), (std::vector<std::pair<std::string, std::string>>{{"support", "native"}}));
}

TEST_F(QuillAppControllerTest, QueriesForwardToTheNativeModules) {
    const std::pair<int, QuillRegion> regions[] = {
        {0, QuillRegion::Other}, {1, QuillRegion::EU}, {2, QuillRegion::US_CA}, {5, QuillRegion::Other}};
    for (const auto& [applies, region] : regions) {
        SCOPED_TRACE(applies);
        WrapperContext::Reset();
        Settings.Region = applies;
        Start();
        EXPECT_EQ(Controller->GetRegion(), region);
    }
    Settings.HasPrivacyPreferencesQuery = false;
    WrapperContext::Reset();
    Start();
    EXPECT_TRUE(Controller->IsPrivacyPreferencesAvailable());  // missing query: available, no call
    EXPECT_EQ(CallCount("IsPrivacyPreferencesAvailable"), 0u);
    EXPECT_EQ(Controller->Qaid(), "desktop-qaid");
    Controller->SetQuid("q-2");
    EXPECT_EQ(Controller->Quid(), "q-2");
    Controller->AppSettingsPressed();
    auto lines = Sdk->Recorder().ReadLines(NativeSdk::EventRecorder::AnalyticsFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "app_settings_click");
    EXPECT_EQ(lines[0]["consent"], true);
}

TEST_F(QuillAppControllerTest, InstallDateIsKeptInItsSlotAndSurvivesADamagedNewerFile) {
    Settings.InstallDateMs = 0;
    Install();
    const auto first = InstallDateHolder().Value();
    EXPECT_EQ(first.Ticks(), Engine::DateTime::UnixEpochTicks);
    EXPECT_EQ(first.Kind(), Engine::DateTimeKind::Utc);

    Settings.InstallDateMs = 1'700'000'000'000;  // the module answers differently later
    Install();
    EXPECT_EQ(InstallDateHolder().Value().Ticks(), first.Ticks());

    // A damaged newer slot file does not lose the date.
    const auto folder = Folder / "save" / WrapperSaveHelper::FolderName / InstallDateHolder::SaveKey;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ofstream(folder / "1.bytes", std::ios::binary) << "12345";
    EXPECT_EQ(InstallDateHolder().Value().Ticks(), first.Ticks());
    EXPECT_EQ(Sdk->Recorder().CallsTo("com.quillfern.wrappers.QuillUtils", "GetInstallDate").size(), 0u);

    // Without a saved date and without a native one: the data folder's creation time.
    std::filesystem::remove_all(folder);
    Settings.InstallDateMs = -1;
    Install();
    const auto fromFolder = InstallDateHolder(Folder).Value();
    EXPECT_EQ(fromFolder.Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(fromFolder.Ticks(), InstallDateHolder::FolderCreationTime(Folder).Ticks());
    const double seconds =
        static_cast<double>(fromFolder.ToUniversalTime().Ticks() - Engine::DateTime::UtcNow().Ticks()) /
        Engine::DateTime::TicksPerSecond;
    EXPECT_LT(std::abs(seconds), 3600.0);
}

// A store slot that is a folder (damage from outside) neither stops the controller from
// waking nor loses the report: the install date comes from the native module instead.
TEST_F(QuillAppControllerTest, AnUnreadableInstallDateSlotIsReportedAndTheControllerWakes) {
    std::filesystem::create_directories(Folder / "save" / WrapperSaveHelper::FolderName / InstallDateHolder::SaveKey /
                                        "0.bytes");
    Settings.InstallDateMs = 1'700'000'000'000;
    Start();
    EXPECT_EQ(Controller->Qaid(), "desktop-qaid");
    EXPECT_EQ(Controller->InstallDate().ToUniversalTime().Ticks(),
              Engine::DateTime::FromUnixMilliseconds(1'700'000'000'000).ToUniversalTime().Ticks());
    int reported = 0;
    for (const auto& [id, json] : Events()) {
        reported += json.find(R"("reason":"read_exception","object":"install_date/0.bytes")") != std::string::npos &&
                    json.find("Is a directory") != std::string::npos;
    }
    EXPECT_EQ(reported, 1);
}

// A controller whose platform side cannot be made stays asleep: it is reported, and every
// query answers an empty value instead of reading what does not exist.
TEST_F(QuillAppControllerTest, AControllerThatFailedToWakeAnswersEmptyValues) {
    struct Failing : QuillAppController {
        std::shared_ptr<IQuillAppControllerImpl> GetImplementation() override {
            throw std::runtime_error("the store cannot be read");
        }
    };
    Install();
    auto failing = QuillAppController::Create<Failing>();
    EXPECT_NO_THROW(failing->Initialize());
    EXPECT_FALSE(failing->IsInitialized());
    EXPECT_EQ(failing->Qaid(), "");
    EXPECT_EQ(failing->Quid(), "");
    EXPECT_EQ(failing->SessionNumber(), 0);
    EXPECT_EQ(failing->InstallDate().Ticks(), 0);
    EXPECT_FALSE(failing->IsConsentAccepted());
    EXPECT_EQ(failing->GetRegion(), QuillRegion::Other);
    failing->SetQuid("q");
    failing->AppSettingsPressed();
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].second.find(R"("object":"GetImplementation","message":"the store cannot be read")"),
              std::string::npos)
        << events[0].second;
}

}  // namespace
}  // namespace Quillfern::Native
