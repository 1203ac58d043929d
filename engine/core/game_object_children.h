#pragma once
// Children that leave a parent by destruction are taken out of the parent's
// list in one pass, before the list is next read, instead of one erase each:
// destroying the children of a parent one by one is then linear in their
// number, whatever the order. Only the engine's own object code uses this.

#include <memory>
#include <vector>

namespace Engine {

class GameObject;

namespace Internal {

using ChildList = std::vector<std::shared_ptr<GameObject>>;

// `children` (the list of `owner`) holds destroyed objects to drop.
void NoteDestroyedChildren(const std::shared_ptr<GameObject>& owner, ChildList& children);
// Drops the destroyed objects from every list noted since the last call. Every
// reader of a child list calls this first.
void SettleChildren();
// Forgets the noted lists (the world that held them is going).
void ForgetNotedChildren();

}  // namespace Internal
}  // namespace Engine
