/*
 * Stores the adapter that answers the queries and re-raises its variant changes as the client's
 * own event.
 */
#include "sdk/events/core/client/sub_controller_client.h"

namespace Quillfern::Events::Core {

void SubControllerClient::Initialize(IEventsAdapterLevels& levels) {
    _levels = &levels;
    _variantsSubscription = levels.ActiveVariantsChanged().Subscribe([this] { _activeVariantChanged.Raise(); });
}

}  // namespace Quillfern::Events::Core
