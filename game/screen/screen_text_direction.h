#pragma once
// The game screen's texts in a right-to-left language: the SDK's mirrored-window
// text direction (sdk/ui/standard/screen_text_direction.h) under the names the
// game screen uses.

#include "sdk/ui/standard/screen_text_direction.h"

namespace Harrowdeck::GameScreen {

using MirroredSign = Quillfern::UI::MirroredSign;
using ScreenTextDirection = Quillfern::UI::ScreenTextDirection;

}  // namespace Harrowdeck::GameScreen
