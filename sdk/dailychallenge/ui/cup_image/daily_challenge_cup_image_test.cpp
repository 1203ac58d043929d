// The cup picture of a month through the real awards manager, which runs
// against the stand-in server's awards services and CDN.

#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/network_reachability.h"
#include "engine/ui/image.h"
#include "sdk/awards/core/art/testing/art_bundles.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/cups/daily_challenge_cups_provider.h"
#include "sdk/dailychallenge/cups/testing/month_content.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
namespace T = UI::Templates;

// Prepares three kinds of month: April's award has a thumbnail on the server, May's is in the
// catalog but has no file, and June has no content at all. Events from the cup are written to Log
// as words, so a test can compare their kind and order in one go.
class DailyChallengeCupImageTest : public Awards::Testing::AwardsModuleFixture {
protected:
    static constexpr std::uint32_t Gold = 5;
    static constexpr std::uint32_t Silver = 7;  // listed, but the CDN has no picture of it

    void SetUp() override {
        AwardsModuleFixture::SetUp();
        const auto thumb = Awards::Testing::Bundle({{"gold", Awards::Testing::Png(4, 4)}});
        Server.SetFile("/cdn/res/5/thumbnail", thumb);
        auto gold = CatalogAward(Gold, "dc");
        // The checksum is taken from the same bytes the server hands out, so the bundle has to
        // exist before the catalog entry is filled in.
        gold.Crc = {Awards::Testing::Crc(thumb), 0};
        Service.SetCatalog({Server.BaseUrl() + "/cdn/"}, {gold, CatalogAward(Silver, "dc")}, "etag-1");
        auto& manager = Start();
        // The catalog has to be down before a test asks for a cup, so that a failed load can be
        // put down to the picture and not to an unknown award.
        ASSERT_TRUE(Run([&] { return manager.IsCatalogDownloaded(); }));
        Store = std::make_shared<DailyChallengeDataController>(std::make_shared<DailyChallengeSettings>());
        Store->Initialize();
        Content(April, Gold);
        Content(May, Silver);
        auto services = std::make_shared<DailyChallengeServices>();
        // The deleter is empty because the base fixture owns the manager. The provider therefore
        // holds a plain borrowed pointer and must be gone, or at least unused, before the fixture
        // drops the manager.
        services->Cups = std::make_shared<DailyChallengeCupsProvider>(
            std::shared_ptr<Awards::AwardsManager>(Manager.get(), [](Awards::AwardsManager*) {}), Store);

        Root = Engine::UI::RectTransform::Create("Cup");
        // Kept inactive while the services and the four images are put in place. Activation comes
        // last, so the component's start-up callbacks find everything set.
        Root->SetActive(false);
        HandDailyChallengeServices(*Root, std::move(services));
        Picture = T::Paint(*T::Stretched(*Root, "Picture"), {1, 1, 1, 1})->GetComponent<Engine::UI::Image>();
        Placeholder = T::Paint(*T::Stretched(*Root, "Placeholder"), {1, 1, 1, 1})->GetComponent<Engine::UI::Image>();
        Loader = T::Paint(*T::Stretched(Placeholder->GetGameObject(), "Loader"), {1, 1, 1, 1})
                     ->GetComponent<Engine::UI::Image>();
        Offline = T::Paint(*T::Stretched(Placeholder->GetGameObject(), "Offline"), {1, 1, 1, 0})
                      ->GetComponent<Engine::UI::Image>();
        Cup = Root->AddComponent<DailyChallengeCupImage>();
        Cup->_image = Picture;
        Cup->_cupPlaceholder = Placeholder;
        Cup->_cupPlaceholderLoader = Loader;
        Cup->_offlineIcon = Offline;
        Root->SetActive(true);
        // Subscribed after the activation, so Log starts empty and holds just what the test's own
        // loads cause.
        States = Cup->CupImageStateChanged.Subscribe(
            [this](bool shown, bool) { Log.push_back(shown ? "shown" : "placeholder"); });
        Toasts = Cup->ToastRequest.Subscribe([this](DailyChallengeToastType type) {
            Log.push_back(std::string("toast ") + std::string(EnumName(type)));
        });
    }
    void TearDown() override {
        // The override is static and would otherwise reach into the next test.
        Engine::NetworkReachability::SetOverride(std::nullopt);
        // Dropped before the object is destroyed, so that nothing raised during its teardown calls
        // back into the fixture.
        States.Reset();
        Toasts.Reset();
        Engine::DestroyImmediate(*Root);
        Cup.reset();
        Picture.reset();
        Placeholder.reset();
        Loader.reset();
        Offline.reset();
        Root.reset();
        Store.reset();
        // Comes last because the provider used by the objects above borrows this fixture's
        // manager.
        AwardsModuleFixture::TearDown();
    }
    void Content(const DateTime& month, uint32_t awardId) { Testing::PutMonthContent(*Store, month, awardId); }
    // Drains the main-thread queue before each look at the condition, because the awards service's
    // failure arrives through that queue. The condition then sees the state after those callbacks.
    bool Frames(const std::function<bool()>& done) {
        return Run([&] {
            Core::MainThreadDispatcher::DrainQueue();
            return done();
        });
    }

    const DateTime April{2024, 4, 1}, May{2024, 5, 1}, June{2024, 6, 1};
    std::shared_ptr<DailyChallengeDataController> Store;
    std::shared_ptr<Engine::GameObject> Root;
    std::shared_ptr<Engine::UI::Image> Picture, Placeholder, Loader, Offline;
    std::shared_ptr<DailyChallengeCupImage> Cup;
    std::vector<std::string> Log;
    Core::Subscription States, Toasts;
};

TEST_F(DailyChallengeCupImageTest, TheMonthsPictureReplacesThePlaceholderAndLoadsOnce) {
    Cup->LoadCupSprite(April);
    // Checked without a frame in between: the call itself must switch to the loading state.
    EXPECT_TRUE(Cup->IsLoading());
    EXPECT_FALSE(Picture->Enabled());
    EXPECT_TRUE(Placeholder->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Frames([&] { return Cup->IsShowingPicture(); }));
    // A second wait, because the picture counts as showing while the placeholder may still be
    // fading out over its 0.3 seconds.
    ASSERT_TRUE(Frames([&] { return !Placeholder->GetGameObject().ActiveSelf(); }));
    EXPECT_TRUE(Picture->Enabled());
    EXPECT_FLOAT_EQ(Picture->GetColor().a, 1);
    EXPECT_EQ(Log, (std::vector<std::string>{"placeholder", "shown"}));

    // The month already shown: nothing new.
    const auto sprite = Picture->Sprite();
    Cup->LoadCupSprite(April);
    EXPECT_FALSE(Cup->IsLoading());
    EXPECT_EQ(Picture->Sprite(), sprite);
    // One use after two calls: the repeated load must not take a second hold on the sprite, which
    // a single release could not give back. The cast is needed because the image returns a sprite
    // pointer to const.
    EXPECT_EQ(Manager->Art().UseCount(std::const_pointer_cast<Engine::Sprite>(sprite)), 1);

    // Another month releases the shown picture first.
    Cup->LoadCupSprite(June);
    // June has no content, so no new sprite can hide a missed release. Both checks run before
    // another frame, which means the release has to happen inside the call.
    EXPECT_EQ(Picture->Sprite(), nullptr);
    EXPECT_EQ(Manager->Art().UseCount(std::const_pointer_cast<Engine::Sprite>(sprite)), 0);
}

TEST_F(DailyChallengeCupImageTest, OfflineTheIconAndAToastShowAndTheLoadRepeatsWhenTheNetworkReturns) {
    Engine::NetworkReachability::SetOverride(Engine::Reachability::NotReachable);
    Cup->LoadCupSprite(April);
    ASSERT_TRUE(Frames([&] { return std::find(Log.begin(), Log.end(), "toast offline") != Log.end(); }));
    EXPECT_TRUE(Offline->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Loader->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cup->IsShowingPicture());

    // No second LoadCupSprite follows: the component has to notice the network by itself, at its
    // check once a second.
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Frames([&] { return Cup->IsShowingPicture(); }));
    EXPECT_EQ(Log.back(), "shown");
}

// The network is up and the award is known, so the failure is the missing file alone. Five passes
// of 1.2 seconds put the toast about 6 seconds of animation after the loader starts.
TEST_F(DailyChallengeCupImageTest, WithoutAPictureTheLoaderRunsFivePassesThenAsksForAnErrorToast) {
    Cup->LoadCupSprite(May);
    ASSERT_TRUE(Frames([&] { return std::find(Log.begin(), Log.end(), "toast error") != Log.end(); }));
    EXPECT_FALSE(Cup->IsShowingPicture());
    EXPECT_TRUE(Offline->GetGameObject().ActiveSelf());
    // The stopped loader has to be back at its resting place, not left somewhere along its 375
    // units of travel.
    EXPECT_FLOAT_EQ(
        static_cast<Engine::UI::RectTransform&>(Loader->GetGameObject().GetTransform()).AnchoredPosition().x, 0);
}

TEST_F(DailyChallengeCupImageTest, AMonthWithoutContentKeepsThePlaceholderWithoutAToast) {
    Cup->LoadCupSprite(June);
    // The condition holds at once, so each call is as short as Run allows. Thirty of them give a
    // late toast the chance to turn up in Log.
    for (int i = 0; i < 30; ++i) Frames([] { return true; });
    EXPECT_FALSE(Cup->IsLoading());
    EXPECT_FALSE(Cup->IsShowingPicture());
    EXPECT_TRUE(Placeholder->GetGameObject().ActiveSelf());
    EXPECT_EQ(Log, (std::vector<std::string>{"placeholder"}));
}

}  // namespace
}  // namespace Quillfern::DailyChallenge

namespace Quillfern::DailyChallenge {
namespace {

TEST_F(DailyChallengeCupImageTest, OnAPhoneAPictureBelowTheDefaultHeightDropsItsSizeOffsets) {
    ASSERT_FALSE(Core::ScreenUtils::IsTablet());
    auto& root = static_cast<Engine::UI::RectTransform&>(Root->GetTransform());
    root.SetSizeDelta({200, 130});
    auto layout = Picture->GetGameObject().AddComponent<SerializedRectTransformComponent>();
    layout->ManualApply = true;
    layout->Value = std::make_shared<SerializedRectTransform>();
    // The three layouts get the same values, so the result does not depend on which one the screen
    // selects.
    for (auto* value :
         {&layout->Value->_phoneValue, &layout->Value->_tabletPortraitValue, &layout->Value->_tabletLandscapeValue}) {
        value->anchorMin = {0, 0};
        value->anchorMax = {1, 1};
        // With the anchors stretched over a parent 130 high, an offset of -10 gives 120, which is
        // under the default height of 130. The adjustment then sets the offsets to 0 and the
        // picture fills all 130.
        value->sizeDelta = {-20, -10};
    }
    Cup->_cupRectTransformComponent = layout;
    // The layout component was assigned after the first activation, so the object is switched off
    // and on to make the cup take it into account.
    Root->SetActive(false);
    Root->SetActive(true);
    const auto& picture = static_cast<Engine::UI::RectTransform&>(Picture->GetGameObject().GetTransform());
    EXPECT_EQ(picture.SizeDelta(), (Engine::Vector2{0, 0})) << "120 high, below 130";
    EXPECT_FLOAT_EQ(picture.GetRect().height, 130);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
