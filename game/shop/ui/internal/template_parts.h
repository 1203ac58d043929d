#pragma once
// Building blocks of the shop screens' code-built templates (parts placed by
// centre and size on the kit's template helpers), and finding a made
// window's parts again by name.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/render/color.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Shop::Internal {

extern const Engine::Color Backdrop, CellColor, BarColor, BuyColor, SaleColor, Dark, Light;

std::shared_ptr<Engine::GameObject> Rect(const std::string& name, Engine::GameObject& parent, Engine::Vector2 center,
                                         Engine::Vector2 size);
std::shared_ptr<Engine::GameObject> Panel(const std::string& name, Engine::GameObject& parent, Engine::Vector2 center,
                                          Engine::Vector2 size, Engine::Color color);
Engine::UI::Text* Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 center,
                        Engine::Vector2 size, const std::string& text, float fontSize, Engine::Color color,
                        Engine::HorizontalAlignment align = Engine::HorizontalAlignment::Center);
// Marks a label that shows the text of a localization key, so a window can set it again when the
// language changes.
class KeyText final : public Engine::Behaviour {
public:
    std::string key;
    bool upperCase = false;
};
// A label showing `text` (the key's text in the current language) that remembers its key.
Engine::UI::Text* KeyLabel(const std::string& name, Engine::GameObject& parent, Engine::Vector2 center,
                           Engine::Vector2 size, const std::string& key, const std::string& text, float fontSize,
                           Engine::Color color,
                           Engine::HorizontalAlignment align = Engine::HorizontalAlignment::Center);
// Sets every key label below `root` (inactive ones too) to its key's text.
void RefreshKeyTexts(const Engine::GameObject& root, const std::function<std::string(const std::string&)>& localize);
// The text in upper case (ASCII letters; other scripts are left as they are).
std::string UpperAscii(std::string text);

// A row of a pack's rewards: "CoinsItem" (coin icon and "Coins") and "JokerItem", "HintItem" and
// "UndoItem" (a lettered icon and "Joker", "Hint", "Undo"), placed left to right from `left`.
void RewardRow(Engine::GameObject& cell, float left, float y, Engine::Color textColor);

// A button named "Buy" with its label "Price" of `fontSize`; the price keeps to one line and
// shrinks (down to 10) when a long currency text would not fit.
void BuyButton(Engine::GameObject& cell, Engine::Vector2 center, Engine::Vector2 size, float fontSize = 15);
// A full-screen, inactive template root with a backdrop.
std::shared_ptr<Engine::GameObject> TemplateRoot(const std::string& name, Engine::Color backdrop);

// The first part named `name` anywhere below `root` (depth first), or null.
using Engine::FindDescendant;
template <typename T>
T* Part(const Engine::Transform& root, const std::string& name) {
    auto* t = FindDescendant(root, name);
    return t ? t->GetGameObject().template GetComponent<T>().get() : nullptr;
}

}  // namespace Harrowdeck::Shop::Internal
