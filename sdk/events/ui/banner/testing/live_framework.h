#pragma once
// Test helper: a live-event framework root that is enabled and initialized,
// over the events controller's test fixture (the real native services on the
// stand-in SDK, the packaged settings), with the start-up's recording
// sub-controllers except for the banners adapter, which is the framework's
// own. One event type is registered: its banners are what the test sets,
// and the test raises its show and hide requests.

#include <memory>
#include <vector>

#include "sdk/events/core/banners_adapter/sub_controller_banners_adapter.h"
#include "sdk/events/core/controller/testing/events_controller_fixture.h"
#include "sdk/events/core/controller/testing/recording_sub_controllers.h"
#include "sdk/events/core/event/testing/test_event_type.h"

namespace Quillfern::Events::Core::Testing {

// Event type 106, whose visible banners are a list the test sets.
class BannerEventType final : public TestEventType {
public:
    BannerEventType() : TestEventType(106, "quest") {}

    std::vector<BannerRequestMeta> Visible;
    int VisibleAsked = 0;

    std::vector<BannerRequestMeta> GetVisibleBanners() override {
        ++VisibleAsked;
        return Visible;
    }
};

class LiveFrameworkFixture : public EventsControllerFixture {
protected:
    // Makes the root (the Instance) with the framework's banners adapter over
    // the registered type; with `initialize` it is started with the remote
    // switch `enabled` (0 or 1).
    void MakeRoot(bool initialize = true, int enabled = 1) {
        StartServices({{"events_core_enabled", enabled}}, {Quest});
        auto log = std::make_shared<StartUpLog>();
        Controller = std::make_unique<EventsController>([this, log](EventsController& root) {
            auto sub = RecordingSubControllers(log)(root);
            auto adapter = std::make_unique<SubControllerBannersAdapter>(*sub.EventsProcessor);
            Adapter = adapter.get();
            sub.BannersAdapter = std::move(adapter);
            return sub;
        });
        if (initialize) Controller->Initialize(Bundle);
    }

    std::shared_ptr<BannerEventType> Quest = std::make_shared<BannerEventType>();
    SubControllerBannersAdapter* Adapter = nullptr;
};

}  // namespace Quillfern::Events::Core::Testing
