// Listed with 2: keeps both.
using Ctx = Quillfern::Core::ProjectContext;
void F() {
    auto a = Ctx::GetInstance<A>();
    auto b = FindService<B>();
}
