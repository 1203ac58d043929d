#pragma once
// The framework services the event screens' components take from the
// events controller (its Instance): null without a root or when the root's
// sub-controller does not offer the lookups.

#include "sdk/events/ui/common/i_event_texts_source.h"
#include "sdk/events/ui/common/i_event_themes_source.h"

namespace Quillfern::Events::Core {

[[nodiscard]] IEventThemesSource* RootEventThemes();
[[nodiscard]] IEventTextsSource* RootEventTexts();

}  // namespace Quillfern::Events::Core
