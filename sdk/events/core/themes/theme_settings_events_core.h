/*
 * Defines the colour and sprite keys of the event popups and badges, and the setting that carries
 * their values. The enumerations hold only names and numbers; the macro lists at the end repeat
 * the names for the enum helpers, while ThemeSettingsEventsCore passes the actual entries to its
 * base. A new key therefore needs both an enumerator and an entry in the matching list.
 */
#pragma once
// ThemeSettingsEventsCore: the theme-settings asset of the framework's
// common popups, setting "Events.Core". Its keys are the value names of the
// two enumerations below; the colours and sprites of each theme come with
// the asset.

#include <utility>
#include <vector>

#include "sdk/core/extensions/enum_ext.h"
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Events::Core {

// um_ev_core_popup_bg is also a colour key, with number 1 there and 0 here. The scoped
// enumerations keep the two apart in code, but their text is identical, so the text alone does not
// tell a sprite from a colour.
enum class EventsCoreThemeSpriteKey : int { um_ev_core_popup_bg = 0 };

// Only the first value is written out and the rest count up from it, to 31 for the last of the 32
// keys. A key inserted in the middle renumbers every key after it; one appended at the end leaves
// the existing numbers alone.
enum class EventsCoreThemeColorKey : int {
    um_ev_core_popup_out = 0,
    um_ev_core_popup_bg,
    um_ev_core_popup_title,
    um_ev_core_popup_text,
    um_ev_core_popup_timer_text,
    um_ev_core_popup_btn_bg,
    um_ev_core_popup_btn_text,
    um_ev_core_popup_btn_shadow,
    um_ev_core_popup_btn_empty_bg,
    um_ev_core_popup_btn_close,
    um_ev_core_popup_dots_on,
    um_ev_core_popup_dots_off,
    um_ev_core_popup_loader,
    um_ev_core_popup_no_wifi,
    um_ev_core_popup_counter_outline,
    um_ev_core_popup_counter_bg,
    um_ev_core_popup_counter_text,
    um_ev_core_popup_reward_icon,
    um_ev_core_popup_reward_icon_bg,
    um_ev_core_popup_avatar_bg_loaded,
    um_ev_core_popup_avatar_bg_no_wifi,
    um_ev_core_popup_avatar_outline,
    um_ev_core_popup_avatar_default_avatar,
    um_ev_core_popup_avatar_loader,
    um_ev_core_badge_avatar_bg,
    um_ev_core_badge_avatar_locker,
    um_ev_core_badge_avatar_progress_bar_bg,
    um_ev_core_promo_popup_title,
    um_ev_core_promo_popup_text,
    um_ev_core_promo_popup_btn_bg,
    um_ev_core_promo_popup_btn_text,
    um_ev_core_promo_popup_btn_close,
};

class ThemeSettingsEventsCore final : public Themes::ThemeSettingBase {
public:
    // Being static, it can be handed to the base constructor before this object's own part exists.
    static constexpr const char* Name = "Events.Core";
    // Takes both lists by value and moves them on, so a caller that passes temporaries pays for no
    // copy. Entry keys are not compared with the enumerations here.
    ThemeSettingsEventsCore(std::vector<Themes::ThemeDataColor> colors, std::vector<Themes::ThemeDataSprite> sprites)
        : ThemeSettingBase(Name, std::move(colors), std::move(sprites)) {}
};

}  // namespace Quillfern::Events::Core

// Placed outside the namespace, hence the fully qualified enumeration names.
QF_ENUM_MEMBERS(Quillfern::Events::Core::EventsCoreThemeSpriteKey, um_ev_core_popup_bg);
// Lists the same 32 names in the same order as the enumeration.
QF_ENUM_MEMBERS(Quillfern::Events::Core::EventsCoreThemeColorKey, um_ev_core_popup_out, um_ev_core_popup_bg,
                um_ev_core_popup_title, um_ev_core_popup_text, um_ev_core_popup_timer_text, um_ev_core_popup_btn_bg,
                um_ev_core_popup_btn_text, um_ev_core_popup_btn_shadow, um_ev_core_popup_btn_empty_bg,
                um_ev_core_popup_btn_close, um_ev_core_popup_dots_on, um_ev_core_popup_dots_off,
                um_ev_core_popup_loader, um_ev_core_popup_no_wifi, um_ev_core_popup_counter_outline,
                um_ev_core_popup_counter_bg, um_ev_core_popup_counter_text, um_ev_core_popup_reward_icon,
                um_ev_core_popup_reward_icon_bg, um_ev_core_popup_avatar_bg_loaded, um_ev_core_popup_avatar_bg_no_wifi,
                um_ev_core_popup_avatar_outline, um_ev_core_popup_avatar_default_avatar, um_ev_core_popup_avatar_loader,
                um_ev_core_badge_avatar_bg, um_ev_core_badge_avatar_locker, um_ev_core_badge_avatar_progress_bar_bg,
                um_ev_core_promo_popup_title, um_ev_core_promo_popup_text, um_ev_core_promo_popup_btn_bg,
                um_ev_core_promo_popup_btn_text, um_ev_core_promo_popup_btn_close);
