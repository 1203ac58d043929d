/*
 * Builds the row of undo, hint and joker buttons along the bottom of a screen, and a separate
 * joker button for other rows. Build creates the parts and then calls Resize, which applies the
 * settings and can be called again with new ones. Each button holds four stacked looks, one for
 * each state, all hidden at first; AddLooks makes them for both kinds of button. Init hands the
 * three buttons their services, and Subscribe and Unsubscribe start and stop their listening as a
 * pair.
 */
#include "game/screen/boosters/booster_bar.h"

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/boosters/screen_parts.h"

namespace Harrowdeck::Boosters::UI {
namespace {

using Engine::Vector2;
using GameScreen::Parts::Palette;
namespace Parts = GameScreen::Parts;

using Settings = Core::Data::BoosterButtonsSettingsContainer;

constexpr float TitleHeight = 20;
constexpr float TitleFontSize = 13;

Engine::UI::RectTransform& RectOf(Engine::GameObject& o) {
    return static_cast<Engine::UI::RectTransform&>(o.GetTransform());
}

// One row for each button state: its background colour, the opacity it starts with, and whether
// its badge carries the ad mark.
struct LookStyle {
    BoosterButtonState State;
    Engine::Color Color;
    float StartAlpha;
    bool Ad;
};

// Where a button's looks go: the looks' centre and size, the badge's centre (from the looks'
// centre) and size (wider in the top-up looks), the counter's font and the symbol (none: empty).
struct LookLayout {
    Vector2 Center;
    Vector2 Size;
    Vector2 BadgeAt;
    Vector2 BadgeSize;
    Vector2 AdBadgeSize;
    float CounterFont;
    std::string Symbol;
};

// The top-up badge's ad mark, at its left; the counter then takes the rest of the badge.
void AddAdIcon(BoosterButton& button, Engine::GameObject& badge, Engine::UI::Text& counter, float size) {
    auto icon = Parts::Panel("AdIcon", badge, {0, 0}, {size, size}, Palette::White);
    Parts::Label("Mark", *icon, {0, 0}, {size, size}, "\u25B6", size * 0.7f, Palette::Red, true);
    auto& rect = RectOf(*icon);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({3, 0});
    button.AdIcons.push_back(&rect);
    auto& text = static_cast<Engine::UI::RectTransform&>(counter.GetTransform());
    text.SetAnchors({0, 0}, {1, 1});
    text.SetOffsetMin({size + 3, 0});
    text.SetOffsetMax({-2, 0});
}

// Each look: its background (the click target while shown), the symbol and a counter badge.
// With `settings` the parts hang from the button's top edge as the settings place them, and
// the button's Resize lists name them; without, they keep `l`.
void AddLooks(BoosterButton& button, Engine::GameObject& root, const LookLayout& l, const Settings* settings) {
    const LookStyle styles[] = {
        {BoosterButtonState::Active, Palette::Gold, 1, false},
        {BoosterButtonState::Disabled, Palette::Grey, 0.8f, false},
        {BoosterButtonState::ActiveAd, Palette::Green, 1, true},
        {BoosterButtonState::DisabledAd, Palette::Grey, 0.8f, true},
    };
    auto looks = settings ? Parts::Fill("Looks", root) : Parts::Rect("Looks", root, l.Center, l.Size);
    for (const LookStyle& style : styles) {
        auto look = settings
                        ? Parts::Fill("Look" + std::to_string(static_cast<int>(style.State)), *looks)
                        : Parts::Rect("Look" + std::to_string(static_cast<int>(style.State)), *looks, {0, 0}, l.Size);
        auto group = look->AddComponent<Engine::UI::CanvasGroup>();
        group->alpha = style.StartAlpha;
        auto background = Parts::Panel("Background", *look, {0, 0}, l.Size, style.Color);
        if (!l.Symbol.empty()) {
            auto* symbol = Parts::Label("Symbol", *background, {0, 0}, {0, 0}, l.Symbol, 26, Palette::White, true);
            // The label was made with no size of its own; anchored to all four corners it takes
            // the background's size and follows it when that changes.
            RectOf(symbol->GetGameObject()).SetAnchors({0, 0}, {1, 1});
        }
        const Vector2 badgeSize = style.Ad ? l.AdBadgeSize : l.BadgeSize;
        auto badge = Parts::Panel("Badge", *look, l.BadgeAt, badgeSize, style.Ad ? Palette::Red : Palette::Ink);
        auto* counter = Parts::Label("Counter", *badge, {0, 0}, l.AdBadgeSize, "", l.CounterFont, Palette::White, true);
        auto state = look->AddComponent<BoosterButtonStateGO>();
        state->State = style.State;
        state->Group = group.get();
        state->Counter = counter;
        state->Background = background->GetComponent<Engine::UI::Image>().get();
        // No look is chosen here: all four stay hidden until the button shows the one for its
        // state.
        look->SetActive(false);
        button.Looks.push_back(state.get());
        // From here on the parts are only sorted into the lists that Resize works through. A
        // button without settings leaves those lists empty and keeps the sizes given above.
        if (!settings) continue;
        button.Icons.push_back(&RectOf(*background));
        button.CounterTexts.push_back(counter);
        auto& badgeRect = RectOf(*badge);
        if (style.Ad) {
            button.AdBadges.push_back(&badgeRect);
            // This also lays out the counter beside the icon, so the stretching below must not run
            // for the ad looks: it would put the number under the icon.
            AddAdIcon(button, *badge, *counter, settings->AdIconRectTransform().Value().sizeDelta.x);
            continue;
        }
        auto& counterRect = static_cast<Engine::UI::RectTransform&>(counter->GetTransform());
        // The count fills its badge, so it stays centred whatever size the badge is given later.
        counterRect.SetAnchors({0, 0}, {1, 1});
        counterRect.SetSizeDelta({0, 0});
        if (style.State == BoosterButtonState::Disabled) {
            button.DisabledCounters.push_back(&badgeRect);
            continue;
        }
        // The active count's badge takes its size from its layout element and its x from the
        // settings; its height under the top edge is set here.
        badgeRect.SetAnchors({0.5f, 1}, {0.5f, 1});
        badgeRect.SetAnchoredPosition({0, settings->ActiveCounterPosY().Value()});
        button.CounterLayouts.push_back(badge->AddComponent<Engine::UI::LayoutElement>().get());
        // The fitter sizes the badge to its preferred width and height, so a new size has to go
        // through the layout element rather than the rect.
        auto fitter = badge->AddComponent<Engine::UI::ContentSizeFitter>();
        fitter->horizontalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
        fitter->verticalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
        button.ActiveCounters.push_back(&badgeRect);
    }
}

// Stretches `rect` over its parent, `inset` in from each edge.
void StretchInside(Engine::UI::RectTransform& rect, float inset) {
    // The anchors go first because the offsets are measured from them. An inset of 4 in a parent
    // 100 wide gives a rect 92 wide.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
}

// A row may narrow the button: its looks then take the button's width, `inset` in from its
// edges, each badge keeping its place from the top right corner (`badgeAt` from the corner).
void FollowButtonWidth(BoosterButton& button, float inset, Vector2 badgeAt) {
    for (auto* look : button.Looks) {
        auto& rect = RectOf(look->GetGameObject());
        StretchInside(rect, 0);
        // The parent is the container shared by all looks. It takes the inset once for them all,
        // so the look and its background fill it with none; setting it again for each look gives
        // the same result.
        if (auto* parent = dynamic_cast<Engine::UI::RectTransform*>(rect.Parent())) StretchInside(*parent, inset);
        if (look->Background) StretchInside(RectOf(look->Background->GetGameObject()), 0);
        // The badge is found by the name AddLooks gives it. Under another name it would keep its
        // place from the centre and drift from the corner when the button narrows.
        if (auto* badge = dynamic_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(rect, "Badge"))) {
            badge->SetAnchors({1, 1}, {1, 1});
            badge->SetAnchoredPosition(badgeAt);
        }
    }
}

// Makes one button of the bar. B must be a BoosterButton type, since the shared parts and lists
// are filled through that base.
template <typename B>
B* AddButton(Engine::GameObject& bar, const std::string& name, const std::string& symbol, const std::string& title,
             const Settings& settings) {
    auto root = Engine::UI::RectTransform::Create(name, &bar.GetTransform());
    auto hit = root->AddComponent<Engine::UI::Image>();
    hit->SetColor(Engine::Color::Clear());
    auto control = root->AddComponent<Engine::UI::Button>();
    auto button = root->AddComponent<B>();
    button->ButtonControl = control.get();
    button->Layout = root->AddComponent<Engine::UI::LayoutElement>().get();
    // The unit sizes and zero positions are just a start: Build ends with a Resize that lays the
    // parts out from the settings.
    AddLooks(*button, *root, {{0, 0}, {1, 1}, {0, 0}, {1, 1}, {1, 1}, 14, symbol}, &settings);
    // The title along the bottom edge, under the icon.
    auto titleRow = Parts::Fill("TitleRow", *root);
    auto& row = RectOf(*titleRow);
    // The row hangs from the bottom edge with its pivot there, so it covers the lowest 20 units
    // across whatever width the button gets.
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetSizeDelta({0, TitleHeight});
    button->Title = Parts::Label("Title", *titleRow, {0, 0}, {0, 0}, title, TitleFontSize, Palette::White, true);
    RectOf(button->Title->GetGameObject()).SetAnchors({0, 0}, {1, 1});
    auto anchor = Parts::Rect("TooltipAnchor", *root, {0, 8}, {8, 8});
    // Anchored to the middle of the top edge, the tooltip's target moves with the button when it
    // is resized.
    RectOf(*anchor).SetAnchors({0.5f, 1}, {0.5f, 1});
    button->TooltipAnchor = &RectOf(*anchor);
    return button.get();
}

}  // namespace

BoosterBar BoosterBar::Build(Engine::GameObject& parent, const std::function<std::string(const std::string&)>& text) {
    // The shipped settings are loaded on the first call and kept for all later bars.
    static const Settings shipped = Settings::Shipped();
    return Build(parent, text, shipped);
}

BoosterBar BoosterBar::Build(Engine::GameObject& parent, const std::function<std::string(const std::string&)>& text,
                             const Settings& settings) {
    // Without a text function the key itself becomes the title, such as "game_screen_undo".
    auto t = [&](const char* key) { return text ? text(key) : std::string(key); };
    BoosterBar bar;
    bar.Root = Engine::UI::RectTransform::Create("BoosterBar", &parent.GetTransform());
    auto& rt = RectOf(*bar.Root);
    // The bar spans its parent's width and has its pivot on the bottom edge, so a greater height
    // grows upward.
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition({0, 0});
    bar.Row = bar.Root->AddComponent<Engine::UI::HorizontalLayoutGroup>().get();
    bar.Row->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    bar.Height = bar.Root->AddComponent<Engine::UI::LayoutElement>().get();
    // The row lays its children out in the order they are created, so these three calls also set
    // the order from left to right.
    bar.Undo = AddButton<UndoButton>(*bar.Root, "UndoButton", "<", t("game_screen_undo"), settings);
    bar.Hint = AddButton<HintButton>(*bar.Root, "HintButton", "?", t("game_screen_hint"), settings);
    bar.Joker = AddButton<JokerButton>(*bar.Root, "JokerButton", "J", t("game_screen_joker"), settings);
    // This comes last because Resize uses the row, the height element and all three buttons.
    bar.Resize(settings);
    return bar;
}

void BoosterBar::Resize(const Settings& settings) const {
    settings.Middle().Apply(*Row);
    settings.BottomHeight().Apply(*Height);
    auto& rt = RectOf(*Root);
    // The height is set on the rect as well as on the layout element, so it holds even under a
    // parent that does no layout of its own.
    rt.SetSizeDelta({0, settings.BottomHeight().Value().preferredHeight});
    for (BoosterButton* button :
         {static_cast<BoosterButton*>(Undo), static_cast<BoosterButton*>(Hint), static_cast<BoosterButton*>(Joker)})
        button->Resize(settings);
    // Laying the row out now gives the buttons their final places before this call returns,
    // instead of at a later layout pass.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

// Makes a joker button that belongs to no BoosterBar: its sizes come from `row`, and the caller
// has to Init and Subscribe it. The pointer returned is borrowed, as the button lives under
// `parent`.
JokerButton* BoosterBar::AddJoker(Engine::GameObject& parent,
                                  const std::function<std::string(const std::string&)>& text, const RowLook& row) {
    auto root = Parts::Rect("JokerButton", parent, {0, 0}, row.Size);
    auto hit = root->AddComponent<Engine::UI::Image>();
    hit->SetColor(Engine::Color::Clear());
    auto control = root->AddComponent<Engine::UI::Button>();
    auto button = root->AddComponent<JokerButton>();
    button->ButtonControl = control.get();
    // Each look a box inset 4 from the button's edges, the badge on its top right corner.
    const float b = row.BadgeSize;
    const Vector2 badge{b * 1.5f, b};
    AddLooks(*button, *root,
             {{0, 0},
              {row.Size.x - 8, row.Size.y - 8},
              {row.Size.x / 2 - b * 0.45f, row.Size.y / 2 - b * 0.35f},
              badge,
              badge,
              row.FontSize * 0.85f,
              ""},
             nullptr);
    // The same badge place as above, now measured from the looks' corner. For a button of 100 by
    // 40 and a badge size of 20, the badge sits at 41, 13 from the centre; the looks' corner is at
    // 46, 16, which gives -5, -3, the same as 4 - 9 and 4 - 7. Change both formulas together.
    FollowButtonWidth(*button, 4, {4 - b * 0.45f, 4 - b * 0.35f});
    // Under the badge's lower edge, like the titles of the row's counted buttons.
    const float clear = row.BadgeSize * RowLook::BadgeDrop;
    // The title moves down by half of the cleared strip, which leaves 2 free above and below it.
    // With a height of 40 and 8 cleared it is 28 high and centred at -4, so it runs from -18 to 10
    // while the button runs from -20 to 20.
    button->Title =
        Parts::Label("Title", *root, {0, -clear / 2}, {row.Size.x - 8, row.Size.y - clear - 4},
                     text ? text("game_screen_joker") : "game_screen_joker", row.FontSize, Palette::White, false);
    auto& title = RectOf(button->Title->GetGameObject());
    title.SetAnchors({0, 0.5f}, {1, 0.5f});
    // Once the anchors stretch sideways, the width means a difference from the button's: -8 keeps
    // 4 free on each side at any width. The height is still absolute.
    title.SetSizeDelta({-8, row.Size.y - clear - 4});
    auto anchor = Parts::Rect("TooltipAnchor", *root, {0, row.Size.y / 2}, {2, 2});
    button->TooltipAnchor = static_cast<Engine::UI::RectTransform*>(&anchor->GetTransform());
    return button.get();
}

// Needs a bar made by Build, as the buttons are used without a null check; the same holds for the
// two methods below.
void BoosterBar::Init(const BoosterButtonServices& services) const {
    Undo->Init(services);
    Hint->Init(services);
    Joker->Init(services);
}

void BoosterBar::Subscribe() const {
    Undo->Subscribe();
    // Undo has a second subscription, to the moves, which the other two buttons lack.
    Undo->SubscribeMoves();
    Hint->Subscribe();
    Joker->Subscribe();
}

// Mirrors Subscribe call for call. A subscription added there needs its counterpart here, or the
// button goes on listening after the bar has been told to stop.
void BoosterBar::Unsubscribe() const {
    Undo->Unsubscribe();
    Undo->UnsubscribeMoves();
    Hint->Unsubscribe();
    Joker->Unsubscribe();
}

}  // namespace Harrowdeck::Boosters::UI
