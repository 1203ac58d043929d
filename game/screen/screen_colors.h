#pragma once
// The game screen's colours, shared by its template and its buttons.

#include "engine/render/color.h"

namespace Harrowdeck::GameScreen::ScreenColors {

inline constexpr Engine::Color PanelBackground{0.06f, 0.20f, 0.13f, 0.92f};
inline constexpr Engine::Color BarBackground{0.06f, 0.20f, 0.13f, 0.92f};
inline constexpr Engine::Color ButtonBackground{0.13f, 0.36f, 0.24f, 1};
inline constexpr Engine::Color ButtonInactive{0.13f, 0.26f, 0.19f, 1};
inline constexpr Engine::Color AdBackground{0.55f, 0.38f, 0.08f, 1};
inline constexpr Engine::Color Badge{0.85f, 0.22f, 0.18f, 1};
inline constexpr Engine::Color BadgeInactive{0.45f, 0.45f, 0.45f, 1};
inline constexpr Engine::Color AdBadge{0.95f, 0.70f, 0.15f, 1};
inline constexpr Engine::Color Label{0.95f, 0.93f, 0.86f, 1};
inline constexpr Engine::Color LabelDim{0.78f, 0.85f, 0.80f, 1};
inline constexpr Engine::Color AutoSolve{0.90f, 0.62f, 0.12f, 1};
inline constexpr Engine::Color AutoSolveNew{0.98f, 0.66f, 0.14f, 1};
inline constexpr Engine::Color AutoSolveGlow{1, 0.80f, 0.35f, 0.35f};
inline constexpr Engine::Color Caption{0, 0, 0, 0.6f};
inline constexpr Engine::Color Tooltip{0.97f, 0.95f, 0.88f, 1};
inline constexpr Engine::Color TooltipText{0.10f, 0.14f, 0.12f, 1};
inline constexpr Engine::Color CoinsBankBackground{0.03f, 0.12f, 0.08f, 1};

}  // namespace Harrowdeck::GameScreen::ScreenColors
