// BramblerunEvent: the start-screen and win-screen popup steps.

#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"

namespace Quillfern::Events::Bramblerun {

namespace {

constexpr const char* PlacementStartScreen = "g_startscreen";
constexpr const char* PlacementWelcome = "g_event_welcome";

// Combines the raw 64-bit values with OR, which keeps the other flags, and saves at once.
void MarkWelcomePopupShown(SubControllerCommonData& common) {
    common.SetFlagsEnum(
        static_cast<BramblerunCommonFlags>(static_cast<std::uint64_t>(common.FlagsEnum()) |
                                           static_cast<std::uint64_t>(BramblerunCommonFlags::WelcomePopupShown)));
    common.SaveCommon();
}

}  // namespace

// Fetches shared ownership of this event from the processor. The pointer comparison covers the
// case where the processor holds a different instance under the same id: the result is then null
// and the callers open nothing.
std::shared_ptr<BramblerunEvent> BramblerunEvent::Self() const {
    auto self = _controller.Processor.GetEvent(_eventId);
    return self.get() == this ? self : nullptr;
}

// Needs a completed launch, because TryLaunch is what allows the full UI. FinishPopupShown is set
// when the popup opens, so the popup is not offered again after that.
bool BramblerunEvent::IsFinishPopupDue() const {
    const auto* meta = MetaData();
    return meta != nullptr && GeneralState() == BramblerunGeneralState::Finished && _isCanShowFullUi &&
           !meta->HasFlag(BramblerunEventFlags::FinishPopupShown) && !IsTerminated();
}

// On the early false returns onDone is not called, so the caller has to carry on by itself.
bool BramblerunEvent::TryShowWelcomePopupFromStartScreen(std::function<void()> onDone) {
    auto& common = _controller.CommonData();
    const auto* meta = MetaData();
    if (meta == nullptr || GeneralState() != BramblerunGeneralState::Active || !_isCanShowFullUi ||
        common.HasFlag(BramblerunCommonFlags::WelcomePopupShown)) {
        return false;
    }
    if (meta->HasFlag(BramblerunEventFlags::ScreenShown)) {
        // The player has met the event already: the welcome is skipped for good.
        MarkWelcomePopupShown(common);
        return false;
    }
    const auto self = Self();
    if (IsTerminated() || self == nullptr) return false;
    auto& controller = _controller;
    // The popup goes back by itself after either button; the event screen
    // opens once it has gone, so that going back does not close the screen.
    auto toEvent = std::make_shared<bool>(false);
    // The callbacks hold the event weakly and do not keep it alive. The controller is captured by
    // reference and must outlive the popup.
    std::weak_ptr<BramblerunEvent> weak = self;
    // The two callbacks share toEvent: the button sets it and the closing callback reads it. A
    // popup closed without that button only runs onDone.
    return controller.Ui.OpenWelcomePopup(
        self, PlacementStartScreen, [&controller] { MarkWelcomePopupShown(controller.CommonData()); },
        [toEvent] { *toEvent = true; }, nullptr,
        [&controller, weak, toEvent, onDone = std::move(onDone)] {
            // The event may have finished or ended while the popup was up, so its state is checked
            // again before the screen opens. onDone runs in either case.
            const auto ev = weak.lock();
            if (*toEvent && ev != nullptr && !ev->IsTerminated() &&
                !BramblerunGeneralStateExt::IsFinished(ev->GeneralState())) {
                controller.Ui.TryOpenEventScreen(ev, false, PlacementWelcome);
            }
            if (onDone) onDone();
        },
        true);
}

bool BramblerunEvent::TryShowFinishPopupFromStartScreen(std::function<void()> onDone) {
    const auto self = Self();
    // A true IsFinishPopupDue also proves that the record exists, which is why MetaData is
    // dereferenced below without a test.
    if (!IsFinishPopupDue() || self == nullptr) return false;
    std::weak_ptr<BramblerunEvent> weak = self;
    auto onOpen = [weak] {
        if (const auto ev = weak.lock()) ev->StateController().OnFinishPopupOpenFromStartScreen();
    };
    auto onClosed = [weak, onDone = std::move(onDone)] {
        if (const auto ev = weak.lock()) ev->StateController().OnFinishPopupCloseFromStartScreen();
        if (onDone) onDone();
    };
    // A completed event gets the reward popup, one that ran out of time the lose popup; both
    // report opening and closing through the same two callbacks.
    if (MetaData()->FinishReasonEnum() == BramblerunFinishReason::Complete) {
        return _controller.Ui.OpenRewardPopup(self, PlacementStartScreen, std::move(onOpen), std::move(onClosed), true);
    }
    return _controller.Ui.OpenFinishPopupLose(self, PlacementStartScreen, std::move(onOpen), std::move(onClosed), true);
}

bool BramblerunEvent::TryShowFinishPopupFromWinScreen(std::function<void()> onDone) {
    const auto self = Self();
    // Stricter than the start screen: only a completed event that does not use a sequence
    // qualifies, and a timeout is left to the start screen. IsFinishPopupDue must stay ahead of
    // the MetaData dereference, as it rules out a null record.
    if (!IsFinishPopupDue() || self == nullptr || MetaData()->FinishReasonEnum() != BramblerunFinishReason::Complete ||
        UseSequence()) {
        return false;
    }
    std::weak_ptr<BramblerunEvent> weak = self;
    return _controller.Ui.OpenRewardPopup(
        self, SubControllerUi::PlacementWinScreen,
        [weak] {
            if (const auto ev = weak.lock()) ev->StateController().OnFinishPopupOpenFromWinScreen();
        },
        [weak, onDone = std::move(onDone)] {
            if (const auto ev = weak.lock()) ev->StateController().OnFinishPopupCloseFromWinScreen();
            if (onDone) onDone();
        },
        true);
}

}  // namespace Quillfern::Events::Bramblerun
