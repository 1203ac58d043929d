// The main menu's carousel: the focus geometry, scrolling by the number of
// active banners, each banner's request queue, the per-frame batches of
// animations with their settling notice, the priority scroll, and the
// daily-challenge and live-ops kinds with their features absent and present.

#include "game/menus/carousel/banners_controller.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/carousel/banner_kinds.h"
#include "game/menus/carousel/banner_slot.h"
#include "game/menus/carousel/banner_sources.h"
#include "game/menus/carousel/banners_scroll.h"
#include "game/menus/carousel/carousel_template.h"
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

// A banner whose answers the test sets; it queues a show when the main window shows.
class TestBanner : public BannerController {
public:
    bool shouldShow = true, firstShow = false, animate = true;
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

struct CarouselScreen : Testing::MenuScreen {
    std::vector<std::string> log;
    std::shared_ptr<DailyView> daily;
    std::shared_ptr<LiveOpsView> liveOps;
    std::shared_ptr<Quillfern::DataManagement::PrefsDataProvider> store =
        std::make_shared<Quillfern::DataManagement::PrefsDataProvider>(
            std::make_shared<Quillfern::Json::StandardJsonProvider>());
    std::shared_ptr<Engine::GameObject> root;
    BannersController* carousel = nullptr;
    std::vector<TestBanner*> banners;

    CarouselScreen() : MenuScreen(375, 812) {}

    // A carousel with `count` test banners (orders 1, 2, ...) after the two kinds' slots.
    void Build(int count) {
        data.more.push_back([this](Testing::MenuTestRoot& r) {
            if (daily) r.Add<IDailyChallengeBannerView>(daily);
            if (liveOps) r.Add<ILiveOpsBannerView>(liveOps);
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
    struct Case {
        const char* what;
        bool daily;
        std::optional<int> liveOpsEvent;
        int storedLiveOpsId;
        int active;
        bool liveOpsFirstShow;
    };
    const Case cases[] = {
        {"no features", false, std::nullopt, LiveOpsBannerController::NoStoredId, 0, false},
        {"the daily challenge", true, std::nullopt, LiveOpsBannerController::NoStoredId, 1, false},
        {"a live-ops event seen in an earlier run", true, 7, 7, 2, false},
        {"a new live-ops event", true, 8, 7, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CarouselScreen screen;
        screen.daily = c.daily ? std::make_shared<DailyView>() : nullptr;
        screen.liveOps = std::make_shared<LiveOpsView>();
        screen.liveOps->eventId = c.liveOpsEvent;
        screen.store->DeleteAll();
        if (c.storedLiveOpsId != LiveOpsBannerController::NoStoredId)
            screen.store->SetValue<int>(LiveOpsBannerController::StoredIdKey, c.storedLiveOpsId);
        DCBannerController::FirstShown() = false;
        LiveOpsBannerController::LiveOpsIdShown() = 0;
        screen.Build(0);
        auto* live = screen.root->GetComponentInChildren<LiveOpsBannerController>(Engine::IncludeInactive::Yes).get();
        EXPECT_EQ(live->FirstShow(), c.liveOpsFirstShow);
        screen.Open();
        screen.Settle();
        EXPECT_EQ(screen.Active(), c.active);
        if (c.liveOpsEvent) {
            EXPECT_EQ(screen.store->GetValue<int>(LiveOpsBannerController::StoredIdKey, 0), *c.liveOpsEvent);
            EXPECT_FALSE(live->ShouldAnimate()) << "animated again in the same run";
        }
        EXPECT_EQ(DCBannerController::FirstShown(), c.daily);
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
