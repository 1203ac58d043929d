// The quest event screen over a launched event, opened through the quest's
// UI sub-controller into a windows manager: what it draws with and without
// a step to show, its buttons by injected taps, the step's animation on the
// engine clock (the group's jump, the runners eliminated, the finish chest,
// the return after a loss, the pre-win self-close), the first tutorial, the
// countdown, screenshots on a phone, a tablet and in Arabic, and the debug
// overlay a development tool puts in the screen's reserved rect.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "hd_source_dir.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/settings/event_core_settings_scene_scriptable.h"
#include "sdk/events/core/settings/event_core_settings_ui_scriptable.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/core/ui/testing/game_ui.h"
#include "sdk/events/types/quest/controller/testing/bramblerun_course_fixture.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_debug.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_parts.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screens.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/pixel_probe.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using Testing::Body;
using Testing::Quest;
// The same id is used for the launched quest, its lookup, its text package and the label that the
// debug overlay shows.
constexpr std::uint32_t Id = 1;

// The game's side of the framework's UI: its windows and what was asked of it.
using GameUi = Core::Testing::ScreensGameUi;

// Puts a real window stack on top of the course fixture. A test calls Launch, then MakeWindows,
// then one of the two openers, and moves time with Frames and For on the pumped engine clock, so
// no test waits in real time. Windows that the screen would open next, the tutorial and the
// rewards popup, are replaced by recorders whose closing the test triggers itself.
class EventScreenTest : public Testing::BramblerunCourseFixture {
protected:
    // Taken down from the outside in: the windows go first, then the quest's UI is detached before
    // the framework UI it points to is freed. The texts outlive the base TearDown because the
    // event type was given their address, and the language goes last because the texts were built
    // on it.
    void TearDown() override {
        DropWindows();
        Type->Ui.Initialize(nullptr);
        frameworkUi.reset();
        Engine::Input::Current().Clear();
        BramblerunCourseFixture::TearDown();
        texts.reset();
        language.reset();
    }
    // A launched event with 20 rivals and three levels, the tutorial already seen unless asked.
    // Its resources package holds the screen settings `screen` (and the `extra` assets it names).
    void Launch(const std::string& code = "en", bool tutorialSeen = true, const std::string& screen = "{}",
                std::vector<std::pair<Core::EventAssetBundle::Asset, std::vector<std::uint8_t>>> extra = {}) {
        Restart(true);
        language = Localization::Testing::PackagedLanguage(code);
        texts.emplace(language.get());
        Type->Localization.Initialize(&*texts);
        // The quest gets 3 * 86400 = 259200 seconds, three days; the countdown test steps past
        // exactly this.
        const auto config = Quest(Id, 3 * 86400);
        if (standInResources) {
            std::ifstream in(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/events/packages/106_1_resources.bin",
                             std::ios::binary);
            // The resources package is the second entry of the config's list, so the file's bytes
            // go to that slot.
            PutOnDevice((*config.Packages)[1], {std::istreambuf_iterator<char>(in), {}});
        } else {
            PutScreenResources(config, screen, std::move(extra));
        }
        Feed.ReceiveBytes(Body({config}));
        event = Type->Processor.GetEvent(Id);
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // statement.
        ASSERT_NE(event, nullptr);
        RegisterPackages(*event);
        ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Active);
        AddEventTexts(code);
        // Without this flag the first open would start the tutorial, which most tests would then
        // have to close before any step runs.
        if (tutorialSeen) Type->CommonData().SetFlagsEnum(BramblerunCommonFlags::TutorialShown);
        // Stands in for the tutorial window: it notes the page, keeps the close callback and
        // returns true to report that it opened.
        screens.SetTutorialOpener([this](BramblerunEvent&, int page, std::function<void()> closed, bool animated) {
            tutorialPages.push_back(page);
            EXPECT_TRUE(animated);
            // Read from disk at the moment of opening, so the test can tell whether the flag was
            // stored before the tutorial appeared. A non-zero mask becomes true.
            tutorialFlagSavedFirst =
                CommonOnDisk().Flags & static_cast<std::uint64_t>(BramblerunCommonFlags::TutorialShown);
            // The info button passes no callback; keeping the member untouched then lets a test
            // see that none came.
            if (closed) closeTutorial = std::move(closed);
            return true;
        });
        // The callback is kept and not called, so the screen stays in its waiting state until a
        // test closes the popup.
        screens.SetRewardsPopupOpener([this](BramblerunEvent&, std::function<void()> closed) {
            ++rewardPopups;
            closeRewards = std::move(closed);
            return true;
        });
        Type->Ui.SetEventScreens(&screens);
    }
    // The event's own texts, as its localization package would carry them: the packaged language's.
    void AddEventTexts(const std::string& code) {
        std::ifstream in(std::string(HD_SOURCE_DIR) + "/data/localization/sources/" + code + ".json");
        const auto source = nlohmann::json::parse(in);
        nlohmann::json files = {
            {"Files",
             nlohmann::json::array(
                 {{{"LanguageCode", code}, {"IsArabic", code == "ar"}, {"IsDefault", true}, {"Texts", source}}})}};
        const auto text = files.dump();
        std::string error;
        auto asset = Localization::EventLocalizationFiles::FromBundleBytes({text.begin(), text.end()}, error);
        ASSERT_NE(asset, nullptr) << error;
        ASSERT_TRUE(Type->Localization.AddEventLocalizationFull(Id, asset->Files));
    }
    // Can run with nothing built: MakeWindows calls it to start clean and TearDown calls it again.
    // The manager is asked to unload only if it was initialized, since MakeWindows can stop before
    // that point. ScreenUtils is static and would carry the device over into the next test.
    void DropWindows() {
        if (manager && manager->IsInitialized()) manager->Unload();
        manager.reset();
        if (canvas) Engine::DestroyImmediate(*canvas);
        canvas.reset();
        eventSystem.reset();
        Quillfern::Core::ScreenUtils::Reset();
    }
    // The app's windows at a device's size, with the framework's UI and the screen's template.
    void MakeWindows(const char* profile = "phone-portrait") {
        DropWindows();
        // The result is used without a null check, so the profile name has to be one the engine
        // knows.
        const auto* device = Engine::FindDeviceProfile(profile);
        Engine::Screen::SetProfile(*device);
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        Engine::Input::Current().Clear();
        Engine::Input::AttachFrames(Pump.GetWorld());
        eventSystem = Engine::GameObject::Create("EventSystem");
        eventSystem->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::UI::RectTransform::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        UI::Templates::Rect(UI::Templates::Shelf())
            .SetSizeDelta({static_cast<float>(device->width), static_cast<float>(device->height)});
        auto root = Engine::UI::RectTransform::Create("Windows", &canvas->GetTransform());
        // Anchors from corner to corner with a zero size delta make the windows' root fill the
        // canvas.
        UI::Templates::Rect(*root).SetAnchors({0, 0}, {1, 1});
        UI::Templates::Rect(*root).SetSizeDelta({0, 0});
        root->AddComponent<UI::DefaultBackButtonListener>();
        manager = root->AddComponent<UI::WindowsManager>();
        // Kept in a member so that the settings live as long as the manager they are handed to;
        // Error holds the reason if the templates fail to load.
        sceneSettings =
            MakeBramblerunEventScreenSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/events/quest");
        ASSERT_EQ(sceneSettings.Error, "");
        manager->Initialize({sceneSettings.Settings}, nullptr, nullptr);
        game.manager = manager.get();
        frameworkUi = std::make_unique<Core::SubControllerUi>();
        frameworkUi->Initialize(frameworkScene, uiSettings, game, *Desk);
        Type->Ui.Initialize(frameworkUi.get());
        Frames(1);
    }
    // Opens the screen as the banner does and lets the window settle.
    void OpenFromBanner() {
        ASSERT_TRUE(Type->Ui.TryOpenEventScreenFromBanner(event));
        Frames(3);
        For(0.15);  // the fader's fade-out
        ASSERT_NE(Screen(), nullptr);
        LocalizeWindow();
    }
    // Straight to the screen, as the sub-controller does once its checks passed.
    void OpenDirect() {
        ASSERT_TRUE(Type->Ui.OpenEventScreenInternal(event, SubControllerUi::PlacementBanner));
        Frames(3);
        ASSERT_NE(Screen(), nullptr);
        LocalizeWindow();
    }
    // The course fixture's framework has no texts: the window's captions read the test's own.
    void LocalizeWindow() {
        // Captions on hidden objects are updated too, so they read correctly if the screen shows
        // them later.
        for (const auto& text : Screen()->GetGameObject().GetComponentsInChildren<Core::CommonEventsLocalizedRichText>(
                 Engine::IncludeInactive::Yes)) {
            text->EventsLocalization = &*texts;
            text->ManualUpdateLocalization();
        }
    }
    // Null when no window is open and also when the top one is of another kind, so tests use it to
    // check that the screen stayed shut.
    BramblerunEventScreenVc* Screen() const { return dynamic_cast<BramblerunEventScreenVc*>(manager->GetTop()); }
    std::string TopId() const {
        auto* top = manager->GetTop();
        return top != nullptr ? top->ScreenId() : "";
    }
    // A frame is 1/60 s unless a test passes a longer step, which lets it jump days ahead in a
    // single frame.
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Pump.Step(dt);
    }
    void For(double seconds) { Pump.StepFor(seconds); }
    // The tap is injected at the part's centre and travels through input and raycasting, so a
    // button that is covered or not interactable behaves as it would for a player. The name must
    // exist in the screen.
    void Tap(const char* part) {
        auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&Engine::FindPartObject(*Screen(), part)->GetTransform());
        Engine::UI::Testing::TapCentre(Pump, *rect);
    }
    std::string PartText(const char* name) const {
        auto* text = Engine::FindPart<Engine::UI::Text>(*Screen(), name);
        // The marker tells a missing text part from one that is there but empty.
        return text != nullptr ? text->GetText() : "<none>";
    }
    BramblerunEventScreenPlayers& Group() const { return *Screen()->ScrollContent()->Players(); }
    BramblerunEventScreenLurkers& Path() const { return *Screen()->ScrollContent()->Lurkers(); }
    // Counts over the whole screen and not over the group's list, because a falling runner has
    // already left that list: after a loss the user is gone from it while still falling.
    std::size_t Falling() const {
        std::size_t n = 0;
        for (const auto& p : Screen()->GetGameObject().GetComponentsInChildren<BramblerunEventScreenPlayer>(
                 Engine::IncludeInactive::No))
            n += p->IsFalling() ? 1 : 0;
        return n;
    }
    // Each entry is the event name followed by its action, such as "lo_screen_action play".
    std::vector<std::string> Actions() { return Sent({"lo_screen_action"}, "action"); }

    // The next Launch puts the stand-in server's resources package on the device.
    bool standInResources = false;
    // Declared before the texts that use it, so it is also destroyed after them.
    std::unique_ptr<Localization::LocalizationController> language;
    std::optional<Core::SubControllerLocalization> texts;
    std::shared_ptr<BramblerunEvent> event;
    std::shared_ptr<Engine::GameObject> canvas, eventSystem;
    std::shared_ptr<UI::WindowsManager> manager;
    BramblerunSceneSettings sceneSettings;
    Core::EventCoreSettingsSceneScriptable frameworkScene;
    Core::EventCoreSettingsUiScriptable uiSettings;
    std::unique_ptr<Core::SubControllerUi> frameworkUi;
    GameUi game;
    BramblerunEventScreens screens;
    std::vector<int> tutorialPages;
    bool tutorialFlagSavedFirst = false;
    std::function<void()> closeTutorial, closeRewards;
    int rewardPopups = 0;
};

TEST_F(EventScreenTest, OpensWithTheActualProgressAndLiveButtonsWhenNoStepWaits) {
    Launch();
    MakeWindows();
    OpenFromBanner();
    EXPECT_EQ(TopId(), "bramble_run_event_screen");
    EXPECT_FALSE(Screen()->IsAnimating());
    EXPECT_EQ(PartText("LevelsText"), "0/3");
    // The 20 rivals and the user make 21.
    EXPECT_EQ(PartText("PlayersText"), "21/21");
    EXPECT_EQ(PartText("Title"), language->GetValueByKey("um_bramble_title"));
    EXPECT_EQ(PartText("LevelsCaption"), "Levels");
    EXPECT_TRUE(Screen()->PlayButton()->Interactable());
    EXPECT_TRUE(Screen()->InfoButton()->Interactable());
    EXPECT_EQ(Group().CurrentPosition(), 0U) << "on the start island";
    EXPECT_EQ(Group().Players().front().second->LabelText(), "Me");
    // Three levels need two lurkers, because the last step leads to the finish.
    EXPECT_EQ(Path().LurkersCount(), 2U);
    EXPECT_TRUE(tutorialPages.empty());
    // The screen's first show of the event is stored once.
    EXPECT_TRUE(event->MetaData()->HasFlag(BramblerunEventFlags::ScreenShown));
    // Comparing the whole list also proves that the opening was reported once and not repeated.
    EXPECT_EQ(Sent({"lo_screen"}, "placement"), std::vector<std::string>{"lo_screen g_event_banner_active"});
    auto* timer = Screen()->Timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->Timer()->IsRunning());
    EXPECT_NE(timer->TimerData(), nullptr) << "the countdown's end is scheduled";
}

TEST_F(EventScreenTest, PlayInfoAndBackDoWhatTheyArePressedFor) {
    Launch();
    MakeWindows();
    OpenFromBanner();
    // Starts recorded while the event was being set up are removed, so the count below belongs to
    // the tap.
    Adapters->LevelStarts.clear();
    Tap("PlayButton");
    ASSERT_EQ(Adapters->LevelStarts.size(), 1U) << "play asks for the next level";
    EXPECT_EQ(Adapters->LevelStarts[0].LevelId, "deal_a");
    Tap("InfoButton");
    EXPECT_EQ(tutorialPages, std::vector<int>{0});
    // An empty closeTutorial means that the opener was handed no callback at all.
    EXPECT_FALSE(closeTutorial) << "the info button's tutorial has no close callback";
    Tap("BackButton");
    EXPECT_EQ(game.startScreens, 1);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"lo_screen_action play", "lo_screen_action tutorial",
                                                   "lo_screen_action back"}));

    // Opened from the win screen, back returns there; the back key does the same.
    ASSERT_TRUE(Type->Ui.TryOpenEventScreen(event, true, SubControllerUi::PlacementWinScreen));
    // The captions are not localized here as no text is read; the window only needs to be on top.
    Frames(3);
    ASSERT_NE(Screen(), nullptr);
    // The first call yields the handler and the second pair of parentheses runs it.
    manager->OnEscape()();
    EXPECT_EQ(game.winScreens, 1);
    EXPECT_EQ(game.startScreens, 1);
}

// Follows one won step on the clock: drawn as before the level, started after the opening delay,
// landed on the first lurker, then the buttons come back after a pause.
TEST_F(EventScreenTest, AWonLevelAnimatesTheStepFromThePreviousProgress) {
    Launch();
    MakeWindows();
    Play(*event, true);
    ASSERT_TRUE(event->Progress().HasProgressToShowOnScreen());
    // Noted before the screen opens, because the progress is marked as shown once the step starts.
    const auto eliminated = event->Progress().FailedEnemies().size();
    OpenFromBanner();
    // Drawn as before the level, buttons off while the step waits.
    EXPECT_EQ(Group().CurrentPosition(), 0U);
    EXPECT_EQ(PartText("LevelsText"), "0/3");
    EXPECT_FALSE(Screen()->PlayButton()->Interactable());
    EXPECT_FALSE(Screen()->InfoButton()->Interactable());
    const auto start = Group().PlayersScopeHolder()->AnchoredPosition();

    For(0.7);
    EXPECT_EQ(Group().CurrentPosition(), 1U) << "the step starts 0.7 s after the open";
    EXPECT_FALSE(event->Progress().HasProgressToShowOnScreen()) << "marked shown when it starts";
    // At least three runners are seen falling even if fewer were eliminated: one eliminated still
    // gives 3, five give 5.
    EXPECT_EQ(Falling(), std::max<std::size_t>(eliminated, 3));
    // Long enough for the jump to finish but still inside the pause that follows, which is why the
    // play button is expected to be off below.
    For(0.5);
    const auto landed = Group().PlayersScopeHolder()->AnchoredPosition();
    const auto lurker = Path().GetLurker(0)->PlayersPosition();
    EXPECT_NE(landed.y, start.y);
    // The group has to rest on the spot that the first lurker offers, so both coordinates are
    // compared with it.
    EXPECT_NEAR(landed.x, lurker.x, 0.01f);
    EXPECT_NEAR(landed.y, lurker.y, 0.01f);
    EXPECT_EQ(PartText("LevelsText"), "1/3");
    EXPECT_EQ(PartText("PlayersText"), std::to_string(event->Progress().ProgressActual().PlayersAliveCount) + "/21");
    EXPECT_EQ(Path().GetLurker(0)->State(), BramblerunScreenLurkerState::Active);
    EXPECT_FALSE(Screen()->PlayButton()->Interactable());
    // Just past the 0.8 s pause that the expectation below names.
    For(0.85);
    EXPECT_TRUE(Screen()->PlayButton()->Interactable()) << "0.8 s after the landing";
    EXPECT_EQ(TopId(), "bramble_run_event_screen") << "a win keeps the screen open";
    EXPECT_EQ(game.startScreens, 0);
}

TEST_F(EventScreenTest, ALossDropsTheUserAndReturnsToTheStartScreen) {
    Launch();
    MakeWindows();
    Play(*event, false);
    // During the wait the banner opens the pause popup; the screen still shows the step when opened.
    OpenDirect();
    For(0.7);
    const bool userLeft =
        std::none_of(Group().Players().begin(), Group().Players().end(), [](const auto& p) { return p.first == 0; });
    EXPECT_TRUE(userLeft) << "the user's runner falls";
    EXPECT_GE(Falling(), 1U);
    For(0.5);
    // The group has landed but the pause is still running, so the screen must not have left yet.
    EXPECT_EQ(game.startScreens, 0);
    For(0.85);
    EXPECT_EQ(game.startScreens, 1) << "0.8 s after the landing";
    // No window is left on top after the return to the start screen.
    EXPECT_EQ(TopId(), "");
}

// The last step has two more stages than the others: the chest opens once the group has landed,
// the rewards popup follows, and the buttons wait until that popup is closed.
TEST_F(EventScreenTest, TheLastLevelOpensTheChestThenTheRewardsPopup) {
    Launch();
    MakeWindows();
    // Shown once, so that the finish keeps the event (and its packages) for its screen.
    event->OnBannerShown();
    for (int i = 0; i < 3; ++i) Play(*event, true);
    ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    OpenDirect();
    // Two of the three wins count as already shown, so only the last step is left to animate.
    EXPECT_EQ(Group().CurrentPosition(), 2U);
    For(1.2);
    EXPECT_EQ(Group().CurrentPosition(), 3U) << "the finish";
    EXPECT_EQ(rewardPopups, 0) << "the chest opens first";
    // The lid's opening lasts 0.6 s by default, so 0.7 s covers it and the popup that follows.
    For(0.7);
    EXPECT_TRUE(Screen()->ScrollContent()->Background()->FinishSection()->Chest()->IsOpened());
    EXPECT_EQ(rewardPopups, 1);
    // Much longer than the usual 0.8 s pause, which shows that the buttons wait for the popup and
    // not for time.
    For(2);
    EXPECT_FALSE(Screen()->PlayButton()->Interactable()) << "waits for the popup";
    ASSERT_TRUE(closeRewards);
    closeRewards();
    For(0.85);
    EXPECT_TRUE(Screen()->PlayButton()->Interactable());
    EXPECT_EQ(PartText("LevelsText"), "3/3");
}

// In this variant there is nothing to press: the screen plays the step, closes by itself and only
// then tells its caller.
TEST_F(EventScreenTest, ThePreWinVariantHidesItsButtonsAndClosesItselfAfterTheStep) {
    Launch();
    MakeWindows();
    Play(*event, true);
    int done = 0;
    ASSERT_TRUE(Type->Ui.TryOpenEventScreenFromPreWin(event, [&] { ++done; }));
    Frames(3);
    ASSERT_NE(Screen(), nullptr);
    for (const char* part : {"BackButton", "InfoButton", "PlayButton"})
        EXPECT_FALSE(Engine::FindPartObject(*Screen(), part)->ActiveSelf()) << part;
    For(1.2);
    // The step has landed but the window is still up, so the callback must not have run yet.
    EXPECT_EQ(done, 0);
    // Passes the pause after the landing; the extra frames let the window close before the
    // callback is counted.
    For(0.9);
    Frames(3);
    EXPECT_EQ(TopId(), "");
    EXPECT_EQ(done, 1) << "once the window is gone";
    EXPECT_EQ(game.startScreens, 0);
    EXPECT_TRUE(tutorialPages.empty());
}

TEST_F(EventScreenTest, TheFirstOpenShowsTheTutorialBeforeTheStep) {
    // False leaves the tutorial flag unset, which makes this the player's first open.
    Launch("en", false);
    MakeWindows();
    Play(*event, true);
    OpenFromBanner();
    EXPECT_TRUE(Screen()->IsWaitingForTutorial());
    Adapters->LevelStarts.clear();
    // The button is switched on by hand so that the tap is not stopped by its disabled state; what
    // is tested is that it does nothing during the wait.
    Screen()->PlayButton()->SetInteractable(true);
    Tap("PlayButton");
    EXPECT_TRUE(Adapters->LevelStarts.empty()) << "no buttons during the wait";
    For(0.5);
    EXPECT_EQ(tutorialPages, std::vector<int>{0});
    EXPECT_TRUE(tutorialFlagSavedFirst) << "the flag is saved before the tutorial shows";
    // Without a tutorial the step starts within 0.7 s, so two seconds without movement show that
    // it is being held.
    For(2);
    EXPECT_EQ(Group().CurrentPosition(), 0U) << "the step waits for the tutorial";
    ASSERT_TRUE(closeTutorial);
    closeTutorial();
    // After the close the step starts within two frames, with no second opening delay.
    Frames(2);
    EXPECT_EQ(Group().CurrentPosition(), 1U);

    // Later opens do not start it again.
    For(2);
    OpenFromBanner();
    For(1);
    // The list still has its single entry, so the later open added no page.
    EXPECT_EQ(tutorialPages, std::vector<int>{0});
}

// A tutorial that cannot open would leave a waiting step, and the buttons, stuck: the step goes on.
TEST_F(EventScreenTest, ATutorialThatCannotOpenDoesNotHoldTheStep) {
    Launch("en", false);
    // Done after Launch, because Launch installs the recording opener.
    screens.SetTutorialOpener(nullptr);
    MakeWindows();
    Play(*event, true);
    OpenFromBanner();
    For(0.5);
    EXPECT_FALSE(Screen()->IsWaitingForTutorial());
    // The flag is set even though nothing could be shown, so the next open will not try again.
    EXPECT_TRUE(Type->CommonData().HasFlag(BramblerunCommonFlags::TutorialShown));
    Frames(2);
    EXPECT_EQ(Group().CurrentPosition(), 1U);
    // Covers the jump and the pause after it, when the buttons come back.
    For(1.5);
    EXPECT_TRUE(Screen()->PlayButton()->Interactable());
    Adapters->LevelStarts.clear();
    Tap("PlayButton");
    EXPECT_EQ(Adapters->LevelStarts.size(), 1U) << "the buttons are bound";
}

// A turn of the device re-lays the scene three frames later, once for turns close together.
TEST_F(EventScreenTest, ARotationReLaysTheSceneThreeFramesLater) {
    Launch();
    MakeWindows("tablet-portrait");
    OpenFromBanner();
    // Kept to show later both that the layout has not changed too early and that it did change in
    // the end.
    const float portraitSky = Screen()->ScrollContent()->SkyHeight();
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-landscape"));
    Frames(1);
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-portrait"));
    Frames(1);
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-landscape"));
    // Four frames have passed since the first turn but only two since the last, so an unchanged
    // sky shows that each turn restarts the count.
    Frames(2);
    EXPECT_FLOAT_EQ(Screen()->ScrollContent()->SkyHeight(), portraitSky) << "not before three frames";
    Frames(2);
    // 340 is the free band above the path that the screen settings use when the package sets none.
    const float need = Path().TotalHeight() + 340;
    // The view is 768 high in landscape. A need of 500 would give (768 - 500) / 2 = 134; a smaller
    // need is cut off at 200.
    EXPECT_FLOAT_EQ(Screen()->ScrollContent()->SkyHeight(), std::min((768 - need) / 2, 200.0f));
    EXPECT_NE(Screen()->ScrollContent()->SkyHeight(), portraitSky);
}

TEST_F(EventScreenTest, TheCountdownHidesWhenTheEventRunsOutOfTime) {
    Launch();
    MakeWindows();
    OpenFromBanner();
    auto* timer = Screen()->Timer();
    ASSERT_TRUE(timer->GetGameObject().ActiveSelf());
    // One step of 259205 s goes past the whole three days; the two frames after it let the screen
    // react.
    Frames(1, 3 * 86400 + 5);
    Frames(2);
    ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    EXPECT_FALSE(timer->GetGameObject().ActiveSelf());
    // With the countdown gone there must be no scheduled end left behind either.
    EXPECT_EQ(timer->TimerData(), nullptr);

    // Opened again after the finish: hidden from the start, nothing scheduled.
    game.OpenStartScreen();
    OpenDirect();
    EXPECT_FALSE(Screen()->Timer()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Screen()->Timer()->TimerData(), nullptr);
}

// Probes a few pixels whose colours are known and saves a picture for each device and language.
TEST_F(EventScreenTest, OnPhoneAndTabletInEnglishAndArabic) {
    struct Case {
        const char* language;
        const char* profile;
        const char* shot;
    };
    for (const auto& c : {Case{"en", "phone-portrait", "bramblerun_event_screen_phone-portrait"},
                          Case{"en", "tablet-landscape", "bramblerun_event_screen_tablet-landscape"},
                          Case{"ar", "phone-portrait", "bramblerun_event_screen_phone-portrait_ar"}}) {
        SCOPED_TRACE(c.shot);
        Launch(c.language);
        MakeWindows(c.profile);
        Play(*event, true);
        OpenFromBanner();
        // By now the step, its landing and the pause are over, so the picture shows the scene at
        // rest with the buttons on.
        For(2.6);
        Frames(2);
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_TRUE(shot);
        const auto safe = Engine::Screen::SafeArea();
        const auto centre = [](const Engine::UI::RectTransform& rt) {
            // Corners 0 and 2 lie opposite each other, so their average is the centre.
            const auto k = rt.GetWorldCorners();
            return Engine::Vector2{(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
        };
        const auto& play = static_cast<Engine::UI::RectTransform&>(Screen()->PlayButton()->GetTransform());
        // Three units in from the corner hits the button's face and stays clear of its caption.
        UI::Testing::ExpectPixel(*shot, safe, {play.GetWorldCorners()[0].x + 3, play.GetWorldCorners()[0].y + 3},
                                 {0xF2 / 255.0f, 0xC1 / 255.0f, 0x4E / 255.0f, 1}, "the play button", 6);
        // After one win the group stands at lurker 0, so lurker 1 is the one still ahead.
        auto* body = Engine::FindPart<Engine::UI::RectTransform>(*Path().GetLurker(1), "Body");
        UI::Testing::ExpectPixel(*shot, safe, centre(*body), {0x7E / 255.0f, 0x9A / 255.0f, 0x78 / 255.0f, 1},
                                 "a lurker ahead", 6);
        auto& user = Group().Players().front().second->Rt();
        const auto u = user.GetWorldCorners();
        UI::Testing::ExpectPixel(*shot, safe, {u[0].x + 2, u[0].y + 2}, {0.95f, 0.76f, 0.3f, 1}, "the user's runner",
                                 8);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, c.shot, error)) << error;
        // The loop runs three cases in one test, so the fixture is taken down and set up again
        // between them. The last SetUp is matched by the TearDown that the framework runs at the
        // end.
        TearDown();
        SetUp();
    }
}

// The scenery of the package's screen settings asset reaches the screen: its
// pictures show untinted, its colours replace the defaults.
TEST_F(EventScreenTest, TheSceneryComesFromTheResourcesPackage) {
    // A picture of one single colour lets any point inside it be compared with that colour.
    const auto picture = [](Engine::Color32 color) {
        auto texture = Engine::Texture::Create(24, 24);
        texture->Fill(color);
        return texture->EncodePng();
    };
    const Engine::Color32 start{236, 196, 92, 255}, water{40, 96, 168, 255};
    // The sprite names in the settings refer to the two extra assets by name; the sky gets only a
    // colour and no picture.
    Launch("en", true,
           R"({"ScrollSettings":{"Background":{"SkyColor":"#F2B880","TiledWaterSprite":"water"},
               "Decorations":{"StartPointSprite":"start"}}})",
           {{{"start", "Bytes"}, picture(start)}, {{"water", "Bytes"}, picture(water)}});
    MakeWindows();
    OpenFromBanner();
    For(1.5);
    auto* startPoint = Engine::FindPart<Engine::UI::Image>(*Screen(), "StartPoint");
    auto* sky = Engine::FindPart<Engine::UI::Image>(*Screen(), "Sky");
    auto* waterImage = Engine::FindPart<Engine::UI::Image>(*Screen(), "Water");
    ASSERT_NE(startPoint, nullptr);
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(waterImage, nullptr);
    EXPECT_NE(startPoint->Sprite(), nullptr);
    // White is the colour given to an image that has a picture, so this shows that the default
    // tint was dropped.
    EXPECT_EQ(startPoint->GetColor(), Engine::Color::White());
    EXPECT_NE(waterImage->Sprite(), nullptr);
    // The expected value is #F2B880 split into bytes and divided by 255, with full alpha.
    EXPECT_EQ(sky->GetColor(), (Engine::Color{0xF2 / 255.0f, 0xB8 / 255.0f, 0x80 / 255.0f, 1}));
    auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
    ASSERT_TRUE(shot);
    const auto k = static_cast<Engine::UI::RectTransform&>(startPoint->GetTransform()).GetWorldCorners();
    // Near the island's right end: the runners stand on its middle.
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {k[2].x - 6, (k[0].y + k[2].y) / 2},
                             Engine::Color::From(start), "the start island's picture", 6);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "bramblerun_event_screen_package_scenery", error)) << error;
}

// The stand-in server's own resources package opens the screen with its settings; its templates of the
// path, the runners and the chest wear the package's pictures (the runners tinted with their colours).
TEST_F(EventScreenTest, TheStandInsResourcesPackageOpensTheScreen) {
    // Read by Launch, so it comes first.
    standInResources = true;
    Launch();
    ASSERT_NE(Type->Ui.GetScreenSettings(*event), nullptr);
    MakeWindows();
    OpenFromBanner();
    For(1.5);
    // False for a missing part as well as for a part without a picture, so either one fails the
    // test.
    const auto pictured = [](const Engine::Component& part, const char* name) {
        const auto* image = Engine::FindPart<Engine::UI::Image>(part, name);
        return image != nullptr && image->Sprite() != nullptr;
    };
    // With no lurkers the loop below would pass without checking anything; the runners and the
    // chest images are guarded in the same way.
    ASSERT_GT(Path().LurkersCount(), 0u);
    for (std::uint32_t i = 0; i < Path().LurkersCount(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Path().GetLurker(i), nullptr);
        EXPECT_TRUE(pictured(*Path().GetLurker(i), "Body"));
        EXPECT_TRUE(pictured(*Path().GetLurker(i), "Head"));
    }
    const auto runners =
        Screen()->GetGameObject().GetComponentsInChildren<BramblerunEventScreenPlayer>(Engine::IncludeInactive::No);
    ASSERT_FALSE(runners.empty());
    for (const auto& runner : runners) {
        EXPECT_TRUE(pictured(*runner, "Background"));
        // Pictures in the scenery are drawn white, while a runner keeps its own tint over the
        // picture.
        EXPECT_NE(runner->BackgroundColor(), Engine::Color::White()) << "a runner wears its colour";
    }
    const auto* chest = Engine::FindPartObject(*Screen(), "ChestHolder");
    ASSERT_NE(chest, nullptr);
    const auto chestImages = chest->GetComponentsInChildren<Engine::UI::Image>(Engine::IncludeInactive::Yes);
    ASSERT_FALSE(chestImages.empty());
    for (const auto& image : chestImages) EXPECT_NE(image->Sprite(), nullptr) << image->GetGameObject().Name();
    auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "bramblerun_event_screen_stand_in_package", error)) << error;
}

// A damaged settings asset keeps the screen shut; the asset is reported.
TEST_F(EventScreenTest, ADamagedSettingsAssetOpensNoScreen) {
    // TopOffset is a text here where a number is expected, so reading the settings fails.
    Launch("en", true, R"({"ScrollSettings":{"TopOffset":"high"}})");
    MakeWindows();
    EXPECT_FALSE(Type->Ui.OpenEventScreenInternal(event, SubControllerUi::PlacementBanner));
    Frames(3);
    EXPECT_EQ(Screen(), nullptr);
    // The failed settings are not replaced by defaults: the query gives null and no window is
    // opened.
    EXPECT_EQ(Type->Ui.GetScreenSettings(*event), nullptr);
}

// The overlay in the screen's own rect: the event id and five buttons in a
// column at the top left; each of the four calls its action only while
// subscribed, "X" dims the column and brings it back.
TEST_F(EventScreenTest, TheDebugOverlayInTheReservedRectCallsItsActionsAndDimsItself) {
    Launch();
    MakeWindows();
    OpenFromBanner();
    ASSERT_NE(Screen()->DebugRoot(), nullptr);
    std::vector<std::string> calls;
    BramblerunEventScreenDebugActions actions;
    actions.GoNext = [&] { calls.push_back("next"); };
    actions.GoAllLevels = [&] { calls.push_back("all"); };
    actions.GoAllLevelsMinusOne = [&] { calls.push_back("all-1"); };
    actions.GoLose = [&] { calls.push_back("lose"); };
    // Building the overlay creates its buttons but does not connect them; that takes Subscribe
    // below.
    BramblerunEventScreenDebug overlay(Screen()->DebugRoot(), event, actions);
    ASSERT_EQ(overlay.Buttons().size(), 5U);
    EXPECT_EQ(PartText("eventID"), std::to_string(Id));
    // Gives the layout time to place the buttons before their corners are read and the picture is
    // taken.
    Frames(2);

    auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
    ASSERT_TRUE(shot);
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "bramblerun_event_screen_debug_phone-portrait", error))
        << error;
    const auto safe = Engine::Screen::SafeArea();
    const auto root = Screen()->DebugRoot()->GetWorldCorners();
    const auto first = static_cast<Engine::UI::RectTransform&>(overlay.Buttons()[0]->GetTransform()).GetWorldCorners();
    const auto last = static_cast<Engine::UI::RectTransform&>(overlay.Buttons()[4]->GetTransform()).GetWorldCorners();
    // Corner 1 is at the top and corner 0 at the bottom, so the first button's lower edge must lie
    // more than 25 below the upper edge of the rect, leaving room for the label.
    EXPECT_LT(first[0].y, root[1].y - 25) << "below the id label";
    // The last button's upper edge is compared with the first one's lower edge, which also rules
    // out an overlap between the two.
    EXPECT_LT(last[1].y, first[0].y) << "the buttons stack downwards";
    EXPECT_GE(last[0].y, root[0].y) << "the column fits its rect";
    UI::Testing::ExpectPixel(*shot, safe, {first[0].x + 2, first[0].y + 2}, {0.345f, 0.337f, 0.839f, 1},
                             "the first button", 8);

    Tap("go +1");
    EXPECT_TRUE(calls.empty()) << "not subscribed yet";
    overlay.Subscribe();
    // Tapped in the order of the expected list, so a button wired to the wrong action shows up as
    // a wrong entry.
    for (const char* button : {"go +1", "go all", "go all-1", "go lose"}) Tap(button);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "all", "all-1", "lose"}));
    Tap("X");
    EXPECT_FLOAT_EQ(overlay.Group()->alpha, BramblerunEventScreenDebug::DimmedAlpha);
    Tap("X");
    EXPECT_FLOAT_EQ(overlay.Group()->alpha, 1);
    overlay.Unsubscribe();
    Tap("go lose");
    // Still the four calls from before: the tap after Unsubscribe added none.
    EXPECT_EQ(calls.size(), 4U);
}

// Needs no fixture, since without a root the overlay has no window, event or buttons to deal with.
// Subscribing and unsubscribing must still be possible for a caller that does not check for the
// rect.
TEST(BramblerunEventScreenDebugTest, WithoutARootNothingIsBuiltAndSubscribingDoesNothing) {
    BramblerunEventScreenDebug overlay(nullptr, nullptr, {});
    EXPECT_TRUE(overlay.Buttons().empty());
    EXPECT_EQ(overlay.Layout(), nullptr);
    overlay.Subscribe();
    overlay.Unsubscribe();
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
