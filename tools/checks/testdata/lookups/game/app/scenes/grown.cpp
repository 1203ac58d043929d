// Listed with 1, has 2.
void F() {
    std::shared_ptr<A> a;
    // The type is deduced from the argument, without angle brackets.
    Quillfern::Core::ProjectContext::TryGetInstance(a);
    Quillfern::Core::GlobalContext::Process().RegisterContext(x);
}
