// The app's theme catalogue against the tournament windows' themed parts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "hd_source_dir.h"
#include "sdk/services/themes/themes_catalog_loader.h"
#include "sdk/tournaments/ui/avatars/promotion_popup_template.h"
#include "sdk/tournaments/ui/calibration/calibration_templates.h"
#include "sdk/tournaments/ui/finished/finished_templates.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"

namespace Harrowdeck::Adapters::Tournaments {
namespace {

namespace QT = Quillfern::Tournaments;

// Every themed part of every tournament window template resolves in the
// packaged catalogue's default theme, to the colour the part is drawn in
// without a theme (so the app looks as designed and a theme change repaints).
TEST(TournamentsThemeCatalogTest, EveryThemedPartOfTheWindowsHasItsColourInThePackagedCatalogue) {
    Engine::World world;
    std::string error;
    // Load reports failure through the error string, so that string is checked before the
    // catalogue is dereferenced further down.
    const auto catalog = Quillfern::Themes::ThemesCatalogLoader::Load(
        std::filesystem::path(HD_SOURCE_DIR) / "data/themes/catalog.json", error);
    ASSERT_TRUE(error.empty()) << error;

    const QT::FinishedTemplates::CardTexts card{"Title", "Description", "OK"};
    // Builders rather than built objects: each template is made inside the loop, under the trace
    // that carries its name. The lambdas that take the card by reference rely on it living to the
    // end of the test.
    const std::pair<const char*, std::function<std::shared_ptr<Engine::GameObject>()>> templates[] = {
        {"next time", [&] { return QT::FinishedTemplates::NextTimePopUp(card); }},
        {"medals", [] { return QT::FinishedTemplates::MedalsPopUp(); }},
        {"avatars", [] { return QT::FinishedTemplates::AvatarsPopUp(); }},
        {"promotion", [] { return QT::PromotionPopupTemplate::Build("OK"); }},
        {"calibration",
         [] {
             return QT::CalibrationTemplates::CalibrationScreen({"Title", "Play"}, false);
         }},
        {"calibration passed", [&] { return QT::CalibrationTemplates::CalibrationFinishedPopUp(card); }},
    };
    // Gathers the keys across all the templates for the closing check.
    std::set<std::string> keys;
    for (const auto& [name, build] : templates) {
        SCOPED_TRACE(name);
        // Held for the whole pass, since the parts looked at below belong to this object.
        const auto root = build();
        // Inactive parts count too, so a part that starts hidden is checked like the others.
        const auto themed = root->GetComponentsInChildren<QT::ThemedColorTournaments>(Engine::IncludeInactive::Yes);
        // Without this a template with no themed part would pass unnoticed, as the loop below
        // would not run once.
        EXPECT_FALSE(themed.empty());
        for (const auto& part : themed) {
            const auto& key = part->Key();
            SCOPED_TRACE(part->Name() + " " + key);
            keys.insert(key);
            Quillfern::Themes::Color color;
            // Stops the test on a missing key, because the colour would then hold nothing worth
            // comparing.
            ASSERT_TRUE(catalog->GetColor(0, key, color));
            const auto graphic = part->GetComponent<Engine::UI::Graphic>();
            ASSERT_NE(graphic, nullptr);
            const auto drawn = graphic->GetColor();
            // One and a half steps of an 8-bit channel, about 0.0059: a colour one step off
            // (0.0039) passes as rounding, two steps off (0.0078) fails.
            const float tolerance = 1.5f / 255;
            EXPECT_NEAR(color.r, drawn.r, tolerance);
            EXPECT_NEAR(color.g, drawn.g, tolerance);
            EXPECT_NEAR(color.b, drawn.b, tolerance);
            EXPECT_NEAR(color.a, drawn.a, tolerance);
        }
    }
    // The windows' own keys, not only the rows' and the widget's.
    for (const char* key :
         {"tn_popup_bg", "tn_main", "tn_title", "tn_description", "tn_pagination_on", "tn_pagination_off",
          "tn_promotion_background", "tn_promotion_avatar_shadow", "tn_loader_color", "tn_window_bg"}) {
        // The loop above sees only the parts that exist, so a key that dropped out of the
        // templates shows up here alone.
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

}  // namespace
}  // namespace Harrowdeck::Adapters::Tournaments
