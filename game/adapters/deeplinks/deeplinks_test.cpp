// The deep-link receiver over the stand-in SDK's stored link, and the routing
// of links by host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/adapters/deeplinks/abstract_deep_link_handler.h"
#include "game/adapters/deeplinks/deep_link_route.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Harrowdeck::Adapters::Deeplinks {
namespace {

// Each test runs on a fresh fixture whose receiver is already being listened to, so a link
// announced during Init is recorded as well. Settings are filled before Install(), as what the SDK
// starts with; after it, Store() changes the stored link through the running SDK, the way a link
// arriving later would appear.
class DeeplinkReceiverTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    std::string StoredLink() { return Sdk->Settings().Deeplink; }
    void Store(const std::string& link) {
        Sdk->UpdateSettings([&](NativeSdk::NativeSettings& s) { s.Deeplink = link; });
    }

    DeeplinkReceiver receiver;
    std::vector<std::string> received;
    // Declared last because its initialiser uses receiver and its callback writes to received.
    // Members are destroyed in reverse order, so the token goes before the two things it depends
    // on.
    Quillfern::Core::Subscription token =
        receiver.OnDeepLinkReceived().Subscribe([this](const std::string& link) { received.push_back(link); });
};

TEST_F(DeeplinkReceiverTest, ALaunchLinkIsTakenAndTheStoredOneDroppedUnread) {
    Settings.Deeplink = "quillfernharrowdeck://liveops";
    Install();
    receiver.Init(std::string("quillfernharrowdeck://bramble?id=4"));
    EXPECT_EQ(receiver.DeepLink(), "quillfernharrowdeck://bramble?id=4");
    // Exactly one announcement, the launch link: the stored live-ops link was emptied without
    // reaching a subscriber, so it cannot turn up at a later focus either.
    EXPECT_EQ(received, (std::vector<std::string>{"quillfernharrowdeck://bramble?id=4"}));
    EXPECT_EQ(StoredLink(), "");
}

TEST_F(DeeplinkReceiverTest, WithoutALaunchLinkTheStoredOneIsTakenAtInitAndOnEachRegainedFocus) {
    Settings.Deeplink = "quillfernharrowdeck://storybook";
    Install();
    // No launch link is passed as nullopt, which makes Init fall back to the stored link. Reading
    // it also empties the store, so the same link is not taken twice.
    receiver.Init(std::nullopt);
    EXPECT_TRUE(receiver.HasDeepLink());
    EXPECT_EQ(receiver.DeepLink(), "quillfernharrowdeck://storybook");
    EXPECT_EQ(StoredLink(), "");

    // A lost focus reads nothing; a regained one takes the new stored link, replacing the older one.
    Store("quillfernharrowdeck://universal");
    // The new link is already stored here, so the unchanged DeepLink() shows that losing focus
    // does not touch the store.
    receiver.OnApplicationFocusChanged(false);
    EXPECT_EQ(receiver.DeepLink(), "quillfernharrowdeck://storybook");
    receiver.OnApplicationFocusChanged(true);
    EXPECT_EQ(receiver.DeepLink(), "quillfernharrowdeck://universal");
    // One announcement from Init (storybook) and one from the regained focus (universal); the lost
    // focus added none.
    EXPECT_EQ(received.size(), 2u);

    // Nothing stored: the held link stays and nothing is announced.
    receiver.OnApplicationFocusChanged(true);
    // The previous focus consumed the stored link, so this one finds the store empty and the count
    // stays at 2.
    EXPECT_EQ(received.size(), 2u);
    receiver.Clear();
    EXPECT_FALSE(receiver.HasDeepLink());
}

TEST_F(DeeplinkReceiverTest, AHandlerThatClearsTheLinkLeavesTheOthersTheLink) {
    Install();
    // Subscribed ahead of the second handler, so the receiver has dropped its link while an
    // announcement is still under way. The later handler must still get the full text, which means
    // the announced string may not depend on the held one surviving.
    auto clear = receiver.OnDeepLinkReceived().Subscribe([this](const std::string&) { receiver.Clear(); });
    std::vector<std::string> later;
    auto after = receiver.OnDeepLinkReceived().Subscribe([&](const std::string& link) { later.push_back(link); });
    receiver.Init(std::string("quillfernharrowdeck://liveops"));
    EXPECT_FALSE(receiver.HasDeepLink());
    EXPECT_EQ(later, (std::vector<std::string>{"quillfernharrowdeck://liveops"}));
}

TEST(DeepLinkRouteTest, HostsMatchInOrderAndUnreadableLinksGoNowhere) {
    struct Case {
        std::string link;
        DeepLinkRoute route;
    };
    const std::vector<Case> cases = {
        {"quillfernharrowdeck://preparation", DeepLinkRoute::EventsCore},
        {"quillfernharrowdeck://bramble?event=3", DeepLinkRoute::EventsCore},
        {"quillfernharrowdeck://storybook", DeepLinkRoute::EventsCore},
        {"quillfernharrowdeck://liveops/screen", DeepLinkRoute::LiveOps},
        {"quillfernharrowdeck://tournaments", DeepLinkRoute::Tournaments},
        {"quillfernharrowdeck://universal", DeepLinkRoute::Universal},
        // The first host of the order wins, wherever it stands in the link.
        {"quillfernharrowdeck://liveops?next=quillfernharrowdeck://bramble", DeepLinkRoute::EventsCore},
        {"quillfernharrowdeck://universal?t=quillfernharrowdeck://tournaments", DeepLinkRoute::Tournaments},
        // Case-sensitive, and the scheme belongs to the host.
        {"quillfernharrowdeck://LiveOps", DeepLinkRoute::None},
        {"QuillfernHarrowdeck://liveops", DeepLinkRoute::None},
        {"liveops", DeepLinkRoute::None},
        {"otherapp://liveops", DeepLinkRoute::None},
        {"", DeepLinkRoute::None},
        // Outside input that is not a link.
        {std::string("quillfernharrowdeck://liveops\n"), DeepLinkRoute::None},
        {std::string("quillfernharrowdeck://live\0ops", 27), DeepLinkRoute::None},
        {"quillfernharrowdeck://liveops?" + std::string(MaxDeepLinkLength, 'a'), DeepLinkRoute::None},
        {"quillfernharrowdeck://liveops?" + std::string(MaxDeepLinkLength - 30, 'a'), DeepLinkRoute::LiveOps},
    };
    for (const auto& [link, route] : cases) {
        // The trace is cut to 80 characters because the length rows would otherwise flood a
        // failure message. An empty link is fine here, since substr accepts position 0 of an empty
        // string.
        SCOPED_TRACE(link.substr(0, 80));
        EXPECT_EQ(RouteOf(link), route);
    }
}

// The routing of the abstract handler, over features that answer as told.
class ScriptedHandler final : public AbstractDeepLinkHandler {
public:
    // The defaults let a link through to the features but have each of them decline, so a test
    // turns on just the answer it is about.
    bool screenTakesLinks = true, advert = false, events = false, liveOps = false, tournaments = false;
    std::vector<std::string> asked;

    bool IsOpenedScreenWorksWithDeeplink() override { return screenTakesLinks; }
    bool ExecuteLiveOps(const std::string&) override { return Ask("liveops", liveOps); }
    bool ExecuteTournament(const std::string&) override { return Ask("tournaments", tournaments); }

protected:
    bool ExecuteEventsCore(const std::string&) override { return Ask("events", events); }
    [[nodiscard]] bool IsAdvertShowing() const override { return advert; }

private:
    // Records the feature before answering, so a feature that was asked and declined can be told
    // apart from one that was not asked.
    bool Ask(const char* feature, bool answer) {
        asked.emplace_back(feature);
        return answer;
    }
};

TEST(AbstractDeepLinkHandlerTest, AUniversalLinkTriesTheFeaturesInOrderUntilOneAccepts) {
    ScriptedHandler handler;
    handler.liveOps = true;
    EXPECT_TRUE(handler.ProcessDeepLink("quillfernharrowdeck://universal"));
    // Events declines and live ops accepts, so the search stops there and tournaments is missing
    // from the list.
    EXPECT_EQ(handler.asked, (std::vector<std::string>{"events", "liveops"}));

    // Without this the names from the first link would stay in front of those of the second.
    handler.asked.clear();
    handler.liveOps = false;
    EXPECT_FALSE(handler.ProcessDeepLink("quillfernharrowdeck://universal"));
    EXPECT_EQ(handler.asked, (std::vector<std::string>{"events", "liveops", "tournaments"}));
}

TEST(AbstractDeepLinkHandlerTest, LinksAreRefusedUnaskedDuringAnAdvertOrOffTheScreenThatTakesThem) {
    ScriptedHandler handler;
    handler.liveOps = true;
    handler.advert = true;
    EXPECT_FALSE(handler.ProcessDeepLink("quillfernharrowdeck://liveops"));
    handler.advert = false;
    handler.screenTakesLinks = false;
    EXPECT_FALSE(handler.ProcessDeepLink("quillfernharrowdeck://liveops"));
    // Live ops was set to accept throughout, so both refusals came from the advert and screen
    // checks, before a feature was consulted.
    EXPECT_TRUE(handler.asked.empty());
    handler.screenTakesLinks = true;
    EXPECT_TRUE(handler.ProcessDeepLink("quillfernharrowdeck://liveops"));
    // A link with a host of its own goes to that feature alone. Events declines, and live ops is
    // not tried in its place although it would accept, unlike with a universal link.
    EXPECT_FALSE(handler.ProcessDeepLink("quillfernharrowdeck://bramble"));
    EXPECT_EQ(handler.asked, (std::vector<std::string>{"liveops", "events"}));
}

}  // namespace
}  // namespace Harrowdeck::Adapters::Deeplinks
