#pragma once
// BramblerunWinScreenWidgetProgress: the quest card's level bar. Parts by
// name: "ProgressText" (the levels line), "ProgressBar" (the full bar) and
// "ProgressFill" (its fill, left-pivoted). The fill is won ÷ total of the
// bar's width; the sequence grows it with a sine in-out ease, then sets the
// line.

#include <cstdint>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Events::Bramblerun {

class BramblerunWinScreenWidgetProgress : public Engine::Behaviour {
public:
    BramblerunWinScreenWidgetProgress() = default;
    BramblerunWinScreenWidgetProgress(const BramblerunWinScreenWidgetProgress& other) : Engine::Behaviour(other) {}
    BramblerunWinScreenWidgetProgress& operator=(const BramblerunWinScreenWidgetProgress&) = delete;

    void Configure(std::uint32_t progress, std::uint32_t total, const std::string& text);
    [[nodiscard]] Engine::Anim::Sequence GetProgressSequence(std::uint32_t newProgress, float duration,
                                                             const std::string& text);

    [[nodiscard]] std::string Text();
    [[nodiscard]] float FillWidth();
    [[nodiscard]] float BarWidth();

private:
    void FindParts();
    [[nodiscard]] float WidthFor(std::uint32_t progress) const;

    Engine::UI::Text* _text = nullptr;
    Engine::UI::RectTransform* _progressBar = nullptr;
    Engine::UI::RectTransform* _progress = nullptr;
    std::uint32_t _target = 0;
    bool _found = false;
};

}  // namespace Quillfern::Events::Bramblerun
