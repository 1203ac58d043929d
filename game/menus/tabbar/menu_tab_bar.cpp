#include "game/menus/tabbar/menu_tab_bar.h"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/common/themed_backgrounds.h"
#include "game/menus/main/template_shapes.h"
#include "game/menus/tabbar/me_tab_badge.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/standard/one_line_fit.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::TabBarButtonType;

void MenuTabBarButton::SetState(bool active) {
    TabBarButton::SetState(active);
    Engine::Color color = active ? _enabledColor : _disabledColor;
    Quillfern::Themes::Color themed;
    if (Quillfern::Themes::ThemeManager::GetColorStatic(active ? _enabledColorKey : _disabledColorKey, themed))
        color = {themed.r, themed.g, themed.b, themed.a};
    if (auto* label = Text()) label->SetColor(color);
    if (auto* icon = Icon()) {
        icon->SetColor(color);
        if (IconMarksActiveTab) icon->GetGameObject().SetActive(active);
    }
}

namespace {
// Raises the bottom edge of a part that reaches below the screen's safe area (a bottom inset under
// the bar) to the safe area's edge; the part keeps its top.
void KeepAboveTheSafeBottom(Engine::UI::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    const float bottom = std::min(c[0].y, c[2].y), top = std::max(c[0].y, c[2].y);
    const float safeBottom = Quillfern::Core::ScreenUtils::SafeArea().y;
    const float height = rect.Size().y;
    if (bottom >= safeBottom || height <= 0 || top <= bottom) return;
    auto offsetMin = rect.OffsetMin();
    offsetMin.y += (safeBottom - bottom) * height / (top - bottom);
    rect.SetOffsetMin(offsetMin);
}
}  // namespace

void MenuTabBarButton::UpdateLayoutForTablet() {
    TabBarButton::UpdateLayoutForTablet();
    if (auto* label = Text()) {
        auto& text = static_cast<Engine::UI::RectTransform&>(label->GetTransform());
        KeepAboveTheSafeBottom(text);
        // The icon stays level with its word: centred on the label's middle (the label spans the
        // button's height less the raise, the icon is anchored at the button's middle).
        if (auto* icon = Icon()) {
            auto& rect = static_cast<Engine::UI::RectTransform&>(icon->GetTransform());
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, (text.OffsetMin().y + text.OffsetMax().y) / 2});
        }
    }
    auto* texts = Quillfern::Localization::LocalizationControllerBase::Instance();
    if (!texts || !texts->IsArabic()) return;
    // The base lays both parts out from the left edge; the same insets from the right edge mirror them.
    for (Engine::Component* part : {static_cast<Engine::Component*>(Icon()), static_cast<Engine::Component*>(Text())}) {
        if (!part) continue;
        auto& rect = static_cast<Engine::UI::RectTransform&>(part->GetTransform());
        const float width = rect.Size().x;
        const float inset = rect.AnchoredPosition().x - rect.Pivot().x * width;
        rect.SetInsetAndSizeFromParentEdge(Engine::UI::Edge::Right, inset, width);
    }
}

namespace {
std::shared_ptr<Engine::GameObject> TabButton(TabBarButtonType type, const char* key, const char* picture,
                                              bool tablet) {
    auto o = Shapes::Root(key);
    Shapes::Paint(*o, {1, 1, 1, 0.01f});
    o->AddComponent<Engine::UI::Button>();
    auto button = o->AddComponent<MenuTabBarButton>();
    button->Type = type;
    button->LabelKey = key;
    button->GraphicNames.clear();
    if (tablet) {
        // The tab's picture from the theme, beside the label.
        auto icon = Shapes::Child(*o, "Icon", {0, 0.5f}, {0, 0.5f}, {24, 24});
        Shapes::Paint(*icon, {1, 1, 1, 1});
        ThemePicture(*icon, picture);
        button->IconMarksActiveTab = false;
        // The bar's height, less a screen's bottom inset under it (UpdateLayoutForTablet); a language
        // whose lines are taller than that takes a smaller size.
        auto* label = Shapes::Label(*Shapes::Child(*o, "Label", {0, 0}, {0, 1}, {90, 0}), key, 17, {1, 1, 1, 1},
                                    Engine::HorizontalAlignment::Left);
        Quillfern::UI::Templates::FitOnOneLine(*label, 11, 17);
    } else {
        Shapes::Paint(*Shapes::Child(*o, "Icon", {0.5f, 1}, {0.5f, 1}, {36, 4}, {0, -2}), {1, 1, 1, 1});
        Shapes::Label(*Shapes::Child(*o, "Label", {0, 0.5f}, {1, 0.5f}, {-8, 24}, {0, -2}), key, 15, {1, 1, 1, 1});
    }
    if (type == TabBarButtonType::Me) {
        // The badge of unwatched awards and unread support replies, over the label's end.
        auto badge = Shapes::Child(*o, "Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {18, 18}, {tablet ? 40.0f : 22.0f, 10});
        Shapes::Paint(*badge, {0.86f, 0.22f, 0.18f, 1});
        Shapes::Label(*Shapes::Stretched(*badge, "BadgeText"), "", 11, {1, 1, 1, 1},
                      Engine::HorizontalAlignment::Center, true);
        badge->SetActive(false);
        o->AddComponent<MeTabButtonBadgeController>();
    }
    return o;
}
}  // namespace

std::shared_ptr<Engine::GameObject> MakeTabBarTemplate() {
    auto root = Shapes::Root("TabBar");
    auto& rect = Shapes::Rect(*root);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 56});
    auto content = Shapes::Stretched(*root, "Content");
    Shapes::Paint(*content, {0.09f, 0.26f, 0.17f, 1});
    Shapes::Paint(*Shapes::Child(*content, "Separator", {0, 1}, {1, 1}, {0, 1}), {0.30f, 0.48f, 0.37f, 1});
    Shapes::Stretched(*content, "Buttons");
    auto bar = root->AddComponent<Quillfern::UI::TabBarController>();
    const std::tuple<TabBarButtonType, const char*, const char*> kinds[] = {
        {TabBarButtonType::Main, "tab_bar_main", MenuThemeKeys::TabMain},
        {TabBarButtonType::DailyChallenge, "tab_bar_daily", MenuThemeKeys::TabDaily},
        {TabBarButtonType::Me, "tab_bar_me", MenuThemeKeys::TabMe}};
    for (const auto& [type, key, picture] : kinds) {
        bar->_buttonTemplatesPhone.push_back(TabButton(type, key, picture, false));
        bar->_buttonTemplatesTablet.push_back(TabButton(type, key, picture, true));
    }
    return root;
}

}  // namespace Harrowdeck::Menus
