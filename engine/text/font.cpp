/*
 * Keeps an ordered chain of font families and picks the family, then the face, for a character.
 * FamilyFor() and FaceOf() share one numbering: indices below the chain's own count are its
 * families, those from the count on belong to the default chain. Adding a family shifts that
 * border, so an index obtained earlier may then name another family. The default chain is loaded
 * on first need and shared by all fonts.
 */
#include "engine/text/font.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/platform/app_paths.h"
#include "engine/text/packaged_data.h"

namespace Engine {
namespace {

// The default chain when `font` is not it, else null.
const Font* FallbackOf(const Font& font) {
    std::string error;
    const auto fallback = Font::Default(error);
    // The raw pointer stays valid because Default() keeps its own reference. Returning null for
    // the default chain itself ends the recursion in FaceOf() and spares a second search of the
    // same families.
    return fallback.get() == &font ? nullptr : fallback.get();
}

}  // namespace

void Font::AddFamily(FontFamily family) {
    // The lookups use the regular face without checking it, so it is required here; the other
    // three may be null.
    if (!family.regular) throw std::invalid_argument("a font family needs a regular face");
    _families.push_back(std::move(family));
}

std::size_t Font::FamilyFor(char32_t codePoint) const {
    // Only regular faces are asked, so a glyph found just in a bold face does not count.
    for (std::size_t i = 0; i < _families.size(); ++i)
        if (_families[i].regular->GlyphOf(codePoint) != 0) return i;
    // A font applied for one script (an Arabic face) still draws the Latin
    // letters, digits and symbols of its text from the default chain.
    if (const Font* fallback = FallbackOf(*this)) {
        // For a chain of one Arabic family, a digit found in the default chain's family 0 gives 1
        // + 0 = 1.
        for (std::size_t i = 0; i < fallback->FamilyCount(); ++i)
            if (fallback->Family(i).regular->GlyphOf(codePoint) != 0) return _families.size() + i;
    }
    return 0;
}

FaceChoice Font::FaceOf(std::size_t family, bool bold, bool italic) const {
    if (family >= _families.size()) {
        const Font* fallback = FallbackOf(*this);
        if (!fallback) throw std::out_of_range("no font family " + std::to_string(family));
        return fallback->FaceOf(family - _families.size(), bold, italic);
    }
    const FontFamily& f = _families.at(family);
    // A real bold face that is slanted is preferred to a real italic one that is emboldened; the
    // regular face with both effects comes last.
    if (bold && italic) {
        if (f.boldItalic) return {f.boldItalic.get(), false, false};
        if (f.bold) return {f.bold.get(), false, true};
        if (f.italic) return {f.italic.get(), true, false};
        return {f.regular.get(), true, true};
    }
    if (bold) return f.bold ? FaceChoice{f.bold.get(), false, false} : FaceChoice{f.regular.get(), true, false};
    if (italic) return f.italic ? FaceChoice{f.italic.get(), false, false} : FaceChoice{f.regular.get(), false, true};
    return {f.regular.get(), false, false};
}

std::shared_ptr<Font> Font::LoadDefault(const std::string& directory, std::string& error) {
    struct Files {
        const char* regular;
        const char* bold;
        const char* italic;
        const char* boldItalic;
    };
    // Latin, Arabic, Hebrew, Devanagari, Thai, CJK, symbols (card suits).
    const Files chain[] = {
        {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf"},
        {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", nullptr, nullptr},
        {"NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf", nullptr, nullptr},
        {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", nullptr, nullptr},
        {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", nullptr, nullptr},
        {"wqy-microhei.ttc", nullptr, nullptr, nullptr},
        {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", nullptr, nullptr},
    };
    auto font = std::make_shared<Font>();
    for (const Files& files : chain) {
        auto load = [&](const char* name) -> std::shared_ptr<FontFace> {
            if (!name) return nullptr;
            std::string why;
            // The reason goes into a local string, so a missing optional face leaves the caller's
            // `error` alone.
            return FontFace::Load((std::filesystem::path(directory) / name).string(), why);
        };
        FontFamily family{load(files.regular), load(files.bold), load(files.italic), load(files.boldItalic)};
        if (!family.regular) {
            if (font->_families.empty()) {
                // Loads the first family's regular file again just to put the reason into `error`.
                FontFace::Load((std::filesystem::path(directory) / files.regular).string(), error);
                return nullptr;
            }
            // A later family without its regular face is skipped whole, even if its bold face
            // loaded.
            continue;
        }
        font->AddFamily(std::move(family));
    }
    return font;
}

std::string Font::DefaultDirectory() {
    const auto appFonts = std::filesystem::path(AppPaths::AppDataPath()) / "fonts";
    // This one file decides for the whole folder; the two folders are not mixed.
    if (std::filesystem::exists(appFonts / "NotoSans-Regular.ttf")) return appFonts.string();
    return (std::filesystem::path(BuildDataDirectory()) / "fonts").string();
}

std::shared_ptr<Font> Font::Default(std::string& error) {
    static std::shared_ptr<Font> font;
    static std::string lastError;
    // A loaded chain is kept until the program ends, while a failed load is tried again at the
    // next call.
    if (!font) {
        font = LoadDefault(DefaultDirectory(), lastError);
    }
    if (!font) error = lastError;
    return font;
}

}  // namespace Engine
