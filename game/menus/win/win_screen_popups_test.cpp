// What follows a win screen's entrance: the coins popup with the coins
// flying into the balance widget, the rate dialog on top, the waiting
// tournament popup, the tournaments widget and its colours, the
// celebration particles; each feature tested absent and with a small
// stand-in of its interface.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/template_parts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/boosters/testing/player_stores.h"
#include "game/coins/coins_controller.h"
#include "game/coins/win_coins.h"
#include "game/menus/testing/menu_screen.h"
#include "game/menus/win/endless_mode_win_screen_vc.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/menus/win/win_screen_templates.h"
#include "game/menus/win/win_screen_vc.h"
#include "game/rules/model/game_base.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/testing/app_stores.h"
#include "game/shop/ui/coins_bank_view.h"
#include "sdk/core/context_base.h"
#include "sdk/core/global_context.h"

namespace Harrowdeck::Menus {
namespace {

using Core::GameMode;
using Testing::MenuScreen;

// The win-multiplier video: holds the flow until the test ends it.
class VideoDouble final : public Coins::IRewardVideo {
public:
    // Only stores the callback; nothing is reported until the test calls End.
    void GetReward(const std::string& key, std::function<void(Coins::RewardedState)> callback) override {
        keys.push_back(key);
        pending = std::move(callback);
    }
    // Plays out the end of the offered video. A watched one reports ShownAd, CompletedAd and
    // FinallyDone, a declined one only FinallyDone.
    void End(bool watched) {
        // The callback is taken out and `pending` cleared before it runs, so an offer made from
        // inside it would not be wiped.
        auto callback = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(callback) << "no video was offered";
        if (watched) {
            callback(Coins::RewardedState::ShownAd);
            callback(Coins::RewardedState::CompletedAd);
        }
        callback(Coins::RewardedState::FinallyDone);
    }
    std::vector<std::string> keys;
    std::function<void(Coins::RewardedState)> pending;
};

// A tournament feature that records what the screens ask of it. The public fields choose its
// answers and can be changed between windows.
class TournamentsDouble final : public ITournamentsWinScreenSource {
public:
    class Widget final : public ITournamentsWidget {
    public:
        void Initialize(int position) override { positions.push_back(position); }
        void Show() override { ++shown; }
        // Goes up and down with Unsubscribe, so the value is the number of open subscriptions, not
        // of calls.
        void Subscribe() override { ++subscribed; }
        void Unsubscribe() override { --subscribed; }
        std::vector<int> positions;
        int shown = 0, subscribed = 0;
    };
    [[nodiscard]] bool IsInited() const override { return true; }
    [[nodiscard]] bool HasActiveAndVisibleTournament() const override { return active; }
    // The widget stands for the feature's: its see-all button under the slot.
    std::shared_ptr<ITournamentsWidget> GetWinScreenWidget(GameMode mode, Engine::GameObject& slot) override {
        // Recorded before the widget check, so a request counts even when the answer is null.
        modes.push_back(mode);
        if (!withWidget) return nullptr;
        Testing::MenuScreen::Button(slot, WinScreenTournaments::SeeAllName, {0, 0}, {80, 30}, "See all",
                                    {0, 0.4f, 1, 1});
        return widget;
    }
    [[nodiscard]] std::optional<TournamentStanding> CurrentTournament() const override { return tournament; }
    Quillfern::Core::Event<>& TournamentUpdated() override { return updated; }
    void ShowPendingPopUp() override { ++popupRequests; }
    [[nodiscard]] bool NeedShowPopup() const override { return false; }

    bool active = true, withWidget = true;
    std::shared_ptr<Widget> widget = std::make_shared<Widget>();
    // The default standing has a rank change of 2, so tests start with the ascending colour.
    std::optional<TournamentStanding> tournament = TournamentStanding{TournamentState::Active, {2}};
    std::vector<GameMode> modes;
    int popupRequests = 0;
    Quillfern::Core::Event<> updated;
};

// Answering true promises a dialog whose closing will be awaited; false means the flow goes on at
// once.
class RatePromptDouble final : public IRatePrompt {
public:
    void RegisterSuccess() override {}
    bool ShowRateDialog(const std::string& placement) override {
        placements.push_back(placement);
        return shows;
    }
    std::vector<std::string> placements;
    bool shows = true;
};

// The coin services of one app run, coins on.
struct CoinServices {
    // The test group and the shop variant are set before the provider is initialised, and the
    // controller is built last from the finished provider.
    explicit CoinServices(bool coinsOn) {
        abTests.Group = coinsOn ? Session::NewLoopGroup::ab_newloop_on : Session::NewLoopGroup::ab_newloop_off;
        config.Values = {{"shop_variant", "1"}};
        provider.Init();
        Coins::CoinsRewardDataContainer rewards;
        // These amounts feed the high-score test: a run in stage 3 has finished two stages, which
        // makes 50 + 70 = 120.
        rewards.CoinsRewardForStage = {50, 70, 90};
        coins = std::make_shared<Coins::CoinsController>(stores.profile->Shop, provider, rewards,
                                                         Coins::BoostersPerCoinsBalance{}, &video, &stores.hub);
    }
    // The declaration order matters: the wrapper refers to the config and the hub, the provider to
    // the wrapper and the groups, so each must already exist when the next is built.
    Boosters::Testing::PlayerStores stores;
    Session::Testing::MemoryRemoteConfig config;
    Session::ConfigWrapper wrapper{config, &stores.hub};
    Session::Testing::FixedAbTests abTests;
    Coins::CoinsProvider provider{wrapper, abTests};
    VideoDouble video;
    std::shared_ptr<Coins::CoinsController> coins;
};

// Which optional features are bound. Rating is off by default because it puts a dialog ahead of
// the coins offer.
struct Features {
    bool coins = true, tournaments = true, rate = false;
};

// The win screens from the game's own templates over a won game, with the
// features a test asks for bound in the service container.
// The app's services outlive the screen (its windows go with its world).
struct PopupScreen : CoinServices, Session::Testing::AppStores, MenuScreen {
    // Adds the win screen templates to the phone set and registers the chosen services in a
    // context of its own. A feature left out is not bound at all, so the screens meet it as absent
    // rather than as switched off; coins are the exception, being bound always and turned off by
    // their test group.
    explicit PopupScreen(Features f = {}) : CoinServices(f.coins), MenuScreen(432, 936) {
        auto& phone = MenuScreen::settings->phone.ViewControllers;
        phone.insert(phone.end(), made.settings->phone.ViewControllers.begin(),
                     made.settings->phone.ViewControllers.end());
        (void)Quillfern::Core::ProjectContext::GetInstance<Testing::StatsController>();  // the test root is up
        highScore->InitInternal(nullptr);
        extra->Bind<Coins::CoinsController>(coins);
        extra->Bind<Session::HighScoreProvider>(highScore);
        if (f.tournaments) extra->Bind<ITournamentsWinScreenSource>(tournaments);
        if (f.rate) extra->Bind<IRatePrompt>(rate);
        Quillfern::Core::ProjectContext::RegisterContext(extra);
        game.Stats.Score = 900;
    }
    // The windows are closed and unloaded while the context is still registered, so their closing
    // code can still find its services.
    ~PopupScreen() {
        manager->CloseAll();
        manager->Unload();
        Quillfern::Core::ProjectContext::UnregisterContext(extra);
    }
    // A game of `mode` won: the scene credits its coins, then the screen opens and plays its entrance.
    template <typename W>
    W* Win(GameMode mode, bool play = true) {
        // The mode is set before the coins are credited and the window opens. In high-score mode
        // nothing is credited here, so `credited` keeps its earlier value, 0 in a test that only
        // plays such runs.
        game.GameMode = mode;
        // As the game scene does: a won high-score game is paid when its run ends.
        if (mode != GameMode::HighScore) credited = Coins::CreditWinCoins(*coins, mode, 1, nullptr);
        WinScreenSettings s;
        s.Game = &game;
        s.LevelNumber = 12;
        s.GoToMenu = [this] { ++menus; };
        s.SetMenuFirstWindow = [this](int screen) { firstWindow = screen; };
        auto* window = manager->Open<W, WinScreenSettings>(s);
        Step();
        // The listener is added after the first frame and before the entrance, so `ready` counts
        // what the entrance leads to. With `play` false the entrance is left to the test.
        if (window) readyToken = window->ScreenReady.Add([this] { ++ready; });
        if (window && play) window->PlayAnimations(nullptr);
        return window;
    }
    // Runs frames until the entrance has ended.
    void Enter(const WinScreenVcBase& window) {
        // The limit of 600 frames turns an entrance that never ends into a failed assertion
        // instead of a hang.
        for (int i = 0; i < 600 && window.IsAnimating(); ++i) Step();
        ASSERT_FALSE(window.IsAnimating());
    }
    [[nodiscard]] const Shop::CoinsBankView& Bank(const WinScreenVcBase& window) const {
        return *window.CoinsPart().BankView();
    }

    WinScreenTemplates made = MakeWinScreenTemplates(RectOf(manager->GetGameObject()));
    // Declared before the high-score provider, which is built from a reference to it.
    std::shared_ptr<Session::HighScoresGameSession> session =
        std::make_shared<Session::HighScoresGameSession>(sessionStore, values, AppStores::settings);
    std::shared_ptr<Session::HighScoreProvider> highScore =
        std::make_shared<Session::HighScoreProvider>(*session, recordStore, values, clock);
    std::shared_ptr<TournamentsDouble> tournaments = std::make_shared<TournamentsDouble>();
    std::shared_ptr<RatePromptDouble> rate = std::make_shared<RatePromptDouble>();
    std::shared_ptr<Quillfern::Core::ContextBase> extra =
        std::make_shared<Quillfern::Core::ContextBase>(Quillfern::Core::GlobalContext::Process());
    Core::GameBase game;
    std::int64_t credited = 0;
    int menus = 0, firstWindow = -1, ready = 0;
    Engine::CallbackList<>::Token readyToken = 0;
};

// The default set: coins and tournaments on, no rate prompt.
struct WinScreenPopups : ::testing::Test, PopupScreen {};

// Follows the coins from the end of the game to the balance widget, first with the video declined
// and then watched. Both rounds share one screen and one balance, so amounts are compared with
// `before` and not with fixed totals.
TEST_F(WinScreenPopups, TheCoinsOfTheGameFlyIntoTheBalanceOnceWhetherOrNotTheVideoIsWatched) {
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "video watched" : "video declined");
        // Read before Win, because Win already credits the game's coins.
        const std::int64_t before = coins->Coins();
        auto* window = Win<WinScreenVc>(GameMode::Random);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(credited, 400) << "the scene credits the game's coins at the end of the game";
        // Until the popup has run the widget shows the balance without the game's coins and no shop button.
        EXPECT_TRUE(Bank(*window).GetGameObject().ActiveSelf());
        // The balance is already 400 higher, but the widget holds those coins back until they have
        // flown in.
        EXPECT_EQ(Bank(*window).GetBankValue(), before);
        Enter(*window);
        ASSERT_EQ(video.keys.size(), 1u) << "the offer comes when the content has come in";
        EXPECT_EQ(video.keys.back(), "game_mult_rew");
        EXPECT_EQ(ready, 0) << "the screen is ready when the coins have landed";
        EXPECT_EQ(data.Sent("g_screen", "screen").back(), "double_coins_popup");
        video.End(watched);
        // Watching doubles the game's 400 to 800; declining leaves it as it was credited.
        const std::int64_t paid = watched ? 800 : 400;
        EXPECT_EQ(coins->Coins(), before + paid) << "the window itself credits nothing";
        auto* counter = Engine::FindPart<Engine::UI::Text>(*window, "Counter");
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->GetText(), watched ? "+800" : "+400");
        // Gives the flight, the count-up and the step after it time to finish; only then may the
        // screen be ready.
        RunFor(4);
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(tournaments->popupRequests, 1) << "then the waiting tournament popup";
        EXPECT_EQ(Bank(*window).GetBankValue(), before + paid) << "the widget has counted up to the balance";
        EXPECT_EQ(coins->TemporaryChangeCoins(), 0);
        EXPECT_TRUE(window->CoinsPart().PopupCompleted());
        // Closing leaves the display offset at 0.
        coins->SetTemporaryChangeCoins(5);
        manager->CloseAll();
        // Unloads the controller as well as closing the window, so the check below covers complete
        // removal.
        manager->UnloadController(manager->GetController(typeid(WinScreenVc)));
        Step();
        EXPECT_EQ(coins->TemporaryChangeCoins(), 0);
        EXPECT_EQ(coins->Coins(), before + paid);
        // The recorders belong to the fixture and would carry the first round's counts into the
        // second.
        video.keys.clear();
        ready = 0;
        tournaments->popupRequests = 0;
    }
}

// The event framework, enabled, with no popups of its own.
class EventsDouble final : public IEventsWinScreenSource {
public:
    [[nodiscard]] bool IsEnabled() const override { return true; }
    [[nodiscard]] std::optional<EventWinScreenColors> GetWinScreenData() const override { return std::nullopt; }
    // Drops the callback and reports that no popup was shown, so the screen goes on with its own
    // popups.
    bool TryShowPopupOnWinScreen(std::function<void()>) override { return false; }
    bool OpenEventScreen(const std::string&) override { return false; }
    Quillfern::Core::Event<>* ShowPopupRequest() override { return &request; }
    // Without a list set by the test this answers nullopt, the case of a mode without event
    // widgets.
    std::optional<std::vector<EventWinScreenWidgetEntry>> GetWinScreenWidgetsList(GameMode) override { return widgets; }
    Quillfern::Core::Event<> request;
    std::optional<std::vector<EventWinScreenWidgetEntry>> widgets;
};

// An event type's widget: counts what the screen asks of it.
class WidgetDouble final : public EventWinScreenWidget {
public:
    void Subscribe() override { ++subscribed; }
    void Unsubscribe() override { --subscribed; }
    // Calls back at once, so the animations are counted without adding time to the flow.
    void LaunchAnimation(std::function<void()> onComplete) override {
        ++animations;
        if (onComplete) onComplete();
    }
    // The object is already inactive when the listeners hear of it.
    void Hide() {
        GetGameObject().SetActive(false);
        OnHide.Raise();
    }
    int subscribed = 0, animations = 0;
};

// Bramble widgets the framework hands over: `count` copies of one template.
struct BrambleEvents {
    // Builds the widget list and registers it on construction, so an instance has to exist before
    // the window that should show the widgets is opened.
    explicit BrambleEvents(int count) {
        widgetTemplate = Engine::UI::RectTransform::Create("EventWidget");
        // The template stays inactive: it serves only as the source of the copies.
        widgetTemplate->SetActive(false);
        static_cast<Engine::UI::RectTransform&>(widgetTemplate->GetTransform()).SetSizeDelta({343, 90});
        widgetTemplate->AddComponent<WidgetDouble>();
        std::vector<EventWinScreenWidgetEntry> list;
        // Every entry shares the template but gets its own data object, here just its index.
        for (int i = 0; i < count; ++i) list.push_back({widgetTemplate, std::make_shared<int>(i)});
        events->widgets = list;
        context->Bind<IEventsWinScreenSource>(events);
        Quillfern::Core::ProjectContext::RegisterContext(context);
    }
    ~BrambleEvents() { Quillfern::Core::ProjectContext::UnregisterContext(context); }
    std::shared_ptr<Engine::GameObject> widgetTemplate;
    std::shared_ptr<EventsDouble> events = std::make_shared<EventsDouble>();
    std::shared_ptr<Quillfern::Core::ContextBase> context =
        std::make_shared<Quillfern::Core::ContextBase>(Quillfern::Core::GlobalContext::Process());
};

// Checks the order, spacers, subscriptions and animation of two event widgets. They take positions
// 0 and 1, which pushes the tournaments widget to 2.
TEST_F(WinScreenPopups, ABrambleWinShowsTheEventWidgetsBeforeTheTournamentsWidget) {
    BrambleEvents bramble(2);
    auto* window = Win<EventsCoreWinScreenVc>(GameMode::Bramble);
    ASSERT_NE(window, nullptr);
    const auto& made = window->EventWidgets();
    ASSERT_EQ(made.Widgets().size(), 2u);
    EXPECT_EQ(made.Widgets()[0]->WidgetPosition(), 0);
    EXPECT_EQ(made.Widgets()[1]->WidgetPosition(), 1);
    EXPECT_EQ(tournaments->widget->positions, (std::vector<int>{2})) << "the tournaments widget comes after them";
    // Children in order: widget, spacer, widget, spacer.
    auto& root = made.Widgets()[0]->GetTransform().Parent()->GetGameObject();
    // Widget i is child 2i and its spacer child 2i + 1, so two widgets fill children 0 to 3.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(&root.GetTransform().GetChild(2 * i).GetGameObject(), &made.Widgets()[i]->GetGameObject());
        EXPECT_EQ(&root.GetTransform().GetChild(2 * i + 1).GetGameObject(), made.Spaces()[i]);
        EXPECT_TRUE(made.Spaces()[i]->ActiveSelf());
    }
    auto* first = static_cast<WidgetDouble*>(made.Widgets()[0]);
    EXPECT_EQ(first->subscribed, 1) << "subscribed once, with the window";
    // Asking again must not add a second set; the answer of 0 stands for no new widgets.
    EXPECT_EQ(window->ShowEventsWidgets(0), 0) << "made once";
    first->Hide();
    EXPECT_FALSE(made.Spaces()[0]->ActiveSelf()) << "a hidden widget hides the spacer after it";
    EXPECT_TRUE(made.Spaces()[1]->ActiveSelf());
    Enter(*window);
    // The widgets animate only once the screen is ready, and that waits for the coins offer to be
    // settled.
    video.End(false);
    RunFor(5);
    EXPECT_EQ(first->animations, 1) << "the widgets play once the screen is ready";
    EXPECT_EQ(ready, 1);
}

// The same two widgets are on offer as in the Bramble test, so only the mode can be the reason
// that none appear. The tournaments widget then moves up to position 0.
TEST_F(WinScreenPopups, AStoryBookWinHasNoWidgetsAndItsTournamentsWidgetFirst) {
    BrambleEvents events(2);
    auto* window = Win<EventsCoreWinScreenVc>(GameMode::StoryBook);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->EventWidgets().Widgets().empty());
    EXPECT_EQ(tournaments->widget->positions, (std::vector<int>{0}));
}

// The popup sequence can be requested more than once, but the coins belong to one game and may be
// offered only once.
TEST_F(WinScreenPopups, TheEventScreensOfferTheCoinsOnceHoweverOftenTheirPopupsRun) {
    auto events = std::make_shared<EventsDouble>();
    auto more = std::make_shared<Quillfern::Core::ContextBase>(Quillfern::Core::GlobalContext::Process());
    more->Bind<IEventsWinScreenSource>(events);
    Quillfern::Core::ProjectContext::RegisterContext(more);
    auto* window = Win<EventsCoreWinScreenVc>(GameMode::StoryBook);
    ASSERT_NE(window, nullptr);
    Enter(*window);
    ASSERT_EQ(video.keys.size(), 1u);
    video.End(false);
    RunFor(4);
    EXPECT_EQ(ready, 1);
    // The event framework asks for the popups again: no second offer, the screen is ready at once.
    events->request.Raise();
    RunFor(1);
    EXPECT_EQ(video.keys.size(), 1u);
    // The second run has no offer to wait for but still reports ready, so the count goes from 1 to
    // 2.
    EXPECT_EQ(ready, 2);
    // Closed here and not left to the fixture, so the window is gone before its event source is
    // unregistered.
    manager->CloseAll();
    Quillfern::Core::ProjectContext::UnregisterContext(more);
}

// A run in progress is offered coins for its finished stages though none have been paid yet. Stage
// 1 has no finished stage and so no offer; stage 3 has two, worth 120.
TEST_F(WinScreenPopups, AHighScoreRunOffersTheCoinsOfItsFinishedStagesAndShowsOnlyWhatWasCredited) {
    struct Case {
        int stage;
        bool offered;
        std::int64_t amount;
    } cases[] = {{1, false, 0}, {3, true, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // Set before the window opens, so the screen finds the stage it has to show.
        highScore->DebugSetStage(c.stage);
        const std::int64_t before = coins->Coins();
        auto* window = Win<EndlessModeWinScreenVcNHS>(GameMode::HighScore);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(credited, 0) << "a won run pays its stages when it ends";
        EXPECT_EQ(window->CoinsPart().AmountFor(GameMode::HighScore), c.amount);
        // The shop's plus waits for the popup, except at the first stage, which has none.
        EXPECT_EQ(Engine::FindPartObject(*window, "BankPlus")->ActiveSelf(), c.stage == 1);
        Enter(*window);
        EXPECT_EQ(video.keys.size(), c.offered ? 1u : 0u);
        // Without an offer there is no stored callback, and End would fail the test.
        if (c.offered) {
            video.End(false);
            // The stages were not credited: the widget counts up nothing and never shows more than the balance.
            for (int i = 0; i < 240; ++i) {
                // Checked on every frame, because a widget that overshoots and then falls back
                // would look right at the end.
                Step();
                ASSERT_LE(Bank(*window).GetBankValue(), coins->Coins());
            }
            EXPECT_EQ(coins->Coins(), before);
        }
        RunFor(3);
        EXPECT_EQ(ready, 1);
        manager->CloseAll();
        manager->UnloadController(manager->GetController(typeid(EndlessModeWinScreenVcNHS)));
        Step();
        video.keys.clear();
        ready = 0;
    }
}

// All three features are off, so the screens run on their own.
struct WinScreenPopupsWithoutCoins : ::testing::Test, PopupScreen {
    WinScreenPopupsWithoutCoins() : PopupScreen(Features{false, false, false}) {}
};

// With nothing to wait for, the screen must be ready when the entrance ends; no extra time is run
// before the check.
TEST_F(WinScreenPopupsWithoutCoins, NoWidgetNoOfferAndNoTournamentParts) {
    auto* window = Win<LiveOpsWinScreenVc>(GameMode::LiveOps);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Bank(*window).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Engine::FindPartObject(*window, WinScreenTournaments::RootName)->ActiveSelf());
    Enter(*window);
    EXPECT_TRUE(video.keys.empty());
    EXPECT_EQ(ready, 1) << "the screen is ready as soon as the content is in";
    EXPECT_FALSE(window->TournamentsPart().WidgetExists());
}

// Windows with the rate prompt's screen ids (its plain window and its star
// window), put on top by the test.
class PlainRateDialog final : public Quillfern::UI::AbstractWindowViewController {
public:
    // The two dialogs differ only in this id, so the typed test runs one and the same flow against
    // both.
    [[nodiscard]] std::string ScreenId() const override { return "rate_us"; }
};
class StarRateDialog final : public Quillfern::UI::AbstractWindowViewController {
public:
    [[nodiscard]] std::string ScreenId() const override { return "rate_us_filtered"; }
};

template <typename Dialog>
struct WinScreenPopupsWithRate : ::testing::Test, PopupScreen {
    // Rating is bound here in addition to coins and tournaments.
    WinScreenPopupsWithRate() : PopupScreen(Features{true, true, true}) {}
};
using RateDialogs = ::testing::Types<PlainRateDialog, StarRateDialog>;
TYPED_TEST_SUITE(WinScreenPopupsWithRate, RateDialogs);

// The offer must wait while a rate dialog covers the win screen. The base class depends on the
// template parameter, so its members need `this->`, and its member templates the extra `template`.
TYPED_TEST(WinScreenPopupsWithRate, TheRateDialogOnTopHoldsTheOfferUntilAWindowCloses) {
    this->template AddTemplate<TypeParam>("RateDialog", true, false);
    auto* window = this->template Win<WinScreenVc>(GameMode::Random);
    ASSERT_NE(window, nullptr);
    // The entrance's end finds the dialog on top.
    for (int i = 0; i < 600 && window->IsAnimating(); ++i) {
        // Opened during the entrance, after ten frames, so that it already lies on top when the
        // entrance ends.
        if (i == 10) this->manager->template Open<TypeParam>(true);
        this->Step();
    }
    this->RunFor(1);
    EXPECT_TRUE(this->video.keys.empty()) << "nothing until the dialog closes";
    EXPECT_EQ(this->tournaments->popupRequests, 0);
    // Closes the top window, the dialog, which releases the offer.
    this->manager->Back();
    this->RunFor(1);
    ASSERT_EQ(this->video.keys.size(), 1u);
    this->video.End(false);
    this->RunFor(4);
    EXPECT_EQ(this->tournaments->popupRequests, 1);
    EXPECT_EQ(this->ready, 0) << "this way the screen does not report itself ready";
}

// Tests the controller without a win screen. A callback runs at once when the prompt declines,
// otherwise at the next closed window, and not at all after Dispose.
TEST(RateUsShowController, RunsItsCallbackOnceAtOnceOrAtTheFirstWindowClosed) {
    MenuScreen screen;
    auto prompt = std::make_shared<RatePromptDouble>();
    RateUsShowController controller(prompt, screen.manager.get());
    int closed = 0;
    prompt->shows = false;
    controller.ShowRateUs("core", [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "a declined prompt calls back at once";
    // From here on the prompt claims to show a dialog, so the callback has to wait for a window to
    // close.
    prompt->shows = true;
    controller.ShowRateUs("dc", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    // Raised twice: the second close must not run the callback again, so the total goes from 1 to
    // 2.
    screen.manager->WindowClosed().Raise(nullptr);
    screen.manager->WindowClosed().Raise(nullptr);
    EXPECT_EQ(closed, 2) << "once, at the first window closed";
    controller.ShowRateUs("liveops", [&] { ++closed; });
    controller.Dispose();
    screen.manager->WindowClosed().Raise(nullptr);
    EXPECT_EQ(closed, 2) << "a disposed controller forgets its callback";
    // Every request reached the prompt, including the declined one and the one disposed of later.
    EXPECT_EQ(prompt->placements, (std::vector<std::string>{"core", "dc", "liveops"}));
}

// Random and high-score games share one placement and the daily challenge has its own, while the
// four event modes are reported together.
TEST(RateUsShowController, ThePlacementFollowsTheGameMode) {
    const std::pair<GameMode, const char*> cases[] = {{GameMode::Random, "core"},
                                                      {GameMode::HighScore, "core"},
                                                      {GameMode::DailyChallenge, "dc"},
                                                      {GameMode::LiveOps, "liveops"},
                                                      {GameMode::PreparationEvent, "liveops"},
                                                      {GameMode::Bramble, "liveops"},
                                                      {GameMode::StoryBook, "liveops"},
                                                      {GameMode::Tutorial, ""}};
    for (const auto& [mode, placement] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(RatePlacementOf(mode), placement);
    }
}

// Checks that one running tournament leads to one widget, shown and subscribed once, and that its
// see-all button only chooses the next menu window.
TEST_F(WinScreenPopups, TheTournamentsWidgetShowsOnceAtItsPositionWhileATournamentRuns) {
    auto* window = Win<DailyWInScreenVc>(GameMode::DailyChallenge);
    ASSERT_NE(window, nullptr);
    auto& widget = *tournaments->widget;
    EXPECT_TRUE(Engine::FindPartObject(*window, WinScreenTournaments::RootName)->ActiveSelf());
    EXPECT_EQ(widget.positions, (std::vector<int>{0}));
    EXPECT_EQ(widget.shown, 1);
    EXPECT_EQ(widget.subscribed, 1);
    EXPECT_EQ(tournaments->modes, (std::vector<GameMode>{GameMode::DailyChallenge}));
    // Still the initial -1, so opening the screen has not chosen a window.
    EXPECT_EQ(firstWindow, -1);
    auto* seeAll = Engine::FindPart<Engine::UI::RectTransform>(*window, WinScreenTournaments::SeeAllName);
    // Taken before the entrance but clicked after it, so the test needs the band to stay in place
    // meanwhile. Corners 0 and 2 are opposite ones, so their average is the centre of the button.
    const auto c = seeAll->GetWorldCorners();
    Enter(*window);
    Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    EXPECT_EQ(firstWindow, WinScreenTournaments::TournamentsScreen) << "see all opens the menu's tournaments";
    EXPECT_EQ(data.Sent("g_win_screen_action", "action").back(), "see_all");
    EXPECT_EQ(menus, 0) << "see all does not leave by itself";
}

// The band of a running tournament: the widget under a line in the colour of the player's rank change (the
// band itself stays see-through, whatever the change), one see-all (the widget's), and the scrolled content
// ends above the band, so nothing of it lies under the widget.
TEST_F(WinScreenPopups, TheTournamentsBandIsTheWidgetUnderARankLineAboveWhichTheContentEnds) {
    // A rank change of 2 must colour the line as ascending, -1 as descending.
    const std::pair<int, Engine::Color> cases[] = {{2, TournamentsWidgetColorSetter{}.AscendingColor},
                                                   {-1, TournamentsWidgetColorSetter{}.DescendingColor}};
    for (const auto& [delta, color] : cases) {
        SCOPED_TRACE(delta);
        // Replaced before the window opens, so the first colouring already uses this rank change.
        tournaments->tournament = TournamentStanding{TournamentState::Active, {delta}};
        auto* window = Win<DailyWInScreenVc>(GameMode::DailyChallenge);
        ASSERT_NE(window, nullptr);
        Enter(*window);
        RunFor(1);
        auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(
            Engine::UI::Testing::SaveScreenshot(*shot, "WinScreenTournamentsBand-" + std::to_string(delta), error))
            << error;
        // Takes a point as fractions of the rect, measured from its lower left corner. World y
        // grows upwards while image rows count down from the top, hence the flip: in a picture 936
        // high, y = 0 is read from row 935.
        const auto pixel = [&](const Engine::UI::RectTransform& rect, float fx, float fy) {
            const auto c = rect.GetWorldCorners();
            return shot->GetPixel(static_cast<int>(c[0].x + (c[2].x - c[0].x) * fx),
                                  height - 1 - static_cast<int>(c[0].y + (c[2].y - c[0].y) * fy));
        };
        // Adds up the differences of the three channels on the 0 to 255 scale. Being off by 10 in
        // each gives 30 and passes; 15 in each gives 45 and fails.
        const auto near = [](Engine::Color32 p, Engine::Color c) {
            return std::abs(p.r - c.r * 255) + std::abs(p.g - c.g * 255) + std::abs(p.b - c.b * 255) < 40;
        };
        const auto& band = *Engine::FindPart<Engine::UI::RectTransform>(*window, WinScreenTournaments::RootName);
        const auto& line = *Engine::FindPart<Engine::UI::RectTransform>(*window, "RankLine");
        const auto onLine = pixel(line, 0.1f, 0.5f);
        EXPECT_TRUE(near(onLine, color)) << "the line is not in the rank change's colour: " << int(onLine.r) << ","
                                         << int(onLine.g) << "," << int(onLine.b);
        // Samples the band at two heights, where the rank colour must not appear.
        for (const float fy : {0.2f, 0.5f})
            EXPECT_FALSE(near(pixel(band, 0.25f, fy), color)) << "the band is painted in the rank change's colour";
        // A button in the template beside the widget's own would make this 2.
        EXPECT_EQ(Engine::FindParts<Engine::UI::RectTransform>(*window, WinScreenTournaments::SeeAllName).size(), 1u);
        const auto scroll =
            Engine::FindPart<Engine::UI::RectTransform>(*window, WinScreenTournaments::ScrollName)->GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so this compares the content's
        // bottom edge with the band's top edge. Half a unit is allowed for rounding.
        EXPECT_GE(scroll[0].y, band.GetWorldCorners()[2].y - 0.5f) << "the content runs on under the band";
        manager->CloseAll();
        manager->UnloadController(manager->GetController(typeid(DailyWInScreenVc)));
        Step();
    }
}

// Turns off both the tournament and its widget. See all then leads to window 0 instead of the
// tournaments screen.
TEST_F(WinScreenPopups, NoActiveTournamentHidesItsPartsAndSeeAllChoosesTheMainWindow) {
    tournaments->active = false;
    tournaments->withWidget = false;
    auto* window = Win<EndlessModeWinScreenVcNHS>(GameMode::HighScore);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Engine::FindPartObject(*window, WinScreenTournaments::RootName)->ActiveSelf());
    EXPECT_FALSE(window->TournamentsPart().WidgetExists());
    // WidgetShown is true although no widget exists, so it cannot be used to ask whether there is
    // one.
    EXPECT_TRUE(window->TournamentsPart().WidgetShown());
    window->OnSeeAllButtonClicked();
    EXPECT_EQ(firstWindow, 0);
}

// The first rank change colours the first set of graphics, the second the second set. Only a
// positive change counts as ascending, so 0 and -1 both give the descending colour.
TEST(TournamentsWidgetColorSetter, ColoursEachSetByTheRankChangeOfItsLeaderboard) {
    MenuScreen screen;
    auto& a = MenuScreen::Panel(*screen.canvasObject, "A", {0, 0}, {10, 10}, {1, 1, 1, 1});
    auto& b = MenuScreen::Panel(*screen.canvasObject, "B", {0, 0}, {10, 10}, {1, 1, 1, 1});
    auto setter = screen.canvasObject->AddComponent<TournamentsWidgetColorSetter>();
    auto* first = a.GetComponent<Engine::UI::Image>().get();
    auto* second = b.GetComponent<Engine::UI::Image>().get();
    setter->_graphics1 = {first};
    setter->_graphics2 = {second};
    const Engine::Color white{1, 1, 1, 1};
    struct Case {
        const char* name;
        std::vector<int> deltas;
        Engine::Color one, two;
    } cases[] = {
        {"no leaderboards", {}, white, white},
        {"one leaderboard, no change", {0}, setter->DescendingColor, white},
        {"two leaderboards, up and without player data", {3, -1}, setter->AscendingColor, setter->DescendingColor},
        {"two leaderboards, up one on both", {1, 1}, setter->AscendingColor, setter->AscendingColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both start white again in each case; otherwise a set that is left untouched would keep
        // the colour of the case before.
        first->SetColor(white);
        second->SetColor(white);
        setter->Set({TournamentState::Active, c.deltas});
        EXPECT_EQ(first->GetColor(), c.one);
        EXPECT_EQ(second->GetColor(), c.two);
    }
}

// The line is coloured when the window opens and may then change once. An update with a finished
// tournament neither recolours it nor uses up that one change; the first active one does both.
TEST_F(WinScreenPopups, AFinishedTournamentKeepsTheColoursListeningUntilItChangesAgain) {
    auto* window = Win<LiveOpsWinScreenVc>(GameMode::LiveOps);
    ASSERT_NE(window, nullptr);
    // The band's line in the rank change's colour.
    auto* band = Engine::FindPart<Engine::UI::Graphic>(*window, "RankLine");
    auto* setter = Engine::FindPart<TournamentsWidgetColorSetter>(*window, WinScreenTournaments::RootName);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetColor(), setter->AscendingColor);
    tournaments->tournament = TournamentStanding{TournamentState::Finished, {0}};
    tournaments->updated.Raise();
    EXPECT_EQ(band->GetColor(), setter->AscendingColor) << "a finished tournament waits";
    // A change of 0 gives the descending colour, which tells this update apart from the ascending
    // start.
    tournaments->tournament = TournamentStanding{TournamentState::Active, {0}};
    tournaments->updated.Raise();
    EXPECT_EQ(band->GetColor(), setter->DescendingColor);
    // 5 would bring back the ascending colour if the screen were still listening.
    tournaments->tournament = TournamentStanding{TournamentState::Active, {5}};
    tournaments->updated.Raise();
    EXPECT_EQ(band->GetColor(), setter->DescendingColor) << "it stopped listening after one change";
}

// Checks the start delay, its restart by a second request, and the pause and new start around a
// stay in the background.
TEST_F(WinScreenPopups, TheParticlesStartTwoFramesAfterTheLastRequestAndPauseInTheBackground) {
    // The entrance is not played, so the requests made below are the ones being measured.
    auto* window = Win<WinScreenVc>(GameMode::Random, false);
    ASSERT_NE(window, nullptr);
    auto* effect = window->ParticlesPart().Effect();
    ASSERT_NE(effect, nullptr);
    // Frames until the effect plays after a request.
    const auto framesToPlay = [&] {
        int frames = 0;
        // Stops after ten frames, so an effect that never starts gives a wrong count and not an
        // endless loop.
        while (!effect->IsPlaying() && frames < 10) {
            Step();
            ++frames;
        }
        return frames;
    };
    window->RunParticles();
    Step();
    // One frame of the first wait has passed by now. If that wait went on, the effect would start
    // after one more frame and not two.
    window->RunParticles();  // a new request restarts the wait
    EXPECT_EQ(framesToPlay(), WinScreenParticles::StartDelayFrames);
    window->OnAppStateChanged(false);
    EXPECT_TRUE(effect->IsPaused());
    Step();
    EXPECT_TRUE(effect->IsPaused()) << "paused while in the background";
    window->OnAppStateChanged(true);
    EXPECT_EQ(framesToPlay(), WinScreenParticles::StartDelayFrames) << "back in front, it waits two frames again";
}

// Checks the screen's id and colours, then follows the continue button out of it.
TEST_F(WinScreenPopups, ThePreparationScreenTakesTheEventColoursAndContinuesToThePreparationEvent) {
    auto* window = Win<PreparationWinScreenVc>(GameMode::PreparationEvent);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ScreenId(), "preparation_event_win_screen");
    EXPECT_EQ(window->AppliedColors().Middle, (Engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    Enter(*window);
    // Declines the offer and lets the coins land first, so the button is clicked on a screen that
    // has finished its popups.
    video.End(false);
    RunFor(4);
    const auto c = Engine::FindPart<Engine::UI::RectTransform>(*window, "ContinueButton")->GetWorldCorners();
    Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    EXPECT_EQ(firstWindow, 7);
    // Unlike see all, which leaves this count at 0, continuing both chooses the window and goes to
    // the menu.
    EXPECT_EQ(menus, 1);
}

}  // namespace
}  // namespace Harrowdeck::Menus
