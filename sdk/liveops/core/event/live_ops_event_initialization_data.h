#pragma once
// LiveOpsEventInitializationData: the services and callbacks that the
// controller builds once and hands to every event. The controller's own
// steps that an event triggers (installing the validated banner, resources
// and texts, hearing that the start conditions were reached, a rebuilt
// level progress) are callbacks here too. Empty callbacks are skipped.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/liveops/core/event_parts/i_live_ops_awards.h"
#include "sdk/liveops/core/host/i_live_ops_app_state_sender.h"
#include "sdk/liveops/core/host/i_live_ops_progress_collection.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"
#include "sdk/persistence/stores/json_provider.h"

namespace LiveOps {

class LiveOpsEvent;

using LiveOpsEventStateChanged = std::function<void(LiveOpsEvent&, LiveOpsEventState)>;
using LiveOpsEventProgressChanged = std::function<void(LiveOpsEvent&, const LiveOpsEventProgress&)>;
using LiveOpsEventApplyReward = std::function<void(int eventId, const std::vector<LiveOpsRewardItem_v3>&)>;
using LiveOpsEventDelegate = std::function<void(LiveOpsEvent&)>;

struct LiveOpsEventInitializationData {
    std::shared_ptr<ILiveOpsProgressCollection> ProgressCollection;
    std::shared_ptr<LiveOpsResourceManager> ResourceManager;
    LiveOpsEventStateChanged StateChanged;
    LiveOpsEventProgressChanged ProgressChanged;
    LiveOpsEventApplyReward ApplyReward;
    LiveOpsEventDelegate CanShowBanner;
    LiveOpsEventDelegate CanShowFullUi;
    std::shared_ptr<Quillfern::Json::IJsonProvider> JsonProvider;
    std::shared_ptr<ILiveOpsAppStateSender> AppStateSender;
    std::shared_ptr<ILiveOpsAwards> Awards;

    // The controller's steps.
    LiveOpsEventDelegate InitializeEventBannerData;
    LiveOpsEventDelegate InitializeEventResourcesData;
    LiveOpsEventDelegate InitializeEventLocalizationData;
    LiveOpsEventDelegate OnConditionsReached;
    // Before a stored level progress is rebuilt from a new sequence.
    std::function<void(const LiveOpsStageBasedProgress& old, const LiveOpsSequence&)> SequenceUpdated;
};

}  // namespace LiveOps
