/*
 * Fits a text to its bubble's width, measures it, then fits the bubble's height to the text. The
 * localization step comes first so that it precedes the measuring.
 */
#include "sdk/dailychallenge/ui/visuals/daily_challenge_popover_layout_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/components/localized_components.h"

namespace Quillfern::DailyChallenge {

void DailyChallengePopoverLayoutController::UpdateLayout() {
    if (Localization) Localization->OnStarted();
    if (!Content || !Text) return;
    auto* textRect = dynamic_cast<Engine::UI::RectTransform*>(&Text->GetGameObject().GetTransform());
    if (!textRect) return;
    // A bubble 300 wide with a side padding of 16 leaves 268 for the text.
    const float w = Content->GetRect().width - 2 * PaddingLeft;
    textRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, w);
    textRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, 0);
    // The preferred height depends on the wrapping, so the width must be set before this.
    const float h = Text->PreferredHeight();
    textRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, h);
    Content->SetSizeDelta({0, h + 2 * PaddingTop});
}

}  // namespace Quillfern::DailyChallenge
