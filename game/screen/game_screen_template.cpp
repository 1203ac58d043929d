#include "game/screen/game_screen_template.h"

#include <utility>
#include "engine/anim/particle_system.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_block.h"
#include "game/menus/common/themed_backgrounds.h"
#include "game/screen/animations/nhs_beaten_animation_variables2.h"
#include "game/screen/auto_solve_text_fitter.h"
#include "game/screen/autosolve_button_animation.h"
#include "game/screen/banner_wafer.h"
#include "game/screen/bottom_buttons_in_apps.h"
#include "game/screen/bramble_message.h"
#include "game/screen/counted_buttons.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/next_stage_view.h"
#include "game/screen/screen_colors.h"
#include "game/screen/screen_label.h"
#include "game/screen/screen_text_direction.h"
#include "game/screen/stats_panels.h"
#include "game/screen/tooltip_game_screen.h"
#include "game/screen/tutorial/tutorial_template.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/table/widgets/new_hint_message.h"
#include "sdk/ui/standard/language_font.h"

namespace Harrowdeck::GameScreen {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;

RectTransform& Rect(Engine::GameObject& o) {
    return static_cast<RectTransform&>(o.GetTransform());
}

// A child stretched between two anchor points, inset by `offsetMin`/`offsetMax`.
Engine::GameObject& Stretch(Engine::GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0}) {
    auto o = RectTransform::Create(name, &parent.GetTransform());
    auto& r = Rect(*o);
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    r.SetOffsetMin(offsetMin);
    r.SetOffsetMax(offsetMax);
    return *o;
}

Engine::GameObject& Fill(Engine::GameObject& parent, const std::string& name) {
    return Stretch(parent, name, {0, 0}, {1, 1});
}

// A child of `size` whose pivot sits at the anchor point `anchor`, moved by `at`.
Engine::GameObject& Box(Engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
    auto o = RectTransform::Create(name, &parent.GetTransform());
    auto& r = Rect(*o);
    r.SetAnchorMin(anchor);
    r.SetAnchorMax(anchor);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return *o;
}

Engine::UI::Image& Paint(Engine::GameObject& o, Engine::Color color, bool raycast = true) {
    auto image = o.AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->raycastTarget = raycast;
    return *image;
}

Engine::UI::Text& Write(Engine::GameObject& o, const std::string& text, float size, Engine::Color color,
                        Engine::HorizontalAlignment h = Engine::HorizontalAlignment::Center, bool bold = false) {
    auto t = o.AddComponent<Engine::UI::Text>();
    auto settings = t->Settings();
    settings.fontSize = size;
    settings.horizontal = h;
    settings.vertical = Engine::VerticalAlignment::Middle;
    settings.bold = bold;
    settings.wrap = false;
    t->SetSettings(settings);
    t->SetColor(color);
    t->SetText(text);
    t->raycastTarget = false;
    return *t;
}

// A text whose content is the localized `key`.
Engine::UI::Text& Label(Engine::GameObject& o, const std::string& key, float size, Engine::Color color,
                        Engine::HorizontalAlignment h = Engine::HorizontalAlignment::Center) {
    o.AddComponent<ScreenLabel>()->key = key;
    return Write(o, key, size, color, h);
}

// The text shrinks to fit its box, from its own size down to 7; a wrapping one first takes a
// second line when its words fit the box's width no other way.
Engine::UI::Text& Shrinking(Engine::UI::Text& text, bool wrap = false) {
    auto settings = text.Settings();
    settings.autoSize = true;
    settings.maxSize = settings.fontSize;
    settings.minSize = 7;
    settings.wrap = wrap;
    text.SetSettings(settings);
    return text;
}

// The room a panel text keeps from its neighbours on either side (layout units), so that texts of
// neighbouring cells never meet, however long the language's words or the values.
constexpr float StatGap = 3;

std::shared_ptr<Engine::GameObject> Root(const std::string& name, Engine::Transform* parent = nullptr) {
    auto o = RectTransform::Create(name, parent);
    if (!parent) o->SetActive(false);
    auto& r = Rect(*o);
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
    return o;
}

// A bar button: background, label and, for counted ones, the badge with its count and ad mark.
void BarButton(Engine::GameObject& bar, const char* name, const std::string& labelKey, bool counted,
               const GameScreenLayout& l) {
    auto& button = Box(bar, name, {0.5f, 0.5f}, {0, 0}, l.ButtonSize());
    Paint(button, {0, 0, 0, 0});
    button.AddComponent<Engine::UI::Button>();
    auto& background = Stretch(button, CountedButtonParts::Background, {0, 0}, {1, 1}, {4, 4}, {-4, -4});
    Paint(background, ScreenColors::ButtonBackground, false);
    const float badge = l.BadgeSize();
    // A counted button's title sits under its corner badges, whatever the title's length.
    const float clear = counted ? badge * Boosters::UI::BoosterBar::RowLook::BadgeDrop + 2 : 0;
    Label(Stretch(button, "Label", {0, 0}, {1, 1}, {4, 2}, {-4, -clear}), labelKey, l.FontSize, ScreenColors::Label);
    if (!counted) return;
    auto& badgeObject =
        Box(button, CountedButtonParts::Badge, {1, 1}, {-badge * 0.45f, -badge * 0.35f}, {badge * 1.5f, badge});
    Paint(badgeObject, ScreenColors::Badge, false);
    Write(Fill(badgeObject, CountedButtonParts::Count), "0", l.FontSize * 0.85f, ScreenColors::Label,
          Engine::HorizontalAlignment::Center, true);
    auto& ad = Box(button, CountedButtonParts::AdIcon, {0, 1}, {badge * 0.55f, -badge * 0.35f}, {badge, badge});
    Paint(ad, ScreenColors::AdBadge, false);
    Write(Fill(ad, "Mark"), "\u25B6", l.FontSize * 0.7f, ScreenColors::Label);
}

// A booster button of the in-app bar: background, label and a badge with the count or,
// with none left, a coin and the price; a mask greys the badge in the disabled look.
void InAppButton(Engine::GameObject& bar, const char* name, const std::string& labelKey, const GameScreenLayout& l) {
    auto& button = Box(bar, name, {0.5f, 0.5f}, {0, 0}, l.ButtonSize());
    Paint(button, {0, 0, 0, 0});
    button.AddComponent<Engine::UI::Button>();
    auto& background = Stretch(button, InAppButtonParts::Background, {0, 0}, {1, 1}, {4, 4}, {-4, -4});
    Paint(background, ScreenColors::ButtonBackground, false);
    Label(Fill(button, "Label"), labelKey, l.FontSize, ScreenColors::Label);
    Box(button, InAppButtonParts::TooltipAnchor, {0.5f, 1}, {0, 0}, {2, 2});
    const float h = l.FontSize * 1.45f;
    auto& slot = Fill(button, "BadgeSlot");
    // Centred on the button's top edge, clear of its label.
    auto& badge = Box(slot, InAppButtonParts::Badge, {0, 1}, {l.ButtonWidth - 2, 0}, {h * 2.6f, h});
    Rect(badge).SetPivot({1, 0.5f});
    Paint(badge, ScreenColors::Badge, false);
    auto& coin = Box(badge, InAppButtonParts::BadgeIcon, {0, 0.5f}, {h * 0.45f, 0}, {h * 0.6f, h * 0.6f});
    Paint(coin, ScreenColors::AdBadge, false);
    Menus::ThemePicture(coin, Menus::MenuThemeKeys::Coin);
    coin.SetActive(false);
    Write(Stretch(badge, InAppButtonParts::BadgeText, {0, 0}, {1, 1}, {2, 0}, {-2, 0}), "0", l.FontSize * 0.85f,
          ScreenColors::Label, Engine::HorizontalAlignment::Center, true);
    auto& mask = Fill(badge, InAppButtonParts::BadgeMask);
    Paint(mask, {0.2f, 0.2f, 0.2f, 0.55f}, false);
    mask.SetActive(false);
}

// A small amber pill with "×" and the multiplier, its bottom `at` (anchor) of `parent`.
void MultiplierBadge(Engine::GameObject& parent, const char* name, Engine::Vector2 at, const GameScreenLayout& l) {
    const float height = l.FontSize * 0.95f;
    auto& badge = Box(parent, name, at, {0, 2}, {l.FontSize * 2.6f, height});
    Rect(badge).SetPivot({at.x, 0});
    Paint(badge, ScreenColors::AdBadge, false);
    Write(Stretch(badge, "Sign", {0, 0}, {0.34f, 1}, {2, 0}, {0, 0}), "\u00D7", l.FontSize * 0.7f,
          ScreenColors::PanelBackground, Engine::HorizontalAlignment::Right, true);
    auto& value = Write(Stretch(badge, "Value", {0.34f, 0}, {1, 1}, {1, 0}, {-2, 0}), "1", l.FontSize * 0.7f,
                        ScreenColors::PanelBackground, Engine::HorizontalAlignment::Left, true);
    badge.AddComponent<StatsNHSVariables2Multiplier>()->_text = &value;
}

// A value with its small caption above it, in the horizontal share [x0, x1] of the panel.
void Stat(Engine::GameObject& panel, const char* valueName, const std::string& captionKey, float x0, float x1,
          const GameScreenLayout& l, float valueSize) {
    auto& cell = Stretch(panel, std::string(valueName) + "Cell", {x0, 0}, {x1, 1});
    Shrinking(Label(Stretch(cell, std::string(valueName) + "Caption", {0, 0.55f}, {1, 1}, {StatGap, 0}, {-StatGap, 0}),
                    captionKey, l.FontSize * 0.8f, ScreenColors::LabelDim));
    Shrinking(Write(Stretch(cell, valueName, {0, 0.05f}, {1, 0.6f}, {StatGap, 0}, {-StatGap, 0}), "", valueSize,
                    ScreenColors::Label, Engine::HorizontalAlignment::Center, true));
}

// A value with its caption above it and its multiplier badge (when named) under it, in the
// horizontal share [x0, x1] of the high-score panel.
void MultipliedStat(Engine::GameObject& panel, const char* valueName, const std::string& captionKey,
                    const char* multiplierName, float x0, float x1, const GameScreenLayout& l, float valueSize) {
    auto& cell = Stretch(panel, std::string(valueName) + "Cell", {x0, 0}, {x1, 1});
    Shrinking(Label(Stretch(cell, std::string(valueName) + "Caption", {0, 0.64f}, {1, 1}, {StatGap, 0}, {-StatGap, 0}),
                    captionKey, l.FontSize * 0.8f, ScreenColors::LabelDim));
    // The value takes the whole cell: the panel tour rings it or its badge, whichever is wider.
    Shrinking(Write(Stretch(cell, valueName, {0, 0.26f}, {1, 0.68f}), "", valueSize, ScreenColors::Label,
                    Engine::HorizontalAlignment::Center, true));
    if (multiplierName) MultiplierBadge(cell, multiplierName, {0.5f, 0}, l);
}

// The coin balance of the shop layouts, in the horizontal share [x0, x1] of the panel: a dark
// pill with the coin, the amount and the shop's plus. Its touch receiver takes its touches while
// a popup that covers the panel raises it on a canvas of its own (PanelCoinsBank::SetOnTop); in
// its place it draws and is touched with the panel.
void CoinsBank(Engine::GameObject& panel, float x0, float x1, const GameScreenLayout& l) {
    const float h = l.FontSize * 2;
    auto& bank = l.CoinsBankWidth > 0
                     ? Box(Stretch(panel, "CoinsBankCell", {x0, 0}, {x1, 1}), StatsParts::CoinsBank, {0.5f, 0.5f},
                           {0, 0}, {l.CoinsBankWidth, h})
                     : Stretch(panel, StatsParts::CoinsBank, {x0, 0.5f}, {x1, 0.5f}, {1, -h / 2}, {-1, h / 2});
    // Filled in before its view wakes up (the view notes the colours it starts with).
    bank.SetActive(false);
    auto raycaster = bank.AddComponent<Engine::UI::GraphicRaycaster>();
    auto& back = Paint(bank, ScreenColors::CoinsBankBackground, false);
    auto& coin = Box(bank, "CoinIcon", {0, 0.5f}, {h * 0.32f, 0}, {h * 0.42f, h * 0.42f});
    Paint(coin, ScreenColors::AdBadge, false);
    Menus::ThemePicture(coin, Menus::MenuThemeKeys::Coin);
    auto& amount = Shrinking(Write(Stretch(bank, "Amount", {0, 0}, {1, 1}, {h * 0.55f, 0}, {-h * 0.66f, 0}), "0",
                                   l.FontSize, ScreenColors::Label, Engine::HorizontalAlignment::Center, true));
    auto& plus = Box(bank, "BankPlus", {1, 0.5f}, {-h * 0.34f, 0}, {h * 0.6f, h * 0.6f});
    auto& plusImage = Paint(plus, ScreenColors::ButtonBackground);
    auto button = plus.AddComponent<Engine::UI::Button>();
    Write(Fill(plus, "Sign"), "+", l.FontSize * 1.2f, ScreenColors::Label, Engine::HorizontalAlignment::Center, true);
    auto view = bank.AddComponent<Shop::CoinsBankView>();
    view->_text = &amount;
    view->_back = &back;
    view->_bankButton = button.get();
    view->_plus = &plusImage;
    view->_raycaster = raycaster.get();
    bank.SetActive(true);
}

}  // namespace

StatsPanelKind ChooseStatsPanel(Core::GameMode mode, bool isNewLoopOn, bool isShopEnabled) {
    switch (mode) {
        case Core::GameMode::Tutorial:
            return StatsPanelKind::None;
        case Core::GameMode::HighScore:
            return StatsPanelKind::NHSVariables2;
        case Core::GameMode::Random:
        case Core::GameMode::DailyChallenge:
        case Core::GameMode::LiveOps:
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook:
            if (!isNewLoopOn) return StatsPanelKind::Default;
            return isShopEnabled ? StatsPanelKind::DCLOVariables2InApps : StatsPanelKind::DCLOVariables2;
        default:
            return StatsPanelKind::None;
    }
}

GameScreenLayout GameScreenLayout::For(bool isTablet) {
    if (isTablet) return {86, 84, 150, 20, 30, 180};
    return {64, 62, 96, 14, 20};
}

void GameScreenTemplates::BuildAutoSolveButton(Engine::GameObject& parent, const GameScreenLayout& l, const char* name,
                                               std::optional<float> height) {
    const Vector2 size{l.ButtonWidth * 1.6f, 44};
    auto& root = Box(parent, name, {0.5f, 0}, {0, height.value_or(l.BarHeight + 40)}, size);
    Paint(root, {0, 0, 0, 0});
    root.AddComponent<Engine::UI::Button>();
    auto view = root.AddComponent<AutosolveButtonAnimation>();
    view->_root = &Rect(root);
    view->_canvasGroup = root.AddComponent<Engine::UI::CanvasGroup>().get();
    view->_defaultColor = ScreenColors::AutoSolve;
    view->_oldTutorColor = ScreenColors::Label;
    view->_newAnimColor = ScreenColors::AutoSolveNew;
    // Back to front: the shadow plate, the glow, the flare (swelling out from behind), the face,
    // the sweep (clipped to the face) and the label.
    // The plates around the face are stretched over the root, so they follow it when the label resizes it.
    view->_background = &Paint(Stretch(root, "Background", {0, 0}, {1, 1}, {-4, -6}, {4, 2}), {0, 0, 0, 1}, false);
    auto& glow = Stretch(root, "Glow", {0, 0}, {1, 1}, {-7, -7}, {7, 7});
    view->_glow = &Paint(glow, ScreenColors::AutoSolveGlow, false);
    auto& flare = Fill(root, "Flare");
    view->_flare = &Paint(flare, ScreenColors::AutoSolveNew, false);
    view->_border = &Paint(Fill(root, "Face"), ScreenColors::AutoSolve, false);
    auto& clip = Fill(root, "FlashClip");
    clip.AddComponent<Engine::UI::RectMask2D>();
    auto& flash = Box(clip, "Flash", {0.5f, 0.5f}, {-140, 0}, {22, size.y});
    view->_flash = &Paint(flash, {1, 1, 1, 0.4f}, false);
    glow.SetActive(false);
    flare.SetActive(false);
    flash.SetActive(false);
    // The label is as wide as its text; the button keeps a margin around it.
    auto& label = Box(root, "Label", {0.5f, 0.5f}, {0, 0}, size);
    Label(label, "game_screen_button_autosolve", l.FontSize * 1.1f, ScreenColors::Label);
    label.AddComponent<Engine::UI::ContentSizeFitter>()->horizontalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    auto fitter = root.AddComponent<AutoSolveTextFitter>();
    fitter->_content = &Rect(label);
    fitter->_self = &Rect(root);
    fitter->_delta = {l.FontSize * 5, 0};
    root.SetActive(false);
}

std::shared_ptr<Engine::GameObject> GameScreenTemplates::BuildWindow() {
    auto root = Root("GameScreen");
    root->AddComponent<Engine::UI::CanvasGroup>();
    root->AddComponent<Quillfern::UI::LanguageFonts>();
    root->AddComponent<GameScreenVc>();
    return root;
}

void GameScreenTemplates::BuildWindowContent(Engine::GameObject& root, bool isTablet) {
    const auto l = GameScreenLayout::For(isTablet);
    auto& safe = Fill(root, Safe);
    auto& controls = Fill(safe, Controls);
    controls.AddComponent<Engine::UI::CanvasGroup>();
    auto& stats = Stretch(controls, StatsRoot, {0, 1}, {1, 1}, {0, -l.StatsHeight}, {0, 0});
    (void)stats;
    Stretch(controls, BottomRoot, {0, 0}, {1, 0}, {0, 0}, {0, l.BarHeight});
    // Sized by the window when the bottom banner's height is known.
    auto& wafer = Stretch(safe, BannerWafer, {0, 0}, {1, 0}, {0, 0}, {0, 0});
    Paint(wafer, ScreenColors::BarBackground);
    wafer.SetActive(false);
    // Raised with the strip by the window; at the bar's offset while there is no strip.
    Box(safe, MedievalImageAnchorY, {0.5f, 0}, {0, GameScreen::BannerWafer::DecorationAnchorY(0)}, {0, 0});
    // The cards' top row lines up with the top of this anchor, a little under the panel.
    Stretch(safe, CardsAnchor, {0, 1}, {1, 1}, {0, -l.StatsHeight - 10}, {0, -l.StatsHeight - 6});

    auto& back = Box(controls, BackButton, {0, 1}, {22, -l.StatsHeight / 2}, {36, 36});
    Paint(back, {0, 0, 0, 0});
    back.AddComponent<Engine::UI::Button>();
    // The arrow points the way back: the other way when the screen is mirrored.
    auto& arrow = Fill(back, "Arrow");
    Write(arrow, "\u2190", l.FontSize * 1.6f, ScreenColors::Label);
    arrow.AddComponent<MirroredSign>()->MirroredText = "\u2192";
    // Settings (a gear) and customization (a card suit) at the panel's right end.
    const std::pair<const char*, const char*> corner[] = {{SettingsButton, "\u2699"}, {CustomizeButton, "\u2660"}};
    for (std::size_t i = 0; i < 2; ++i) {
        auto& button =
            Box(controls, corner[i].first, {1, 1}, {-22 - 40.0f * static_cast<float>(i), -l.StatsHeight / 2}, {36, 36});
        Paint(button, {0, 0, 0, 0});
        button.AddComponent<Engine::UI::Button>();
        Write(Fill(button, "Icon"), corner[i].second, l.FontSize * 1.5f, ScreenColors::Label);
    }

    BuildAutoSolveButton(controls, l);
    // The tutorial's own auto-solve button, which the tutorial overlay shows at its step, over the
    // overlay's bubble.
    BuildAutoSolveButton(controls, l, TutorialAutoSolveButton, TutorialTemplate::AutosolveAnchorY);

    auto& win = Box(safe, WinText, {0.5f, 0.5f}, {0, 40}, {340, 60});
    Label(win, "win_screen_title_game_completed", l.ValueFontSize * 1.6f, ScreenColors::Label).SetColor({1, 1, 1, 0});
    win.SetActive(false);
    // Over a won table: a tap anywhere skips the win animation; the text says so above the bar.
    auto& skip = Fill(safe, SkipWinButton);
    Paint(skip, {0, 0, 0, 0});
    skip.AddComponent<Engine::UI::Button>();
    // The win animation holds an input lock while it runs: the skip is what must still take touches.
    skip.AddComponent<Engine::UI::CanvasGroup>()->ignoreParentGroups = true;
    skip.AddComponent<Engine::UI::IgnoreInputLocker>();
    skip.SetActive(false);

    // What shows over the bar: the window lifts this holder with the bar. (The caption rises
    // from the place it notes once, so the holder, not the caption, is what goes up.)
    auto& overBar = Fill(safe, OverBar);
    auto& skipText = Box(overBar, SkipWinText, {0.5f, 0}, {0, l.BarHeight + 40}, {isTablet ? 420.0f : 300.0f, 30});
    Label(skipText, "game_screen_skip_win", l.FontSize * 1.05f, ScreenColors::LabelDim);
    skipText.SetActive(false);
    auto& caption = Box(overBar, HintCaption, {0.5f, 0}, {0, l.BarHeight + 96}, {isTablet ? 520.0f : 330.0f, 40});
    auto& captionBack = Paint(caption, ScreenColors::Caption, false);
    auto& captionText = Write(Fill(caption, HintCaptionText), "", l.FontSize, ScreenColors::Label);
    auto hint = caption.AddComponent<Widgets::NewHintMessage>();
    hint->_text = &captionText;
    hint->_background = &captionBack;

    auto& stage = Fill(safe, NextStage);
    auto& stageBack = Fill(stage, "Backdrop");
    auto stageView = stage.AddComponent<NextStageView>();
    stageView->_back = &Paint(stageBack, {0, 0, 0, 0}, false);
    stageView->_text = &Write(Box(stage, "StageText", {0.5f, 0.5f}, {0, 40}, {360, 90}), "", l.ValueFontSize * 2.4f,
                              ScreenColors::AdBadge, Engine::HorizontalAlignment::Center, true);
    // Asian scripts: plain and a little smaller than the bold European number.
    stageView->_asianText = &Write(Box(stage, "StageTextAsian", {0.5f, 0.5f}, {0, 40}, {360, 90}), "",
                                   l.ValueFontSize * 2.1f, ScreenColors::AdBadge, Engine::HorizontalAlignment::Center);
    stageBack.SetActive(false);
    stageView->_text->GetGameObject().SetActive(false);
    stageView->_asianText->GetGameObject().SetActive(false);
    // A golden burst around the number, sized in the view's units by its scale, drawn behind it.
    auto burst = RectTransform::Create("StageParticles", &stage.GetTransform());
    burst->GetTransform().SetSiblingIndex(stageBack.GetTransform().GetSiblingIndex() + 1);
    auto particles = burst->AddComponent<Engine::Anim::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 1.2f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 48}, {0.25f, 24}};
    particles->shapeAngle = 180;
    particles->shapeRadius = 0.6f;
    particles->startSpeed = {2.5f, 7};
    particles->startLifetime = 1.1f;
    particles->startSize = 0.35f;
    particles->startColor = ScreenColors::AdBadge;
    particles->endColor = {1, 1, 1, 0};
    stageView->_particles = particles.get();
    burst->SetActive(false);

    auto& tooltip = Fill(safe, Tooltip);
    auto bubbleView = tooltip.AddComponent<TooltipGameScreen>();
    // The arrow's tip is its pivot: placed on the spot it points at, with the bubble above it.
    auto& pointer = Box(tooltip, "Arrow", {0, 0}, {0, 0}, {l.FontSize * 1.6f, l.FontSize * 0.9f});
    Rect(pointer).SetPivot({0.5f, 0});
    bubbleView->_arrow = &Rect(pointer);
    auto& tip = Box(pointer, "Tip", {0.5f, 0.5f}, {0, l.FontSize * 0.25f}, {l.FontSize * 2.2f, l.FontSize * 2.2f});
    Write(tip, "\u25BC", l.FontSize * 2.2f, ScreenColors::Tooltip);
    auto& bubble = Box(pointer, "Bubble", {0.5f, 1}, {0, -4}, {isTablet ? 300.0f : 230.0f, l.FontSize * 3.4f});
    Rect(bubble).SetPivot({0.5f, 0});
    Paint(bubble, ScreenColors::Tooltip, false);
    bubbleView->_bubble = &Rect(bubble);
    bubbleView->_text = &Write(Stretch(bubble, "Text", {0, 0}, {1, 1}, {8, 4}, {-8, -4}), "", l.FontSize * 1.05f,
                               ScreenColors::TooltipText);
    // The closing tap is caught on the bubble alone: the table and the bar stay in play under a
    // shown tip (a press anywhere else closes it too, and still reaches what it pressed).
    auto& close = Stretch(bubble, "Close", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Paint(close, {0, 0, 0, 0});
    bubbleView->_close = close.AddComponent<Engine::UI::Button>().get();
    bubbleView->Init();

    // The quest event's message bubble above the bar; a tap on it closes it.
    auto& quest =
        Box(overBar, QuestMessage, {0.5f, 0}, {0, l.BarHeight + 150}, {isTablet ? 460.0f : 320.0f, l.FontSize * 4.6f});
    Paint(quest, ScreenColors::Tooltip);
    auto questView = quest.AddComponent<BrambleMessage>();
    questView->Group = quest.AddComponent<Engine::UI::CanvasGroup>().get();
    questView->CloseButton = quest.AddComponent<Engine::UI::Button>().get();
    auto& questText = Write(Stretch(quest, "Text", {0, 0}, {1, 1}, {12, 6}, {-12, -6}), "", l.FontSize * 1.15f,
                            ScreenColors::TooltipText, Engine::HorizontalAlignment::Center, true);
    auto questSettings = questText.Settings();
    questSettings.wrap = true;
    questText.SetSettings(questSettings);
    questView->Text = &questText;
    quest.SetActive(false);

    // Over everything else: the blocking overlay of the screen's own flows.
    auto& lock = Fill(root, InputLock);
    Paint(lock, {0, 0, 0, 0});
    lock.AddComponent<GameScreenInputLocker>();
    lock.SetActive(false);
}

std::shared_ptr<Engine::GameObject> GameScreenTemplates::BuildStats(StatsPanelKind kind, bool isTablet,
                                                                    Engine::Transform& parent, bool isShopEnabled) {
    if (kind == StatsPanelKind::None) return nullptr;
    const auto l = GameScreenLayout::For(isTablet);
    auto panel = Root("Stats", &parent);
    Paint(*panel, ScreenColors::PanelBackground);
    // Room for the back button on the left and the settings and customize buttons on the right.
    auto& row = Stretch(*panel, "Row", {0, 0}, {1, 1}, {44, 0}, {-84, 0});
    switch (kind) {
        case StatsPanelKind::Default:
            Shrinking(Write(Stretch(row, StatsParts::Score, {0, 0}, {0.4f, 1}, {StatGap, 0}, {-StatGap, 0}), "",
                            l.FontSize * 1.15f, ScreenColors::Label));
            Shrinking(Write(Stretch(row, StatsParts::Time, {0.4f, 0}, {0.7f, 1}, {StatGap, 0}, {-StatGap, 0}), "",
                            l.FontSize * 1.15f, ScreenColors::Label));
            Shrinking(Write(Stretch(row, StatsParts::Moves, {0.7f, 0}, {1, 1}, {StatGap, 0}, {-StatGap, 0}), "",
                            l.FontSize * 1.15f, ScreenColors::Label));
            break;
        case StatsPanelKind::DCLOVariables2:
            // The deal caption takes two lines, then a smaller size, before it would reach the score.
            Shrinking(Write(Stretch(row, StatsParts::Deal, {0, 0.08f}, {0.28f, 0.92f}, {0, 0}, {-StatGap, 0}), "",
                            l.FontSize, ScreenColors::LabelDim, Engine::HorizontalAlignment::Left, true),
                      true);
            Stat(row, StatsParts::Score, "game_score", 0.28f, 0.58f, l, l.ValueFontSize);
            Stat(row, StatsParts::Time, "game_time", 0.58f, 0.79f, l, l.ValueFontSize * 0.85f);
            Stat(row, StatsParts::Moves, "game_moves", 0.79f, 1, l, l.ValueFontSize * 0.85f);
            break;
        case StatsPanelKind::DCLOVariables2InApps: {
            // The shop layout: the coin balance after the deal caption, the score a little smaller.
            Shrinking(Write(Stretch(row, StatsParts::Deal, {0, 0.08f}, {0.18f, 0.92f}, {0, 0}, {-StatGap, 0}), "",
                            l.FontSize, ScreenColors::LabelDim, Engine::HorizontalAlignment::Left, true),
                      true);
            // The moves' share is the widest of the three for the longer captions ("Movimientos").
            CoinsBank(row, 0.18f, 0.45f, l);
            Stat(row, StatsParts::Score, "game_score", 0.45f, 0.64f, l, l.ValueFontSize * 0.9f);
            Stat(row, StatsParts::Time, "game_time", 0.64f, 0.8f, l, l.ValueFontSize * 0.8f);
            Stat(row, StatsParts::Moves, "game_moves", 0.8f, 1, l, l.ValueFontSize * 0.8f);
            break;
        }
        case StatsPanelKind::NHSVariables2: {
            // The shop layout shows the coin balance where the other shows the record to beat (the
            // stage a little narrower).
            const float stageEnd = isShopEnabled ? 0.16f : 0.2f;
            auto& stageCell = Stretch(row, "StageCell", {0, 0}, {stageEnd, 1});
            Shrinking(Write(Stretch(stageCell, StatsParts::Stage, {0, 0.22f}, {1, 0.7f}, {0, 0}, {-StatGap, 0}), "",
                            l.FontSize * 1.1f, ScreenColors::AdBadge, Engine::HorizontalAlignment::Left, true));
            MultiplierBadge(stageCell, StatsParts::StageMultiplier, {0, 0}, l);
            if (isShopEnabled) {
                CoinsBank(row, stageEnd, 0.45f, l);
                MultipliedStat(row, StatsParts::Score, "game_score", nullptr, 0.45f, 0.64f, l, l.ValueFontSize);
                MultipliedStat(row, StatsParts::Time, "game_time", StatsParts::TimeMultiplier, 0.64f, 0.8f, l,
                               l.ValueFontSize * 0.85f);
                MultipliedStat(row, StatsParts::Moves, "game_moves", StatsParts::MovesMultiplier, 0.8f, 1, l,
                               l.ValueFontSize * 0.85f);
                break;
            }
            // The record to beat: its period over its score. The period label is centred and sized by
            // the panel (phones), its text shrinking to fit.
            auto& record = Stretch(row, "LastHighScoreCell", {0.2f, 0}, {0.42f, 1});
            const float half = isTablet ? 60.0f : StatsNHSVariables2::_MaxWidthHighScoreLabel / 2;
            auto& period =
                Write(Stretch(record, StatsParts::LastHighScoreLabel, {0.5f, 0.64f}, {0.5f, 1}, {-half, 0}, {half, 0}),
                      "", l.FontSize * 0.8f, ScreenColors::LabelDim);
            auto settings = period.Settings();
            settings.autoSize = true;
            settings.maxSize = l.FontSize * 0.8f;
            settings.minSize = 7;
            period.SetSettings(settings);
            Shrinking(
                Write(Stretch(record, StatsParts::LastHighScore, {0, 0.26f}, {1, 0.68f}, {StatGap, 0}, {-StatGap, 0}),
                      "", l.ValueFontSize * 0.85f, ScreenColors::Label, Engine::HorizontalAlignment::Center, true));
            MultipliedStat(row, StatsParts::Score, "game_score", nullptr, 0.42f, 0.64f, l, l.ValueFontSize * 1.15f);
            MultipliedStat(row, StatsParts::Time, "game_time", StatsParts::TimeMultiplier, 0.64f, 0.8f, l,
                           l.ValueFontSize * 0.85f);
            MultipliedStat(row, StatsParts::Moves, "game_moves", StatsParts::MovesMultiplier, 0.8f, 1, l,
                           l.ValueFontSize * 0.85f);
            // The record's view fades out and back; once no record is left the score takes its room.
            record.AddComponent<Engine::UI::CanvasGroup>();
            auto layout = row.AddComponent<NHSBeatenAnimationVariables2>();
            layout->_lastHighscore = &Rect(record);
            layout->_spacing = FindIn<Engine::UI::RectTransform>(row, std::string(StatsParts::Score) + "Cell");
            // The moves pivot goes on the value's cell: a right-to-left screen turns each text about its own
            // pivot, and a text whose pivot sat on its right edge would be turned out of its cell.
            layout->_moves = FindIn<Engine::UI::RectTransform>(row, std::string(StatsParts::Moves) + "Cell");
            break;
        }
        case StatsPanelKind::None:
            break;
    }
    return panel;
}

std::shared_ptr<Engine::GameObject> GameScreenTemplates::BuildBar(BottomBarKind kind, bool isTablet,
                                                                  Engine::Transform& parent) {
    if (kind == BottomBarKind::None) return nullptr;
    const auto l = GameScreenLayout::For(isTablet);
    auto bar = Root("BottomButtons", &parent);
    Paint(*bar, ScreenColors::BarBackground);
    bar->AddComponent<Engine::UI::CanvasGroup>();
    Stretch(*bar, BottomBarParts::TopAnchor, {0, 1}, {1, 1});
    Stretch(*bar, BottomBarParts::OpenCardsAnchor, {0, 1}, {1, 1}, {0, 8}, {0, 8});
    BarButton(*bar, BottomBarParts::Restart, "game_screen_button_restart", false, l);
    if (kind == BottomBarKind::HighScoreInApps) {
        InAppButton(*bar, BottomBarParts::Hint, "game_screen_button_hint", l);
        InAppButton(*bar, BottomBarParts::Undo, "game_screen_button_undo", l);
        InAppButton(*bar, InAppBarParts::Joker, "game_screen_joker", l);
        return bar;
    }
    const bool counted = kind != BottomBarKind::Default;
    BarButton(*bar, BottomBarParts::Hint, "game_screen_button_hint", counted, l);
    BarButton(*bar, BottomBarParts::Undo, "game_screen_button_undo", counted, l);
    return bar;
}

}  // namespace Harrowdeck::GameScreen
