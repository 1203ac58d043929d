/*
 * Runs the banner host against a live framework fixture and a small canvas that plays the game's
 * start screen. Tests fill the adapter's visible list or raise its show and hide requests, step
 * the screen so that animations can finish, and then compare the calls logged by the views and the
 * slots asked for. Most of them follow one order: MakeRoot, InitializeHost, a visible list, then
 * OnShow. The last test drives a SimpleBannerHolder alone, without host or framework.
 */
#include "sdk/events/ui/banner/client_events_banners_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/ui/banner/event_banner_base.h"
#include "sdk/events/ui/banner/simple_banner_holder.h"
#include "sdk/events/ui/banner/testing/live_framework.h"

namespace Quillfern::Events::Core {
namespace {

using Calls = std::vector<std::string>;

// A banner view that notes what the host and its slot did to it. Copies
// (the host's views) write to the template's list.
class TestBanner final : public EventBannerBase {
public:
    // A shared pointer and not a plain list: copying the view copies the pointer, so template and
    // copies append to one list.
    std::shared_ptr<Calls> Log = std::make_shared<Calls>();
    std::string BannerType() const override { return "test"; }
    void OnFocusChanged(bool isFocus) override {
        Log->push_back(std::to_string(EventId()) + (isFocus ? " focus" : " no focus"));
    }
    void Show(std::function<void()> done) override {
        // Logged before the base call, so the entry marks the start of the show. The base must
        // still get done, as the host subscribes the banner from it.
        Log->push_back(std::to_string(EventId()) + " show");
        EventBannerBase::Show(std::move(done));
    }
    void Hide(std::function<void()> done) override {
        Log->push_back(std::to_string(EventId()) + " hide");
        EventBannerBase::Hide(std::move(done));
    }

protected:
    // Overrides the hooks and not Subscribe itself, so an entry means that the base class really
    // went through with the change.
    void OnSubscribe() override { Log->push_back(std::to_string(EventId()) + " subscribe"); }
    void OnUnsubscribe() override { Log->push_back(std::to_string(EventId()) + " unsubscribe"); }
};

// The start screen: a strip whose slots are simple banner holders, made in
// the order the host asks for them; the even event ids are focused.
class BannerHostTest : public Testing::LiveFrameworkFixture {
protected:
    void SetUp() override {
        LiveFrameworkFixture::SetUp();
        Screen = std::make_unique<Engine::UI::Testing::UiFixture>();
        Strip = Engine::UI::Testing::UiFixture::MakeRect("Strip", *Screen->canvasObject, {0, 0}, {400, 120});
        auto templateObject = Engine::UI::RectTransform::Create("BannerTemplate");
        // The template is only a source for copies and stays inactive; it is not a banner on the
        // strip.
        templateObject->SetActive(false);
        Template = templateObject->AddComponent<TestBanner>();
        Host = Engine::GameObject::Create("Host")->AddComponent<ClientEventsBannersController>();
    }
    void TearDown() override {
        // The host goes first, while the views, the screen and the framework it refers to still
        // exist; the framework goes last.
        Host.reset();
        Template.reset();
        Strip.reset();
        Screen.reset();
        LiveFrameworkFixture::TearDown();
    }

    void InitializeHost() {
        Host->Initialize([this](std::uint32_t type, std::uint32_t id, std::uint32_t start) -> IBannerHolder* {
            // Noted before the slot is made, so Asked shows the exact arguments and order of the
            // host's calls.
            Asked.emplace_back(type, id, start);
            auto slot =
                Engine::UI::Testing::UiFixture::MakeRect("Slot" + std::to_string(id), *Strip, {0, 0}, {120, 100});
            slot->AddComponent<Engine::UI::CanvasGroup>();
            auto holder = slot->AddComponent<SimpleBannerHolder>();
            // Set before the holder is returned, so the view already finds it when it is
            // configured: event 2 logs "2 focus" and event 1 "1 no focus".
            holder->FocusChanged(id % 2 == 0);
            // The map keeps the holder object alive, so tests can still ask it whether it was
            // destroyed; the host only gets the plain pointer.
            Slots[id] = holder;
            return holder.get();
        });
    }
    // All events here share type 106, so the id alone tells them apart.
    BannerRequestMeta Meta(std::uint32_t id, std::uint32_t start) { return {106, id, Template, start}; }
    std::shared_ptr<EventBannerBase> View(std::uint32_t id) {
        auto found = Host->Banners().find({106, id});
        return found == Host->Banners().end() ? nullptr : found->second;
    }
    // Counts 60 steps to a second and adds one, so 0.6 runs 37 steps and ends just past the time
    // asked for.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) Screen->Step();
    }
    Calls& Log() { return *Template->Log; }

    std::unique_ptr<Engine::UI::Testing::UiFixture> Screen;
    std::shared_ptr<Engine::GameObject> Strip;
    std::shared_ptr<TestBanner> Template;
    std::shared_ptr<ClientEventsBannersController> Host;
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> Asked;
    std::map<std::uint32_t, std::shared_ptr<SimpleBannerHolder>> Slots;
};

TEST_F(BannerHostTest, ShowsTheVisibleBannersInSlotsOrderedByStartDateOnce) {
    MakeRoot();
    InitializeHost();
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> shown;
    auto onShown = Host->OnBannerShown().Subscribe(
        [&](std::uint32_t type, std::uint32_t id, std::uint32_t start, IBannerHolder* holder) {
            shown.emplace_back(type, id, start);
            EXPECT_EQ(holder, Slots[id].get());
        });
    // Given out of order on purpose; the slots must still come out as 1, 2, 3 by start date.
    Adapter->Visible = std::vector{Meta(3, 300), Meta(1, 100), Meta(2, 200)};

    Host->OnShow();
    const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> ordered = {
        {106, 1, 100}, {106, 2, 200}, {106, 3, 300}};
    EXPECT_EQ(Asked, ordered);
    EXPECT_EQ(shown, ordered);
    // Each view is a copy made inside its slot, configured with the slot's focus.
    for (std::uint32_t id : {1u, 2u, 3u}) {
        SCOPED_TRACE(id);
        auto view = View(id);
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view, std::static_pointer_cast<EventBannerBase>(Template));
        EXPECT_EQ(view->GetTransform().Parent(), Slots[id]->ContentParent());
        EXPECT_EQ(view->Holder(), Slots[id].get());
        EXPECT_EQ(view->EventId(), id);
    }
    // The focus entry comes before the show for each event, which proves that Configure ran first.
    EXPECT_EQ(Log(), (Calls{"1 no focus", "1 show", "2 focus", "2 show", "3 no focus", "3 show"}));
    // The view keeps following its slot after the show: a later focus change reaches it as well.
    Slots[1]->FocusChanged(true);
    EXPECT_EQ(Log().back(), "1 focus");

    // A second OnShow without OnHide does nothing.
    Host->OnShow();
    // The count of 1 shows that the second call returned before it asked the adapter for its list.
    EXPECT_EQ(Adapter->VisibleAsked, 1);
    EXPECT_EQ(Asked.size(), 3u);
}

TEST_F(BannerHostTest, OnShowIsRefusedUntilTheFrameworkIsInitialized) {
    MakeRoot(/*initialize=*/false);
    InitializeHost();
    Adapter->Visible = std::vector{Meta(1, 100)};
    Host->OnShow();
    Host->OnSubscribe();
    // The refused OnShow made no subscription, so this request has no one to reach.
    Adapter->Show.Raise(106, 2, 200, Template);
    EXPECT_FALSE(Host->IsShown());
    EXPECT_FALSE(Host->IsSubscribedState());
    EXPECT_TRUE(Host->Banners().empty());
    EXPECT_EQ(Adapter->VisibleAsked, 0);

    // Once the framework is initialized, the same host can be shown without a second
    // InitializeHost.
    Controller->Initialize(Bundle);
    Host->OnShow();
    EXPECT_TRUE(Host->IsShown());
    ASSERT_NE(View(1), nullptr);
}

TEST_F(BannerHostTest, OnShowIsRefusedWhileTheFrameworkIsSwitchedOff) {
    MakeRoot(/*initialize=*/true, /*enabled=*/0);
    InitializeHost();
    Adapter->Visible = std::vector{Meta(1, 100)};
    Host->OnShow();
    EXPECT_FALSE(Host->IsShown());
    EXPECT_TRUE(Asked.empty());
}

TEST_F(BannerHostTest, AShowRequestForALiveBannerShowsItAgainWithoutASecondView) {
    MakeRoot();
    InitializeHost();
    Adapter->Visible = std::vector{Meta(1, 100)};
    Host->OnShow();
    // Lets the first show finish, so that what follows can only come from the repeated one.
    Seconds(0.6f);
    auto view = View(1);
    int shownCount = 0;
    auto onShown = Host->OnBannerShown().Subscribe([&](auto, auto, auto, IBannerHolder*) { ++shownCount; });

    // Lowered by hand to make a new fade visible; without it alpha would already be 1.
    Slots[1]->_canvasGroup->alpha = 0.2f;
    Adapter->Show.Raise(106, 1, 100, Template);
    // Still one slot asked for and the same view, yet the shown event was raised again.
    EXPECT_EQ(Asked.size(), 1u);
    EXPECT_EQ(View(1), view);
    EXPECT_EQ(shownCount, 1);
    // The show runs again as a first show: the slot fades in (a later show
    // would set alpha 1 at once).
    EXPECT_EQ(Log().back(), "1 show");
    Screen->Step();
    Screen->Step();
    EXPECT_LT(Slots[1]->_canvasGroup->alpha, 1.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Slots[1]->_canvasGroup->alpha, 1.0f);

    // A request for a new event makes its slot at once.
    Adapter->Show.Raise(106, 4, 50, Template);
    // Start 50 is earlier than event 1's 100, but the slot is simply made last: only the list read
    // by OnShow is sorted.
    EXPECT_EQ(Asked.back(), std::make_tuple(106u, 4u, 50u));
    EXPECT_NE(View(4), nullptr);
}

TEST_F(BannerHostTest, AnOnShowWithoutAnEventDestroysItsSlotAtOnce) {
    MakeRoot();
    InitializeHost();
    Adapter->Visible = std::vector{Meta(1, 100), Meta(2, 200)};
    Host->OnShow();
    Host->OnSubscribe();
    Seconds(0.6f);
    // Hiding the host leaves both banners in its map, so the next OnShow has something to compare
    // with the new list.
    Host->OnHide();
    Log().clear();

    // Event 1 is gone: its slot goes without a hide or an unsubscribe.
    Adapter->Visible = std::vector{Meta(2, 200)};
    Host->OnShow();
    // Destruction may wait for a later step, so a pending destroy counts too.
    EXPECT_TRUE(Slots[1]->IsDestroyed() || Slots[1]->GetGameObject().IsDestroyPending());
    EXPECT_EQ(View(1), nullptr);
    // Event 2 logs a show but no focus entry: its view was reused and not configured again.
    EXPECT_EQ(Log(), (Calls{"2 show"}));

    // No event type at all: every live banner goes.
    Host->OnHide();
    // An absent list, unlike one without event 2, stands for no event type at all, and it clears
    // the map just the same.
    Adapter->Visible.reset();
    Host->OnShow();
    EXPECT_TRUE(Host->Banners().empty());
    EXPECT_TRUE(Slots[2]->IsDestroyed() || Slots[2]->GetGameObject().IsDestroyPending());
}

TEST_F(BannerHostTest, AHideRequestUnsubscribesThenHidesAndDestroysTheSlotAfterTheHide) {
    MakeRoot();
    InitializeHost();
    Adapter->Visible = std::vector{Meta(1, 100)};
    Host->OnShow();
    Host->OnSubscribe();
    Seconds(0.6f);
    Log().clear();

    Adapter->Hide.Raise(106, 7);  // not live: ignored
    Adapter->Hide.Raise(106, 1);
    EXPECT_EQ(Log(), (Calls{"1 unsubscribe", "1 hide"}));
    // The host forgets the view at once, although its slot stays until the hide has run.
    EXPECT_EQ(View(1), nullptr);
    // The slot has to outlive the request, or there would be nothing left to animate.
    EXPECT_FALSE(Slots[1]->GetGameObject().IsDestroyPending());
    Seconds(0.6f);
    EXPECT_TRUE(Slots[1]->IsDestroyed());
}

TEST_F(BannerHostTest, BannersSubscribeAfterTheirShowOnlyWhileTheHostIsSubscribed) {
    MakeRoot();
    InitializeHost();
    Host->OnSubscribe();  // before OnShow: nothing
    EXPECT_FALSE(Host->IsSubscribedState());

    Adapter->Visible = std::vector{Meta(1, 100)};
    Host->OnShow();
    // The show completes while the host is not subscribed, so its callback leaves the banner
    // alone; the OnSubscribe below picks it up.
    Seconds(0.6f);
    EXPECT_FALSE(View(1)->IsSubscribed());
    Host->OnSubscribe();
    EXPECT_TRUE(View(1)->IsSubscribed());

    // Created while subscribed: it subscribes when its show completes.
    Adapter->Show.Raise(106, 2, 200, Template);
    // The host is subscribed, but the banner waits for its own show to end.
    EXPECT_FALSE(View(2)->IsSubscribed());
    Seconds(0.6f);
    EXPECT_TRUE(View(2)->IsSubscribed());

    Host->OnUnsubscribe();
    EXPECT_FALSE(View(1)->IsSubscribed());
    EXPECT_FALSE(View(2)->IsSubscribed());

    // Hidden: requests no longer reach the host, the banners stay as they are.
    Host->OnHide();
    // Event 3 gets no view and event 1 keeps its own, because OnHide dropped both request
    // subscriptions.
    Adapter->Show.Raise(106, 3, 300, Template);
    Adapter->Hide.Raise(106, 1);
    EXPECT_EQ(View(3), nullptr);
    EXPECT_NE(View(1), nullptr);
}

TEST(SimpleBannerHolderTest, ShowsFadeOnlyOnAFirstShowAndFocusIsReported) {
    Engine::UI::Testing::UiFixture screen;
    auto slot = Engine::UI::Testing::UiFixture::MakeRect("Slot", *screen.canvasObject, {0, 0}, {100, 50});
    auto group = slot->AddComponent<Engine::UI::CanvasGroup>();
    auto layout = slot->AddComponent<Engine::UI::LayoutElement>();
    auto holder = slot->AddComponent<SimpleBannerHolder>();

    // The width goes into both the minimum and the preferred size, and the slot starts out
    // invisible.
    holder->PreConfigure(240);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(layout->MinWidth(), 240);
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), 240);

    bool done = false;
    // With false there is no animation: alpha is 1 and the callback has run before the call
    // returns.
    holder->DoAnimationShow(false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    group->alpha = 0;
    done = false;
    holder->DoAnimationShow(true, [&] { done = true; });
    // After 15 steps the fade must be under way but not finished; the 30 more below take it past
    // its end.
    for (int i = 0; i < 15; ++i) screen.Step();
    EXPECT_FALSE(done);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    for (int i = 0; i < 30; ++i) screen.Step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    std::vector<bool> focus;
    auto onFocus = holder->OnFocusChanged().Subscribe([&](bool f) { focus.push_back(f); });
    holder->FocusChanged(true);
    EXPECT_TRUE(holder->IsFocus());
    // The holder has the focus when it is destroyed, and listeners are told that it is lost: the
    // list ends with false although no one called FocusChanged(false).
    holder->DoDestroy();
    for (int i = 0; i < 2; ++i) screen.Step();
    EXPECT_EQ(focus, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Quillfern::Events::Core
