// The main menu's carousel: the focus geometry, scrolling by the number of
// active banners, each banner's request queue, the per-frame batches of
// animations with their settling notice, the priority scroll, and the
// daily-challenge, live-ops and tournaments kinds with their features absent
// and present, and the live-event host's slots.

#include "game/menus/carousel/banners_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/carousel/banner_kinds.h"
#include "game/menus/carousel/banner_slot.h"
#include "game/menus/carousel/banner_sources.h"
#include "game/menus/carousel/banners_scroll.h"
#include "game/menus/carousel/carousel_template.h"
#include "game/menus/carousel/events_banners.h"
#include "game/menus/main/template_shapes.h"
#include "game/menus/testing/menu_screen.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Harrowdeck::Menus {
namespace {

TEST(CarouselGeometry, FocusPutsTheBannerInItsHalfOfTheViewport) {
    struct Case {
        const char* what;
        int n, k;
        float pitch, content, viewport;
        Focus focus;
        float x;
    };
    const Case cases[] = {
        {"third of four on a phone, left: clamped to the range", 4, 2, 175, 700, 375, Focus::Left, -162.5f},
        {"third of four on a phone, right", 4, 2, 175, 700, 375, Focus::Right, 0},
        {"second of four, middle", 4, 1, 175, 700, 375, Focus::Middle, 87.5f},
        {"tablet pitch, first of four, left", 4, 0, 292, 1168, 600, Focus::Left, 284},
        {"content that fits the viewport stays centred", 2, 1, 175, 350, 375, Focus::Right, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(FocusedContentX(c.n, c.k, c.pitch, c.content, c.viewport, c.focus), c.x);
    }
}

TEST(CarouselGeometry, ACardWiderThanHalfTheViewStaysInsideIt) {
    // A phone's strip of a 165 wide slot and a 343 wide one (spacing 10, margins 16): 550 wide in a
    // 375 wide view. Cells are measured from the content's centre.
    struct Case {
        const char* what;
        float left, right;
        Focus focus;
        float x;
    };
    const Case cases[] = {
        {"the narrow first card, left: clamped to the range", -264, -89, Focus::Left, 87.5f},
        {"the wide last card, right: its right edge at the view's", -89, 264, Focus::Right, -76.5f},
        {"the wide last card, left: pulled back inside, then clamped", -89, 264, Focus::Left, -87.5f},
        {"the wide last card, middle", -89, 264, Focus::Middle, -87.5f},
        {"a card wider than the view is centred", -300, 300, Focus::Left, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float x = FocusedContentX(c.left, c.right, c.left < -290 ? 1000 : 550, 375, c.focus);
        EXPECT_FLOAT_EQ(x, c.x);
        if (c.right - c.left <= 375) {
            EXPECT_GE(x + c.left, -187.5f);
            EXPECT_LE(x + c.right, 187.5f);
        }
    }
}

// A banner whose answers the test sets; it queues a show when the main window shows.
class TestBanner : public BannerController {
public:
    bool shouldShow = true, firstShow = false, animate = true;
    // The width its slot takes when it is initialised (0: the template's), as the daily card's does.
    float widenTo = 0;
    std::vector<std::string>* log = nullptr;
    [[nodiscard]] bool ShouldShow() const override { return shouldShow; }
    [[nodiscard]] bool FirstShow() const override { return firstShow; }
    [[nodiscard]] bool ShouldAnimate() const override { return animate; }
    void OnMainScreenShowing() override { Show(true, nullptr); }
    void OnShown() override {
        if (log) log->push_back("shown " + Name());
    }
    void OnHidden() override {
        if (log) log->push_back("hidden " + Name());
    }

protected:
    void InitInternal() override {
        if (widenTo <= 0) return;
        static_cast<Engine::UI::RectTransform&>(GetTransform()).SetSizeDelta({widenTo, 190});
        LayoutElement()->SetMinWidth(widenTo);
    }
};

class DailyView final : public IDailyChallengeBannerView {
public:
    Engine::GameObject* ViewObject() override { return nullptr; }
    void OnInitialize() override {}
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Show() override {}
    void Hide() override {}
    Quillfern::Core::Event<bool>& Clicked() override { return clicked; }
    Quillfern::Core::Event<bool> clicked;
};

class LiveOpsView final : public ILiveOpsBannerView {
public:
    Engine::GameObject* ViewObject() override { return nullptr; }
    std::optional<int> CurrentEventId() const override { return eventId; }
    void Initialize(std::function<void(bool, std::function<void()>)> show,
                    std::function<void(bool, std::function<void()>)> hide) override {
        _show = std::move(show);
        _hide = std::move(hide);
    }
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Show() override {
        if (eventId && _show) _show(true, nullptr);
    }
    void Hide() override {
        if (_hide) _hide(false, nullptr);
    }
    void FocusChanged(bool) override {}
    std::optional<int> eventId;

private:
    std::function<void(bool, std::function<void()>)> _show, _hide;
};

class TournamentsView final : public ITournamentsBannerView {
public:
    Engine::GameObject* ViewObject() override { return nullptr; }
    bool CanShow() const override { return canShow; }
    std::optional<int> CurrentTournamentId() const override { return id; }
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Show() override {}
    void Hide() override {}
    void FocusChanged(bool focused) override { focus.push_back(focused); }
    void OnCanShowChanged(std::function<void()> changed) override { canShowChanged = std::move(changed); }
    // The tournament's resources have loaded: the banner may show now, and says so.
    void Arrive(int tournament) {
        canShow = true;
        id = tournament;
        if (canShowChanged) canShowChanged();
    }
    bool canShow = false;
    std::optional<int> id;
    std::vector<bool> focus;
    std::function<void()> canShowChanged;
};

// The live-event framework's banner host: keeps the slot factory and counts what it hears.
class EventsHost final : public IEventsBannersHost {
public:
    void Initialize(HolderProvider p) override { provider = std::move(p); }
    Quillfern::Core::Event<std::uint32_t, std::uint32_t, std::uint32_t, IBannerHolder*>& OnBannerShown() override {
        return shown;
    }
    void OnSubscribe() override { ++subscribes; }
    void OnUnsubscribe() override { ++unsubscribes; }
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
    HolderProvider provider;
    Quillfern::Core::Event<std::uint32_t, std::uint32_t, std::uint32_t, IBannerHolder*> shown;
    int subscribes = 0, unsubscribes = 0, shows = 0, hides = 0;
};

struct CarouselScreen : Testing::MenuScreen {
    std::vector<std::string> log;
    std::shared_ptr<EventsHost> events;
    std::shared_ptr<DailyView> daily;
    std::shared_ptr<LiveOpsView> liveOps;
    std::shared_ptr<TournamentsView> tournaments;
    std::shared_ptr<Quillfern::DataManagement::PrefsDataProvider> store =
        std::make_shared<Quillfern::DataManagement::PrefsDataProvider>(
            std::make_shared<Quillfern::Json::StandardJsonProvider>());
    std::shared_ptr<Engine::GameObject> root;
    BannersController* carousel = nullptr;
    std::vector<TestBanner*> banners;

    CarouselScreen() : MenuScreen(375, 812) {}

    // A carousel with `count` test banners (orders 1, 2, ...) after the two kinds' slots;
    // `widths` sets the first ones' slot widths.
    void Build(int count, std::vector<float> widths = {}) {
        data.more.push_back([this](Testing::MenuTestRoot& r) {
            if (daily) r.Add<IDailyChallengeBannerView>(daily);
            if (liveOps) r.Add<ILiveOpsBannerView>(liveOps);
            if (tournaments) r.Add<ITournamentsBannerView>(tournaments);
            if (events) r.Add<IEventsBannersHost>(events);
            r.Add<Quillfern::DataManagement::IDataProvider>(store);
        });
        // Built inactive, as a template is: its parts wake once all are there.
        root = MakeRect("Banners", *canvasObject, {0, 0}, {375, 200});
        root->SetActive(false);
        MakeCarousel(*root, false);
        auto* content = Engine::FindDescendant(root->GetTransform(), "Content");
        for (int i = 0; i < count; ++i) {
            auto& banner =
                BannerSlot<TestBanner>(content->GetGameObject(), "B" + std::to_string(i + 1), 30 + i, 0, false);
            banner.log = &log;
            if (static_cast<std::size_t>(i) < widths.size()) banner.widenTo = widths[static_cast<std::size_t>(i)];
            banners.push_back(&banner);
        }
        root->SetActive(true);
        Step();
        carousel = root->GetComponent<BannersController>().get();
        carousel->Init(carousel, false);
        for (auto& kind : root->GetComponentsInChildren<BannerController>(Engine::IncludeInactive::Yes))
            carousel->AddBanner(*kind);
    }
    // As the main window comes up: shown, then subscribed.
    void Open() {
        carousel->Show();
        carousel->Subscribe();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Until the carousel has settled (at most 5 s).
    void Settle() {
        Frames(20);
        for (int i = 0; i < 300 && carousel->IsAnimating(); ++i) Step();
        Frames(30);
    }
    [[nodiscard]] int Active() const { return carousel->Scroll()->ActiveBannersCount(); }
};

struct Carousel : ::testing::Test, CarouselScreen {};

TEST_F(Carousel, ShowsQueuedBannersInBatchesAndTellsWhenItHasSettled) {
    Build(3);
    int settled = 0;
    const auto settling = carousel->AnimationsCompleted().Subscribe([&] { ++settled; });
    // Without animations allowed yet, the main window's show plays the unanimated and first shows only.
    banners[0]->animate = false;
    Open();
    EXPECT_EQ(log, (std::vector<std::string>{"shown B1"}));
    EXPECT_TRUE(carousel->IsAnimating());
    // From 0.2 s on, one animated show per batch, each waiting for the one before.
    Frames(12);
    EXPECT_EQ(log.size(), 2u);
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"shown B1", "shown B2", "shown B3"}));
    EXPECT_FALSE(carousel->IsAnimating());
    EXPECT_GE(settled, 1);
    EXPECT_EQ(Active(), 3);
    EXPECT_TRUE(carousel->Scroll()->ScrollEnabled()) << "three active banners scroll";
    for (auto* banner : banners) {
        EXPECT_FLOAT_EQ(banner->CanvasGroup()->alpha, 1);
        EXPECT_FLOAT_EQ(banner->ContentParent()->LocalScale().x, 1);
    }

    // Hides go one per batch too; two banners left do not scroll.
    banners[2]->Hide(true, nullptr);
    Settle();
    EXPECT_EQ(log.back(), "hidden B3");
    EXPECT_EQ(Active(), 2);
    EXPECT_FALSE(carousel->Scroll()->ScrollEnabled());
}

// World x-extent of a banner's slot.
std::pair<float, float> Extent(const BannerController& banner) {
    const auto c = static_cast<const Engine::UI::RectTransform&>(banner.GetTransform()).GetWorldCorners();
    return {c[0].x, c[2].x};
}

TEST_F(Carousel, SlotsOfDifferentWidthsStandSideBySideAndEachCanBeBroughtFullyIntoView) {
    // A narrow banner of higher priority, then one as wide as the phone's view (widened when it is
    // initialised, as the daily challenge's card widens its slot).
    Build(2, {165, 343});
    banners[0]->_priority = 2;
    banners[1]->_priority = 1;
    Open();
    Settle();
    ASSERT_EQ(Active(), 2);
    auto* scroll = carousel->Scroll();
    EXPECT_FLOAT_EQ(static_cast<Engine::UI::RectTransform&>(banners[1]->GetTransform()).Size().x, 343)
        << "the wide slot kept the width it took when it was initialised";
    EXPECT_LE(Extent(*banners[0]).second, Extent(*banners[1]).first) << "the slots overlap";
    EXPECT_TRUE(scroll->ScrollEnabled()) << "two banners wider than the view scroll";
    EXPECT_TRUE(banners[0]->IsFullyVisible()) << "the priority banner is focused";
    EXPECT_FALSE(banners[1]->IsFullyVisible());

    // Each in turn focused as the animations focus them: it is then wholly in view.
    for (auto [banner, focus] : {std::pair{banners[1], Focus::Right}, std::pair{banners[1], Focus::Middle},
                                 std::pair{banners[0], Focus::Left}, std::pair{banners[1], Focus::Left}}) {
        SCOPED_TRACE(banner->Name() + " " + std::to_string(static_cast<int>(focus)));
        scroll->FocusBanner(banner, focus, 0, Engine::Anim::Ease::Linear);
        EXPECT_TRUE(banner->IsFullyVisible());
        EXPECT_LE(Extent(*banners[0]).second, Extent(*banners[1]).first);
    }

    // Hidden and shown again with the main window: the wide slot is wide again, the strip where it was.
    scroll->FocusBanner(banners[1], Focus::Right, 0, Engine::Anim::Ease::Linear);
    carousel->Hide();
    carousel->Unsubscribe();
    Settle();
    Open();
    Settle();
    EXPECT_FLOAT_EQ(static_cast<Engine::UI::RectTransform&>(banners[1]->GetTransform()).Size().x, 343);
    EXPECT_TRUE(banners[1]->IsFullyVisible());
    EXPECT_LE(Extent(*banners[0]).second, Extent(*banners[1]).first);
}

// The strip of every kind's card (the live-ops one when `withLiveOps`) and an event's, opened and settled
// in a view `width` wide.
void OpenEveryKind(CarouselScreen& screen, bool withLiveOps, float width = 375) {
    screen.daily = std::make_shared<DailyView>();
    screen.liveOps = std::make_shared<LiveOpsView>();
    if (withLiveOps) screen.liveOps->eventId = 8;
    screen.tournaments = std::make_shared<TournamentsView>();
    screen.tournaments->canShow = true;
    screen.tournaments->id = 6;
    screen.store->DeleteAll();
    DCBannerController::FirstShown() = false;
    LiveOpsBannerController::LiveOpsIdShown() = 0;
    TournamentsBannerController::TournamentIdShown() = 0;
    // An event's card beside the tournament's.
    screen.Build(1);
    Shapes::Rect(*screen.root).SetSizeDelta({width, 200});
    screen.Open();
    screen.Settle();
}

// The active card standing furthest left in the strip.
const BannerController* FirstCard(const CarouselScreen& screen) {
    const BannerController* first = nullptr;
    for (const auto& banner : screen.root->GetComponentsInChildren<BannerController>()) {
        if (banner->IsActive() && (!first || Extent(*banner).first < Extent(*first).first)) first = banner.get();
    }
    return first;
}

// The strip of every kind's card and an event's opens at its start: its first card (live-ops, or the
// daily challenge without it) stands whole at the left edge, also on a strip too narrow for two cards.
TEST(CarouselKinds, TheStripOfEveryKindOpensAtItsStartWithItsFirstCardWhole) {
    for (const float width : {375.0f, 300.0f}) {
        for (const bool withLiveOps : {true, false}) {
            SCOPED_TRACE(testing::Message() << "view " << width << (withLiveOps ? ", a live-ops event" : ", none"));
            CarouselScreen screen;
            OpenEveryKind(screen, withLiveOps, width);
            ASSERT_EQ(screen.Active(), withLiveOps ? 4 : 3);
            ASSERT_TRUE(screen.carousel->Scroll()->ScrollEnabled());
            const BannerController* first = FirstCard(screen);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(dynamic_cast<const LiveOpsBannerController*>(first) != nullptr, withLiveOps);
            EXPECT_TRUE(first->IsFullyVisible()) << "the first card is cut off at the left edge";
        }
    }
}

// A strip flung to its end whose view then changes width (a window resized, wider or narrower,
// with the main screen up or behind another window) stands at its start again, its first card whole:
// the content's old place, or the fling's inertia carrying it on, would cut the first card off or
// stop the strip mid-way.
TEST(CarouselKinds, AStripWhoseViewChangesWidthStandsAtItsStartAgain) {
    struct Case {
        float from, to;
    };
    for (const Case c : {Case{375, 616}, Case{616, 375}, Case{500, 700}, Case{616, 300}}) {
        for (const bool behindAWindow : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "view " << c.from << " -> " << c.to << (behindAWindow ? ", resized while hidden" : ""));
            CarouselScreen screen;
            OpenEveryKind(screen, true, c.from);
            auto* content = screen.carousel->Scroll()->Content();
            content->SetAnchoredPosition({-1000, 0});  // flung to its end: the clamp keeps it there
            screen.carousel->Scroll()->ScrollView()->SetVelocity({-1500, 0});  // the fling's inertia still on
            screen.Frames(10);
            ASSERT_FALSE(FirstCard(screen)->IsFullyVisible());
            if (behindAWindow) {
                screen.carousel->Unsubscribe();
                screen.carousel->Hide();
            }
            Shapes::Rect(*screen.root).SetSizeDelta({c.to, 200});
            if (behindAWindow) screen.Open();
            screen.Settle();
            EXPECT_TRUE(FirstCard(screen)->IsFullyVisible()) << "the first card is cut off at the left edge";
        }
    }
}

TEST_F(Carousel, ABannerHandsOverItsNextRequestOnlyWhenTheCurrentOneCompleted) {
    Build(1);
    carousel->Subscribe();
    auto* banner = banners[0];
    bool shown = false, hidden = false;
    banner->Show(true, [&] { shown = true; });
    banner->Hide(true, [&] { hidden = true; });
    Frames(15);
    // The show animation plays; the hide waits in the banner's own queue.
    EXPECT_FALSE(hidden);
    Settle();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(banner->IsActive());
    // A banner that should not show ignores show calls, callback and all.
    banner->shouldShow = false;
    bool called = false;
    banner->Show(true, [&] { called = true; });
    Settle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(banner->IsActive());
}

// A live event's slot leaves the strip when its hide has played: the hide's own listener takes the
// banner out of the carousel, which ends every running animation, the finishing hide with it. The
// hide's request outlives its listeners' run, and the strip goes on showing the others.
TEST_F(Carousel, ABannerTakenOutByItsOwnHidesListenerLeavesTheStripThatGoesOn) {
    Build(2);
    Open();
    Settle();
    auto* gone = banners[0];
    auto* stays = banners[1];
    ASSERT_TRUE(gone->IsActive());
    int hidden = 0;
    gone->Hide(true, [&] {
        ++hidden;
        carousel->RemoveBanner(*gone);
    });
    Settle();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(gone->IsActive());
    stays->Hide(false, nullptr);
    Settle();
    bool shown = false;
    stays->Show(true, [&] { shown = true; });
    Settle();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(stays->IsActive());
}

TEST_F(Carousel, UnsubscribingMidwayEndsTheAnimationWithTheBannerFullyShown) {
    Build(2);
    Open();
    Frames(15);  // the first banner is sliding in
    ASSERT_TRUE(carousel->IsAnimating());
    carousel->Unsubscribe();
    auto* first = banners[0]->IsActive() ? banners[0] : banners[1];
    EXPECT_TRUE(first->IsActive());
    EXPECT_FLOAT_EQ(first->CanvasGroup()->alpha, 1);
    EXPECT_FLOAT_EQ(first->ContentParent()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(first->ContentParent()->AnchoredPosition().x, 0);
}

TEST(CarouselKinds, ShowOnlyWithTheirFeature) {
    constexpr int None = ShownBannerIds::NoStoredId;
    // A tournament banner view: whether it allows the banner, and the tournament's id.
    struct Tournament {
        bool canShow;
        std::optional<int> id;
        int stored;
    };
    struct Case {
        const char* what;
        bool daily;
        std::optional<int> liveOpsEvent;
        int storedLiveOpsId;
        std::optional<Tournament> tournament;
        int active;
        bool liveOpsFirstShow;
        bool tournamentFirstShow;
    };
    const Case cases[] = {
        {"no features", false, std::nullopt, None, std::nullopt, 0, false, false},
        {"the daily challenge", true, std::nullopt, None, std::nullopt, 1, false, false},
        {"a live-ops event seen in an earlier run", true, 7, 7, std::nullopt, 2, false, false},
        {"a new live-ops event", true, 8, 7, std::nullopt, 2, true, false},
        {"a tournament its view does not show", true, std::nullopt, None, Tournament{false, 5, None}, 1, false, false},
        {"a tournament seen in an earlier run", true, std::nullopt, None, Tournament{true, 5, 5}, 2, false, false},
        {"a new tournament beside a new live-ops event", true, 8, 7, Tournament{true, 6, 5}, 3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CarouselScreen screen;
        screen.daily = c.daily ? std::make_shared<DailyView>() : nullptr;
        screen.liveOps = std::make_shared<LiveOpsView>();
        screen.liveOps->eventId = c.liveOpsEvent;
        screen.store->DeleteAll();
        if (c.storedLiveOpsId != None)
            screen.store->SetValue<int>(LiveOpsBannerController::StoredIdKey, c.storedLiveOpsId);
        if (c.tournament) {
            screen.tournaments = std::make_shared<TournamentsView>();
            screen.tournaments->canShow = c.tournament->canShow;
            screen.tournaments->id = c.tournament->id;
            if (c.tournament->stored != None)
                screen.store->SetValue<int>(TournamentsBannerController::StoredIdKey, c.tournament->stored);
        }
        DCBannerController::FirstShown() = false;
        LiveOpsBannerController::LiveOpsIdShown() = 0;
        TournamentsBannerController::TournamentIdShown() = 0;
        screen.Build(0);
        auto* live = screen.root->GetComponentInChildren<LiveOpsBannerController>(Engine::IncludeInactive::Yes).get();
        auto* tour =
            screen.root->GetComponentInChildren<TournamentsBannerController>(Engine::IncludeInactive::Yes).get();
        ASSERT_NE(tour, nullptr);
        EXPECT_EQ(live->FirstShow(), c.liveOpsFirstShow);
        EXPECT_EQ(tour->FirstShow(), c.tournamentFirstShow);
        screen.Open();
        screen.Settle();
        EXPECT_EQ(screen.Active(), c.active);
        if (c.liveOpsEvent) {
            EXPECT_EQ(screen.store->GetValue<int>(LiveOpsBannerController::StoredIdKey, 0), *c.liveOpsEvent);
            EXPECT_FALSE(live->ShouldAnimate()) << "animated again in the same run";
        }
        if (c.tournament && c.tournament->canShow) {
            EXPECT_EQ(screen.store->GetValue<int>(TournamentsBannerController::StoredIdKey, 0), *c.tournament->id);
            EXPECT_FALSE(tour->ShouldAnimate()) << "animated again in the same run";
            EXPECT_FALSE(tour->FirstShow()) << "the shown tournament is stored";
            ASSERT_FALSE(screen.tournaments->focus.empty()) << "the view hears of its focus";
        }
        EXPECT_EQ(DCBannerController::FirstShown(), c.daily);
    }
}

// On a start without the live event's welcome popup the main screen comes up before the
// tournament's resources have loaded: the banner shows when the tournament arrives, and only while
// the main screen shows.
TEST(CarouselKinds, ATournamentThatArrivesAfterTheMainScreenCameUpShowsThen) {
    struct Case {
        const char* what;
        bool hiddenBeforeIt;
        bool shown;
    };
    const Case cases[] = {{"while the main screen shows", false, true}, {"after the main screen went", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CarouselScreen screen;
        screen.daily = std::make_shared<DailyView>();
        screen.tournaments = std::make_shared<TournamentsView>();
        screen.store->DeleteAll();
        TournamentsBannerController::TournamentIdShown() = 0;
        screen.Build(0);
        screen.Open();
        screen.Settle();
        ASSERT_EQ(screen.Active(), 1) << "the daily challenge alone";
        if (c.hiddenBeforeIt) {
            screen.carousel->Hide();
            screen.Settle();
        }
        const int before = screen.Active();
        screen.tournaments->Arrive(5);
        screen.Settle();
        EXPECT_EQ(screen.Active(), before + (c.shown ? 1 : 0));
        screen.tournaments->Arrive(5);
        screen.Settle();
        EXPECT_EQ(screen.Active(), before + (c.shown ? 1 : 0)) << "told again: shown once";
    }
}

TEST(CarouselKinds, AStoredIdThatIsNoNumberCountsAsNone) {
    auto store = std::make_shared<Quillfern::DataManagement::PrefsDataProvider>(
        std::make_shared<Quillfern::Json::StandardJsonProvider>());
    int shownInRun = 0;
    ShownBannerIds ids("tournament_banner_id", &shownInRun);
    store->SetValue<std::string>("tournament_banner_id", "five");
    ids.Load(store);
    EXPECT_EQ(ids.Stored(), ShownBannerIds::NoStoredId);
    EXPECT_TRUE(ids.IsFirstShow(5));
    // A negative id is never remembered; a real one is stored and marks this run.
    ids.Shown(-1);
    EXPECT_EQ(shownInRun, 0);
    ids.Shown(5);
    EXPECT_FALSE(ids.IsFirstShow(5));
    EXPECT_FALSE(ids.IsNewInThisRun(5));
    EXPECT_EQ(store->GetValue<int>("tournament_banner_id", 0), 5);
}

}  // namespace
}  // namespace Harrowdeck::Menus

namespace Harrowdeck::Menus {
namespace {

TEST(CarouselLiveEvents, TheHostGetsASlotPerEventInTheStripOrderOfItsType) {
    CarouselScreen screen;
    screen.daily = std::make_shared<DailyView>();
    screen.events = std::make_shared<EventsHost>();
    DCBannerController::FirstShown() = false;
    EventsBannerHolder::ShownEvents().clear();
    screen.Build(0);
    ASSERT_TRUE(screen.events->provider) << "the adapter hands the host its slot factory";
    screen.Open();
    screen.Settle();
    EXPECT_EQ(screen.events->shows, 1);
    EXPECT_EQ(screen.events->subscribes, 1);
    ASSERT_EQ(screen.Active(), 1);

    // A preparation event (type 101) takes its order and stands before the daily challenge.
    auto* holder = dynamic_cast<EventsBannerHolder*>(screen.events->provider(101, 7, 1700000000));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Order(), holder->_preparationEventOrder);
    const auto& strip = screen.carousel->Scroll()->Banners();
    const auto at = std::find(strip.begin(), strip.end(), holder) - strip.begin();
    ASSERT_LT(at + 1, static_cast<long>(strip.size()));
    EXPECT_GT(strip[static_cast<std::size_t>(at) + 1]->Order(), holder->Order());
    EXPECT_FALSE(holder->IsActive()) << "a slot waits for the host's show";
    EXPECT_TRUE(holder->ShouldAnimate());

    bool done = false;
    holder->DoAnimationShow(true, [&] { done = true; });
    screen.Settle();
    EXPECT_TRUE(done);
    EXPECT_TRUE(holder->IsActive());
    EXPECT_EQ(screen.Active(), 2);
    EXPECT_TRUE(EventsBannerHolder::ShownEvents()[7]);
    EXPECT_FALSE(holder->ShouldAnimate()) << "shown once in this run";

    // Types without an order of their own keep the template's.
    auto* other = dynamic_cast<EventsBannerHolder*>(screen.events->provider(999, 8, 0));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Order(), 0);

    // Destroyed by the host: out of the strip, and the carousel goes on without it.
    holder->DoDestroy();
    screen.Settle();
    EXPECT_EQ(std::count(strip.begin(), strip.end(), holder), 0);
    EXPECT_EQ(screen.Active(), 1);
    screen.carousel->Hide();
    EXPECT_EQ(screen.events->hides, 1);
    screen.carousel->Unsubscribe();
    EXPECT_EQ(screen.events->unsubscribes, 1);
}

TEST(CarouselLiveEvents, AShownSlotChecksItsFocusASecondAfterItIsUp) {
    // The carousel tells a slot it is shown before the show brings it up; the wait for the
    // focus check used to be started on the slot then, and was refused ("routine not started").
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated);
        CarouselScreen screen;
        screen.daily = std::make_shared<DailyView>();
        screen.events = std::make_shared<EventsHost>();
        EventsBannerHolder::ShownEvents().clear();
        std::vector<std::string> errors;
        screen.pump.GetWorld().SetErrorHandler([&](std::exception_ptr e, std::string_view) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                errors.emplace_back(x.what());
            }
        });
        screen.Build(0);
        screen.Open();
        screen.Settle();
        auto* holder = dynamic_cast<EventsBannerHolder*>(screen.events->provider(106, 3, 0));
        ASSERT_NE(holder, nullptr);
        std::vector<bool> changes;
        auto token = holder->OnFocusChanged().Subscribe([&](bool f) { changes.push_back(f); });

        holder->DoAnimationShow(animated, nullptr);
        screen.Frames(30);
        EXPECT_TRUE(changes.empty()) << "not before the second is up";
        screen.Settle();
        screen.Frames(60);
        ASSERT_TRUE(holder->IsActive());
        ASSERT_TRUE(holder->IsFocus()) << "the slot stands in the view";
        EXPECT_EQ(changes, std::vector<bool>{true});
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

TEST(CarouselLiveEvents, ASlotIsFocusedWhileNinetyPercentOfItIsInView) {
    CarouselScreen screen;
    screen.daily = std::make_shared<DailyView>();
    screen.events = std::make_shared<EventsHost>();
    EventsBannerHolder::ShownEvents().clear();
    screen.Build(0);
    screen.Open();
    auto* holder = dynamic_cast<EventsBannerHolder*>(screen.events->provider(106, 3, 0));
    ASSERT_NE(holder, nullptr);
    holder->DoAnimationShow(false, nullptr);
    screen.Settle();
    ASSERT_TRUE(holder->IsActive());
    std::vector<bool> changes;
    auto token = holder->OnFocusChanged().Subscribe([&](bool f) { changes.push_back(f); });

    // Slides the slot's content so that `share` of it stays left of the view's right edge.
    auto* content = holder->ContentParent();
    const auto viewport = screen.carousel->Scroll()->Viewport()->GetWorldCorners();
    const auto place = [&](float share) {
        const auto c = content->GetWorldCorners();
        const float width = c[2].x - c[0].x;
        const float scale = width / content->Size().x;
        const float dx = (viewport[2].x - share * width) - c[0].x;
        content->SetAnchoredPosition(content->AnchoredPosition() + Engine::Vector2{dx / scale, 0});
    };
    // The check a second after the show has run by now: start from a slot out of the view.
    screen.Frames(70);
    place(0.0f);
    holder->CheckFocus();
    changes.clear();
    struct Case {
        float share;
        bool focused;
    };
    for (const Case& c : {Case{1.0f, true}, Case{0.92f, true}, Case{0.85f, false}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.share);
        place(c.share);
        EXPECT_NEAR(holder->VisibleShare(), c.share, 0.01f);
        EXPECT_EQ(holder->IsFocus(), c.focused);
        holder->CheckFocus();
    }
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "each change of focus is reported once";
    // A hide of a focused slot reports the focus lost.
    place(1.0f);
    holder->CheckFocus();
    holder->DoAnimationHide(nullptr);
    screen.Settle();
    EXPECT_EQ(changes.back(), false);
    EXPECT_FALSE(holder->IsActive());
}

}  // namespace
}  // namespace Harrowdeck::Menus
