// The opener as an event type uses it: its package state from a real packages
// controller over the packages service, its screens through the UI
// sub-controller on a real windows manager (the framework's loading screen
// template, the standard popup for the alerts).

#include <gtest/gtest.h>

#include "engine/net/network_reachability.h"
#include "nativesdk/native_sdk.h"
#include "sdk/events/core/common/packages/common_event_packages_controller.h"
#include "sdk/events/core/common/packages/testing/event_packages_fixture.h"
#include "sdk/events/core/common/screen_opener/common_event_screen_opener_base.h"
#include "sdk/events/core/ui/testing/events_ui_screen.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/loading_screens.h"

namespace Quillfern::Events::Core {
namespace {

// An event whose full UI shows once all its packages are downloaded.
struct FlowEvent {
    // Declared before the subscription below, which uses both this and canShowFullUi and is
    // destroyed before them. That handler captures this object's address, so the event must stay
    // where it was created.
    CommonEventPackagesController packages;
    Quillfern::Core::Event<> canShowFullUi;
    Quillfern::Core::Subscription downloaded = packages.PackageDownloaded().Subscribe([this](EventPackageType) {
        // Runs for each package that arrives, but gives the notice only when none is left to
        // download.
        if (packages.IsAllDownloaded()) canShowFullUi.Raise();
    });
    [[nodiscard]] bool IsCanShowFullUi() const { return packages.IsAllDownloaded(); }
    Quillfern::Core::Event<>& CanShowFullUi() { return canShowFullUi; }
};

// The opener answered from the event's packages controller, as the quest does.
class FlowOpener final : public CommonEventScreenOpenerBase<FlowEvent> {
public:
    using CommonEventScreenOpenerBase::CommonEventScreenOpenerBase;

protected:
    bool IsCanTryOpenEventScreen(std::string& /*error*/) override { return true; }
    bool IsHasValidationError() override { return Ev().packages.ValidatorsHaveInvalid(); }
    bool IsHasCrossValidationError() override { return Ev().packages.CrossValidatorsHaveInvalid(); }
    DownloadInfo GetDownloadInfo() override {
        const auto& p = Ev().packages;
        // Filled by position: offline, space, other, all finished. All four are bools, so a
        // swapped pair would compile and choose the wrong alert.
        return {p.DownloadHasOfflineError(), p.DownloadHasSpaceError(), p.DownloadHasOtherError(),
                p.IsAllDownloadRequestFinished()};
    }
    bool IsHaveSpaceToDownload() override { return Ev().packages.IsHaveSpaceToDownload(); }
    // Listen calls this last, after subscribing and setting the waiting flag, so a failure or
    // arrival raised during the call itself still ends the wait.
    void ResetFailsAndRestartDownload() override { Ev().packages.RestartDownload(); }
    void SubscribeToFails(DownloadFailHandler onDownload, Action onValidation, Action onCross) override {
        // The handlers are kept together so that a single assignment of an empty array ends all
        // three.
        _fails = {Ev().packages.DownloadFailReceived().Subscribe(std::move(onDownload)),
                  Ev().packages.ValidationFailReceived().Subscribe(std::move(onValidation)),
                  Ev().packages.CrossValidationFailReceived().Subscribe(std::move(onCross))};
    }
    void UnsubscribeFromFails() override { _fails = {}; }

private:
    std::array<Quillfern::Core::Subscription, 3> _fails;
};

class ScreenOpenerFlowTest : public Testing::EventPackagesFixture {
protected:
    void SetUp() override {
        EventPackagesFixture::SetUp();
        Native::WrapperContext::Reset();
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = Folder / "native";
        auto sdk = NativeSdk::NativeSdk::Install(options);
        ASSERT_TRUE(sdk.Ok()) << sdk.ErrorMessage();
        sdkInstance = sdk.Value();
        desk = Native::QuillZendesk::Create();
        language = Localization::Testing::PackagedLanguage("en");
        view =
            std::make_unique<Testing::EventsUiScreen>("phone-portrait", EventCoreSettingsUiScriptable::Values{}, *desk);
        // Plain pointers into view, valid only until TearDown resets it.
        screen = view->screen.get();
        ui = view->ui.get();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        Engine::NetworkReachability::SetOverride(std::nullopt);
        // The opener goes first: its delegates reach the UI through view. Any button action still
        // held by a popup then finds the opener gone and does nothing. The desk, which view was
        // built with, outlives it.
        opener.reset();
        view.reset();
        desk.reset();
        sdkInstance->WaitIdle();
        sdkInstance.reset();
        Native::WrapperContext::Reset();
        EventPackagesFixture::TearDown();
    }
    // The event with one Levels package, its downloads started, and its opener.
    void StartEvent() {
        ev = std::make_shared<FlowEvent>();
        const std::vector<MasterConfigEventPackage> packages{levels};
        ev->packages.Initialize(*Packages, Meta, &packages, nullptr, {}, nullptr, nullptr);
        // The opener does not exist yet, so a failure here reaches no handler. It remains as state
        // in the controller, which TryOpen reads through GetDownloadInfo.
        ev->packages.StartDownload();
        opener = std::make_unique<FlowOpener>(106, ev);
    }
    bool TryOpen() {
        return opener->TryOpen(
            [this](FlowEvent&, const std::string&) {
                // The event's screen is only counted and never opened on the windows manager, so
                // TopId does not show it.
                ++eventScreens;
                return true;
            },
            [this](FlowEvent&, std::function<void()> onClosed) {
                return ui->ShowLoadingScreen(std::move(onClosed), Meta);
            },
            [this](FlowEvent&, EventsAlertPopupType type, std::function<void()> one, std::function<void()> two,
                   const std::string& placement, bool useBack) {
                const auto [sorting, index] = ui->GetOverrideSettings();
                return ui->ShowAlertPopup(type, std::move(one), std::move(two), placement, Meta, 0, {}, sorting, index,
                                          useBack);
            },
            [this] { ui->OpenStartScreen(); }, "g_event_banner_active");
    }
    std::string TopId() const { return view->TopId(); }

    const MasterConfigEventPackage levels = Package(EventPackageType::Levels, 4, 10);
    std::shared_ptr<NativeSdk::NativeSdk> sdkInstance;
    std::shared_ptr<Native::QuillZendesk> desk;
    std::unique_ptr<Localization::LocalizationController> language;
    std::unique_ptr<Testing::EventsUiScreen> view;
    UI::Testing::UiScreen* screen = nullptr;
    SubControllerUi* ui = nullptr;
    std::shared_ptr<FlowEvent> ev;
    std::unique_ptr<FlowOpener> opener;
    int eventScreens = 0;
};

// The package failed before: the loading screen asks again, the new failure puts the something-wrong alert
// over it, and its OK leads to the start screen.
TEST_F(ScreenOpenerFlowTest, AFailingPackageEndsOnTheAlertWhoseOkLeadsToTheStartScreen) {
    StartEvent();
    // Nothing has put the package on the device, so the first download has already failed. TryOpen
    // still waits instead of showing an alert, because finished requests with space and network
    // lead to a restart before the error flags are looked at.
    ASSERT_TRUE(ev->packages.DownloadHasOtherError());
    ASSERT_TRUE(TryOpen());
    // Gives the windows manager frames to carry out the opening and closing before the top window
    // is checked.
    screen->Frames(30);
    EXPECT_EQ(TopId(), "smth_wrong_popup");
    EXPECT_TRUE(screen->manager->IsOpened<UI::LoadingScreen>()) << "the alert sits over the loading screen";
    // OnDownloadFail ends the wait before it shows the alert, so the loading screen underneath no
    // longer has a listener behind it.
    EXPECT_FALSE(opener->IsWaitingOnLoadingScreen());
    auto& popup = *screen->manager->GetController<UI::QuillPopupController>()->View();
    // This alert came from the wait, so its button carries the start screen action.
    EXPECT_TRUE(screen->ClickOn(popup, "Button1"));
    screen->Frames(30);
    EXPECT_EQ(view->game.startScreens, 1);
    EXPECT_EQ(TopId(), "");
    EXPECT_EQ(eventScreens, 0);
}

// The package arrived since: the restart completes it and the event's screen opens in place of the wait.
TEST_F(ScreenOpenerFlowTest, APackageThatArrivesOpensTheEventScreen) {
    // The download starts before the package is placed on the device, so the controller holds a
    // failed request although the file is there afterwards.
    StartEvent();
    OnDevice(levels);
    ASSERT_TRUE(Downloaded(levels));
    // The old request still counts as finished, so TryOpen asks for the network and shows the
    // offline alert. The earlier other error is not what the player sees.
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    ASSERT_TRUE(TryOpen());
    screen->Frames(30);
    EXPECT_EQ(TopId(), "no_internet_popup") << "nothing can be fetched offline";
    // The offline alert came without a wait, so closing the windows is enough to start the next
    // attempt afresh.
    screen->manager->CloseAll();
    screen->Frames(30);

    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(TryOpen());
    EXPECT_TRUE(Downloaded(levels));
    EXPECT_TRUE(ev->packages.IsAllDownloaded());
    // One count means the arrival notice opened the screen once. TryOpen itself took the waiting
    // path, since the package was not yet downloaded for the controller.
    EXPECT_EQ(eventScreens, 1);
    EXPECT_FALSE(opener->IsWaitingOnLoadingScreen());
    // IsCanShowFullUi is now true, so the delegate is called directly, with no loading screen or
    // subscription, and the count goes from 1 to 2.
    EXPECT_TRUE(TryOpen()) << "now the screen opens at once";
    EXPECT_EQ(eventScreens, 2);
}

}  // namespace
}  // namespace Quillfern::Events::Core
