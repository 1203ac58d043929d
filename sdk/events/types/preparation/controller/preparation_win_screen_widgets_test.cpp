// The win-screen widgets feature and its data provider over live events
// configured by the stand-in server: which card the set-ups pick, when the
// answer is none, what each card carries, and what a card's show and tap do.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "sdk/events/types/preparation/controller/event_preparation_widget_content_data.h"
#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"
#include "sdk/services/localization/testing/packaged_language.h"
#include "sdk/ui/widgets/quill_base_widget.h"
#include "sdk/ui/widgets/quill_promo_widget_content.h"
#include "sdk/ui/widgets/quill_widget_timer.h"

namespace Quillfern::Event::Preparation {
namespace {

using Testing::Configured;
namespace W = Ui::Widgets;
// The event most tests run on. The two-event test adds Id + 1, and the stale card uses Id + 40 =
// 47, an id that no test configures.
constexpr std::uint32_t Id = 7;
constexpr int GameMode = 5;

// levelsMode is compared with the event's own levels mode, 0 for a plain Configured(Id), and mode
// says which card a matching event gets. The other set-up fields keep their defaults.
W::QuillWidgetSetup ModeSetup(int levelsMode, W::WidgetProviderMode mode) {
    W::QuillWidgetSetup setup;
    setup.SetupMode = levelsMode;
    setup.Mode = mode;
    return setup;
}

class WinScreenWidgetsTest : public Testing::PreparationEventsFrameworkTest {
protected:
    // The base fixture is torn down first, so the language stays alive for as long as the event
    // type and its cards may still ask it for texts.
    void TearDown() override {
        PreparationEventsFrameworkTest::TearDown();
        language.reset();
    }
    // Brings the given events to the playing state, then gives them texts and templates. A test
    // calls it first, because Live, Feature and the provider hooks rely on what it sets up.
    // Without arguments it plays the single event 7.
    void Begin(std::vector<Harrowdeck::DevServer::EventServiceEvent> events = {Configured(Id)}) {
        language = Localization::Testing::PackagedLanguage("en");
        std::vector<std::uint32_t> ids;
        // The ids are noted before the list is moved into the service, since events can't be
        // relied on after the move and the ids are needed twice below.
        for (const auto& e : events) ids.push_back(e.EventId);
        Service.SetEvents(std::move(events));
        // The game's standard card and promo content.
        auto* ui = Bundle->Settings->Ui();
        ASSERT_TRUE(ui);
        ui->BaseWidgetTemplate = standardCard;
        ui->PromoWidgetContentTemplate = promoContent;
        Start();
        // Every event has to be playing before its texts are added and before a test asks for
        // cards; with two events the pump goes on until both are.
        ASSERT_TRUE(PumpUntil([&] {
            for (const auto id : ids) {
                if (!Playing(id)) return false;
            }
            return true;
        }));
        for (const auto id : ids) {
            // These are the strings the card test reads back: the title and description on the
            // promo content, the button text on both cards.
            AddEventTexts(id, {{"en",
                                {{"um_holiday_title", "Winter Lights"},
                                 {"um_holiday_promo_widget_description_2", "Decorate the square"},
                                 {"um_holiday_widget_button_text", "Play"}}}});
        }
        auto& provider = Feature().Provider();
        // The hook hands out the current member whichever event asks, so in the two-event test
        // both events share the same templates.
        provider.WidgetTemplates = [this](const PreparationEvent&) { return templates; };
        provider.PromoWidgetScriptable = [this](const PreparationEvent&) { return promo; };
    }
    PreparationEventFeatureWinScreenWidgets& Feature() { return *Type->WinScreenWidgets; }
    // The card reports sent so far: shows, or taps.
    std::vector<std::string> WidgetReports(bool taps) {
        // Reports may still be on their way when a card callback returns, so the SDK is left to
        // settle before they are read. The result holds everything sent so far, not just what is
        // new since the last call.
        Sdk->WaitIdle();
        return Sent(taps ? "lo_widget_action" : "lo_widget");
    }

    std::unique_ptr<Localization::LocalizationController> language;
    std::shared_ptr<Engine::GameObject> standardCard = Engine::GameObject::Create("StandardCard");
    std::shared_ptr<Engine::GameObject> promoContent = Engine::GameObject::Create("PromoContent");
    EventPreparationWidgetTemplates templates{Engine::GameObject::Create("ProgressCard"),
                                              Engine::GameObject::Create("ProgressContent")};
    std::shared_ptr<EventPreparationPromoWidgetScriptable> promo =
        std::make_shared<EventPreparationPromoWidgetScriptable>();
};

TEST_F(WinScreenWidgetsTest, IsRegisteredWithTheFramework) {
    Begin();
    // The framework's lookup by interface has to give the same object the type holds, as the other
    // tests reach the feature through the type directly.
    EXPECT_EQ(Type->GetFeature<Events::Core::IEventTypeFeatureWinScreenWidgets>(), Type->WinScreenWidgets);
}

TEST_F(WinScreenWidgetsTest, SetupsDecideWhetherAndWhichCardIsShown) {
    Begin();
    // No value and an empty list are different answers: no value means the set-ups give no
    // decision for an event, while an empty list means they do but no card is to be shown.
    EXPECT_FALSE(Feature().GetWidgetsList(GameMode).has_value()) << "no set-ups handed over";

    Feature().SetupWidgetLogic({ModeSetup(1, W::WidgetProviderMode::ForceProgress)});
    EXPECT_FALSE(Feature().GetWidgetsList(GameMode).has_value()) << "no set-up for the event's levels mode (0)";

    // The event's levels mode is 0, so the first set-up, for mode 1, is passed over although it
    // comes first, and the second one picks the progress card.
    Feature().SetupWidgetLogic(
        {ModeSetup(1, W::WidgetProviderMode::ForcePromo), ModeSetup(0, W::WidgetProviderMode::ForceProgress)});
    auto list = Feature().GetWidgetsList(GameMode);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].WidgetTemplate, templates.Base);

    Feature().SetupWidgetLogic({ModeSetup(0, W::WidgetProviderMode::ForcePromo)});
    list = Feature().GetWidgetsList(GameMode);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1u);
    // A promo card is put together from the game's own standard card and promo content set in
    // Begin, whereas the progress card above came from the event's templates.
    EXPECT_EQ((*list)[0].WidgetTemplate, standardCard);
    const auto promoCard = std::dynamic_pointer_cast<W::QuillBaseWidgetData>((*list)[0].Data);
    ASSERT_TRUE(promoCard);
    EXPECT_EQ(promoCard->ContentData.ContentTemplate, promoContent);
    EXPECT_TRUE(std::dynamic_pointer_cast<W::QuillPromoWidgetContentData>(promoCard->ContentData.Data));
}

TEST_F(WinScreenWidgetsTest, OneEventWithoutSetupLeavesTheWholeListEmpty) {
    // The last argument gives event 8 levels mode 1, while event 7 stays at 0. With a set-up for 0
    // alone event 7 matches and event 8 does not; adding one for 1 gives both their cards.
    Begin({Configured(Id), Configured(Id + 1, 3600, 0, {"l1", "l2"}, 100, 1)});
    Feature().SetupWidgetLogic({ModeSetup(0, W::WidgetProviderMode::ForceProgress)});
    EXPECT_FALSE(Feature().GetWidgetsList(GameMode).has_value())
        << "the second event's any-levels mode has no set-up: the first event's card goes too";
    Feature().SetupWidgetLogic(
        {ModeSetup(0, W::WidgetProviderMode::ForceProgress), ModeSetup(1, W::WidgetProviderMode::ForceProgress)});
    const auto list = Feature().GetWidgetsList(GameMode);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), 2u);
}

TEST_F(WinScreenWidgetsTest, ACompletedCardIsNotOfferedAgain) {
    Begin();
    Feature().SetupWidgetLogic({ModeSetup(0, W::WidgetProviderMode::ForceProgress)});
    // The flag is set after the set-up is in place, so the set-up still matches and only the
    // completed mark keeps the card out.
    Live(Id)->EventData().SetWidgetCompleted(true);
    const auto list = Feature().GetWidgetsList(GameMode);
    ASSERT_TRUE(list.has_value()) << "an event that shows no card does not empty the answer";
    EXPECT_TRUE(list->empty());
}

TEST_F(WinScreenWidgetsTest, MissingTemplatesOrAssetsGiveNoCard) {
    Begin();
    auto* event = Live(Id);
    auto& provider = Feature().Provider();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool progress, promoCard;
    };
    // Each row takes away one piece and states which of the two cards can still be built. The
    // progress card needs both of its templates and the promo card needs its asset; neither
    // depends on the other's pieces.
    const std::vector<Case> cases = {
        {"all there", [] {}, true, true},
        {"no card template", [this] { templates.Base.reset(); }, false, true},
        {"no content template", [this] { templates.Content.reset(); }, false, true},
        {"no promo asset", [this] { promo.reset(); }, true, false},
    };
    for (const auto& c : cases) {
        // Everything is restored before each change, so a piece removed by one row is not still
        // missing in the next.
        templates = {Engine::GameObject::Create("ProgressCard"), Engine::GameObject::Create("ProgressContent")};
        promo = std::make_shared<EventPreparationPromoWidgetScriptable>();
        c.change();
        EXPECT_EQ(provider.GetProgressWidgetDataPair(*event, GameMode).has_value(), c.progress) << c.what;
        EXPECT_EQ(provider.GetPromoWidgetDataPair(*event, GameMode).has_value(), c.promoCard) << c.what;
    }
    Feature().SetupWidgetLogic({ModeSetup(0, W::WidgetProviderMode::ForceProgress)});
    // The last row removed only the promo asset, so the progress templates are whole again here,
    // and dropping Base is what makes the forced progress card impossible.
    templates.Base.reset();
    const auto list = Feature().GetWidgetsList(GameMode);
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->empty()) << "a card that cannot be built is left out, the list stays";
}

TEST_F(WinScreenWidgetsTest, CardsCarryTheEventsTextsIdAndCountdown) {
    Begin();
    auto* event = Live(Id);
    // The colour is set before the promo card is requested, so that the content built from the
    // asset can carry it.
    promo->TitleColor = {1, 0.8f, 0.2f, 1};
    const auto progress = Feature().Provider().GetProgressWidgetDataPair(*event, GameMode);
    const auto promoPair = Feature().Provider().GetPromoWidgetDataPair(*event, GameMode);
    ASSERT_TRUE(progress && promoPair);

    const auto card = std::dynamic_pointer_cast<W::QuillBaseWidgetData>(progress->Data);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Id.SubsystemId, 101u);
    EXPECT_EQ(card->Id.ItemId, Id);
    EXPECT_EQ(card->ContentData.ContentTemplate, templates.Content);
    const auto content = std::dynamic_pointer_cast<EventPreparationWidgetContentData>(card->ContentData.Data);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->EventId, Id);
    EXPECT_EQ(content->Id, card->Id);
    ASSERT_TRUE(card->ButtonData && card->TimerData && card->AnalyticsData);
    EXPECT_EQ(card->ButtonData->Text, "Play");
    EXPECT_EQ(card->AnalyticsData->GameMode, GameMode);
    // The finish time is in seconds and the date takes milliseconds. It is widened to 64 bits
    // before multiplying, since 1,800,000,000 s times 1000 would not fit in 32 bits. The timer
    // holds local time, hence the conversion.
    const auto finish = static_cast<std::int64_t>(event->EventData().FinishTime());
    EXPECT_GT(finish, 0);
    EXPECT_EQ(card->TimerData->EndDate, Engine::DateTime::FromUnixMilliseconds(finish * 1000).ToLocalTime());

    const auto promoCard = std::dynamic_pointer_cast<W::QuillBaseWidgetData>(promoPair->Data);
    ASSERT_TRUE(promoCard);
    const auto promoContent = std::dynamic_pointer_cast<W::QuillPromoWidgetContentData>(promoCard->ContentData.Data);
    ASSERT_TRUE(promoContent);
    EXPECT_EQ(promoContent->Title, "Winter Lights");
    EXPECT_EQ(promoContent->Text, "Decorate the square");
    EXPECT_EQ(promoContent->GetContentHeight(), 66);
    EXPECT_TRUE(promoContent->ImageScaleForRtl);
    EXPECT_EQ(promoContent->TitleColor, promo->TitleColor);
    EXPECT_EQ(promoCard->ButtonData->Text, "Play");
    EXPECT_EQ(promoCard->TimerData->EndDate, card->TimerData->EndDate);
}

TEST_F(WinScreenWidgetsTest, ShowAndTapAreReportedWithTheCardTypeAndPosition) {
    Begin();
    auto* event = Live(Id);
    const auto progress = Feature().Provider().GetProgressWidgetDataPair(*event, GameMode);
    const auto promoPair = Feature().Provider().GetPromoWidgetDataPair(*event, GameMode);
    ASSERT_TRUE(progress && promoPair);
    auto& card = *std::dynamic_pointer_cast<W::QuillBaseWidgetData>(progress->Data);
    auto& promoCard = *std::dynamic_pointer_cast<W::QuillBaseWidgetData>(promoPair->Data);
    // The positions are filled in after the cards are built and differ from each other, so the
    // reports must read them at show time and cannot mix up the two cards.
    card.AnalyticsData->WidgetPosition = 2;
    promoCard.AnalyticsData->WidgetPosition = 1;

    card.AnalyticsData->WidgetShow(card);
    promoCard.AnalyticsData->WidgetShow(promoCard);
    auto shows = WidgetReports(false);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_NE(shows[0].find("\"type\":\"progress\""), std::string::npos) << shows[0];
    EXPECT_NE(shows[0].find("\"position\":\"2\""), std::string::npos) << shows[0];
    EXPECT_NE(shows[1].find("\"type\":\"promo\""), std::string::npos) << shows[1];
    EXPECT_NE(shows[1].find("\"position\":\"1\""), std::string::npos) << shows[1];

    // The event screen does not open yet: the tap ends on the start screen, reported once.
    card.ButtonData->Click(card);
    const auto taps = WidgetReports(true);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NE(taps[0].find("\"type\":\"progress\""), std::string::npos) << taps[0];

    // A card whose event has left the list does nothing.
    W::QuillBaseWidgetData stale = card;
    // Only the item id differs from the card that just worked, so the callbacks have to find the
    // event by the id of the card they are passed. The totals then stay at two shows and one tap.
    stale.Id.ItemId = Id + 40;
    stale.AnalyticsData->WidgetShow(stale);
    stale.ButtonData->Click(stale);
    EXPECT_EQ(WidgetReports(false).size(), 2u);
    EXPECT_EQ(WidgetReports(true).size(), 1u);
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
