#pragma once
// The UI layer's theme targets under the names event screens use
// (sdk/ui/kit/themed_ui_targets.h).

#include "sdk/ui/kit/themed_ui_targets.h"

namespace Quillfern::Events::Core {

using UI::Elements::ThemedUiGraphic;
using UI::Elements::ThemedUiImage;
using UI::Elements::ToEngineColor;
using UI::Elements::ToThemeColor;

}  // namespace Quillfern::Events::Core
