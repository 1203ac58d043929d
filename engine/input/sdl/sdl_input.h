#pragma once
// The SDL2 side of input: turns an SDL event of a window `width` x `height`
// pixels into the engine's InputEvent (y flipped so 0 is the bottom row;
// touch coordinates scaled from SDL's 0..1). Events that are not input give
// nothing. Mouse events synthesised from touches are dropped, so a finger is
// one pointer, not two.

#include <optional>

#include <SDL.h>

#include "engine/input/input.h"

namespace Engine::Input {

[[nodiscard]] std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, int width, int height);

}  // namespace Engine::Input
