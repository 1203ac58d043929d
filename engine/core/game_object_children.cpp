#include "engine/core/game_object_children.h"

#include <utility>

#include "engine/core/game_object.h"

namespace Engine::Internal {
namespace {

struct Noted {
    std::weak_ptr<GameObject> owner;
    ChildList* children;
};

// Main thread only, like the objects.
std::vector<Noted>& NotedLists() {
    static std::vector<Noted> lists;
    return lists;
}

bool SameOwner(const std::weak_ptr<GameObject>& a, const std::shared_ptr<GameObject>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void NoteDestroyedChildren(const std::shared_ptr<GameObject>& owner, ChildList& children) {
    auto& lists = NotedLists();
    // Siblings are mostly destroyed one after another: their parent is noted once.
    if (!lists.empty() && lists.back().children == &children && SameOwner(lists.back().owner, owner)) return;
    lists.push_back({owner, &children});
}

void SettleChildren() {
    auto& lists = NotedLists();
    if (lists.empty()) return;
    const auto noted = std::exchange(lists, {});
    // The dropped children are freed after every list is settled, so that nothing
    // their destructors do finds a list half done.
    ChildList dropped;
    for (const Noted& entry : noted) {
        const auto owner = entry.owner.lock();
        if (!owner) continue;  // the list went with its object
        ChildList& children = *entry.children;
        std::size_t kept = 0;
        for (auto& child : children) {
            if (child->IsDestroyed()) {
                dropped.push_back(std::move(child));
            } else {
                children[kept++] = std::move(child);
            }
        }
        children.resize(kept);
    }
}

void ForgetNotedChildren() {
    NotedLists().clear();
}

}  // namespace Engine::Internal
