/*
 * Pins the tournament theme keys' names and numbers, first by chosen samples and then by walking
 * the full list offered to the template editor, and checks the theme setting's name.
 */
#include <gtest/gtest.h>

#include "sdk/services/key_text.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"

namespace Quillfern::Tournaments {
namespace {

// Templates and theme files name the keys by text; a gap or a shifted value
// would make a colour read another key's entry.
TEST(TournamentsThemeKeys, NamesAndNumbersMatchTheThemeFiles) {
    struct Case {
        TournamentsThemeColorsKey Key;
        int Value;
        const char* Name;
    };
    // Apart from tn_title and tn_callout, the rows are the last keys before the enumeration
    // restates a number, or its very last key. A key inserted into a run shifts that run's end, so
    // one added after tn_title would turn tn_player_divider from 9 into 10 and fail here.
    const Case cases[]{
        {TournamentsThemeColorsKey::tn_title, 0, "tn_title"},
        {TournamentsThemeColorsKey::tn_player_divider, 9, "tn_player_divider"},
        {TournamentsThemeColorsKey::tn_callout, 10, "tn_callout"},
        {TournamentsThemeColorsKey::tn_player_divider_widget, 20, "tn_player_divider_widget"},
        {TournamentsThemeColorsKey::tn_segmented_controls_separator, 25, "tn_segmented_controls_separator"},
        {TournamentsThemeColorsKey::tn_player_avatar, 30, "tn_player_avatar"},
        {TournamentsThemeColorsKey::tn_segmented_controls_select_avatars_background, 34,
         "tn_segmented_controls_select_avatars_background"},
        {TournamentsThemeColorsKey::tn_player_entry_loader, 39, "tn_player_entry_loader"},
        {TournamentsThemeColorsKey::tn_award_avatar_page_shadow, 43, "tn_award_avatar_page_shadow"},
    };
    for (const auto& c : cases) {
        // Adds the key's name to any failure message from this pass of the loop.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(static_cast<int>(c.Key), c.Value);
        EXPECT_EQ(Services::KeyText(c.Key), c.Name);
    }
    EXPECT_EQ(Services::KeyText(TournamentsThemeSpritesKey::tn_popup_bg), "tn_popup_bg");

    ThemedColorTournaments themed;
    const auto options = themed.GetOptions();
    // Values 0 to 43 make 44 names. A new key has to raise this number.
    ASSERT_EQ(options.size(), 44u);
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Treats the index as the key's value, so options[10] must read "tn_callout". This catches
        // gaps and reordering that the samples miss.
        EXPECT_EQ(options[i], Services::KeyText(static_cast<TournamentsThemeColorsKey>(i))) << i;
    }
    // Compares characters, as Name is a plain C string and == would compare pointers.
    EXPECT_STREQ(ThemeSettingTournaments::Name, "Tournaments");
    EXPECT_EQ(ThemeSettingTournaments({}, {}).SettingName(), "Tournaments");
}

}  // namespace
}  // namespace Quillfern::Tournaments
