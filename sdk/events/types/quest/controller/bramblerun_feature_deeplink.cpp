/*
 * Opens quest event screens on two occasions, a deep link and the moment before the win screen.
 * For a link, TryOpenByDeeplink checks the target, looks up one event by id or tries them in turn,
 * and reports the result with the meta that the lookup left. The pre-win path walks the same
 * processor list, but asks for progress to show instead of checking the next-try wait.
 */
#include "sdk/events/types/quest/controller/bramblerun_feature_deeplink.h"

#include "sdk/events/core/banners_adapter/event_deeplink.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"

namespace Quillfern::Events::Bramblerun {

bool BramblerunFeatureDeeplink::TryOpenByDeeplink(const Core::EventDeeplink& deeplink) {
    if (!deeplink.IsValid() || deeplink.Target() != Constants::Common::Deeplink) return false;
    const BramblerunEventMetaData* meta = nullptr;
    std::uint32_t eventId = 0;
    const bool opened = deeplink.IsEventIdParameter(eventId) ? TryOpenEventById(eventId, meta) : TryOpenAnyEvent(meta);
    // Reached on failure too, with a null meta when no event was found or the event is waiting.
    // Links for another target have already returned and are not reported here.
    BramblerunAnalytics::Deeplink(meta, deeplink.OriginalDeeplink().value_or(""), opened);
    return opened;
}

bool BramblerunFeatureDeeplink::TryOpenEventById(std::uint32_t eventId, const BramblerunEventMetaData*& meta) {
    meta = nullptr;
    const auto event = _controller.Processor.GetEvent(eventId);
    if (event == nullptr || event->NextTryTimer().IsInNextTryTimeout()) return false;
    // Set before the attempt to open, so a refused event is still named in the report.
    meta = event->MetaData();
    return _controller.Ui.TryOpenEventScreen(event, false, Placement);
}

bool BramblerunFeatureDeeplink::TryOpenAnyEvent(const BramblerunEventMetaData*& meta) {
    meta = nullptr;
    for (const auto& event : _controller.Processor.Events()) {
        if (event->NextTryTimer().IsInNextTryTimeout()) continue;
        if (_controller.Ui.TryOpenEventScreen(event, false, Placement)) {
            meta = event->MetaData();
            return true;
        }
    }
    return false;
}

bool BramblerunFeaturePreWinScreenAnimation::TryShowPreWinScreenAnimation(std::function<void()> onDone) {
    for (const auto& event : _controller.Processor.Events()) {
        const auto state = event->GeneralState();
        if (event->IsTerminated() || event->StateController().IsTerminatedInternally() ||
            (state != BramblerunGeneralState::Active && state != BramblerunGeneralState::Finished) ||
            event->UseSequence()) {
            continue;
        }
        // An event with nothing to show is not asked to open. onDone is passed without a move
        // because a refusal leaves it needed for the next event.
        if (event->Progress().HasProgressToShowOnScreen() &&
            _controller.Ui.TryOpenEventScreenFromPreWin(event, onDone)) {
            return true;
        }
    }
    return false;
}

}  // namespace Quillfern::Events::Bramblerun
