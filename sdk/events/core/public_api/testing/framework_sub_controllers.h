#pragma once
// Sub-controllers for tests that run the events controller with the
// framework's own events processor (on a configuration feed), session
// processor and public API; the other sub-controllers only record.

#include <memory>

#include "sdk/events/core/controller/testing/recording_sub_controllers.h"
#include "sdk/events/core/events_processor/sub_controller_events_processor.h"
#include "sdk/events/core/events_processor/testing/master_config_feed.h"
#include "sdk/events/core/public_api/sub_controller_public_api.h"
#include "sdk/events/core/session_processor/sub_controller_session_processor.h"

namespace Quillfern::Events::Core::Testing {

// `feed` must outlive the controller.
inline EventsSubControllersFactory FrameworkSubControllers(MasterConfigFeed& feed,
                                                           const std::shared_ptr<StartUpLog>& log) {
    return [&feed, log](EventsController& controller) {
        EventsSubControllers sub = RecordingSubControllers(log)(controller);
        auto processor = std::make_unique<SubControllerEventsProcessor>(feed);
        sub.PublicApi = std::make_unique<SubControllerPublicApi>(*processor);
        sub.EventsProcessor = std::move(processor);
        sub.SessionProcessor = std::make_unique<SubControllerSessionProcessor>();
        return sub;
    };
}

}  // namespace Quillfern::Events::Core::Testing
