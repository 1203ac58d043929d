#include "game/screen/boosters/booster_bar.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/boosters/screen_parts.h"

namespace Harrowdeck::Boosters::UI {
namespace {

using Engine::Vector2;
using GameScreen::Parts::Palette;
namespace Parts = GameScreen::Parts;

constexpr Vector2 ButtonSize{BoosterBar::ButtonWidth, BoosterBar::Height - 8};
constexpr Vector2 IconSize{64, 52};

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

// Each look: its background (the click target while shown), the symbol and a counter badge.
void AddLooks(BoosterButton& button, Engine::GameObject& root, const LookLayout& l) {
    const LookStyle styles[] = {
        {BoosterButtonState::Active, Palette::Gold, 1, false},
        {BoosterButtonState::Disabled, Palette::Grey, 0.8f, false},
        {BoosterButtonState::ActiveAd, Palette::Green, 1, true},
        {BoosterButtonState::DisabledAd, Palette::Grey, 0.8f, true},
    };
    auto looks = Parts::Rect("Looks", root, l.Center, l.Size);
    for (const LookStyle& style : styles) {
        auto look = Parts::Rect("Look" + std::to_string(static_cast<int>(style.State)), *looks, {0, 0}, l.Size);
        auto group = look->AddComponent<Engine::UI::CanvasGroup>();
        group->alpha = style.StartAlpha;
        auto background = Parts::Panel("Background", *look, {0, 0}, l.Size, style.Color);
        if (!l.Symbol.empty()) Parts::Label("Symbol", *background, {0, 0}, l.Size, l.Symbol, 26, Palette::White, true);
        const Vector2 badgeSize = style.Ad ? l.AdBadgeSize : l.BadgeSize;
        auto badge = Parts::Panel("Badge", *look, l.BadgeAt, badgeSize, style.Ad ? Palette::Red : Palette::Ink);
        auto* counter = Parts::Label("Counter", *badge, {0, 0}, l.AdBadgeSize, "", l.CounterFont, Palette::White, true);
        auto state = look->AddComponent<BoosterButtonStateGO>();
        state->State = style.State;
        state->Group = group.get();
        state->Counter = counter;
        state->Background = background->GetComponent<Engine::UI::Image>().get();
        look->SetActive(false);
        button.Looks.push_back(state.get());
    }
}

template <typename B>
B* AddButton(Engine::GameObject& bar, const std::string& name, float x, const std::string& symbol,
             const std::string& title) {
    auto root = Parts::Rect(name, bar, {x, 0}, ButtonSize);
    auto hit = root->AddComponent<Engine::UI::Image>();
    hit->SetColor(Engine::Color::Clear());
    auto control = root->AddComponent<Engine::UI::Button>();
    auto button = root->AddComponent<B>();
    button->ButtonControl = control.get();
    AddLooks(*button, *root,
             {{0, 12}, IconSize, {IconSize.x / 2 - 6, IconSize.y / 2 - 4}, {26, 22}, {34, 22}, 14, symbol});
    button->Title =
        Parts::Label("Title", *root, {0, -ButtonSize.y / 2 + 12}, {ButtonSize.x, 20}, title, 13, Palette::White, true);
    auto anchor = Parts::Rect("TooltipAnchor", *root, {0, ButtonSize.y / 2 + 8}, {8, 8});
    button->TooltipAnchor = static_cast<Engine::UI::RectTransform*>(&anchor->GetTransform());
    return button.get();
}

}  // namespace

BoosterBar BoosterBar::Build(Engine::GameObject& parent, const std::function<std::string(const std::string&)>& text) {
    auto t = [&](const char* key) { return text ? text(key) : std::string(key); };
    BoosterBar bar;
    bar.Root = Engine::UI::RectTransform::Create("BoosterBar", &parent.GetTransform());
    auto& rt = static_cast<Engine::UI::RectTransform&>(bar.Root->GetTransform());
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetSizeDelta({ButtonWidth * 3 + 24, Height});
    rt.SetAnchoredPosition({0, 0});
    bar.Undo = AddButton<UndoButton>(*bar.Root, "UndoButton", -(ButtonWidth + 12), "<", t("game_screen_undo"));
    bar.Hint = AddButton<HintButton>(*bar.Root, "HintButton", 0, "?", t("game_screen_hint"));
    bar.Joker = AddButton<JokerButton>(*bar.Root, "JokerButton", ButtonWidth + 12, "J", t("game_screen_joker"));
    return bar;
}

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
              ""});
    // Under the badge's lower edge, like the titles of the row's counted buttons.
    const float clear = row.BadgeSize * RowLook::BadgeDrop;
    button->Title =
        Parts::Label("Title", *root, {0, -clear / 2}, {row.Size.x - 8, row.Size.y - clear - 4},
                     text ? text("game_screen_joker") : "game_screen_joker", row.FontSize, Palette::White, false);
    auto anchor = Parts::Rect("TooltipAnchor", *root, {0, row.Size.y / 2}, {2, 2});
    button->TooltipAnchor = static_cast<Engine::UI::RectTransform*>(&anchor->GetTransform());
    return button.get();
}

void BoosterBar::Init(const BoosterButtonServices& services) const {
    Undo->Init(services);
    Hint->Init(services);
    Joker->Init(services);
}

void BoosterBar::Subscribe() const {
    Undo->Subscribe();
    Undo->SubscribeMoves();
    Hint->Subscribe();
    Joker->Subscribe();
}

void BoosterBar::Unsubscribe() const {
    Undo->Unsubscribe();
    Undo->UnsubscribeMoves();
    Hint->Unsubscribe();
    Joker->Unsubscribe();
}

}  // namespace Harrowdeck::Boosters::UI
