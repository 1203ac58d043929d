// The quest's card on the win screen as the game gets it: the widgets
// feature's choice per game mode and event, and the card made from its
// templates (data/templates/events/quest) over a live event of three
// levels: the bar's animation after a win, the completed look after the
// last, the paused look after a loss and its turn back when the wait ends,
// the button's tap; screenshots on a phone, a tablet and in Arabic.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/screen_template.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/types/quest/controller/testing/bramblerun_course_fixture.h"
#include "sdk/events/types/quest/ui/widgets/bramblerun_widgets_registry.h"
#include "sdk/events/types/quest/ui/widgets/bramblerun_win_screen_widget_content.h"
#include "sdk/events/types/quest/ui/widgets/bramblerun_win_screen_widget_progress.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Events::Bramblerun {
namespace {

namespace T = UI::Templates;
namespace W = Ui::Widgets;
using Testing::Body;
using Testing::Quest;
// Launch enters this mode in the set-up's list for the progress card; the first test also asks for
// mode 0, which is not in that list.
constexpr int QuestGameMode = 6;
// The event's own texts (its localization package).
const char* EventTexts = R"({"Files":[
  {"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[
    {"Key":"um_bramble_widget_levels_mask","Value":"Level {0} of {1}"},
    {"Key":"um_bramble_to_event","Value":"Play"}]}},
  {"LanguageCode":"ar","IsDefault":false,"Texts":{"LocalizationList":[
    {"Key":"um_bramble_widget_levels_mask","Value":"المستوى {0} من {1}"},
    {"Key":"um_bramble_to_event","Value":"العب"}]}}]})";
using State = BramblerunWinScreenWidgetState;

using Engine::UI::Testing::Centre;

// Stands in for the event's real screens: it notes the placement of each request and reports
// success, so a test can tell both that a click opened a screen and that it opened none.
class RecordingScreens final : public IBramblerunEventScreens {
public:
    bool OpenEventScreen(UI::IWindowsManager*, const BramblerunEventScreenSettings& settings) override {
        Placements.push_back(settings.Placement);
        return true;
    }
    void CloseEventScreen(UI::IWindowsManager*) override {}
    std::vector<std::string> Placements;
};

// A test calls Launch for a live event, then Play for won or lost games, then MakeCard, and
// Animate if a change is to be shown. The order matters, because the card takes its look from the
// event at the moment it is initialized.
class WinScreenWidgetTest : public Testing::BramblerunCourseFixture {
protected:
    void SetUp() override {
        BramblerunCourseFixture::SetUp();
        // The card templates name their components, which have to be registered before Launch
        // makes objects from them.
        RegisterBramblerunWidgetComponents(Engine::Assets::ComponentRegistry::Shared());
    }
    void TearDown() override {
        // The card goes first, as its unload still reads the event and its stored flags.
        DropCard();
        if (eventSystem) Engine::DestroyImmediate(*eventSystem);
        eventSystem.reset();
        templates = {};
        Engine::Input::Current().Clear();
        BramblerunCourseFixture::TearDown();
        // Released after the base teardown, because the localization sub-controller was handed its
        // plain pointer.
        language.reset();
    }
    // A launched event of three levels of its own sequence (or of any game),
    // the game's set-up (progress card for quest games) and the card templates.
    void Launch(const std::string& code = "en", bool useSequence = true) {
        language = Localization::Testing::PackagedLanguage(code);
        // The hook reads the language when it runs, so the sub-controller gets the one chosen for
        // this launch.
        ExtraSubControllers = [this](Core::EventsSubControllers& sub) {
            sub.Localization = std::make_unique<Core::SubControllerLocalization>(language.get());
        };
        Restart(true);
        // Each launch a new event: the files of the last one stay on disk.
        const auto id = Id + launches++;
        // The same id is used for the resources and for the feed, so both speak of one event.
        PutScreenResources(Quest(id, 3 * 86400));
        Feed.ReceiveBytes(Body({Quest(id, 3 * 86400)}));
        event = Type->Processor.GetEvent(id);
        // A failed ASSERT in a helper leaves only the helper; the test that called it runs on.
        ASSERT_NE(event, nullptr);
        RegisterPackages(*event, useSequence);
        std::string error;
        const auto files = Localization::EventLocalizationFiles::FromBundleBytes(
            std::vector<std::uint8_t>(EventTexts, EventTexts + std::strlen(EventTexts)), error);
        ASSERT_NE(files, nullptr) << error;
        ASSERT_TRUE(Type->Localization.AddEventLocalizationFull(id, files->Files));
        // The event becomes Active by showing its banner, which the next line confirms.
        event->OnBannerShown();
        ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Active);
        Type->Ui.SetEventScreens(&screens);
        Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates/events/quest");
        for (auto [name, slot] : {std::pair{"BramblerunWidgetCard", &templates.Base},
                                  std::pair{"BramblerunWidgetContent", &templates.Content}}) {
            auto made = store.InstantiateForScreen(name, nullptr);
            ASSERT_TRUE(made.object) << made.error;
            // The templates stay inactive and serve only as patterns; MakeCard activates its own
            // copy.
            made.object->SetActive(false);
            *slot = made.object;
        }
        auto& feature = *Type->WinScreenWidgets;
        // Returns the member at each call, so the feature gets the pair of templates made by the
        // latest launch.
        feature.Provider().WidgetTemplates = [this](const BramblerunEvent&) { return templates; };
        W::QuillWidgetSetup setup;
        setup.SetupMode = 0;
        setup.GameModeForProgressWidget = std::vector<int>{QuestGameMode};
        setup.Mode = W::WidgetProviderMode::ForceProgress;
        feature.SetupWidgetLogic({setup});
    }
    void DropCard() {
        // Unloaded by hand before the objects are destroyed, since OnUnload is what stores the
        // completed flag and OnDestroy does not.
        if (controller != nullptr && controller->Content() != nullptr) controller->Content()->OnUnload();
        controller = nullptr;
        // The card is a descendant of the canvas and is destroyed with it.
        if (canvas) Engine::DestroyImmediate(*canvas);
        canvas.reset();
    }
    // The win screen: the feature's one card made in a slot and shown.
    void MakeCard(const char* profile = "phone-portrait") {
        // Removes the card of an earlier call, so only one is on the screen.
        DropCard();
        // The profile is chosen before the canvas is created, so the card is laid out for that
        // screen from the start.
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        Engine::Input::Current().Clear();
        // Attached once for a fixture object, even if a test makes several cards.
        if (!inputAttached) Engine::Input::AttachFrames(Pump.GetWorld());
        inputAttached = true;
        if (!eventSystem) {
            eventSystem = Engine::GameObject::Create("EventSystem");
            eventSystem->AddComponent<Engine::UI::EventSystem>();
        }
        canvas = Engine::UI::RectTransform::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        T::Paint(*T::Stretched(*canvas, "WinScreen"), {0.09f, 0.2f, 0.16f, 1});
        auto slot = T::Centered(*canvas, "Slot", {360, 130});
        const auto list = Type->WinScreenWidgets->GetWidgetsList(QuestGameMode);
        // Exactly one card is expected for a quest game; its pair is kept so that a test can reach
        // the button's data.
        ASSERT_TRUE(list && list->size() == 1U);
        pair = list->front();
        auto card = Engine::Instantiate(*pair.WidgetTemplate, &slot->GetTransform());
        card->SetActive(true);
        controller = card->GetComponent<BramblerunBaseWidgetController>().get();
        ASSERT_NE(controller, nullptr);
        // Initialize comes first, as it gives the content its event and look; Show follows once
        // the subscriptions are made.
        controller->Initialize(pair.Data);
        controller->Subscribe();
        controller->Show();
        // Three frames, 0.05 s, let the card settle before its parts are inspected.
        Frames(3);
        content = dynamic_cast<BramblerunWinScreenWidgetContent*>(controller->Content());
        ASSERT_NE(content, nullptr);
    }
    // At the default step 60 frames are one second, so 15 frames are 0.25 s.
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Pump.Step(dt);
    }
    [[nodiscard]] bool LookShown(const char* name) const {
        auto* look = UI::FindObject(*content, name);
        // Checks the object's own switch, not its alpha: a fully faded look still counts as shown.
        return look != nullptr && look->ActiveSelf();
    }
    [[nodiscard]] bool ButtonShown() const {
        auto* button = UI::FindObject(*controller, "Button");
        return button != nullptr && button->ActiveSelf();
    }
    [[nodiscard]] std::string Line() const { return content->Progress()->Text(); }
    // A share of the bar's width, so the same expectation holds on a phone and on a tablet.
    [[nodiscard]] float Filled() const { return content->Progress()->FillWidth() / content->Progress()->BarWidth(); }
    void Animate() {
        ASSERT_TRUE(content->HasAnimation());
        // Cleared first, so that a later true can only come from this animation's callback.
        done = false;
        content->LaunchAnimation([this] { done = true; });
    }
    void Shot(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
        // Kept after saving, so that a test can look at single pixels of it.
        lastShot = std::move(shot);
    }
    // Goes through the input and the event system at the middle of the part, so a hidden or
    // covered button would not react as a visible one does.
    void Tap(const char* part) {
        auto* rect = UI::FindRect(*controller, part);
        ASSERT_NE(rect, nullptr);
        Engine::UI::Testing::TapCentre(Pump, *rect);
    }

    static constexpr std::uint32_t Id = 4;
    std::unique_ptr<Localization::LocalizationController> language;
    std::shared_ptr<BramblerunEvent> event;
    BramblerunWidgetTemplates templates;
    W::QuillWidgetDataPair pair;
    std::shared_ptr<Engine::GameObject> eventSystem, canvas;
    // Plain pointers into the canvas's objects, to be used only while the card exists.
    BramblerunBaseWidgetController* controller = nullptr;
    BramblerunWinScreenWidgetContent* content = nullptr;
    RecordingScreens screens;
    std::shared_ptr<Engine::Texture> lastShot;
    bool done = false;
    bool inputAttached = false;
    std::uint32_t launches = 0;
};

TEST_F(WinScreenWidgetTest, OnlyAQuestGameOfAnOwnSequenceEventGetsTheCard) {
    struct Case {
        const char* what;
        bool useSequence;
        int gameMode;
        bool completedShown;
        std::size_t cards;
    };
    // Each case after the first changes one condition of the quest game that does get a card, so a
    // wrong count points to that condition.
    for (const auto& c : {Case{"quest game", true, QuestGameMode, false, 1}, Case{"random game", true, 0, false, 0},
                          Case{"any-levels event", false, QuestGameMode, false, 0},
                          Case{"completed look shown", true, QuestGameMode, true, 0}}) {
        SCOPED_TRACE(c.what);
        Launch("en", c.useSequence);
        event->MetaData()->SetFlag(BramblerunEventFlags::WidgetCompletedStateShown, c.completedShown);
        const auto list = Type->WinScreenWidgets->GetWidgetsList(c.gameMode);
        // With an event running the list exists even when it is empty; having no list at all is
        // the answer without events, checked in the next test.
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->size(), c.cards);
    }
}

// Launch is not called here, so there is no event to offer a card for.
TEST_F(WinScreenWidgetTest, NoEventsNoList) {
    EXPECT_FALSE(Type->WinScreenWidgets->GetWidgetsList(QuestGameMode).has_value());
}

// After a win the bar starts at the last shown level and grows to the new one in
// 0.5 s, the line changing at the end; the change is shown once.
TEST_F(WinScreenWidgetTest, AWinGrowsTheBarOnPhoneTabletAndInArabic) {
    struct Case {
        const char* language;
        const char* profile;
    };
    for (const auto& c : {Case{"en", "phone-portrait"}, Case{"en", "tablet-landscape"}, Case{"ar", "phone-portrait"}}) {
        const std::string shot =
            std::string("bramblerun_win_screen_card_") + c.profile + (c.language[0] == 'a' ? "_ar" : "");
        SCOPED_TRACE(shot);
        Launch(c.language);
        // Played before the card is made, so the card opens with a change still to show.
        Play(*event, true);
        MakeCard(c.profile);
        EXPECT_EQ(content->State(), State::Active);
        EXPECT_TRUE(LookShown("ActiveState"));
        EXPECT_FALSE(LookShown("InactiveState"));
        EXPECT_TRUE(ButtonShown());
        // The bar opens at the count before the win, 0 of 3, not at the new one.
        EXPECT_FLOAT_EQ(Filled(), 0);
        const auto before = Line();
        EXPECT_NE(before, "");
        Animate();
        // Half of the 0.5 s have passed. A sine in-out is at its middle there, about 0.17 of the
        // bar (half of 1/3), well inside the two limits.
        Frames(15);
        EXPECT_GT(Filled(), 0.05f);
        EXPECT_LT(Filled(), 0.3f);
        EXPECT_EQ(Line(), before) << "the line changes at the end";
        // Now 35 frames, about 0.58 s, so the bar and the change of the line are over.
        Frames(20);
        EXPECT_TRUE(done);
        EXPECT_NEAR(Filled(), 1.0f / 3, 0.01f);
        EXPECT_NE(Line(), before);
        // Only the English line is compared word for word. The Arabic one passes through
        // FixArabicIfNeeded, so it is only required to differ from the earlier line.
        if (std::string(c.language) == "en") {
            EXPECT_EQ(Line(), "Level 1 of 3");
        }
        EXPECT_FALSE(event->Progress().HasProgressToShowOnWidget()) << "marked shown";
        Shot(shot);
        auto* fill = UI::FindRect(*content, "ProgressFill");
        // The width checks read the layout alone; this one shows that the fill is really drawn, at
        // its own centre.
        UI::Testing::ExpectPixel(*lastShot, Engine::Screen::SafeArea(), Centre(*fill),
                                 {0x2E / 255.0f, 0x7D / 255.0f, 0x4A / 255.0f, 1}, "the filled bar", 6);
        // Unloads this case's card while its event still exists, before the next launch replaces
        // it.
        DropCard();
    }
}

TEST_F(WinScreenWidgetTest, TheLastWinTurnsTheCardCompletedAndItIsNotOfferedAgain) {
    Launch();
    // Wins all three levels with no card in between, so the finished event still has its change to
    // show.
    for (int i = 0; i < 3; ++i) Play(*event, true);
    ASSERT_TRUE(event->Progress().IsComplete());
    MakeCard();
    // The look is still the active one here, and the completed look comes only with the animation.
    EXPECT_FALSE(ButtonShown()) << "no button once every level is won";
    const auto* active = UI::FindPart<Engine::UI::CanvasGroup>(*content, "ActiveState");
    Animate();
    // The fade-out starts at 0.5 + 0.7 = 1.2 s, so 0.1 s of the pause is left.
    Frames(66);  // 1.1 s: the bar has filled, the pause before the completed look runs
    EXPECT_FLOAT_EQ(active->alpha, 1);
    EXPECT_FALSE(LookShown("CompletedState"));
    // The fade-out ends at 1.2 + 0.3 = 1.5 s, just at this frame, so the check allows a small
    // remainder instead of asking for exactly 0.
    Frames(24);  // 1.5 s: the active look has faded out, the completed one comes in
    EXPECT_LT(active->alpha, 0.05f);
    EXPECT_TRUE(LookShown("CompletedState"));
    EXPECT_FALSE(done);
    // 110 frames in all, about 1.83 s, just past the end of the fade-in at 1.8 s.
    Frames(20);
    EXPECT_TRUE(done);
    EXPECT_FALSE(LookShown("ActiveState"));
    EXPECT_TRUE(LookShown("CompletedState"));
    EXPECT_EQ(content->State(), State::Completed);
    Shot("bramblerun_win_screen_card_completed");
    // Runs OnUnload in the completed state, which sets the flag; with the flag set the list comes
    // back empty.
    DropCard();
    EXPECT_TRUE(event->MetaData()->HasFlag(BramblerunEventFlags::WidgetCompletedStateShown));
    EXPECT_TRUE(Type->WinScreenWidgets->GetWidgetsList(QuestGameMode)->empty());
}

TEST_F(WinScreenWidgetTest, AfterALossTheCardPausesUntilTheWaitEndsAndATapDoesNothing) {
    Launch();
    Play(*event, false);
    ASSERT_TRUE(event->NextTryTimer().IsInNextTryTimeout());
    MakeCard();
    EXPECT_EQ(content->State(), State::Pause);
    EXPECT_TRUE(LookShown("InactiveState"));
    EXPECT_FALSE(LookShown("ActiveState"));
    EXPECT_FALSE(ButtonShown());
    // A loss leaves no won level to show, and the paused look has no bar animation.
    EXPECT_FALSE(content->HasAnimation());
    Shot("bramblerun_win_screen_card_paused");
    // The data provider ignores a click while paused, even one that reaches it.
    auto data = std::dynamic_pointer_cast<W::QuillBaseWidgetData>(pair.Data);
    ASSERT_NE(data, nullptr);
    // The button is hidden, so the click is given to its data directly.
    data->ButtonData->Click(*data);
    EXPECT_TRUE(screens.Placements.empty());
    // Steps past the wait with the card still up, so its own subscription to the timer has to turn
    // it back.
    Pump.StepFor(61, 1);
    ASSERT_FALSE(event->NextTryTimer().IsInNextTryTimeout());
    Frames(30);
    EXPECT_EQ(content->State(), State::Active);
    EXPECT_TRUE(LookShown("ActiveState"));
    // The paused look is switched off only in the cross-fade's finish handler, so this also shows
    // that the fade has ended.
    EXPECT_FALSE(LookShown("InactiveState"));
    EXPECT_TRUE(ButtonShown());
    EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::CanvasGroup>(*controller, "Button")->alpha, 1);
}

TEST_F(WinScreenWidgetTest, ATapOnTheButtonReportsAndOpensTheEventScreen) {
    Launch();
    Play(*event, true);
    MakeCard();
    // The bar has not been animated yet: the button already works while a change is waiting.
    Tap("Button");
    EXPECT_EQ(screens.Placements, std::vector<std::string>{"g_event_winscreen"});
    EXPECT_EQ(Sent({"lo_widget_action"}, "type"), std::vector<std::string>{"lo_widget_action progress"});
}

TEST_F(WinScreenWidgetTest, ATerminatedEventHidesItsCardOnce) {
    Launch();
    Play(*event, true);
    MakeCard();
    int hides = 0;
    // The token is kept in a variable so that the subscription lasts to the end of the test.
    auto token = content->Hide.Subscribe([&] { ++hides; });
    event->EventTerminated().Raise();
    // The second notice must find the card already hidden and raise nothing.
    event->EventTerminated().Raise();
    EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
