#pragma once
// Building blocks of the stand-in's own windows (ads, store): an overlay
// canvas above everything, bands of it, and centred labels. Main thread only.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace NativeSdk::StandInUi {

// Above every window of the game.
inline constexpr int TopOrder = 32000;

Engine::UI::RectTransform& RectOf(Engine::GameObject& o);
// A child rectangle spanning the parent's width between two heights given
// as fractions of the parent (from the bottom), `inset` pixels in from the sides.
std::shared_ptr<Engine::GameObject> Band(const char* name, Engine::GameObject& parent, float fromY, float toY,
                                         float inset = 0);
// A centred plain-text label on `o`.
Engine::UI::Text& Label(Engine::GameObject& o, const std::string& text, float size, Engine::Color color,
                        bool bold = false);
// The panel `held` names while it is up (not destroyed nor about to be), else null.
std::shared_ptr<Engine::GameObject> LiveObject(const std::weak_ptr<Engine::GameObject>& held);
// A canvas at sort order `order` that survives scene loads, with an event
// system when the scene has none.
std::shared_ptr<Engine::GameObject> OverlayCanvas(const char* name, int order);

}  // namespace NativeSdk::StandInUi
