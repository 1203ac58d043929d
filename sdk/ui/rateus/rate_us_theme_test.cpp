// The packaged theme catalogue against the prompt's theme keys and its window templates.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/screen_template.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "hd_source_dir.h"
#include "sdk/services/themes/themes_catalog_loader.h"
#include "sdk/ui/rateus/rate_us_templates.h"
#include "sdk/ui/rateus/rate_us_theme_keys.h"
#include "sdk/ui/templates/window_components.h"

namespace Quillfern::RateUs {
namespace {

// Loads the packaged catalogue from the source tree. A load error is recorded as a failure of the
// calling test but does not stop it, so the catalogue is returned even then.
std::shared_ptr<Themes::ThemesCatalog> Catalog() {
    std::string error;
    auto catalog =
        Themes::ThemesCatalogLoader::Load(std::filesystem::path(HD_SOURCE_DIR) / "data/themes/catalog.json", error);
    EXPECT_TRUE(error.empty()) << error;
    return catalog;
}

TEST(RateUsThemeTest, EveryColourKeyHasItsColourInThePackagedCatalogue) {
    const auto catalog = Catalog();
    ThemedColorRateUs themed;
    const auto names = themed.GetOptions();
    // The values 0 to 30 make 31 names. This is an ASSERT because names[30] is read below, and the
    // two names checked there pin the order to the enumeration's values.
    ASSERT_EQ(names.size(), 31u);
    EXPECT_EQ(names[10], "RateFiltredBackground");
    EXPECT_EQ(names[30], "RateFeedbackInputFieldCaretColor");
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        Themes::Color color;
        EXPECT_TRUE(catalog->GetColor(0, name, color));
    }
}

// A themed part resolves to the colour it is drawn in without a theme, so the windows look as designed and a
// theme change repaints them.
TEST(RateUsThemeTest, EveryThemedPartOfTheWindowsResolvesToItsOwnColour) {
    Engine::World world;
    // The templates refer to components by name, so both sets are registered before the first
    // InstantiateForScreen.
    UI::RegisterWindowComponents(Engine::Assets::ComponentRegistry::Shared());
    RegisterRateUsComponents(Engine::Assets::ComponentRegistry::Shared());
    const auto catalog = Catalog();
    const Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates");
    for (const char* name : {"RateUs", "RateUsFiltered", "RateUsFeedback"}) {
        SCOPED_TRACE(name);
        auto made = store.InstantiateForScreen(name);
        ASSERT_TRUE(made.object) << made.error;
        // Inactive children are included, so parts that start hidden are checked as well.
        const auto themed = made.object->GetComponentsInChildren<ThemedColorRateUs>(Engine::IncludeInactive::Yes);
        // With an empty list the loop below would pass without comparing anything.
        EXPECT_FALSE(themed.empty());
        for (const auto& part : themed) {
            SCOPED_TRACE(part->Name() + " " + part->Key());
            Themes::Color color;
            ASSERT_TRUE(catalog->GetColor(0, part->Key(), color));
            const auto graphic = part->GetComponent<Engine::UI::Graphic>();
            ASSERT_NE(graphic, nullptr);
            const auto own = graphic->GetColor();
            // For channels from 0 to 1 the tolerance is about two and a half steps of an 8-bit
            // colour: a difference of 2/255 (0.0078) passes, one of 3/255 (0.0118) fails.
            EXPECT_NEAR(own.r, color.r, 0.01);
            EXPECT_NEAR(own.g, color.g, 0.01);
            EXPECT_NEAR(own.b, color.b, 0.01);
            EXPECT_NEAR(own.a, color.a, 0.01);
        }
    }
}

}  // namespace
}  // namespace Quillfern::RateUs
