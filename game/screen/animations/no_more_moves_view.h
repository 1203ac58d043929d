#pragma once
// NoMoreMovesView: the title of the no-more-moves stage that ends a lost
// high-score stage. It keeps two text objects, one styled for Asian scripts
// and one for European ones, and hands out the one that fits the current
// language with its text just set to the localized title.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"

namespace Engine {
class GameObject;
}

namespace Harrowdeck::GameScreen {

class NoMoreMovesView : public Engine::Behaviour {
public:
    static constexpr const char* TitleKey = "second_chance_popup_title";

    // Set by the template: the two text objects (each with a text component).
    Engine::GameObject* _europeanText = nullptr;
    Engine::GameObject* _asianText = nullptr;
    // Set by the window: the localized text of a key, and whether the current language is an Asian one.
    std::function<std::string(const std::string&)> Localize;
    std::function<bool()> IsAsian;

    // The text object of the current script, its text set to the localized title; the
    // European one when there is no Asian one. Null without text objects.
    [[nodiscard]] Engine::GameObject* GetNoMoreMovesText();
    void HideTexts();
};

}  // namespace Harrowdeck::GameScreen
