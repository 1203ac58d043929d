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

// Each look: its background (the click target while shown), the symbol and a counter badge.
void AddLooks(BoosterButton& button, Engine::GameObject& root, const std::string& symbol) {
    const LookStyle styles[] = {
        {BoosterButtonState::Active, Palette::Gold, 1, false},
        {BoosterButtonState::Disabled, Palette::Grey, 0.8f, false},
        {BoosterButtonState::ActiveAd, Palette::Green, 1, true},
        {BoosterButtonState::DisabledAd, Palette::Grey, 0.8f, true},
    };
    auto looks = Parts::Rect("Looks", root, {0, 12}, IconSize);
    for (const LookStyle& style : styles) {
        auto look = Parts::Rect("Look" + std::to_string(static_cast<int>(style.State)), *looks, {0, 0}, IconSize);
        auto group = look->AddComponent<Engine::UI::CanvasGroup>();
        group->alpha = style.StartAlpha;
        auto background = Parts::Panel("Background", *look, {0, 0}, IconSize, style.Color);
        Parts::Label("Symbol", *background, {0, 0}, IconSize, symbol, 26, Palette::White, true);
        auto badge = Parts::Panel("Badge", *look, {IconSize.x / 2 - 6, IconSize.y / 2 - 4},
                                  {style.Ad ? 34.0f : 26.0f, 22}, style.Ad ? Palette::Red : Palette::Ink);
        auto* counter = Parts::Label("Counter", *badge, {0, 0}, {34, 22}, "", 14, Palette::White, true);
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
    AddLooks(*button, *root, symbol);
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
                                  const std::function<std::string(const std::string&)>& text) {
    auto* joker =
        AddButton<JokerButton>(parent, "JokerButton", 0, "J", text ? text("game_screen_joker") : "game_screen_joker");
    auto& rt = static_cast<Engine::UI::RectTransform&>(joker->GetTransform());
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const float height = static_cast<Engine::UI::RectTransform&>(parent.GetTransform()).GetRect().height;
    if (height > 0 && height < ButtonSize.y) {
        const float scale = height / ButtonSize.y;
        rt.SetLocalScale({scale, scale, 1});
    }
    return joker;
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
