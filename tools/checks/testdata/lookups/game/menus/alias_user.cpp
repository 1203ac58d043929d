// Not listed: the alias comes from the header; a class derived from the alias looks up unqualified.
#include "game/menus/shared_alias.h"
void H() {
    auto a = Locator::GetInstance<A>();
}
struct Kid : public Locator {
    void F() { auto b = GetInstance<B>(); }
};
