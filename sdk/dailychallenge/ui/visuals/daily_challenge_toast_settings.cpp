#include "sdk/dailychallenge/ui/visuals/daily_challenge_toast_settings.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/ui/standard/toast_template.h"

namespace Quillfern::DailyChallenge {

UI::ToastController* MakeDailyChallengeToast(Engine::UI::RectTransform& parent, float y) {
    auto object = UI::Templates::MakeToastTemplate();
    auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    const Engine::Vector2 anchorMin = rect.AnchorMin(), anchorMax = rect.AnchorMax(), size = rect.SizeDelta();
    // On the shelf: pinned to a point at the width it will have under `parent`.
    const float width = parent.GetRect().width * (anchorMax.x - anchorMin.x) + size.x;
    rect.SetAnchors({0.5F, anchorMax.y}, {0.5F, anchorMax.y});
    rect.SetSizeDelta({width, size.y});
    rect.SetParent(&parent, Engine::WorldPositionStays::No);
    // Stretched again: the same width, so the parts stay laid out.
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, y});
    return object->GetComponent<UI::ToastController>().get();
}

UI::ToastControllerSettings DailyChallengeToastSettings(std::string title, std::string description,
                                                        std::function<void()> onClick) {
    using ThemedParts::Color;
    return UI::ToastControllerSettings(
        std::move(title), std::move(description), std::move(onClick), Color("toast_background"),
        Color("dc_toast_offline_icon_background"), Color("dc_toast_offline_icon"), Color("toast_title_text"),
        Color("toast_description_text"), Color("toast_cross_icon_background"), Color("toast_cross_icon"));
}

}  // namespace Quillfern::DailyChallenge
