// The progress card as the win screen gets it: the widgets feature's pair
// (the card and content templates of data/templates/events/preparation)
// made into a card on the screen, its countdown, button text and progress
// from the live event, a tap on its button reported; screenshots on a phone
// and a tablet.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/screen_template.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/testing/taps.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_content.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_progress.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widgets_registry.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Event::Preparation {
namespace {

using Testing::Configured;
namespace T = UI::Templates;
namespace W = Ui::Widgets;
constexpr std::uint32_t Id = 9;
constexpr int GameMode = 5;

using Engine::UI::Testing::Centre;

// A test calls Begin once for the live event and its templates, then MakeCard for each screen it
// wants to look at. MakeCard replaces the card and canvas but keeps the event, so progress carries
// over from one profile to the next.
class WinScreenCard : public Testing::PreparationEventsFrameworkTest {
protected:
    void SetUp() override {
        PreparationEventsFrameworkTest::SetUp();
        RegisterPreparationWidgetComponents(Engine::Assets::ComponentRegistry::Shared());
    }
    void TearDown() override {
        // The card and its canvas are dropped before the base fixture is taken down, and the
        // language after it, so the texts stay loaded while the event framework stops.
        card.reset();
        canvas.reset();
        eventSystem.reset();
        templates = {};
        PreparationEventsFrameworkTest::TearDown();
        language.reset();
        // The input state is shared beyond this fixture; clearing it keeps a tap from reaching the
        // next test.
        Engine::Input::Current().Clear();
    }
    // Returns void because the ASSERT macros inside need that.
    void Begin() {
        language = Localization::Testing::PackagedLanguage("en");
        // Three levels without a group end before the last: this is the 3 in the expected text.
        Service.SetEvents({Configured(Id, 3 * 86400, 0, {"l0", "l1", "l2"})});
        Start();
        ASSERT_TRUE(PumpUntil([this] { return Playing(Id); }));
        // {0} takes the done count and {1} the group's size, so one win out of three reads as 1/3.
        AddEventTexts(Id, {{"en",
                            {{"um_holiday_widget_description", "{0}/{1} to the next decoration"},
                             {"um_holiday_widget_button_text", "Decorate"}}}});
        // Reads the templates from the source tree, so the test covers the real files and not
        // copies of them.
        Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates/events/preparation");
        // Pairs each template's name with the member that receives it, so one loop loads both.
        for (auto [name, slot] : {std::pair{"PreparationWidgetCard", &templates.Base},
                                  std::pair{"PreparationWidgetContent", &templates.Content}}) {
            auto made = store.InstantiateForScreen(name, nullptr);
            ASSERT_TRUE(made.object) << made.error;
            // The templates stay inactive as patterns to copy from; MakeCard switches its own copy
            // on.
            made.object->SetActive(false);
            *slot = made.object;
        }
        auto& feature = *Type->WinScreenWidgets;
        // Replaces the provider's source of templates with the pair loaded above. The lambda reads
        // the member at call time, so it must not be used after the fixture is gone.
        feature.Provider().WidgetTemplates = [this](const PreparationEvent&) { return templates; };
        W::QuillWidgetSetup setup;
        setup.Mode = W::WidgetProviderMode::ForceProgress;
        feature.SetupWidgetLogic({setup});
    }
    // The win screen: the feature's card made in a slot and shown.
    void MakeCard(const char* profile) {
        // The old card and canvas go before the profile changes, so the new ones are built for the
        // new screen size.
        card.reset();
        canvas.reset();
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        Engine::Input::Current().Clear();
        Engine::Input::AttachFrames(Pump.GetWorld());
        // Made once and kept across calls, unlike the canvas.
        if (!eventSystem) eventSystem = Engine::GameObject::Create("EventSystem");
        if (!eventSystem->GetComponent<Engine::UI::EventSystem>()) eventSystem->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::UI::RectTransform::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        T::Paint(*T::Stretched(*canvas, "WinScreen"), {0.09f, 0.2f, 0.16f, 1});
        auto slot = T::Centered(*canvas, "Slot", {360, 130});
        const auto list = Type->WinScreenWidgets->GetWidgetsList(GameMode);
        ASSERT_TRUE(list && list->size() == 1u);
        // Kept in a member so that the template and the data stay held while the card made from
        // them is in use.
        pair = list->front();
        card = Engine::Instantiate(*pair.WidgetTemplate, &slot->GetTransform());
        // The copy comes from an inactive template and would stay hidden without this.
        card->SetActive(true);
        // A plain pointer into the card, valid until the card is reset; TextOf and the tests read
        // through it.
        controller = card->GetComponent<EventPreparationBaseWidgetController>().get();
        ASSERT_TRUE(controller);
        // The data has to be in place before the card subscribes and is shown.
        controller->Initialize(pair.Data);
        controller->Subscribe();
        controller->Show();
        // Lets a few frames pass before a test reads positions, texts or pixels.
        for (int i = 0; i < 3; ++i) Pump.Step(1.0 / 60);
    }
    void Tap(const Engine::UI::RectTransform& rect) { Engine::UI::Testing::TapCentre(Pump, rect); }
    // The text of the card's part (its "Text" child).
    std::string TextOf(const char* part) {
        auto* rect = UI::FindRect(*controller, part);
        auto* text = rect ? UI::FindPart<Engine::UI::Text>(*rect, "Text") : nullptr;
        // The marker tells a missing part from an empty text in a failed comparison.
        return text ? text->GetText() : "<none>";
    }

    std::unique_ptr<Localization::LocalizationController> language;
    EventPreparationWidgetTemplates templates;
    W::QuillWidgetDataPair pair;
    std::shared_ptr<Engine::GameObject> eventSystem, canvas, card;
    EventPreparationBaseWidgetController* controller = nullptr;
};

TEST_F(WinScreenCard, TheFeaturesCardShowsTheEventOnPhoneAndTablet) {
    Begin();
    // One of the three levels is done before the first card is made, so both profiles expect 1/3.
    Live(Id)->LevelsStrategy()->EventLevelCompleted();
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        MakeCard(profile);
        auto* content = dynamic_cast<EventPreparationWidgetContent*>(controller->Content());
        ASSERT_TRUE(content) << "the content made from the pair's content template";
        // The card's data wraps the content's data, and both are held by base types, hence the two
        // casts.
        const auto data = std::dynamic_pointer_cast<EventPreparationWidgetContentData>(
            std::dynamic_pointer_cast<W::QuillBaseWidgetData>(pair.Data)->ContentData.Data);
        ASSERT_TRUE(data);
        EXPECT_TRUE(data->ButtonRectTransform && data->ButtonBadge && data->AnimationTarget)
            << "the card hands its button, badge and target to the content";
        // A win may leave an animation waiting, and the text takes its final value at the end of
        // it. The loop gives it at most 90 frames, 1.5 seconds, so a callback that never comes
        // fails the test instead of hanging it.
        if (content->HasAnimation()) {
            bool done = false;
            content->LaunchAnimation([&] { done = true; });
            for (int i = 0; i < 90 && !done; ++i) Pump.Step(1.0 / 60);
            ASSERT_TRUE(done);
        }
        EXPECT_EQ(UI::FindPart<EventPreparationWidgetProgress>(*content, "Progress")->Text(),
                  "1/3 to the next decoration");
        EXPECT_EQ(TextOf("Button"), "Decorate");
        EXPECT_NE(TextOf("Timer"), "") << "the countdown to the finish";

        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_TRUE(shot);
        const auto safe = Engine::Screen::SafeArea();
        const auto button = UI::FindRect(*controller, "Button")->GetWorldCorners();
        // Probes 3 units inside the button's edge at half its height, where the label does not
        // cover the colour. Dividing by 255 turns the hex channels into the 0 to 1 range.
        UI::Testing::ExpectPixel(*shot, safe, {button[0].x + 3, (button[0].y + button[2].y) / 2},
                                 {0xE0 / 255.0f, 0xA9 / 255.0f, 0x3B / 255.0f, 1}, "the button beside its text", 6);
        // The centre of the fill, not of the bar: at 1/3 the bar's centre is still unfilled.
        UI::Testing::ExpectPixel(*shot, safe, Centre(*UI::FindRect(*content, "ProgressFill")),
                                 {0x4C / 255.0f, 0xAF / 255.0f, 0x6A / 255.0f, 1}, "the filled bar", 6);
        std::string error;
        // The profile in the name keeps the second screenshot from replacing the first.
        EXPECT_TRUE(
            Engine::UI::Testing::SaveScreenshot(*shot, std::string("preparation_win_screen_card_") + profile, error))
            << error;
    }
}

TEST_F(WinScreenCard, ATapOnTheButtonIsReported) {
    Begin();
    MakeCard("phone-portrait");
    // Waits for pending reports first, so the empty check proves that showing the card alone sends
    // no action.
    Sdk->WaitIdle();
    EXPECT_TRUE(Sent("lo_widget_action").empty());
    Tap(*UI::FindRect(*controller, "Button"));
    // The report may still be on its way after the tap, so the count is read once the queue is
    // idle.
    Sdk->WaitIdle();
    EXPECT_EQ(Sent("lo_widget_action").size(), 1u) << "the button's tap goes to the provider";
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
