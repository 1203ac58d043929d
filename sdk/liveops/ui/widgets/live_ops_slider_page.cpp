#include "sdk/liveops/ui/widgets/live_ops_slider_page.h"

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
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
    if (_localized) _localized->OnStarted();
    return (_description ? _description->PreferredHeight() : 0) + _additionalHeight;
}

}  // namespace LiveOps
