#include "sdk/liveops/ui/widgets/live_ops_slider_page.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/liveops/ui/widgets/live_ops_localized_text.h"
#include "sdk/liveops/ui/widgets/rebind_to_copy.h"
#include "sdk/services/localization/components/localized_components.h"

namespace LiveOps {

Engine::UI::RectTransform* LiveOpsSliderPage::Rt() const {
    return dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
}

void LiveOpsSliderPage::BindParts() {
    if (_bound) return;
    _bound = true;
    RebindToCopy(*this, _description);
    RebindToCopy(*this, _localized);
}

float LiveOpsSliderPage::ShowAndGetHeight() {
    BindParts();
    if (_localized) {
        _localized->OnStarted();
    } else if (_description) {
        // A package page's description is filled by the live-ops localized text beside it: filled now, so
        // that the page is measured with the words it shows.
        if (auto live = _description->GetGameObject().GetComponent<LiveOpsLocalizedText>()) live->OnStarted();
    }
    return (_description ? _description->PreferredHeight() : 0) + _additionalHeight;
}

}  // namespace LiveOps
