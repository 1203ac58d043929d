#pragma once
// Finds a named part of a made panel, bar or button (depth first), or null.

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"

namespace Harrowdeck::GameScreen {

template <typename T>
[[nodiscard]] T* FindIn(Engine::GameObject& root, std::string_view name) {
    auto* part = Engine::FindDescendant(root.GetTransform(), name);
    return part ? part->GetGameObject().template GetComponent<T>().get() : nullptr;
}

}  // namespace Harrowdeck::GameScreen
