// Not listed: a class on the container looks up through the members it inherits.
class Scene : public Quillfern::Core::ProjectContext {
    void Init() {
        auto a = GetInstance<A>();
        auto b = other.GetInstance<B>();
        auto c = Other::GetInstance<C>();
    }
};
