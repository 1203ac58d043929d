/*
 * Builds the promotion popup as a tree of game objects and returns its root still switched off. A
 * dimmed backdrop lies under a card, which holds a main part with title, picture, description and
 * timer, and an OK button below it. Parts that follow the theme get a starting colour here and a
 * theme key beside it. Apart from the OK button's text, the labels are left empty.
 */
#include "sdk/tournaments/ui/avatars/promotion_popup_template.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup_layout_configurator.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::Tournaments::PromotionPopupTemplate {

namespace T = UI::Templates;

namespace {

const Engine::Color Ink{0.12f, 0.12f, 0.14f, 1};
const Engine::Color Soft{0.36f, 0.36f, 0.4f, 1};
const Engine::Color Accent{0.18f, 0.49f, 0.2f, 1};

// Hangs from the parent's top edge at y. The width of -40 is relative to the stretched parent, so
// the text keeps 20 free on each side: 287 wide in the 327 card.
Engine::UI::Text* TextPart(Engine::GameObject& parent, const std::string& name, float y, float height, float size,
                           bool bold, Engine::VerticalAlignment vertical, Engine::Color color = Ink) {
    auto o = T::Child(parent, name, {0, 1}, {1, 1}, {-40, height}, {0, y});
    T::Rect(*o).SetPivot({0.5f, 1});
    auto* label = T::Label(*o, "", size, color);
    ThemedColorTournaments::AddTo(
        *o, bold ? TournamentsThemeColorsKey::tn_title : TournamentsThemeColorsKey::tn_description);
    // This is a copy, so the changes take effect only once it is handed back through SetSettings.
    auto s = label->Settings();
    s.bold = bold;
    s.vertical = vertical;
    s.wrap = true;
    label->SetSettings(s);
    label->raycastTarget = false;
    return label;
}

}  // namespace

std::shared_ptr<Engine::GameObject> Build(const std::string& okText) {
    auto root = T::TemplateRoot("TournamentsAvatarsPromotionPopup");
    root->SetActive(false);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    T::Paint(*T::Stretched(*root, "Dim"), {0, 0, 0, 0.5f});

    // The card stands on its lower edge, so that extra lines grow it upward.
    auto content = T::Child(*root, "Content", {0.5f, 0.5f}, {0.5f, 0.5f}, {327, 448}, {0, -224});
    // With the pivot at the bottom and a height of 448, the offset of -224 centres the card: it
    // reaches from -224 to 224.
    T::Rect(*content).SetPivot({0.5f, 0});
    T::Paint(*content, UI::ThemeColor("tn_promotion_background").value_or(Engine::Color{1, 1, 1, 1}));
    ThemedColorTournaments::AddTo(*content, TournamentsThemeColorsKey::tn_promotion_background);
    auto main = T::Child(*content, "MainContent", {0, 0}, {1, 0}, {0, 340}, {0, 84});
    // The main part starts 84 above the card's lower edge, which keeps that strip for the button,
    // and ends at 84 + 340 = 424 of 448.
    T::Rect(*main).SetPivot({0.5f, 0});
    // The title grows upward, the description downward.
    TextPart(*main, "Title", -16, 28, 21, true, Engine::VerticalAlignment::Bottom);
    // Shadow, loader and picture share one centre. The shadow is 8 larger, so a rim of 4 is left
    // on each side.
    auto shadow = T::Child(*main, "AvatarShadow", {0.5f, 1}, {0.5f, 1}, {AvatarSize + 8, AvatarSize + 8}, {0, -120});
    T::Paint(*shadow, UI::ThemeColor("tn_promotion_avatar_shadow").value_or(Engine::Color{0, 0, 0, 0.12f}))
        ->raycastTarget = false;
    ThemedColorTournaments::AddTo(*shadow, TournamentsThemeColorsKey::tn_promotion_avatar_shadow);
    auto loader = T::Child(*main, "Loader", {0.5f, 1}, {0.5f, 1}, {AvatarSize, AvatarSize}, {0, -120});
    T::Paint(*loader, {0.78f, 0.8f, 0.84f, 1})->raycastTarget = false;
    ThemedColorTournaments::AddTo(*loader, TournamentsThemeColorsKey::tn_loader_color);
    auto container = T::Child(*main, "AvatarContainer", {0.5f, 1}, {0.5f, 1}, {AvatarSize, AvatarSize}, {0, -120});
    T::Paint(*T::Stretched(*container, "AvatarImage"), {1, 1, 1, 1})->raycastTarget = false;
    TextPart(*main, "Description", -196, 20, 16, false, Engine::VerticalAlignment::Top, Soft);
    auto timer = T::Child(*main, "Timer", {0.5f, 0}, {0.5f, 0}, {120, 22}, {0, 21});
    auto* timerText = T::Label(*timer, "", 15, {0.4f, 0.4f, 0.44f, 1});
    timerText->raycastTarget = false;

    auto ok = T::ButtonIn(*content, "OkButton", {240, 50}, {0, 0}, Accent, okText);
    T::Rect(*ok).SetAnchors({0.5f, 0}, {0.5f, 0});
    // The position is measured from the anchors, so it is set after they have moved to the card's
    // lower edge.
    T::Rect(*ok).SetAnchoredPosition({0, 44});
    ThemedColorTournaments::AddTo(*ok, TournamentsThemeColorsKey::tn_main);

    root->AddComponent<TournamentsAvatarsPromotionPopupLayoutConfigurator>();
    root->AddComponent<TournamentsAvatarsPromotionPopup>();
    return root;
}

}  // namespace Quillfern::Tournaments::PromotionPopupTemplate
