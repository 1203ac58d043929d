/*
 * Fills the finish popup's main element from the current event and then makes it visible. The
 * overrides set colours or awards first and call the base Show last, so the element is not
 * activated with its template's content still in place. Hiding keeps the same order: the award
 * views first, then the object that holds them.
 */
#include "sdk/liveops/ui/popups/live_ops_finish_layouts.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/ui/widgets/live_ops_award_view.h"

namespace LiveOps {

void LiveOpsFinishLayoutBase::Show(LiveOpsController& /*controller*/) {
    GetGameObject().SetActive(true);
}

void LiveOpsFinishLayoutBase::Hide() {
    GetGameObject().SetActive(false);
}

void LiveOpsFinishLayoutEventIcon::Show(LiveOpsController& controller) {
    if (_needSetBundleColors) {
        if (const auto* bundle = controller.CurrentEventBundleData()) {
            if (_gradientBack) _gradientBack->SetColor(bundle->EventTopColor);
            if (_gradientFront) _gradientFront->SetColor(bundle->EventBottomColor);
        }
    }
    LiveOpsFinishLayoutBase::Show(controller);
}

namespace {
// A null award switches the view off. Otherwise the view is active before its own Show runs.
void ShowOrHide(LiveOpsAwardView* view, const std::uint32_t* award) {
    if (!view) return;
    view->GetGameObject().SetActive(award != nullptr);
    if (award) view->Show(*award);
}
}  // namespace

void LiveOpsFinishLayoutMedals::Show(LiveOpsController& controller) {
    if (_needSetAward) {
        // A missing event or award list counts as no awards, which lands in the default branch.
        const auto& event = controller.CurrentEvent();
        const std::vector<std::uint32_t> awards =
            event && event->Awards ? event->Awards->GetAwards() : std::vector<std::uint32_t>{};
        const bool arabic = Localization::LiveOpsLocalization::IsArabic();
        switch (awards.size()) {
            case 1:
                ShowOrHide(_bronze, nullptr);
                ShowOrHide(_silver, nullptr);
                ShowOrHide(_gold, &awards[0]);
                break;
            case 2:
            case 3:
                // Awards {501, 502} put 501 in bronze and 502 in silver, and the reverse in
                // Arabic. A third award goes to gold in either case.
                ShowOrHide(_bronze, &awards[arabic ? 1 : 0]);
                ShowOrHide(_silver, &awards[arabic ? 0 : 1]);
                ShowOrHide(_gold, awards.size() == 3 ? &awards[2] : nullptr);
                break;
            default:
                break;
        }
    }
    LiveOpsFinishLayoutBase::Show(controller);
}

void LiveOpsFinishLayoutMedals::Hide() {
    if (_needSetAward) {
        for (auto* view : {_bronze, _silver, _gold})
            if (view) view->Hide();
    }
    LiveOpsFinishLayoutBase::Hide();
}

}  // namespace LiveOps
