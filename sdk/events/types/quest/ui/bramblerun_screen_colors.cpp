/*
 * Reads theme colours into a data object by walking a table that ties each theme key to a field
 * and to a name for the report. The two public functions supply the table and the message prefix,
 * and the shared Read does the rest. The result is all or nothing, so a partly filled object is
 * never returned.
 */
#include "sdk/events/types/quest/ui/bramblerun_screen_colors.h"

#include <vector>

namespace Quillfern::Events::Bramblerun {
namespace {

template <typename TData>
struct ColorKey {
    const char* Key;
    // Pointer to member, which lets one loop fill any data type.
    Engine::Color TData::*Field;
    const char* ReportName;
};

template <typename TData>
BramblerunScreenColors<TData> Read(const BramblerunColorLookup& lookup, const std::vector<ColorKey<TData>>& keys,
                                   const char* prefix) {
    BramblerunScreenColors<TData> result;
    auto data = std::make_shared<TData>();
    std::string missing;
    for (const auto& key : keys) {
        Themes::Color color;
        // An empty lookup is not called; every key then counts as missing.
        if (lookup && lookup(key.Key, color)) {
            (*data).*key.Field = Engine::Color{color.r, color.g, color.b, color.a};
        } else {
            // The comma goes before each name except the first. With the sheet background and
            // separator absent, the message ends in "sheet_bg,separator".
            if (!missing.empty()) missing += ',';
            missing += key.ReportName;
        }
    }
    if (missing.empty()) {
        result.Data = std::move(data);
    } else {
        result.Missing = prefix + missing;
    }
    return result;
}

}  // namespace

BramblerunScreenColors<Core::EventWinScreenData> ReadWinScreenColors(const BramblerunColorLookup& lookup) {
    using D = Core::EventWinScreenData;
    // Built once, on the first call. Row order is also the order of names in the message.
    static const std::vector<ColorKey<D>> keys = {
        {"um_ev_bramble_winscreen_gradient_top", &D::GradientTop, "gradient_top"},
        {"um_ev_bramble_winscreen_gradient_center", &D::GradientCenter, "gradient_center"},
        {"um_ev_bramble_winscreen_gradient_bottom", &D::GradientBottom, "gradient_bottom"},
        {"um_ev_bramble_winscreen_overlay_top", &D::OverlayTop, "overlay_top"},
        {"um_ev_bramble_winscreen_overlay_bottom", &D::OverlayBottom, "overlay_bottom"},
        {"um_ev_bramble_winscreen_shadow", &D::Shadow, "shadow"},
        {"um_ev_bramble_winscreen_button", &D::ButtonFill, "button_fill"},
    };
    return Read(lookup, keys, "win screen. has no values for: ");
}

BramblerunScreenColors<Core::EventActionSheetData> ReadActionSheetColors(const BramblerunColorLookup& lookup) {
    using D = Core::EventActionSheetData;
    // The third column is independent of the key: a missing
    // "um_ev_bramble_action_sheet_background" is reported as "sheet_bg".
    static const std::vector<ColorKey<D>> keys = {
        {"um_ev_bramble_action_sheet_text", &D::TextDefault, "text_default"},
        {"um_ev_bramble_action_sheet_text_disabled", &D::TextDisabled, "text_disabled"},
        {"um_ev_bramble_action_sheet_background", &D::SheetBackground, "sheet_bg"},
        {"um_ev_bramble_action_sheet_pressed", &D::BackgroundPressed, "bg_pressed"},
        {"um_ev_bramble_action_sheet_separator", &D::Separator, "separator"},
    };
    return Read(lookup, keys, "action sheet. has no values for: ");
}

}  // namespace Quillfern::Events::Bramblerun
