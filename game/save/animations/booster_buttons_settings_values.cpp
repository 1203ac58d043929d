// The booster bar's shipped layouts. Every rectangle of a button's look hangs
// from the button's top edge: the icon centred under it, the counter badges
// on the icon's top right corner, the ad mark at the left of the top-up
// badge. The small variant fits five buttons in a phone's 375 units.
#include "game/save/animations/booster_buttons_settings_container.h"

#include <type_traits>

namespace Harrowdeck::Core::Data {
namespace {

using Engine::Vector2;
using Quillfern::UI::LayoutElementSettings;
using Quillfern::UI::LayoutGroupSettings;
using Quillfern::UI::RectTransformSettings;
using Container = BoosterButtonsSettingsContainer;

// One device's sizes of a button and its parts.
struct Sizes {
    Vector2 Button;
    float BottomHeight;
    Vector2 Icon;
    float IconTop;
    Vector2 Counter;
    Vector2 CounterAt;
    float AdBadgeWidth;
    float AdIcon;
    float FontSize;
};

constexpr Sizes PhoneDefault{{88, 84}, 92, {60, 48}, 6, {26, 22}, {24, -12}, 40, 14, 14};
constexpr Sizes PhoneSmall{{68, 80}, 88, {48, 40}, 6, {22, 18}, {18, -10}, 34, 11, 12};
constexpr Sizes TabletDefault{{130, 120}, 132, {90, 72}, 10, {36, 30}, {36, -17}, 56, 20, 20};
constexpr Sizes TabletSmall{{112, 112}, 124, {78, 62}, 10, {32, 26}, {31, -15}, 50, 17, 18};

LayoutElementSettings Preferred(Vector2 size) {
    LayoutElementSettings s;
    s.preferredWidth = size.x;
    s.preferredHeight = size.y;
    return s;
}

LayoutElementSettings Height(float height) {
    LayoutElementSettings s;
    s.preferredHeight = height;
    return s;
}

RectTransformSettings FromTop(Vector2 at, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return {{0.5f, 1}, {0.5f, 1}, pivot, size, at};
}

RectTransformSettings Icon(const Sizes& s) {
    return FromTop({0, -s.IconTop}, s.Icon, {0.5f, 1});
}
RectTransformSettings DisabledCounter(const Sizes& s) {
    return FromTop(s.CounterAt, s.Counter);
}
// The top-up badge is wider than the count's and keeps its right edge where the count's is.
RectTransformSettings AdBadge(const Sizes& s) {
    const float right = s.CounterAt.x + s.Counter.x / 2;
    return FromTop({right - s.AdBadgeWidth / 2, s.CounterAt.y}, {s.AdBadgeWidth, s.Counter.y});
}
RectTransformSettings AdIcon(const Sizes& s) {
    return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {s.AdIcon, s.AdIcon}, {3, 0}};
}

LayoutGroupSettings Row(float spacing) {
    LayoutGroupSettings g;
    g.spacing = spacing;
    g.childControlWidth = true;
    g.childControlHeight = true;
    return g;
}

// One value for phones, the same for tablets in both orientations.
template <typename D, typename F>
D Each(F f, const Sizes& phone, const Sizes& tablet) {
    return D(f(phone), f(tablet), f(tablet));
}

}  // namespace

Container Container::Shipped() {
    Container c;
    auto pair = [](auto f, auto& small, auto& normal) {
        using D = std::remove_reference_t<decltype(small)>;
        small = Each<D>(f, PhoneSmall, TabletSmall);
        normal = Each<D>(f, PhoneDefault, TabletDefault);
    };
    pair([](const Sizes& s) { return Preferred(s.Button); }, c._buttonSettings5, c._buttonSettingsDefault);
    pair(Icon, c._iconRT5, c._iconRTDefault);
    pair([](const Sizes& s) { return Preferred(s.Counter); }, c._counterSettings5, c._counterSettingsDefault);
    pair([](const Sizes& s) { return s.CounterAt.x; }, c._counterPosX5, c._counterPosXDefault);
    pair([](const Sizes& s) { return s.CounterAt.y; }, c._counterPosY5, c._counterPosYDefault);
    pair(AdBadge, c._adBadgeRectTransform5, c._adBadgeRectTransformDefault);
    pair(AdIcon, c._adIconRectTransform5, c._adIconRectTransformDefault);
    pair(DisabledCounter, c._disabledCounterRectTransform5, c._disabledCounterRectTransformDefault);
    pair([](const Sizes& s) { return s.FontSize; }, c._counterFontSize5, c._counterFontSizeDefault);
    pair([](const Sizes& s) { return Height(s.BottomHeight); }, c._heightSettings5, c._heightSettingsDefault);
    // The rows of the middle group: the bar takes the second with the default buttons and the
    // third with the small ones; the tighter two are for fuller rows.
    c._middleSettings2 = Container::LayoutGroup(Row(12), Row(24), Row(24));
    c._middleSettings3 = Container::LayoutGroup(Row(4), Row(16), Row(16));
    c._middleSettings4 = Container::LayoutGroup(Row(3), Row(12), Row(12));
    c._middleSettings5 = Container::LayoutGroup(Row(2), Row(8), Row(8));
    return c;
}

}  // namespace Harrowdeck::Core::Data
