#include "engine/ui/touch_block.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Engine::UI {
namespace {

void Refuse(CanvasGroup& group, std::vector<RefusedGroup>& refused) {
    if (!group.blocksRaycasts || group.GetGameObject().GetComponent<IgnoreInputLocker>()) return;
    group.blocksRaycasts = false;
    refused.push_back({Handle<CanvasGroup>(group), group.alpha, group.interactable});
}

// The outermost canvas above the object (the one that draws it).
GameObject* RootCanvasObject(GameObject& object) {
    GameObject* root = nullptr;
    for (Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>()) root = &t->GetGameObject();
    }
    return root;
}

}  // namespace

std::vector<RefusedGroup> RefuseTouches(GameObject& object) {
    std::vector<RefusedGroup> refused;
    if (GameObject* canvas = RootCanvasObject(object)) {
        if (auto group = canvas->GetComponent<CanvasGroup>()) Refuse(*group, refused);
    }
    for (const auto& group : object.GetComponentsInChildren<CanvasGroup>(IncludeInactive::No)) Refuse(*group, refused);
    return refused;
}

void RestoreTouches(const std::vector<RefusedGroup>& groups) {
    for (const RefusedGroup& refused : groups) {
        auto group = refused.group.Get();
        if (!group) continue;
        // Hidden while the lock held (faded out or made inert, as a closing window is): left as its owner set it.
        // A group that faded in or changed otherwise takes touches again.
        const bool hidden = (refused.interactable && !group->interactable) || (refused.alpha > 0 && group->alpha <= 0);
        if (hidden) continue;
        group->blocksRaycasts = true;
    }
}

}  // namespace Engine::UI
