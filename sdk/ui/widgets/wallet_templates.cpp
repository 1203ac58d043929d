/*
 * Builds the wallets card, a chip, a reward badge and the collect screen as object trees in code.
 * Each builder starts from a template root, adds named child objects and attaches the behaviour
 * that works on them, with layout settings where it has a list of them. The card and the collect
 * screen are handed a row object, so the row is built before them. WalletTemplates holds one full
 * set in which both share a row, while AddWalletCollectScreenTemplate builds a screen with a row
 * of its own and puts it into the scene settings.
 */
#include "sdk/ui/widgets/wallet_templates.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/raycaster.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/widgets/quill_reward_badge.h"
#include "sdk/ui/widgets/quill_rewarded_badge_canvas_group_button.h"
#include "sdk/ui/widgets/quill_wallet_chips.h"
#include "sdk/ui/widgets/quill_wallets_widget.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Ui::Widgets::Templates {
namespace {

using namespace Quillfern::UI::Templates;

std::shared_ptr<Engine::GameObject> Point(const std::string& name) {
    auto o = TemplateRoot(name);
    // Both anchors sit in the parent's centre, so a size delta set on this rect is its actual
    // size.
    Rect(*o).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    return o;
}

std::shared_ptr<Engine::GameObject> Chip() {
    auto chip = Point("Chip");
    Rect(*chip).SetSizeDelta({80, 32});
    Paint(*Stretched(*chip, "Shadow"), {0, 0, 0, 0.2f});
    Paint(*Stretched(*chip, "Background"), {1, 1, 1, 1});
    Paint(*Child(*chip, "Icon", {0, 0.5f}, {0, 0.5f}, {24, 24}), {0.96f, 0.65f, 0.1f, 1});
    auto* chipText = Label(*Child(*chip, "Text", {0, 0}, {1, 1}, {0, 0}), "0", 18, {0, 0, 0, 1});
    // The settings are edited in a copy and have to be set back; the upper limit equals the
    // label's size of 18, so fitting can shrink the number but not enlarge it.
    auto fit = chipText->Settings();
    fit.maxSize = 18;
    chipText->SetSettings(fit);
    auto chips = chip->AddComponent<QuillWalletChipsBehaviour>();
    for (auto type : {QuillWalletLayoutType::Medium, QuillWalletLayoutType::Large}) {
        QuillWalletChipsBehaviour::LayoutSettings s;
        s.LayoutType = type;
        // With the card's default gaps of 8, three large chips need 3 * 108 + 2 * 8 = 340 and
        // three medium ones 316, both within 343.
        s.RootHeight = type == QuillWalletLayoutType::Large ? 36 : 30;
        // A row of three chips fits a 343 wide card with the card's gaps between them; a longer number shrinks.
        s.RootMaxWidth = type == QuillWalletLayoutType::Large ? 108 : 100;
        chips->LayoutSettingsList.push_back(s);
    }
    return chip;
}

std::shared_ptr<Engine::GameObject> Widget(const std::shared_ptr<Engine::GameObject>& row) {
    auto widget = TemplateRoot("WalletsWidget");
    Rect(*widget).SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the parent's width, so -32 is the margin of both sides together: a parent
    // 375 wide gives a card of 343.
    Rect(*widget).SetSizeDelta({-32, 120});
    Paint(*widget, {1, 1, 1, 0.2f});
    widget->AddComponent<Engine::UI::CanvasGroup>();
    widget->AddComponent<Engine::UI::LayoutElement>();
    Stretched(*widget, "Content");
    auto controller = widget->AddComponent<QuillWalletsWidgetController>();
    controller->RowTemplate = row;
    return widget;
}

std::shared_ptr<Engine::GameObject> Badge() {
    auto badge = Point("Badge");
    Rect(*badge).SetSizeDelta({96, 120});
    auto graphic = badge->AddComponent<QuillRewardedBadgeCanvasGroupButton>();
    auto button = badge->AddComponent<Engine::UI::Button>();
    // Pressed dims the body; a badge that cannot be doubled is not a
    // button and keeps its full look.
    auto colors = button->Colors();
    colors.pressedColor.a = 0.7f;
    colors.disabledColor.a = 1;
    button->SetColors(colors);
    badge->AddComponent<Engine::UI::CanvasGroup>();
    auto body = Centered(*badge, "Content", {88, 88});
    // Only the body's group is registered with the button graphic; the amount and the ad badge
    // hang from the badge itself, outside that group.
    graphic->_groups.emplace_back(body->AddComponent<Engine::UI::CanvasGroup>());
    auto shadow = Stretched(*body, "Shadow");
    Paint(*shadow, {0, 0, 0, 0.25f});
    shadow->AddComponent<Engine::UI::CanvasGroup>();
    auto background = Stretched(*body, "Background");
    Paint(*background, {1, 0.95f, 0.84f, 1});
    background->AddComponent<Engine::UI::CanvasGroup>();
    Paint(*Centered(*body, "Icon", {64, 64}), {0.96f, 0.65f, 0.1f, 1});
    auto amount = Child(*badge, "Amount", {0.5f, 0}, {0.5f, 0}, {60, 28});
    Paint(*amount, {0.18f, 0.49f, 0.2f, 1});
    amount->AddComponent<Engine::UI::CanvasGroup>();
    Label(*Stretched(*amount, "AmountText"), "", 16, {1, 1, 1, 1});
    auto ad = Child(*badge, "AdBadge", {1, 1}, {1, 1}, {34, 22}, {-8, -8});
    Paint(*ad, {1, 0.58f, 0, 1});
    ad->AddComponent<Engine::UI::CanvasGroup>();
    Label(*Stretched(*ad, "AdText"), "AD", 12, {1, 1, 1, 1});
    auto badges = badge->AddComponent<QuillRewardBadgeBehaviour>();
    for (auto type : {QuillWalletLayoutType::Small, QuillWalletLayoutType::Large}) {
        QuillRewardBadgeBehaviour::LayoutSettings s;
        s.LayoutType = type;
        badges->LayoutSettingsList.push_back(s);
    }
    return badge;
}

std::shared_ptr<QuillWalletsCollectScreenView> Screen(const std::shared_ptr<Engine::GameObject>& row) {
    auto screen = TemplateRoot("WalletsCollect");
    screen->AddComponent<Engine::UI::Canvas>();
    screen->AddComponent<Engine::UI::GraphicRaycaster>();
    auto dim = Stretched(*screen, "Background");
    Paint(*dim, {0, 0, 0, 0.7f});
    dim->AddComponent<Engine::UI::CanvasGroup>();
    auto items = Stretched(*screen, "Items");
    auto block = Child(*items, "ItemsParent", {0, 0.5f}, {1, 0.5f}, {0, 0});
    (void)block;
    Child(*screen, "WidgetEmpty", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    auto buttons = Child(*screen, "ButtonParent", {0, 0}, {1, 0}, {0, 100}, {0, 50});
    // The label is blank here; the view gets the key of its text below.
    auto collect = ButtonIn(*buttons, "Collect", {295, 48}, {0, 0}, {0.18f, 0.49f, 0.2f, 1}, " ");
    collect->AddComponent<Engine::UI::CanvasGroup>();
    auto screenView = screen->AddComponent<QuillWalletsCollectScreenView>();
    screenView->RowTemplate = row;
    screenView->ButtonTextKey = CollectKey;
    for (auto type : {QuillWalletLayoutType::Small, QuillWalletLayoutType::Large}) {
        QuillWalletsCollectScreenView::LayoutSettings s;
        s.LayoutType = type;
        screenView->LayoutSettingsList.push_back(s);
    }
    return screenView;
}

}  // namespace

// Members are initialized in the order of their declaration, so the row exists when the card and
// the screen take it. `screen` is declared ahead of `screenView` and can therefore only be filled
// in the body.
WalletTemplates::WalletTemplates()
    : row(Point("Row")), chip(Chip()), widget(Widget(row)), badge(Badge()), screenView(Screen(row)) {
    // shared_from_this requires the object to be owned by a shared pointer already; holding the
    // result keeps the object alive.
    screen = std::static_pointer_cast<Engine::GameObject>(screenView->GetGameObject().shared_from_this());
}

void AddWalletCollectScreenTemplate(UI::UiSceneSettings& settings) {
    auto view = Screen(Point("Row"));
    // Both lists receive the same view, so phones and tablets share one template; each call of
    // this function adds another entry to both.
    settings.phone.Windows.push_back(view);
    settings.tablet.Windows.push_back(view);
}

}  // namespace Quillfern::Ui::Widgets::Templates
