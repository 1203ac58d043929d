/*
 * Creates the daily screens' toast and bundles its texts, click action and theme colours into the
 * settings for it.
 */
#include "sdk/dailychallenge/ui/visuals/daily_challenge_toast_settings.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/ui/standard/toast_template.h"

namespace Quillfern::DailyChallenge {

UI::ToastController* MakeDailyChallengeToast(Engine::UI::RectTransform& parent, float y) {
    return UI::Templates::MakeToastUnder(parent, y);
}

UI::ToastControllerSettings DailyChallengeToastSettings(std::string title, std::string description,
                                                        std::function<void()> onClick) {
    using ThemedParts::Color;
    // The colours are looked up during this call, so they are those of the theme current at that
    // time. They are passed by position and share one type: swapping two would still compile, so
    // keep their order in step with the constructor.
    return UI::ToastControllerSettings(
        std::move(title), std::move(description), std::move(onClick), Color("toast_background"),
        Color("dc_toast_offline_icon_background"), Color("dc_toast_offline_icon"), Color("toast_title_text"),
        Color("toast_description_text"), Color("toast_cross_icon_background"), Color("toast_cross_icon"));
}

}  // namespace Quillfern::DailyChallenge
