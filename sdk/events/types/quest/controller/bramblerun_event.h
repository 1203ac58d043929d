#pragma once
// BramblerunEvent: one configured quest event as the processor keeps it,
// with its parts: the progress record "progresses/<event id>" (an old plain
// copy is adopted) and its progress, next-try wait and award, the package
// registrar and packages controller, the framework's start conditions and
// terminator (48 hours after the finish), the finish conditions and the
// state controller that runs the event's course. Its meta record lives in the common data (looked
// up by event id, so it follows the record between the lists).

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/vector.h"
#include "sdk/core/event.h"
#include "sdk/events/core/common/processor/i_common_event_instance.h"
#include "sdk/events/core/common/sounds/common_event_banner_analytics.h"
#include "sdk/events/core/start_conditions/common_event_start_conditions.h"
#include "sdk/events/core/timers/common_event_terminator.h"
#include "sdk/events/types/quest/common_data/bramblerun_data_providers.h"
#include "sdk/events/types/quest/controller/bramblerun_event_finish_conditions.h"
#include "sdk/events/types/quest/controller/bramblerun_event_packages_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event_packages_registrar.h"
#include "sdk/events/types/quest/controller/bramblerun_event_state_controller.h"
#include "sdk/events/types/quest/progress/bramblerun_awards_controller.h"
#include "sdk/events/types/quest/progress/bramblerun_event_next_try_timer.h"
#include "sdk/events/types/quest/progress/bramblerun_event_progress_controller.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;

class BramblerunEvent final : public Core::ICommonEventInstance {
public:
    static constexpr std::uint32_t TerminateAfterSeconds = 172800;

    BramblerunEvent(Core::MasterConfigEvent config, std::uint32_t eventId, BramblerunController& controller);
    ~BramblerunEvent() override;
    BramblerunEvent(const BramblerunEvent&) = delete;
    BramblerunEvent& operator=(const BramblerunEvent&) = delete;

    [[nodiscard]] std::uint32_t EventId() const override { return _eventId; }
    // The levels package has registered.
    [[nodiscard]] bool IsLevelsValid() const override;
    [[nodiscard]] bool IsCanShowBanner() const override { return _isCanShowFullUi; }
    // True once the event has launched in this run.
    [[nodiscard]] bool IsCanShowFullUi() const override { return _isCanShowFullUi; }
    Quillfern::Core::Event<>& CanShowFullUi() override { return _canShowFullUi; }
    // Opens the progress file (adopting an old plain one), builds the
    // event's parts, takes a changed duration and resumes the stored state.
    void Initialize() override;
    // Ignored for a terminated or finished event and for an equal config;
    // otherwise kept: while Idle without an applied balance a changed
    // duration is taken, the award is replaced, and start conditions not
    // yet reached restart with the new ones.
    void UpdateConfig(const Core::MasterConfigEvent& config) override;
    // The player's segment, asked of the game once (then stored and saved).
    std::uint8_t GetSegment();
    // In a next-try wait that has not ended yet.
    [[nodiscard]] bool IsEventPaused();

    // The levels package's balance (from the registrar): applied to the
    // progress; a segment the validator fell back from is stored when no
    // balance was applied before. Raises the processor's levels-validated
    // notice.
    void SetBalance(const BramblerunEventBalanceData& balance, const BramblerunEventSequenceData* sequence,
                    bool segmentChanged, std::uint8_t segment);
    // Hands the rewards to the game once per event (RewardsApplied).
    void ApplyRewards(const std::vector<BramblerunEventBalanceReward>& rewards);
    // The banner view's notices, for the state controller.
    void OnBannerShown() { _state->OnBannerShown(); }
    void OnBannerHide() { _state->OnBannerHide(); }
    // The play button: a finished event opens the start screen, any other
    // asks the levels provider for the next level.
    void RequestStartLevel(const Engine::Rect& playButton);

    // The popups the game's start and win screens ask for; each is given
    // the callback to run when its popup closes and returns whether it
    // opened one. The welcome popup shows once per install for an active
    // event (and never once the event screen was shown); the finish popup
    // once per event: the reward popup after a complete finish, else the
    // lose popup. From the win screen only the reward popup, and only for an
    // event that does not play its own level sequence.
    bool TryShowWelcomePopupFromStartScreen(std::function<void()> onDone);
    bool TryShowFinishPopupFromStartScreen(std::function<void()> onDone);
    bool TryShowFinishPopupFromWinScreen(std::function<void()> onDone);

    [[nodiscard]] const Core::MasterConfigEvent& Config() const { return _config; }
    [[nodiscard]] const Core::AnalyticsEventMeta& AnalyticsEventMeta() const { return _analyticsMeta; }
    // The event's meta record in the common data; null once it is in none
    // of the lists.
    [[nodiscard]] BramblerunEventMetaData* MetaData() const;
    [[nodiscard]] BramblerunGeneralState GeneralState() const;
    // The banner analytics' extras: "mode" "pause" while the active event
    // waits for its next try, else "active".
    [[nodiscard]] Core::AnalyticsAdditions GetAdditionsDict() const;
    [[nodiscard]] std::uint32_t StartDate() const;
    // StartDate + Duration, unix seconds.
    [[nodiscard]] std::uint32_t FinishDate() const;
    // The event plays its own level sequence.
    [[nodiscard]] bool UseSequence();
    [[nodiscard]] bool IsTerminated() const { return _terminator.IsTerminated(); }
    // Every package of the event is downloaded (false without the
    // framework's packages service).
    [[nodiscard]] bool IsAllPackagesDownloaded() const;
    // Packages that download from now on are validated, and those already
    // downloaded at once.
    void AllowValidations();
    // Which packages are downloaded and which registered, for the wait state.
    [[nodiscard]] BramblerunPackagesState PackagesState() const;
    // Ends the downloads; the validators hand nothing on any more.
    void StopDownloads();

    [[nodiscard]] BramblerunEventDataProvider& DataProvider() { return *_data; }
    [[nodiscard]] BramblerunEventProgressController& Progress() { return *_progress; }
    [[nodiscard]] BramblerunEventNextTryTimer& NextTryTimer() { return *_nextTryTimer; }
    [[nodiscard]] BramblerunAwardsController& Awards() { return *_awards; }
    [[nodiscard]] BramblerunEventPackagesRegistrar& PackagesRegistrar() { return _registrar; }
    [[nodiscard]] const BramblerunEventPackagesRegistrar& PackagesRegistrar() const { return _registrar; }
    [[nodiscard]] BramblerunEventStateController& StateController() { return *_state; }
    [[nodiscard]] Core::CommonEventStartConditions& StartConditions() { return *_startConditions; }
    [[nodiscard]] BramblerunEventFinishConditions& FinishConditions() { return _finishConditions; }
    [[nodiscard]] Core::CommonEventTerminator& Terminator() { return _terminator; }
    // Null without the framework's packages service.
    [[nodiscard]] BramblerunEventPackagesController* PackagesController() { return _packages.get(); }

    // Marks the event launched in this run and raises CanShowFullUi.
    void SetCanShowFullUi();
    Quillfern::Core::Event<>& EventStateChanged() { return _eventStateChanged; }
    Quillfern::Core::Event<>& EventTerminated() { return _eventTerminated; }

private:
    // Takes the config's duration while no balance has been applied; true
    // when it changed.
    bool TakeDuration(BramblerunEventMetaData& meta);
    // This event as the processor shares it (null once it left the processor).
    [[nodiscard]] std::shared_ptr<BramblerunEvent> Self() const;
    // Finished, launched in this run, its finish popup not yet shown, not terminated.
    [[nodiscard]] bool IsFinishPopupDue() const;
    void OpenDataProvider();
    std::unique_ptr<Core::CommonEventStartConditions> MakeStartConditions() const;
    std::optional<std::vector<Core::MasterConfigEventAward>> ConfigAwards() const;

    Core::MasterConfigEvent _config;
    std::uint32_t _eventId;
    BramblerunController& _controller;
    Core::AnalyticsEventMeta _analyticsMeta;
    std::shared_ptr<BramblerunEventDataProvider> _data;
    std::unique_ptr<Core::CommonEventBannerAnalytics> _bannerAnalytics;
    std::unique_ptr<BramblerunEventNextTryTimer> _nextTryTimer;
    std::unique_ptr<BramblerunAwardsController> _awards;
    std::unique_ptr<BramblerunEventProgressController> _progress;
    BramblerunEventPackagesRegistrar _registrar;
    std::unique_ptr<BramblerunEventPackagesController> _packages;
    std::unique_ptr<Core::CommonEventStartConditions> _startConditions;
    BramblerunEventFinishConditions _finishConditions;
    Core::CommonEventTerminator _terminator{TerminateAfterSeconds};
    std::unique_ptr<BramblerunEventStateController> _state;
    bool _isCanShowFullUi = false;
    Quillfern::Core::Event<> _canShowFullUi, _eventStateChanged, _eventTerminated;
};

}  // namespace Quillfern::Events::Bramblerun
