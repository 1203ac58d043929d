// The container itself.
auto a = ProjectContext::GetInstance<A>();
