// The progress card's content over a live event configured by the stand-in
// server, two reward groups (levels 0-2 and 3-4): the resting card, each
// win's fill, the gift's flight with the badge and the restart of the bar,
// the completed mark after the last level, the card hiding when its event
// disappears; and screenshots of the card on a phone, a tablet and in Arabic.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/screen_template.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_content.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_progress.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widgets_registry.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Event::Preparation {
namespace {

using Testing::Configured;
namespace T = UI::Templates;
// The one event id that ties together the configuration, the texts, the card's data and the live
// event.
constexpr std::uint32_t Id = 9;

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
Engine::Vector2 Centre(const Engine::UI::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Levels l0..l4; l2 and l4 change the scene.
Harrowdeck::DevServer::EventServiceEvent TwoGroups() {
    auto e = Configured(Id, 3600, 0, {"l0", "l1", "l2", "l3", "l4"});
    SegmentBalance segment;
    segment.balance.emplace();
    for (int i = 0; i < 5; ++i) {
        auto level = Testing::Level("l" + std::to_string(i), 1, {});
        // A level with items to show closes a reward group, so the five levels make groups of
        // three and two; this is where the targets 3 and 2 in the expected texts come from.
        if (i == 2 || i == 4) level.showItemIds.assign({"tree_" + std::to_string(i)});
        segment.balance->push_back(level);
    }
    // Replaces the bytes of the third package by position, so it depends on the order in which
    // Configured lists the packages.
    e.Packages[2].Bytes = Testing::LevelsPackageBytes({{"balance", Testing::Serialized(Testing::Balance({segment}))}});
    return e;
}

// Drives the card without the win screen around it. A test calls Begin once, then Win, MakeCard,
// Show and Animate for each step; the live event carries the progress from one card to the next,
// while the card itself is built anew.
class WidgetContent : public Testing::PreparationEventsFrameworkTest {
protected:
    void SetUp() override {
        PreparationEventsFrameworkTest::SetUp();
        // Registered before MakeCard runs, because the template has to create the preparation
        // components.
        RegisterPreparationWidgetComponents(Engine::Assets::ComponentRegistry::Shared());
    }
    void TearDown() override {
        // The card and its canvas go before the framework whose event they follow; the language,
        // set up first in Begin, goes last.
        card.reset();
        canvas.reset();
        PreparationEventsFrameworkTest::TearDown();
        language.reset();
    }
    void Begin(const std::string& code = "en") {
        language = Localization::Testing::PackagedLanguage(code);
        Service.SetEvents({TwoGroups()});
        Start();
        // The texts are added once the event is playing. A failed assertion leaves just this
        // helper, so the test body would still run on.
        ASSERT_TRUE(PumpUntil([this] { return Playing(Id); }));
        AddEventTexts(Id, {{"en", {{"um_holiday_widget_description", "{0}/{1} to the next decoration"}}},
                           {"ar", {{"um_holiday_widget_description", "{0}/{1} للزينة التالية"}}}});
    }
    // A card on the screen: its frame, the content from its template, the button with its badge, the target.
    void MakeCard(const char* profile = "phone-portrait") {
        const auto* device = Engine::FindDeviceProfile(profile);
        Engine::Screen::SetProfile(*device);
        canvas = Engine::UI::RectTransform::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        T::Paint(*T::Stretched(*canvas, "Shade"), {0.09f, 0.2f, 0.16f, 1});
        card = T::Centered(*canvas, "Card", {320, 150});
        T::Paint(*card, {0.97f, 0.94f, 0.88f, 1});
        auto holder = T::Child(*card, "InternalContent", {0, 1}, {1, 1}, {-16, 66}, {0, -16});
        T::Rect(*holder).SetPivot({0.5f, 1});
        Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates/events/preparation");
        auto made = store.InstantiateForScreen("PreparationWidgetContent", &holder->GetTransform());
        ASSERT_TRUE(made.object) << made.error;
        content = made.object->GetComponent<EventPreparationWidgetContent>();
        auto button = T::ButtonIn(*card, "Button", {200, 44}, {0, -40}, {0.2f, 0.5f, 0.32f, 1}, "Play");
        badge = T::Centered(*button, "Badge", {18, 18}, {96, 18});
        T::Paint(*badge, {0.9f, 0.2f, 0.25f, 1});
        // Starts switched off, so an active badge later on is the work of ShowLogic or of the
        // gift's flight.
        badge->SetActive(false);
        // Same place as the button's centre, so the gift flies onto the button.
        target = T::Centered(*card, "AnimationTarget", {10, 10}, {0, -40});
        data = std::make_shared<EventPreparationWidgetContentData>();
        data->EventId = Id;
        data->ButtonRectTransform = &T::Rect(*button);
        data->ButtonBadge = badge.get();
        data->AnimationTarget = &T::Rect(*target);
    }
    // OnInit has to precede ShowLogic, which clears the flag OnInit reads; one frame is then
    // stepped.
    void Show() {
        ASSERT_TRUE(content->OnInit(data));
        content->ShowLogic();
        Pump.Step(1.0 / 60);
    }
    // Reports the win to the event alone; a card has to be shown afterwards to pick it up.
    void Win() { Live(Id)->LevelsStrategy()->EventLevelCompleted(); }
    // Runs the animation to its end; true when its completion came.
    bool Animate() {
        bool done = false;
        content->LaunchAnimation([&] { done = true; });
        // At most 150 frames, or 2.5 s, which leaves room beyond the longest timeline: the
        // completed mark ends at 1.25 + 0.3 = 1.55 s.
        for (int i = 0; i < 150 && !done; ++i) Pump.Step(1.0 / 60);
        return done;
    }
    EventPreparationWidgetProgress* Progress() {
        return UI::FindPart<EventPreparationWidgetProgress>(*content, "Progress");
    }
    // Measured against the bar's own width, so the expected share is the same on each screen size.
    float FillShare() {
        auto* bar = UI::FindRect(*content, "ProgressBar");
        return Progress()->FilledWidth() / bar->GetRect().width;
    }
    bool IsShown(const char* part) { return UI::FindObject(*content, part)->ActiveSelf(); }
    void ShootCards(const std::string& code, const std::vector<const char*>& profiles);
    bool Shot(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        std::string error;
        return shot && Engine::UI::Testing::SaveScreenshot(*shot, name, error);
    }

    std::unique_ptr<Localization::LocalizationController> language;
    std::shared_ptr<Engine::GameObject> canvas, card, badge, target;
    std::shared_ptr<EventPreparationWidgetContent> content;
    std::shared_ptr<EventPreparationWidgetContentData> data;
};

TEST_F(WidgetContent, FollowsTheWorkedExampleFromRestToTheCompletedMark) {
    Begin();
    MakeCard();
    Show();
    EXPECT_FALSE(content->HasAnimation()) << "before any win the card rests";
    EXPECT_EQ(Progress()->Text(), "0/3 to the next decoration");
    EXPECT_NEAR(FillShare(), 0, 1e-4f);
    EXPECT_TRUE(IsShown("GiftBox"));
    EXPECT_FALSE(IsShown("Completed"));

    // Level 0: 0 -> 1 of 3.
    Win();
    MakeCard();
    Show();
    EXPECT_TRUE(content->HasAnimation());
    // Still the count before the win; the step to 1 belongs to the animation.
    EXPECT_EQ(Progress()->Text(), "0/3 to the next decoration");
    // The event's flag is spent by the show, while the card's HasAnimation above stays true.
    EXPECT_FALSE(Live(Id)->EventData().NeedWidgetAnimation()) << "one animation per shown win";
    ASSERT_TRUE(Animate());
    EXPECT_EQ(Progress()->Text(), "1/3 to the next decoration");
    EXPECT_NEAR(FillShare(), 1.0f / 3, 1e-3f);
    // Level 0 closes no group, so there is no flight and no badge.
    EXPECT_FALSE(badge->ActiveSelf());

    // Levels 1 and 2: the second win completes the group, the gift flies and the bar starts over at 0 of 2.
    Win();
    Win();
    // Two wins with no card between them lead to one animation, since the event keeps a flag and
    // not a queue.
    MakeCard();
    Show();
    ASSERT_TRUE(content->Numbers());
    EXPECT_TRUE(content->Numbers()->IsNewAwards);
    // Raised by ShowLogic itself, ahead of the animation.
    EXPECT_TRUE(Live(Id)->EventData().NeedBadgeOnWidget()) << "later shows carry the badge";
    ASSERT_TRUE(Animate());
    // ShowLogic left the badge off on this card, so the flight's callback at 1.05 s must have
    // switched it on.
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(Progress()->Text(), "0/2 to the next decoration");
    EXPECT_NEAR(FillShare(), 0, 1e-3f);
    auto* gift = UI::FindPart<Engine::UI::Image>(*content, "GiftBox");
    // The gift box was hidden by alpha 0 and scale 0 for the flight; both have to be back at 1
    // once the animation is over.
    EXPECT_FLOAT_EQ(gift->GetColor().a, 1);
    EXPECT_FLOAT_EQ(gift->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(UI::FindObject(*content, "GiftBox(Clone)"), nullptr) << "the flying copy is gone";

    // A card shown again without a new win rests at 0 of 2 and carries the badge.
    MakeCard();
    Show();
    EXPECT_FALSE(content->HasAnimation());
    EXPECT_EQ(Progress()->Text(), "0/2 to the next decoration");
    // No animation ran on this card: the badge comes straight from the flag the previous card
    // raised.
    EXPECT_TRUE(badge->ActiveSelf());

    // Levels 3 and 4, the last: 1 -> 2 of 2, then the completed mark.
    Win();
    Win();
    ASSERT_TRUE(Live(Id)->EventData().IsWin());
    MakeCard();
    Show();
    ASSERT_TRUE(Animate());
    // Set when the flight was put together, so the next resting card would also know the event is
    // completed.
    EXPECT_TRUE(Live(Id)->EventData().IsWidgetCompleted());
    EXPECT_TRUE(IsShown("Completed"));
    EXPECT_TRUE(IsShown("Checkbox"));
    EXPECT_FALSE(IsShown("Progress"));
    EXPECT_FALSE(IsShown("GiftBox"));
    // The mark is switched on at alpha 0 and has to end fully faded in.
    EXPECT_FLOAT_EQ(UI::FindPart<Engine::UI::CanvasGroup>(*content, "Completed")->alpha, 1);
    EXPECT_FALSE(Live(Id)->CanShowWidget()) << "the event offers no further card";
}

// The event leaving the configuration while its card is on screen hides the card's content at once.
TEST_F(WidgetContent, ACardWhoseEventDisappearsHidesItsContent) {
    Begin();
    MakeCard();
    Show();
    int hides = 0;
    // The token is kept in a variable so that the subscription lasts until the state changes.
    auto token = content->Hide.Subscribe([&] { ++hides; });
    Live(Id)->SetState(PreparationEventState::DisappearedFromConfig);
    // The state callback sets this first, then runs HideLogic and OnHide; the single Hide counted
    // below shows the card reported it once.
    EXPECT_TRUE(content->IsTerminated());
    EXPECT_EQ(hides, 1);
}

// After the first win's animation: 1 of 3, a third of the bar filled.
void WidgetContent::ShootCards(const std::string& code, const std::vector<const char*>& profiles) {
    Begin(code);
    Win();
    for (const char* profile : profiles) {
        SCOPED_TRACE(profile);
        MakeCard(profile);
        Show();
        // False from the second profile on, where calling Animate would exercise nothing.
        if (content->HasAnimation()) {
            ASSERT_TRUE(Animate());
        }
        for (int i = 0; i < 3; ++i) Pump.Step(1.0 / 60);
        if (code == "en") {
            EXPECT_EQ(Progress()->Text(), "1/3 to the next decoration");
        } else {
            // Shapes the digit with the same arguments as ProgressText, so both sides use the same
            // characters.
            const auto digit = [](const char* d) {
                return Localization::ArabicShaper::Shape(d, false, true, false, false);
            };
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            EXPECT_EQ(Progress()->Text().rfind(digit("1") + "/" + digit("3") + " ", 0), 0u)
                << "Arabic digits, in logical order";
        }
        auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
        ASSERT_TRUE(shot);
        auto* fill = UI::FindRect(*content, "ProgressFill");
        ASSERT_TRUE(fill);
        // Samples the middle of the filled part, which needs some fill to exist; the win above
        // provides a third of the bar.
        UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), Centre(*fill),
                                 {0x4C / 255.0f, 0xAF / 255.0f, 0x6A / 255.0f, 1}, "the filled bar", 6);
        // The profile and the language go into the name, as in
        // "preparation_widget_phone-portrait_ar", so the runs do not overwrite each other.
        EXPECT_TRUE(Shot("preparation_widget_" + std::string(profile) + (code == "en" ? "" : "_ar")));
    }
}

TEST_F(WidgetContent, TheCardOnPhoneAndTablet) {
    ShootCards("en", {"phone-portrait", "tablet-landscape"});
}

TEST_F(WidgetContent, TheCardInArabic) {
    ShootCards("ar", {"phone-portrait"});
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
