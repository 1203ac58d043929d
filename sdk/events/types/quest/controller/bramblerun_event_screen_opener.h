#pragma once
// BramblerunEventScreenOpener: the framework's screen opener for one quest
// event. It refuses a terminated event, one whose start conditions have not
// passed, and one whose finish was already shown (its finish popup, or the
// start screen visited after the finish); otherwise it answers from the
// event's packages (without the packages service: nothing failed, nothing
// pending).

#include <memory>
#include <string>
#include <vector>

#include "sdk/events/core/common/screen_opener/common_event_screen_opener_base.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEventScreenOpener final : public Core::CommonEventScreenOpenerBase<BramblerunEvent> {
public:
    explicit BramblerunEventScreenOpener(std::shared_ptr<BramblerunEvent> ev);
    ~BramblerunEventScreenOpener() override { UnsubscribeFromFails(); }

    // The same check and reason as IsCanTryOpenEventScreen.
    bool NeedTryOpenEventScreen(std::string& reason) { return IsCanTryOpenEventScreen(reason); }

protected:
    bool IsCanTryOpenEventScreen(std::string& error) override;
    bool IsHasValidationError() override;
    bool IsHasCrossValidationError() override;
    DownloadInfo GetDownloadInfo() override;
    void ResetFailsAndRestartDownload() override;
    void SubscribeToFails(DownloadFailHandler onDownloadFail, Action onValidationFail,
                          Action onCrossValidationFail) override;
    void UnsubscribeFromFails() override { _fails.clear(); }

private:
    std::vector<Quillfern::Core::Subscription> _fails;
};

}  // namespace Quillfern::Events::Bramblerun
