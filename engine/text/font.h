#pragma once
// Font: what text is drawn with — families of faces (regular, bold, italic,
// bold italic) in a fallback chain. A character takes the first family whose
// face has it (Latin first, then Arabic, Hebrew, Devanagari, Thai, CJK,
// symbols); a missing bold or italic face is made by emboldening or slanting
// the regular one.

#include <memory>
#include <string>
#include <vector>

#include "engine/text/font_face.h"

namespace Engine {

struct FontFamily {
    std::shared_ptr<FontFace> regular;
    std::shared_ptr<FontFace> bold;
    std::shared_ptr<FontFace> italic;
    std::shared_ptr<FontFace> boldItalic;
};

// What a face stands for, and what the glyph renderer must fake.
struct FaceChoice {
    const FontFace* face = nullptr;
    bool fakeBold = false;
    bool fakeItalic = false;
};

class Font {
public:
    // The game's default chain from the fonts in `directory` (the app data
    // folder's fonts/). Families whose files are missing are left out; null
    // with `error` naming the first file when not even the Latin family loads.
    static std::shared_ptr<Font> LoadDefault(const std::string& directory, std::string& error);
    // The folder the default fonts are read from: the app data folder's
    // fonts/ when it holds them, else the build's data/fonts.
    [[nodiscard]] static std::string DefaultDirectory();
    // The default chain from DefaultDirectory(), loaded once; null (with the
    // reason in `error`) when it cannot be loaded.
    static std::shared_ptr<Font> Default(std::string& error);

    // Appends a family to the chain. Throws std::invalid_argument without a
    // regular face.
    void AddFamily(FontFamily family);
    [[nodiscard]] std::size_t FamilyCount() const { return _families.size(); }
    // The family at `index` of the chain (throws std::out_of_range past its end).
    [[nodiscard]] const FontFamily& Family(std::size_t index) const { return _families.at(index); }
    // Index of the first family that has `codePoint`. A character none of
    // the chain's families has is looked up per glyph in the default chain
    // (Default()): its families follow this chain's, at FamilyCount() and
    // on. 0 (the primary family draws its missing-glyph box) when no font has it.
    [[nodiscard]] std::size_t FamilyFor(char32_t codePoint) const;
    // The face for a family index of FamilyFor (throws std::out_of_range
    // for an index that names no family).
    [[nodiscard]] FaceChoice FaceOf(std::size_t family, bool bold, bool italic) const;
    [[nodiscard]] const FontFace& Primary() const { return *_families.front().regular; }

private:
    std::vector<FontFamily> _families;
};

}  // namespace Engine
