#pragma once
// The emoji card and its eleven faces built in code: the card (the face over
// a title pill and an optional sub-title pill) and each face drawn from flat
// shapes, with the parts its choreography moves under the names it looks for.

#include <memory>

#include "sdk/ui/standard/quill_emoji.h"

namespace Quillfern::UI::Templates {

inline constexpr int EmojiFaceCount = 11;

// The card template and the faces 1 to 11, in that order.
[[nodiscard]] std::shared_ptr<UiElementsEmojisScriptableSettings> BuildEmojiTemplates();

}  // namespace Quillfern::UI::Templates
