/*
 * Plain data passed between the theme assets, the lookups and the components that show them. Each
 * asset entry takes its key from IKeyElement and adds a typed value, which lets one search
 * template serve every entry type.
 */
#pragma once
// The values themes hand out: colours (four floats), sprites by reference,
// and the keyed entries of the theme assets.

#include <memory>
#include <string>

namespace Quillfern::Themes {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    // Exact comparison of the floats, with no tolerance.
    bool operator==(const Color&) const = default;
};

// Lookups write this on a miss, but a theme may also hold it as a real colour, so only their bool
// result tells the two apart.
inline constexpr Color TransparentBlack{0, 0, 0, 0};

// A sprite of the packaged art: the atlas (or picture) and the sprite's name in it.
struct Sprite {
    std::string Atlas;
    std::string Name;
    // Compares by content; comparing two SpritePtr values compares addresses instead.
    bool operator==(const Sprite&) const = default;
};
using SpritePtr = std::shared_ptr<const Sprite>;

class IKeyElement {
public:
    virtual ~IKeyElement() = default;
    [[nodiscard]] const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

protected:
    // Protected constructors and copying mean that only derived entries can be created or copied,
    // which prevents slicing.
    IKeyElement() = default;
    explicit IKeyElement(std::string key) : _key(std::move(key)) {}
    // Declaring the copy operations suppresses the implicit moves, so moving a derived entry still
    // copies its key.
    IKeyElement(const IKeyElement&) = default;
    IKeyElement& operator=(const IKeyElement&) = default;

private:
    std::string _key;
};

struct ThemeDataColor : IKeyElement {
    ThemeDataColor() = default;
    ThemeDataColor(std::string key, Color value) : IKeyElement(std::move(key)), Value(value) {}
    Color Value;
};

struct ThemeDataSprite : IKeyElement {
    ThemeDataSprite() = default;
    // A multiplier of 0 is stored as given; the components treat it as 1 when applying.
    ThemeDataSprite(std::string key, SpritePtr value, float ppu = 1)
        : IKeyElement(std::move(key)), Value(std::move(value)), PPUMultiplier(ppu) {}
    SpritePtr Value;
    float PPUMultiplier = 1;
};

struct ThemeDataBool : IKeyElement {
    ThemeDataBool() = default;
    ThemeDataBool(std::string key, bool value) : IKeyElement(std::move(key)), Value(value) {}
    bool Value = false;
};

enum class ThemedKeyType : int { Color = 0, Sprite = 1, State = 2 };

// Shared key vocabulary; an enumeration value used as a key stands for its name.
enum class CommonThemeColor : int {
    None = 0,
    MainColor = 10,
    Separator = 11,
    Background = 30,
    Background2 = 31,
    Label = 50,
    Label2 = 51,
    Label3 = 52,
    Label4 = 53,
    CalloutText = 54,
    QuillBlue = 70,
    QuillGray = 71,
    QuillOrange = 72,
    QuillGreen = 73,
    QuillRed = 74,
    QuillPink = 75,
    QuillIndigo = 76,
    QuillYellow = 77,
    QuillGray1 = 90,
    QuillGray2 = 91,
    QuillGray3 = 92,
    QuillGray4 = 93,
    QuillGray5 = 94,
    BackgroundTransparent = 110,
};

// Sharing names with CommonThemeColor is harmless, since colours and sprites are searched in
// separate lists.
enum class CommonThemeSprite : int { None = 0, Background = 30, Background2 = 31 };

}  // namespace Quillfern::Themes

#include "sdk/core/extensions/enum_ext.h"

// Repeats the enumerators by hand, so adding or renaming one means changing both places.
QF_ENUM_MEMBERS(Quillfern::Themes::CommonThemeColor, None, MainColor, Separator, Background, Background2, Label, Label2,
                Label3, Label4, CalloutText, QuillBlue, QuillGray, QuillOrange, QuillGreen, QuillRed, QuillPink,
                QuillIndigo, QuillYellow, QuillGray1, QuillGray2, QuillGray3, QuillGray4, QuillGray5,
                BackgroundTransparent);
QF_ENUM_MEMBERS(Quillfern::Themes::CommonThemeSprite, None, Background, Background2);
