/*
 * Fills the shared colours of the awards views from the current theme. Configure() subscribes to
 * the theme-changed event and does the first read; from then on the event runs ConfigureInternal()
 * again.
 */
#include "sdk/awards/ui/toast/awards_palette.h"

#include "sdk/services/themes/theme_manager.h"

namespace Quillfern::Awards {

namespace {
Engine::Color Read(const char* key) {
    Themes::Color c;
    Themes::ThemeManager::GetColorStatic(key, c);
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

void Palette::Configure() {
    // Later calls stop here, which keeps it at one subscription. To force a new read, call
    // ConfigureInternal().
    if (_configured) return;
    _configured = true;
    // The subscription is kept in a static member, so the colours go on following the theme after
    // this call returns.
    _themeChanged = Themes::ThemeManager::OnThemeChanged().Subscribe([] { ConfigureInternal(); });
    ConfigureInternal();
}

void Palette::ConfigureInternal() {
    using K = PaletteKeys;
    // A new colour needs a field, a key in PaletteKeys and a line here; without the line it is not
    // read from the theme.
    MainColor = Read(K::MainColor);
    Label = Read(K::Label);
    Label2 = Read(K::Label2);
    awards_cell_no_wifi = Read(K::awards_cell_no_wifi);
    awards_cell_skeleton = Read(K::awards_cell_skeleton);
    awards_cell_skeleton_light = Read(K::awards_cell_skeleton_light);
    awards_toast_bg = Read(K::awards_toast_bg);
    awards_toast_icon_bg = Read(K::awards_toast_icon_bg);
    awards_toast_icon = Read(K::awards_toast_icon);
    awards_toast_title = Read(K::awards_toast_title);
    awards_toast_description = Read(K::awards_toast_description);
    awards_toast_btn_bg = Read(K::awards_toast_btn_bg);
    awards_toast_btn_icon = Read(K::awards_toast_btn_icon);
    awards_dc_locked_cup = Read(K::awards_dc_locked_cup);
    awards_dc_progress_background = Read(K::awards_dc_progress_background);
    awards_dc_progress_bar = Read(K::awards_dc_progress_bar);
    awards_dc_complete_mark = Read(K::awards_dc_complete_mark);
    awards_dc_background_row_top = Read(K::awards_dc_background_row_top);
    awards_dc_background_row_down = Read(K::awards_dc_background_row_down);
}

}  // namespace Quillfern::Awards
