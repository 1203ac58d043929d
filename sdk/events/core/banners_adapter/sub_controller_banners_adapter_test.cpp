/*
 * Runs the adapter against a real events processor that holds four entries: an enabled type, a
 * null one, a temporarily disabled one and a switched-off one. The tests raise requests on the
 * types themselves and compare what arrives at the adapter's delegates, or read the visible
 * banners directly.
 */
#include "sdk/events/core/banners_adapter/sub_controller_banners_adapter.h"

#include <gtest/gtest.h>

#include "sdk/events/core/event/testing/test_event_type.h"
#include "sdk/events/core/events_processor/sub_controller_events_processor.h"
#include "sdk/events/core/events_processor/testing/master_config_feed.h"

namespace Quillfern::Events::Core {
namespace {

// An event type whose visible banners are fixed.
class BannerType final : public Testing::TestEventType {
public:
    BannerType(std::uint32_t id, bool enabled, std::vector<std::uint32_t> bannerEvents)
        : TestEventType(id, "type" + std::to_string(id)), _bannerEvents(std::move(bannerEvents)) {
        Enabled = enabled;
        bool needClear = false;
        Initialize(EventInitializationData{}, needClear);
    }
    std::vector<BannerRequestMeta> GetVisibleBanners() override {
        std::vector<BannerRequestMeta> banners;
        // The start date follows from the id, so event 2 gives 1002 and a mix-up of banners shows
        // in the comparison.
        for (const auto id : _bannerEvents) banners.push_back({EventTypeId(), id, nullptr, 1000 + id});
        return banners;
    }

private:
    std::vector<std::uint32_t> _bannerEvents;
};

// One record for both kinds of request; the defaulted comparison lets whole vectors be compared,
// order included.
struct Shown {
    std::uint32_t type, id, start;
    bool operator==(const Shown&) const = default;
};

class BannersAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the adapter's Initialize, which subscribes only to types the processor
        // already lists. The last argument holds back type 101, and the null entry checks that
        // gaps are skipped.
        Processor.Initialize({Quest, nullptr, Preparation, Off}, std::nullopt, std::vector<std::uint32_t>{101});
        Adapter.Initialize();
        _show = Adapter.BannerRequestShow().Subscribe(
            [this](std::uint32_t type, std::uint32_t id, std::uint32_t start, const std::shared_ptr<EventBannerBase>&) {
                Shows.push_back({type, id, start});
            });
        _hide = Adapter.BannerRequestHide().Subscribe([this](std::uint32_t type, std::uint32_t id) {
            // A hide request carries no start date, so 0 fills the field.
            Hides.push_back({type, id, 0});
        });
    }

    std::shared_ptr<BannerType> Quest = std::make_shared<BannerType>(106, true, std::vector<std::uint32_t>{1, 2});
    std::shared_ptr<BannerType> Preparation = std::make_shared<BannerType>(101, true, std::vector<std::uint32_t>{3});
    std::shared_ptr<BannerType> Off = std::make_shared<BannerType>(7, false, std::vector<std::uint32_t>{4});
    // The registered types and the temporarily disabled ones come from the
    // events processor.
    Testing::MasterConfigFeed Feed;
    // Declared after the feed and before the adapter, since each is built from a reference to the
    // one before it.
    SubControllerEventsProcessor Processor{Feed};
    SubControllerBannersAdapter Adapter{Processor};
    std::vector<Shown> Shows, Hides;

private:
    // Declared last and so destroyed first, while the adapter and the vectors its callbacks write
    // to still exist.
    Quillfern::Core::Subscription _show, _hide;
};

// Type 101 is held back: its show request is dropped, yet its hide request arrives, in the order
// raised.
TEST_F(BannersAdapterTest, ShowRequestsOfTemporarilyDisabledTypesNeverReachTheHost) {
    Quest->BannerRequestShow().Raise(106, 5, 1700, nullptr);
    Preparation->BannerRequestShow().Raise(101, 6, 1800, nullptr);
    Preparation->BannerRequestHide().Raise(101, 6);
    Quest->BannerRequestHide().Raise(106, 5);
    EXPECT_EQ(Shows, (std::vector<Shown>{{106, 5, 1700}}));
    EXPECT_EQ(Hides, (std::vector<Shown>{{101, 6, 0}, {106, 5, 0}}));
}

TEST_F(BannersAdapterTest, VisibleBannersOfEnabledTypesInRegistrationOrder) {
    const auto banners = Adapter.GetVisibleBanners();
    ASSERT_TRUE(banners);
    std::vector<Shown> seen;
    for (const auto& b : *banners) seen.push_back({b.EventType, b.EventId, b.StartDate});
    // Event 3 is missing because type 101 is held back, and event 4 because type 7 is not enabled.
    EXPECT_EQ(seen, (std::vector<Shown>{{106, 1, 1001}, {106, 2, 1002}})) << "disabled and held-back types are skipped";

    SubControllerEventsProcessor noneHeldBack(Feed);
    // The same types with nothing held back: events 1, 2 and 3 count, while the switched-off type
    // still adds none.
    noneHeldBack.Initialize(Processor.Subs(), std::nullopt, std::nullopt);
    SubControllerBannersAdapter all(noneHeldBack);
    // Works without Initialize, as the visible banners are read from the processor and not from
    // subscriptions.
    EXPECT_EQ(all.GetVisibleBanners()->size(), 3u);

    SubControllerEventsProcessor none(Feed);
    none.Initialize({}, std::nullopt, std::nullopt);
    SubControllerBannersAdapter empty(none);
    empty.Initialize();
    EXPECT_EQ(empty.GetVisibleBanners(), std::nullopt) << "no types registered: nothing, not an empty list";
}

}  // namespace
}  // namespace Quillfern::Events::Core
