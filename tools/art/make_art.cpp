// make_art: draws the game's card faces, backs, card skin and table
// backgrounds into PNG atlases with JSON frame lists.
//   make_art --fonts DIR --out DIR
// Output (under --out):
//   cards/faces_<1..8>.png|json  52 cards "<suit>_<rank>", jokers "joker_<suit>",
//                                marks "number_<rank>", "suit_<suit>", and "preview"
//   cards/backs.png|json         "back_<1..24>"
//   cards/skin.png|json          pile outlines, signs, shadow, selection, rank signs
//   effects/effects.png|json     glows, outlines, arc dots, particles, tap rings, vignette
//   ui/ui.png|json               the windows' own sprites: the rate prompt's stars and the
//                                themes' sprites (panels, button, icons), the tutorial's coach
//   themes/main_screen_felt.png, themes/main_screen_midnight.png  the main screen's backdrop tiles
//   backgrounds/background_<1..9>.png and background_<1..9>_preview.png,
//   backgrounds/AdditionalElements/background_3/<1..2>.png (its extra pictures)

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/art/backs_and_tables.h"
#include "tools/art/card_faces.h"
#include "tools/art/coach_figure.h"
#include "tools/art/effects.h"
#include "tools/art/theme_sprites.h"
#include "tools/art/ui_sprites.h"

// Returns 2 for bad arguments, 1 when fonts fail to load or a write fails, and 0 on success.
int main(int argc, char** argv) {
    std::string fonts, out;
    // Arguments are read as option and value pairs. An unknown option is skipped with its value, a
    // repeated one takes the last value, and a trailing option without a value is ignored:
    // "--fonts F --out" leaves out empty and ends in the usage message.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view a = argv[i];
        if (a == "--fonts")
            fonts = argv[i + 1];
        else if (a == "--out")
            out = argv[i + 1];
    }
    if (fonts.empty() || out.empty()) {
        std::fprintf(stderr, "usage: make_art --fonts DIR --out DIR\n");
        return 2;
    }
    try {
        // Fonts load before any directory is made, so a failure here leaves the output tree
        // untouched.
        Art::LoadFonts(fonts);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_art: %s\n", e.what());
        return 1;
    }
    namespace fs = std::filesystem;
    // Missing parents are created too, including the output directory itself, and an existing
    // directory is no error.
    fs::create_directories(fs::path(out) / "cards");
    fs::create_directories(fs::path(out) / "backgrounds");
    const std::string cards = (fs::path(out) / "cards").string();
    // Gathers the result of all writes. The &= operator does not short-circuit, so later files are
    // still written after one has failed.
    bool ok = true;
    for (int n = 1; n <= 8; ++n) {
        const Art::FaceStyle& style = Art::FaceStyleOf(n);
        // A fresh atlas for each style keeps its 74 pictures together: 52 cards, 4 jokers, 13 rank
        // marks, 4 suit marks and the preview.
        Art::AtlasWriter atlas(2048);
        for (Art::Suit suit : Art::AllSuits)
            for (int rank = 1; rank <= 13; ++rank)
                atlas.Add(std::string(Art::SuitName(suit)) + "_" + Art::RankName(rank),
                          Art::DrawCard(style, suit, rank));
        for (Art::Suit suit : Art::AllSuits)
            atlas.Add(std::string("joker_") + Art::SuitName(suit), Art::DrawJoker(style, suit));
        for (int rank = 1; rank <= 13; ++rank)
            atlas.Add(std::string("number_") + Art::RankName(rank), Art::DrawRankMark(style, rank));
        // Suit marks do not depend on the style, yet each atlas gets its own set, so a face style
        // can be used without loading another one's atlas.
        for (Art::Suit suit : Art::AllSuits)
            atlas.Add(std::string("suit_") + Art::SuitName(suit), Art::DrawSuitMark(suit, 48));
        atlas.Add("preview", Art::DrawFacePreview(style));
        ok &= atlas.Write(cards, "faces_" + std::to_string(n), 100);
    }
    {
        Art::AtlasWriter atlas(2048);
        for (int n = 1; n <= 24; ++n) atlas.Add("back_" + std::to_string(n), Art::DrawBack(n));
        ok &= atlas.Write(cards, "backs", 100);
    }
    {
        Art::AtlasWriter atlas(2048);
        // The border goes along with the image, so that stretchable sprites keep their slice
        // margins. The same holds for the effects and ui atlases below.
        for (Art::SkinSprite& s : Art::DrawSkin()) atlas.Add(s.name, s.image, s.border);
        ok &= atlas.Write(cards, "skin", 100);
    }
    {
        fs::create_directories(fs::path(out) / "effects");
        Art::AtlasWriter atlas(1024);
        for (Art::SkinSprite& s : Art::DrawEffects()) atlas.Add(s.name, s.image, s.border);
        ok &= atlas.Write((fs::path(out) / "effects").string(), "effects", 100);
    }
    {
        fs::create_directories(fs::path(out) / "ui");
        Art::AtlasWriter atlas(512);
        // Three sources fill one atlas and so share one set of names; a new sprite's name must not
        // repeat one from the other two.
        for (Art::SkinSprite& s : Art::DrawUiSprites()) atlas.Add(s.name, s.image, s.border);
        for (Art::SkinSprite& s : Art::DrawThemeSprites()) atlas.Add(s.name, s.image, s.border);
        for (Art::SkinSprite& s : Art::DrawCoachFigures()) atlas.Add(s.name, s.image, s.border);
        ok &= atlas.Write((fs::path(out) / "ui").string(), "ui", 100);
    }
    {
        fs::create_directories(fs::path(out) / "themes");
        // Backdrops become separate PNGs named after the sprite, not atlas frames, because they
        // are tiles whose edges must meet their own copies. No atlas takes these images, so each
        // is destroyed here after writing.
        for (Art::SkinSprite& s : Art::DrawMenuBackdrops()) {
            ok &= Art::WritePng(s.image, (fs::path(out) / "themes" / (s.name + ".png")).string());
            cairo_surface_destroy(s.image);
        }
    }
    const std::string backgrounds = (fs::path(out) / "backgrounds").string();
    for (int n = 1; n <= 9; ++n) {
        // The preview is drawn anew at a fifth of the size (1080 / 5 = 216, 1920 / 5 = 384)
        // instead of being scaled down, so both keep the same proportions.
        cairo_surface_t* full = Art::DrawBackground(n, 1080, 1920);
        cairo_surface_t* preview = Art::DrawBackground(n, 216, 384);
        ok &= Art::WritePng(full, backgrounds + "/background_" + std::to_string(n) + ".png");
        ok &= Art::WritePng(preview, backgrounds + "/background_" + std::to_string(n) + "_preview.png");
        cairo_surface_destroy(full);
        cairo_surface_destroy(preview);
    }
    {
        // The directory name ties these pictures to background 3; the file names 1 and 2 are the
        // numbers passed to DrawBackgroundElement.
        const fs::path extras = fs::path(out) / "backgrounds" / "AdditionalElements" / "background_3";
        fs::create_directories(extras);
        for (int i = 1; i <= 2; ++i) {
            cairo_surface_t* element = Art::DrawBackgroundElement(i);
            ok &= Art::WritePng(element, (extras / (std::to_string(i) + ".png")).string());
            cairo_surface_destroy(element);
        }
    }
    // One message covers any number of failed writes, and files that were written before or after
    // the failure stay in place.
    if (!ok) {
        std::fprintf(stderr, "make_art: cannot write under %s\n", out.c_str());
        return 1;
    }
    return 0;
}
